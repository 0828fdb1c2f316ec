// The button windows over the configuration image (1.0.1.31 and 1.0.1.21,
// the older 1.0.1.2 and 1.0.1.3) against the simulated button node: the
// pictures the node's messages show, simulated presses and LED toggles,
// the box list's texts, the box editor and the older pair's differences.
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"
#include "firmware/button/gui/ButtonForms.h"
#include "firmware/common/gui/SelectorPart.h"
#include "support/FrameBytes.h"
#include "ButtonFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Binds the shared button tests to one window. The fixture gets the form's name and the version
// the simulated node reports, and the two must agree: 31 is the last part of the name.
class Button31Test : public ButtonFixture<TForm_3000_1_0_1_31> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_31"); }
    Byte appVersion() const override { return 31; }
};

// One message and the pictures it leaves shown and hidden; a message that
// changes nothing leaves the pictures of the row before.
struct PictureCase {
    // Goes into the failure text, so a failed picture names the message that led to it.
    const char* what;
    Frame f;
    std::vector<int> shown, hidden;
};

}  // namespace

TEST_F(Button31Test, TheNodesMessagesShowTheButtonAndLedPictures)
{
    open();
    // The status answers say released and dark.
    ASSERT_TRUE(waitUntil([&] { return shown(1) && !shown(9) && shown(25) && !shown(17); }));
    // From here the pictures should follow only the frames of the table; a further status answer
    // would say released and dark again and undo a row.
    silenceStatus();
    // Pictures are numbered in four runs of eight: button n released is Image n, pressed 8 + n,
    // LED n lit 16 + n, dark 24 + n. Button 3 pressed therefore shows 11 and hides 3. On the bus
    // LED n is channel 32 + n, so channel 40 is LED 8 and 41 belongs to nothing. The rows build on
    // each other and must stay in this order.
    const PictureCase cases[] = {
        {"button 3 pressed", buttonFrame(3, 0xFF), {11}, {3}},
        {"held: no change", buttonFrame(3, 0xFE), {11}, {3}},
        {"released within 400 ms: no change", buttonFrame(3, 0xFC), {11}, {3}},
        {"button 3 released, as an answer", buttonFrame(3, 0x00, 0xFF, kNode, kGroup, true), {3}, {11}},
        {"LED 8 on", buttonFrame(40, 0xFF), {24}, {32}},
        {"LED 8 off", buttonFrame(40, 0x00), {32}, {24}},
        {"no LED 9", buttonFrame(41, 0xFF), {32, 8}, {24, 16}},
        {"another node", buttonFrame(3, 0xFF, 0xFF, 6, kGroup), {3}, {11}},
        {"another group", buttonFrame(3, 0xFF, 0xFF, kNode, 2), {3}, {11}},
        {"button 8 pressed", buttonFrame(8, 0xFF), {16}, {8}},
    };
    // Every row sends its own uptime, 1 for the first and 10 for the last, so the answer that
    // follows a row differs from the one before, also where no picture changes.
    int seconds = 0;
    for (const PictureCase& c : cases) {
        emitThenUptime(c.f, ++seconds);
        for (int i : c.shown)
            EXPECT_TRUE(shown(i)) << c.what << ": Image" << i;
        for (int i : c.hidden)
            EXPECT_FALSE(shown(i)) << c.what << ": Image" << i;
    }
    // The uptime answer: unsigned, with D0..D3 all FF only.
    sim.emitFrame(Frame::make(FrameType::Uptime, true, kNode, kGroup, {0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 1}));
    // FF FF FF FF is 4294967295 s when read unsigned: 49710 days are 4294944000 s, and the 23295 s
    // left are 6 h 28 min 15 s. Read as signed it would be -1.
    sim.emitFrame(Frame::make(FrameType::Uptime, true, kNode, kGroup, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    ASSERT_TRUE(waitUntil([&] { return w->Label9->text() == QStringLiteral("Uptime: 49710d 6h 28min 15s"); }));
}

TEST_F(Button31Test, SpeedButtonsPressUnderTheNodesIdentifierAndLedPicturesToggle)
{
    open();
    // Drops what opening the window sent, so that the comparison at the end starts with the press.
    sim.clearReceived();
    auto* speed = child(QStringLiteral("SpeedButton5"));
    mouse(speed, QEvent::MouseButtonPress, Qt::RightButton);  // any mouse button
    // The node takes the press as its own: its status shows button 5 down.
    ASSERT_TRUE(waitUntil([&] { return shown(13) && !shown(5); }));
    // The release comes only after the pressed picture was seen; sent at once, the next status
    // could already find the button up and picture 13 would never show.
    mouse(speed, QEvent::MouseButtonRelease, Qt::RightButton);
    ASSERT_TRUE(waitUntil([&] { return !shown(13) && shown(5); }));
    // The click goes to the picture now visible: Image31 is LED 7 dark (24 + 7), Image23 the same
    // LED lit (16 + 7).
    mouse(child(QStringLiteral("Image31")), QEvent::MouseButtonPress, Qt::LeftButton);  // LED 7, dark
    ASSERT_TRUE(waitUntil([&] { return shown(23) && !shown(31); }));
    mouse(child(QStringLiteral("Image23")), QEvent::MouseButtonPress, Qt::LeftButton);  // lit: toggles back
    ASSERT_TRUE(waitUntil([&] { return !shown(23) && shown(31); }));
    // The simulated presses carry the node's own address and channel 5, with FF for down and 00
    // for up. The LED clicks come from 240,240 and are the same frame twice, instruction 2 with
    // mask 0x40 (bit 6, LED 7): the window asks for a toggle and leaves the new state to the node.
    EXPECT_EQ(windowFrames(), (std::vector<Frame>{
                                  frameOf({0x30, 0x10, kNode, kGroup, 0xFF, 0xFF, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                                  frameOf({0x30, 0x10, kNode, kGroup, 0xFF, 0xFF, 5, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
                                  frameOf({0x10, 0xA0, 240, 240, 0xFF, 0xFF, kNode, kGroup, 0xFF, 0x02, 0x40, 0x00}),
                                  frameOf({0x10, 0xA0, 240, 240, 0xFF, 0xFF, kNode, kGroup, 0xFF, 0x02, 0x40, 0x00}),
                              }));
}

TEST_F(Button31Test, BoxRowsShowLedMasksBoxInstructionsAndUnknownCodesAsNumbers)
{
    // Each row gives the box index, its eight bytes (node, group, three data bytes, instruction,
    // two parameters) and the bits of what is compared. In the first row 0x05 sets bits 0 and 2,
    // so the middle data byte 0x2B is ignored and must appear as 0xXX.
    const ConfigBytes img = imageWith({
        {0, {5, 1, 0x1A, 0x2B, 0x05, 1, 0xA0, 0}, 0x05},  // D2 and D4 compared
        {1, {0, 7, 0, 0, 0, 1, 0x00, 0}, 0x00},
        {2, {3, 1, 1, 2, 3, 223, 0, 127}, 0x07},
        {3, {3, 1, 1, 2, 3, 4, 0x11, 0x22}, 0x07},  // a code the window does not know
        {4, {3, 1, 1, 2, 3, 2, 0xFF, 0}, 0x07},
    });
    openAndReadImage(img);
    // The expected texts follow from the bytes. Mask 0xA0 has bits 5 and 7 set, hence diodes 6 and
    // 8; an empty mask names none. Node 0 stands for any node of the group. TOGGLE BOX stores its
    // first box from zero, so 0 reads as 1, while the 127 after the plus is shown as stored. Row 5
    // was never filled and shows dashes.
    const struct {
        int row;
        const char* instruction;
        const char* node;
        const char* sends;
    } rows[] = {
        {0, "Turn On diode 6 8", "(5,1)", "0x1A 0xXX 0x05"},
        {1, "Turn On diode", "any in group 7", "0xXX 0xXX 0xXX"},
        {2, "TOGGLE BOX 1 + 127", "(3,1)", "0x01 0x02 0x03"},
        {3, "4", "(3,1)", "0x01 0x02 0x03"},
        {4, "Toggle diode 1 2 3 4 5 6 7 8", "(3,1)", "0x01 0x02 0x03"},
        {5, "-", "-", "-"},
    };
    // Stops the test here if the columns differ, since the loop below reads columns 1 to 3.
    ASSERT_EQ(w->ListView1->columnCount(), 4);
    for (const auto& r : rows) {
        EXPECT_EQ(cell(r.row, 1), QString::fromLatin1(r.instruction)) << r.row;
        EXPECT_EQ(cell(r.row, 2), QString::fromLatin1(r.node)) << r.row;
        EXPECT_EQ(cell(r.row, 3), QString::fromLatin1(r.sends)) << r.row;
    }
    // Filling the list must not alter the image, the entry with the unknown code 4 included.
    EXPECT_EQ(core().EditedConfigImage, img);
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 96);
}

TEST_F(Button31Test, ABoxTheListsCannotShowOffersTheErase)
{
    // Both values lie just past what the lists offer: first box 128 after 127, and code 224 after
    // 223, TOGGLE BOX. Being unknown is not enough to be refused, as codes 4 and 5 are accepted in
    // other tests and shown as numbers.
    const struct {
        box::Entry e;
    } refused[] = {{{3, 1, 0, 0, 0, 222, 128, 0}}, {{3, 1, 0, 0, 0, 224, 0, 0}}};
    for (const auto& r : refused) {
        setSimImage(imageWith({{7, r.e, 0x07}}));
        // Only the first round opens the window and enters the Configure tab; the second reads
        // another image into the same window.
        if (!w->isVisible()) {
            open();
            configure();
        }
        // The answer has to be queued before the read, because the question comes up while the
        // read is still running.
        Dialogs::pushAnswer(Answer::No);
        readImage(this->notCompatibleQuestion());
        // After No there is nothing to save: the button stays off and the window reports no edit.
        EXPECT_FALSE(w->saveButton()->isEnabled());
        EXPECT_FALSE(w->ConfigChanged());
    }
}

TEST_F(Button31Test, BoxEditorLedMaskOrBoxListsInTheRow)
{
    openAndReadImage(imageWith({
        {0, {0, 3, 0x11, 0x22, 0x33, 1, 0x81, 0x05}, 0x07},  // a parameter 2 the LEDs take none of
        {1, {0, 3, 0x11, 0x22, 0x33, 223, 9, 3}, 0x07},
        {2, {5, 1, 0x01, 0xFF, 0x00, 5, 0x42, 0x17}, 0x07},  // code 5: neither LED nor box instruction
    }));
    BoxEditor* editor = openEditor(0);
    ASSERT_TRUE(editor);
    // Fetched once and used for all three boxes below, so the test relies on the window refilling
    // one editor rather than building a new one for each box.
    auto* part = dynamic_cast<SelectorPart*>(&editor->part());
    ASSERT_TRUE(part);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Box 1"));
    EXPECT_EQ(part->ComboBox1->currentText(), QStringLiteral("Turn On"));
    ASSERT_EQ(part->channels.size(), 8);
    // Mask 0x81 has bits 0 and 7 set, so the first and the last box are ticked.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(part->channels[n]->isChecked(), n == 0 || n == 7) << n;
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents;
    // isVisible() would also be false while the editor is closed.
    EXPECT_TRUE(part->ComboBox2->isHidden());
    EXPECT_TRUE(part->ComboBox3->isHidden());
    for (QCheckBox* c : part->channels)
        c->setChecked(true);
    // OK rebuilds the instruction from the controls. Eight ticks give mask 0xFF, the stored
    // parameter 2 of 0x05 becomes 0 because LEDs use none, and the address and data bytes stay.
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 0),
              (box::Entry{0, 3, 0x11, 0x22, 0x33, 1, 0xFF, 0}));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Turn On diode 1 2 3 4 5 6 7 8"));

    // A box instruction: the two lists in place of the LEDs.
    editor = openEditor(1);
    ASSERT_TRUE(editor);
    EXPECT_EQ(part->ComboBox1->currentText(), QStringLiteral("TOGGLE BOX"));
    // The first box is stored from zero and listed from one, so 9 appears as 10; the second
    // parameter is listed as it is stored.
    EXPECT_EQ(part->ComboBox2->currentText(), QStringLiteral("10"));
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("+ 3"));
    EXPECT_FALSE(part->ComboBox2->isHidden());
    EXPECT_TRUE(part->channels[0]->isHidden());
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // test emits it itself. That choice puts both lists back to their first entries, which OK then
    // stores as 221, 0, 0.
    part->ComboBox1->setCurrentIndex(3);  // ENABLE BOX chosen by hand
    emit part->ComboBox1->activated(3);
    EXPECT_EQ(part->ComboBox2->currentText(), QStringLiteral("1"));
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("+ 0"));
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1),
              (box::Entry{0, 3, 0x11, 0x22, 0x33, 221, 0, 0}));

    // A stored code 5 is no box instruction: nothing is selected and OK keeps
    // the box as the node holds it, its mark too.
    editor = openEditor(2);
    ASSERT_TRUE(editor);
    EXPECT_EQ(part->ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(editor->okButton()->isEnabled());
    // With no instruction selected, OK must not rebuild the box from the controls, or 5, 0x42 and
    // 0x17 would be lost.
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 2),
              (box::Entry{5, 1, 0x01, 0xFF, 0x00, 5, 0x42, 0x17}));
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(cell(2, 1), QStringLiteral("5"));
}

// --- six buttons and LEDs, 96 boxes -------------------------------------------------------

namespace {
class Button21Test : public ButtonFixture<TForm_3000_1_0_1_21> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_21"); }
    Byte appVersion() const override { return 21; }
};
}  // namespace

TEST_F(Button21Test, ChannelsSevenAndEightHaveNoPicturesAndTheEditorSixLeds)
{
    // The window exists before it is opened, so its children can be looked up here. Image7 would
    // be button 7 released and Image32 LED 8 dark.
    EXPECT_FALSE(child(QStringLiteral("Image7")));
    EXPECT_FALSE(child(QStringLiteral("Image32")));
    EXPECT_FALSE(child(QStringLiteral("SpeedButton7")));
    open();
    // The picture numbers keep the steps of eight although there are six channels: LED 6 dark is
    // 24 + 6, and button 6 pressed is 8 + 6.
    ASSERT_TRUE(waitUntil([&] { return shown(6) && shown(30); }));
    silenceStatus();
    // Button 7 and LED 8 (channel 40) have no pictures to change. The press of button 6 after them
    // shows that the window still handles messages.
    emitThenUptime(buttonFrame(7, 0xFF), 1);
    emitThenUptime(buttonFrame(40, 0xFF), 2);
    emitThenUptime(buttonFrame(6, 0xFF), 3);
    EXPECT_TRUE(shown(14));
    EXPECT_TRUE(w->statusRunning());

    // The box list names all eight LEDs of a mask; the editor has six.
    silenceStatus();
    configure();
    // Row 95 is the last of the 96 boxes, and mask 0x81 covers one LED the editor has and one it
    // lacks.
    setSimImage(imageWith({{95, {5, 1, 1, 0xFF, 0, 1, 0x81, 0}, 0x06}}));
    readImage();
    EXPECT_EQ(cell(95, 1), QStringLiteral("Turn On diode 1 8"));
    BoxEditor* editor = openEditor(95);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Box 96"));
    auto* part = dynamic_cast<SelectorPart*>(&editor->part());
    ASSERT_EQ(part->channels.size(), 6);
    EXPECT_TRUE(part->channels[0]->isChecked());
    editor->okButton()->click();
    // Boxes start at byte 256 with eight bytes each, and byte 6 of a box is the LED mask: 256 +
    // 760 + 6 = 1022. OK builds the mask from six check boxes, so bit 7 goes and 0x81 becomes
    // 0x01.
    EXPECT_EQ(core().EditedConfigImage[256 + 8 * 95 + 6], 0x01);
}

// --- the older pair: 128 boxes, the question when the Configure tab is left ---------------

namespace {
// Here the pictures run in steps of six: button n released is n, pressed 6 + n, LED n lit 12 + n,
// dark 18 + n.
class Button2Test : public ButtonFixture<TForm_3000_1_0_1_2> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_2"); }
    Byte appVersion() const override { return 2; }
};
class Button3Test : public ButtonFixture<TForm_3000_1_0_1_3> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_3"); }
    Byte appVersion() const override { return 3; }
};
}  // namespace

TEST_F(Button2Test, SixChannelsPicturesAndRowsOfAll128Boxes)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return shown(1) && shown(19); }));
    sim.clearReceived();
    // Button 3 pressed and LED 2 lit as the node reports them.
    sim::pressButton(sim, kNode, kGroup, 3, true);
    // Instruction 1 with mask 0x02 lights LED 2. The frame goes out through the core and not by a
    // click, so the picture can change only by what the node reports.
    core().SendFrame(directControlFrame(240, 240, kNode, kGroup, 1, 0x02, 0));
    ASSERT_TRUE(waitUntil([&] { return shown(9) && !shown(3) && shown(14) && !shown(20); }));
    // One request a cycle: no uptime, no health.
    ASSERT_TRUE(sim.waitForFrames(3, 3000));
    // The frames gathered since the clear include the direct control above; the rest show what the
    // window asks for in its cycle.
    for (const Frame& f : sim.framesReceived()) {
        EXPECT_NE(f.type(), FrameType::Uptime);
        EXPECT_NE(f.type(), FrameType::Health);
    }

    configure();
    // Mask 0xC1 has bits 0, 6 and 7 set, but this window's list names six LEDs at most, so only
    // diode 1 appears. Row 127 takes both parameters to their top: 127 stored from zero reads as
    // box 128, the second stays 127.
    setSimImage(imageWith({{0, {5, 1, 1, 0xFF, 0, 1, 0xC1, 0}, 0x06}, {127, {0, 1, 0, 0, 0, 221, 127, 127}, 0x07}}));
    readImage();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 128);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Turn On diode 1"));
    EXPECT_EQ(cell(127, 1), QStringLiteral("ENABLE BOX 128 + 127"));
    EXPECT_EQ(w->ListView1->topLevelItem(127)->checkState(0), Qt::Checked);
}

TEST_F(Button3Test, LeavingTheConfigureTabAsksAndNoRestoresTheMark)
{
    setSimImage(imageWith({{5, {5, 1, 1, 0xFF, 0, 2, 0x01, 0}, 0x06}}));
    open();
    configure();
    readImage();
    // Clearing the check mark is an edit of the image by itself, without the box editor.
    w->ListView1->topLevelItem(5)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(w->ConfigChanged());
    Dialogs::pushAnswer(Answer::No);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_EQ(w->ListView1->topLevelItem(5)->checkState(0), Qt::Checked);
    // Whatever the answer, the Control tab needs its status cycle running again.
    EXPECT_TRUE(w->statusRunning());

    // Yes saves, then the node leaves programming mode; Cancel keeps the
    // edit and the tab still changes.
    configure();
    w->ListView1->topLevelItem(5)->setCheckState(0, Qt::Unchecked);
    Dialogs::pushAnswer(Answer::Cancel);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(w->ConfigChanged());
    // The image is not read again, so the edit kept by Cancel is what the next answer saves.
    configure();
    // Must come before the tab is left, so that the exits counted below belong to this save and
    // tab change alone.
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::Yes);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Configuration has been saved.")}));
    // Looks into the simulated node's own image, not the edited copy: the cleared mark of row 5
    // has been written.
    EXPECT_EQ(simImage()[64], 0x00);
    EXPECT_EQ(exitsBeforeStatus(), 4);  // after the save, and on entering the Control tab
}

// The older pair says the configuration is saved before it takes the
// written image as read and refreshes the list; the newer windows after.
TEST_F(Button3Test, SaveSaysSoBeforeTheListIsRefreshed)
{
    // The helper carries out the save and reports the order of its two last steps; the order
    // differs between the windows, the outcome does not.
    EXPECT_FALSE(refreshedBeforeTheSavedMessage());
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(Button31Test, SaveSaysSoAfterTheListIsRefreshed)
{
    EXPECT_TRUE(refreshedBeforeTheSavedMessage());
}

TEST_F(Button3Test, TheNotesAreaIsNeitherShownNorCompared)
{
    ConfigBytes img = imageWith({});
    // The 128 boxes end at 256 + 8 * 128 = 1280, and the notes take the rest of the image.
    std::fill(img.begin() + 1280, img.end(), Byte(0x41));
    openAndReadImage(img);
    // indexOf() gives -1 for a page that is not in the tab control.
    EXPECT_LT(w->PageControl1->indexOf(w->TabSheet1), 0);
    core().EditedConfigImage[2000] = 0x42;
    EXPECT_FALSE(w->ConfigChanged());
    // Byte 1279 is the last one of box 128, right before the notes, so the comparison has to reach
    // exactly up to them.
    core().EditedConfigImage[1279] = 0x00;
    EXPECT_TRUE(w->ConfigChanged());
}

TEST_F(Button2Test, TextsComeFromItsOwnSection)
{
    // The second section holds a different text for the same key, so a lookup in the section
    // shared by other versions would show up as "Wrong".
    useLanguage("[MULX 1.0.1.2]\r\nTurn On=Zapnij\r\ndiode=dioda\r\nany in group=w grupie\r\nSimulate=Symulacja\r\n"
                "[MULX 1.0.1.x]\r\nTurn On=Wrong\r\n");
    openAndReadImage(imageWith({{0, {0, 1, 1, 0xFF, 0, 1, 0x01, 0}, 0x06}}));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Zapnij dioda 1"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("w grupie 1"));
    EXPECT_EQ(w->GroupBox2->title(), QStringLiteral("Symulacja"));
    BoxEditor* editor = openEditor(0);
    ASSERT_TRUE(editor);
    // The editor looks its texts up separately from the list, and has to use the same section.
    EXPECT_EQ(dynamic_cast<SelectorPart*>(&editor->part())->ComboBox1->currentText(), QStringLiteral("Zapnij"));
}

namespace {

// A button window's Control tab: its client area, where its rows of
// pictures and speed buttons start (the centre of the first column in its
// group; 0: not given) and whether the focus goes to a field that only
// takes the focus.
struct ControlTab {
    const char* window;
    QSize client;
    int firstCentre;
    // LED n lit is Image litBase + n: 12 where the pictures run in steps of six, 16 where they run
    // in steps of eight.
    int litBase;
    bool focusHolder;
};

// GoogleTest finds this by argument-dependent lookup and prints the window's name for a failed
// case instead of the raw bytes of the struct.
void PrintTo(const ControlTab& c, std::ostream* os)
{
    *os << c.window;
}

class ButtonControlTabTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<ControlTab> {
protected:
    QString windowName() const override { return QString::fromLatin1(GetParam().window); }
    // Takes the version from the form's name: split at the underscores, field 5 of
    // Form_3000_1_0_1_31 is 31.
    Byte appVersion() const override { return Byte(windowName().section(QLatin1Char('_'), 5).toInt()); }
    sim::NodeSpec nodeSpec() const override
    {
        return sim::universalNode(kNode, kGroup, 1, appVersion(), 0x00130501, QByteArrayLiteral("Button"));
    }
    // The horizontal centre of w in its group.
    static int centre(const QWidget* w) { return w->mapTo(w->parentWidget(), QPoint(w->width() / 2, 0)).x(); }
};

TEST_P(ButtonControlTabTest, ClientAreaRowsAndFocus)
{
    const ControlTab& c = GetParam();
    Dialogs::showModal(frame());
    ASSERT_TRUE(window->isVisible());
    // Lets pending layout and focus events run before sizes and positions are measured.
    QApplication::processEvents();
    EXPECT_EQ(window->size(), c.client);
    if (c.firstCentre > 0)
        for (int n = 1; n <= 6; ++n) {
            // The columns are 72 pixels apart: with the first centre at 64, the sixth is at 64 +
            // 360 = 424.
            const int at = c.firstCentre + 72 * (n - 1);
            auto* lit = window->findChild<QWidget*>(QStringLiteral("Image%1").arg(c.litBase + n));
            auto* released = window->findChild<QWidget*>(QStringLiteral("Image%1").arg(n));
            auto* speed = window->findChild<QWidget*>(QStringLiteral("SpeedButton%1").arg(n));
            ASSERT_TRUE(lit && released && speed) << n;
            // One pixel of tolerance, because halving an odd width rounds down.
            EXPECT_NEAR(centre(lit), at, 1) << "LED " << n;
            EXPECT_NEAR(centre(released), at, 1) << "button " << n;
            EXPECT_NEAR(centre(speed), at, 1) << "speed button " << n;
        }
    QWidget* focus = window->focusWidget();
    EXPECT_NE(focus, frame()->Edit1) << "the node ID field opens with the focus";
    if (c.focusHolder) {
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus->objectName(), QStringLiteral("Edit4"));
        // The field that takes the focus has no size, so the user sees no cursor in any visible
        // field.
        EXPECT_EQ(focus->size(), QSize(0, 0));
    }
}

// The test names drop the ten characters of "Form_3000_" and keep the version, as in 1_0_1_31,
// which is unique and has only characters GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(EachWindow, ButtonControlTabTest,
                         ::testing::Values(ControlTab{"Form_3000_1_0_1_2", {865, 459}, 144, 12, true},
                                           ControlTab{"Form_3000_1_0_1_3", {865, 457}, 64, 16, true},
                                           ControlTab{"Form_3000_1_0_1_0", {683, 413}, 0, 0, true},
                                           ControlTab{"Form_3000_1_0_1_31", {865, 457}, 0, 16, false},
                                           ControlTab{"Form_3000_1_0_1_21", {865, 457}, 0, 16, false}),
                         [](const auto& info) { return std::string(info.param.window).substr(10); });

}  // namespace
