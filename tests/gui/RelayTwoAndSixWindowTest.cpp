// The relay windows 1.0.2.10 (two monostable relays) and 1.0.2.23 (six
// bistable relays with a polarity byte) against the simulator: relay
// status, direct control, the power-up and polarity bytes, the minimal
// save, Erase and the 1.0.2.23 box editor.
#include <QFile>
#include <gtest/gtest.h>

#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/relay/gui/RelayForms.h"
#include "RelayFixture.h"

using namespace vaskor;

namespace {

using test::ConfigImage;
using test::kGroup;
using test::kNode;

// The fixture for a window class of its own.
template <class Window> class RelayNodeWindowTest : public test::WindowFixture<Window> {
protected:
    using test::WindowFixture<Window>::w;
    using test::FirmwareWindowFixture::sim;
    using test::FirmwareWindowFixture::core;
    using test::FirmwareWindowFixture::setSimImage;
    using test::FirmwareWindowFixture::simImage;
    using test::FirmwareWindowFixture::open;
    using test::FirmwareWindowFixture::configure;
    using test::FirmwareWindowFixture::cell;
    using test::FirmwareWindowFixture::openAndRead;
    using test::FirmwareWindowFixture::waitForSent;

    // Settings, a box in the first and one beyond the 96th, notes.
    static ConfigBytes sampleImage()
    {
        return ConfigImage()
            .numberedHeader()
            .node(kNode, kGroup)
            .at(44, {0x00, 0x20, 0x01, 0x00})  // polarity and power-up values
            .boxesOff()
            .enabled({0, 127})
            .masks(0x77)
            .box(0, {5, 1, 0x10, 0x20, 0x30, 1, 0x03, 10})
            .box(100, {7, 2, 1, 2, 3, 2, 0x01, 5})
            .notes("relay notes");
    }

    // The type of w depends on the template parameter, so the call needs the template keyword. An
    // unknown name gives null, which the tests use to prove that a control is absent.
    QWidget* child(const char* name) { return w->template findChild<QWidget*>(QString::fromLatin1(name)); }
    void choose(QComboBox* c, int i)
    {
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // emitted by hand after the index is set. A handler that reads the current index then sees
        // the new one.
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    // Returns the requests of one type in the order they arrived since the last clearReceived().
    // Answers of the same type are left out, so counts and positions refer to what the window
    // asked for.
    std::vector<Frame> sentOfType(int type)
    {
        std::vector<Frame> out;
        for (const Frame& f : sim.framesReceived())
            if (f.type() == type && !f.isResponse())
                out.push_back(f);
        return out;
    }
    // Data byte 5 of an address frame holds the memory command, and the comparison adds 1 for an
    // Erase and 0 for anything else. One erase covers a block of eight boxes, so the count shows
    // how much of the table was cleared.
    int erasesSent()
    {
        int n = 0;
        for (const Frame& f : sentOfType(FrameType::Address))
            n += f.d(5) == MemoryCommand::Erase;
        return n;
    }
    // Erase of the boxes: every box disabled and compared, the table's
    // first `boxes` erased.
    void expectErased(const ConfigBytes& before, int boxes, int erases)
    {
        sim.clearReceived();
        // The answer is queued before the click, because the click runs the question, the erase
        // and the closing message before it returns. Both texts can therefore be taken directly
        // afterwards.
        Dialogs::pushAnswer(Answer::Yes);
        w->eraseButton()->click();
        EXPECT_EQ(Dialogs::takeTexts(),
                  (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Data in boxes have been erased.")}));
        EXPECT_EQ(erasesSent(), erases);
        // Enable bits and compare flags are reset for all 128 boxes, whatever the value of boxes,
        // while box entries are emptied from 0 up to but not including boxes. The rest comes from
        // the image before the erase, so a changed setting or note would fail the comparison.
        const ConfigBytes expected = ConfigImage(before).boxesOff().masks(0xFF).emptyBoxes(0, boxes);
        EXPECT_EQ(simImage(), expected);
        // The image as read and the edited image must both follow the node. If one kept the old
        // boxes, the window would report unsaved changes, or a later save would work from the
        // wrong difference.
        EXPECT_EQ(core().ConfigImage, expected);
        EXPECT_EQ(core().EditedConfigImage, expected);
        EXPECT_EQ(cell(0, 1), QStringLiteral("-"));
        EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(w->ConfigChanged());
    }
    // Save after a change of the settings bytes alone: one write step, the
    // EEPROM block 40..47.
    void expectMinimalSave()
    {
        // The node's image is copied before the click, as the expected result is built from it and
        // the save changes the simulator.
        const ConfigBytes before = simImage();
        sim.clearReceived();
        w->saveButton()->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
        const std::vector<Frame> addresses = sentOfType(FrameType::Address);
        const std::vector<Frame> expected = {
            addressFrame(kNode, kGroup, configOffsetAddress(40), MemoryCommand::Write)};
        EXPECT_EQ(addresses, expected);
        // Only bytes 40 to 47 are taken over from the edited image. A save that wrote outside this
        // block of eight, or that missed a byte inside it, makes the comparison with the node
        // fail.
        ConfigBytes after = before;
        std::copy(core().EditedConfigImage.begin() + 40, core().EditedConfigImage.begin() + 48, after.begin() + 40);
        EXPECT_EQ(simImage(), after);
        EXPECT_EQ(core().ConfigImage, core().EditedConfigImage);
        EXPECT_FALSE(w->ConfigChanged());
    }
};

// The template argument, appVersion() and windowName() stand for one version and have to be
// changed together.
class Relay10Test : public RelayNodeWindowTest<TForm_3000_1_0_2_10> {
protected:
    Byte appVersion() const override { return 10; }
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_10"); }
};

// Shares the helpers with the two-relay window; what differs between the versions is passed in as
// numbers, such as the 96 boxes and 12 erases given to expectErased.
class Relay23Test : public RelayNodeWindowTest<TForm_3000_1_0_2_23> {
protected:
    Byte appVersion() const override { return 23; }
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_23"); }
};

}  // namespace

// --- 1.0.2.10 -------------------------------------------------------------

TEST_F(Relay10Test, TwoRelaysWithTheirOwnTextsAndControls)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Firmware MULX 1.0.2.10"));
    EXPECT_EQ(w->StaticText13->text(), QStringLiteral("MULX 1.0.2.10"));
    EXPECT_EQ(w->Label7->text(), QStringLiteral("Monostable Relay"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("2 channel 250V/5A"));
    // On pictures are numbered six above their off pictures even with two relays: K1 has Image1
    // and Image7, K2 has Image2 and Image8. The text fields start at Edit11 and the check boxes at
    // CheckBox4.
    for (const char* name : {"Image1", "Image2", "Image7", "Image8", "Edit11", "Edit12", "CheckBox4", "CheckBox5",
                             "ComboBox1", "ComboBox2", "StaticText7", "StaticText8", "GroupBox3"})
        EXPECT_TRUE(child(name)) << name;
    // These names would belong to a third relay, so each lookup has to give null.
    for (const char* name : {"Image3", "Image9", "Edit13", "CheckBox6", "ComboBox3"})
        EXPECT_FALSE(child(name)) << name;
    EXPECT_EQ(w->powerUp.size(), 2);
    // Before a Read there is no image to show, so the power-up lists are disabled and have no
    // current item.
    EXPECT_FALSE(w->powerUp[0]->isEnabled());
    EXPECT_EQ(w->powerUp[1]->currentIndex(), -1);
    EXPECT_TRUE(bench->get<TForm_3000_1_0_2_10_Box>(QStringLiteral("Form_3000_1_0_2_10_Box")));
}

TEST_F(Relay10Test, RelayReportsShowPicturesAndTheWaitingInstruction)
{
    open();
    // K2 turned on now: its on picture Image8 replaces Image2.
    w->ListBox1->setCurrentRow(1);
    // Index 1 is K2, since the channel arrays count from 0 while the labels count from 1.
    w->channelChecks[1]->setChecked(true);
    w->BitBtn2->click();
    QWidget* off2 = child("Image2");
    QWidget* on2 = child("Image8");
    // The picture changes when the node's report arrives, not when the button is clicked, so the
    // test polls. isHidden() looks at the widget's own flag and does not depend on its parents
    // being on screen.
    EXPECT_TRUE(test::waitUntil([&] { return off2->isHidden() && !on2->isHidden(); }));
    // Turn on K2 in 1min 25s: the node reports the instruction waiting.
    w->ListBox3->setCurrentRow(65);
    w->BitBtn2->click();
    auto* edit12 = qobject_cast<QLineEdit*>(child("Edit12"));
    EXPECT_TRUE(test::waitUntil([&] { return edit12->text() == QStringLiteral("Turn on   K2 in 1min 25s"); }))
        << edit12->text().toStdString();
    // A waiting instruction for K2 must leave the text field of K1 empty.
    EXPECT_TRUE(qobject_cast<QLineEdit*>(child("Edit11"))->text().isEmpty());
}

TEST_F(Relay10Test, SendAndPictureClicksPutTheirBytesIntoDirectControl)
{
    open();
    // Row 0 is "Turn off", both channels give the mask 0x03 and row 5 is a delay of 5 seconds;
    // these become the last three bytes of the first frame, 00 03 05.
    w->ListBox1->setCurrentRow(0);
    w->channelChecks[0]->setChecked(true);
    w->channelChecks[1]->setChecked(true);
    w->ListBox3->setCurrentRow(5);
    sim.clearReceived();
    w->BitBtn2->click();
    // A picture click sends Toggle (02) for its own channel without delay. The ticked boxes and
    // the delay row set above must not leak into it: K1 gives 02 01 00 and K2 gives 02 02 00.
    emit w->onPictures[0]->clicked();  // Image7
    emit w->offPictures[1]->clicked();  // Image2
    // Stops the test if fewer than three frames arrive, because the lines below index the list
    // without a check.
    ASSERT_TRUE(waitForSent(FrameType::DirectControl, 3));
    const std::vector<Frame> sent = sentOfType(FrameType::DirectControl);
    EXPECT_EQ(sent[0].hex(), QStringLiteral("10 A0 F0 F0 FF FF 05 01 FF 00 03 05"));
    EXPECT_EQ(sent[1].hex(), QStringLiteral("10 A0 F0 F0 FF FF 05 01 FF 02 01 00"));
    EXPECT_EQ(sent[2].hex(), QStringLiteral("10 A0 F0 F0 FF FF 05 01 FF 02 02 00"));
    EXPECT_EQ(w->onPictures[0]->objectName(), QStringLiteral("Image7"));
}

TEST_F(Relay10Test, PowerUpValuesAndAMinimalSave)
{
    ConfigBytes img = sampleImage();
    // K2 has its bit in byte 45 and powers up on. K1 has its bit in byte 46 and shows the last
    // state although its bit in byte 45 is clear, so byte 46 decides first.
    img[45] = 0x02;
    img[46] = 0x01;
    openAndRead(img);
    EXPECT_EQ(w->powerUp[0]->currentText(), QStringLiteral("Last state"));
    EXPECT_EQ(w->powerUp[1]->currentText(), QStringLiteral("ON"));
    EXPECT_TRUE(w->powerUp[0]->isEnabled());
    EXPECT_EQ(cell(0, 1), QStringLiteral("Turn on  K1 K2"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("10s"));
    // OFF for K1 clears its bit in both bytes.
    choose(w->powerUp[0], 0);
    EXPECT_EQ(core().EditedConfigImage[45], 0x02);
    EXPECT_EQ(core().EditedConfigImage[46], 0x00);
    // Choosing ON sets bit 0 of byte 45, which turns 0x02 into 0x03, and leaves the bit in byte 46
    // clear. The bit of K2 has to survive both choices.
    choose(w->powerUp[0], 1);
    EXPECT_EQ(core().EditedConfigImage[45], 0x03);
    EXPECT_TRUE(w->ConfigChanged());
    // Both changed bytes lie in the block 40 to 47, so one write step is enough.
    expectMinimalSave();
    EXPECT_EQ(simImage()[45], 0x03);
    EXPECT_EQ(simImage()[46], 0x00);
}

TEST_F(Relay10Test, YesToSaveOnTheControlTabSavesThenTakesTheNodeOutOfProgrammingTwice)
{
    openAndRead(sampleImage());
    // Two leavings with two frames each make the four expected below: one belongs to the save and
    // one to the change of tab.
    saveAskedOnControlTab();
    // Each leaving of programming mode sends its frame twice.
    EXPECT_EQ(exitsBeforeStatus(), 4);

    // Without a question the node leaves programming mode once.
    configure();
    // The frames of the first part are dropped here, otherwise the four exits above would be
    // counted again.
    sim.clearReceived();
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(exitsBeforeStatus(), 2);
}

TEST_F(Relay10Test, EraseClearsTheWholeBoxTable)
{
    const ConfigBytes img = sampleImage();
    openAndRead(img);
    // This window erases the full table: 128 boxes at eight to a block are 16 erases.
    expectErased(img, 128, 16);
}

// --- 1.0.2.23 -------------------------------------------------------------

TEST_F(Relay23Test, SixRelaysAPolarityGroupAndTheirOwnVersionLabel)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Firmware MULX 1.0.2.23"));
    EXPECT_EQ(w->StaticText13->text(), QStringLiteral("MULX 1.0.2.23"));
    EXPECT_EQ(w->Label7->text(), QStringLiteral("Bistable Relay"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("6 channel 250V/5A"));
    // The numbering follows the same pattern as in the smaller window, with K6 at Image6, Image12,
    // Edit16, CheckBox9 and ComboBox6. ComboBox7 comes after the power-up lists and holds the
    // polarity.
    for (const char* name : {"Image1", "Image6", "Image7", "Image12", "Edit11", "Edit16", "CheckBox4", "CheckBox9",
                             "ComboBox1", "ComboBox6", "ComboBox7", "StaticText12", "GroupBox5"})
        EXPECT_TRUE(child(name)) << name;
    auto* polarity = qobject_cast<QGroupBox*>(child("GroupBox4"));
    ASSERT_TRUE(polarity);
    EXPECT_EQ(polarity->title(), QStringLiteral("Relay polarity"));
    EXPECT_EQ(w->ComboBox7->parentWidget(), polarity);
    EXPECT_TRUE(child("GroupBox5")->isAncestorOf(w->ListView1));
    EXPECT_EQ(w->ComboBox7->count(), 2);
    // Polarity behaves like the power-up lists before a Read: no item is current and it cannot be
    // changed.
    EXPECT_EQ(w->ComboBox7->currentIndex(), -1);
    EXPECT_FALSE(w->ComboBox7->isEnabled());
}

TEST_F(Relay23Test, RelayReportSendAndPictureClick)
{
    open();
    // Turn on K5 in 1min 25s.
    w->ListBox1->setCurrentRow(1);
    w->channelChecks[4]->setChecked(true);
    w->ListBox3->setCurrentRow(65);
    w->BitBtn2->click();
    auto* edit15 = qobject_cast<QLineEdit*>(child("Edit15"));
    EXPECT_TRUE(test::waitUntil([&] { return edit15->text() == QStringLiteral("Turn on   K5 in 1min 25s"); }))
        << edit15->text().toStdString();
    // Toggle K2 and K4 in 10s.
    w->channelChecks[4]->setChecked(false);
    w->ListBox1->setCurrentRow(2);
    w->channelChecks[1]->setChecked(true);
    w->channelChecks[3]->setChecked(true);
    w->ListBox3->setCurrentRow(10);
    sim.clearReceived();
    w->BitBtn2->click();
    // The on picture of K6 toggles K6.
    emit w->onPictures[5]->clicked();
    ASSERT_TRUE(waitForSent(FrameType::DirectControl, 2));
    const std::vector<Frame> sent = sentOfType(FrameType::DirectControl);
    // K2 and K4 are bits 1 and 3, so the mask is 0x02 + 0x08 = 0x0A. The last byte is also 0x0A,
    // but there it is the delay of 10 seconds.
    EXPECT_EQ(sent[0].hex(), QStringLiteral("10 A0 F0 F0 FF FF 05 01 FF 02 0A 0A"));
    // K6 is bit 5, which gives the mask 0x20, and the delay of 10 seconds still selected in the
    // list is not used.
    EXPECT_EQ(sent[1].hex(), QStringLiteral("10 A0 F0 F0 FF FF 05 01 FF 02 20 00"));
    EXPECT_EQ(w->onPictures[5]->objectName(), QStringLiteral("Image12"));
    QWidget* off6 = child("Image6");
    EXPECT_TRUE(test::waitUntil([&] { return off6->isHidden() && !w->onPictures[5]->isHidden(); }));
}

TEST_F(Relay23Test, PowerUpAndPolarityBytes)
{
    ConfigBytes img = sampleImage();
    // The sample holds 0x00 here. Setting the low bit makes the window show "Reversed", so the
    // later choice of Normal is a real change.
    img[44] = 0x01;
    openAndRead(img);
    EXPECT_EQ(w->ComboBox7->currentText(), QStringLiteral("Reversed"));
    EXPECT_TRUE(w->ComboBox7->isEnabled());
    EXPECT_EQ(w->powerUp[0]->currentText(), QStringLiteral("Last state"));
    // K2 to K5 have no bit in either power-up byte. K1 and K6 at the two ends are checked on their
    // own.
    for (int n = 1; n < 5; ++n)
        EXPECT_EQ(w->powerUp[n]->currentText(), QStringLiteral("OFF")) << n;
    EXPECT_EQ(w->powerUp[5]->currentText(), QStringLiteral("ON"));
    // OFF for K1 clears byte 46 and leaves byte 45 at 0x20, so the setting of K6 is not touched.
    choose(w->powerUp[0], 0);
    EXPECT_EQ(core().EditedConfigImage[45], 0x20);
    EXPECT_EQ(core().EditedConfigImage[46], 0x00);
    choose(w->powerUp[0], 2);
    EXPECT_EQ(core().EditedConfigImage[46], 0x01);
    choose(w->powerUp[0], 0);
    // Normal writes 0xFE, so a node that held 0x01 changes.
    choose(w->ComboBox7, 1);
    // The low bit carries the polarity: 0xFF and 0x01 are reversed, 0xFE and 0x00 are normal. The
    // window writes the values with the upper seven bits set.
    EXPECT_EQ(core().EditedConfigImage[44], 0xFF);
    choose(w->ComboBox7, 0);
    EXPECT_EQ(core().EditedConfigImage[44], 0xFE);
    EXPECT_TRUE(w->ConfigChanged());
    expectMinimalSave();
    EXPECT_EQ(simImage()[44], 0xFE);
    EXPECT_EQ(w->ComboBox7->currentText(), QStringLiteral("Normal"));
}

TEST_F(Relay23Test, PolarityZeroShowsNormalAndIsNoChange)
{
    // Byte 44 is 0x00 here, not the 0xFE that a choice of Normal would write. Showing it must not
    // rewrite it, or a mere Read would count as an unsaved change.
    openAndRead(sampleImage());
    EXPECT_EQ(w->ComboBox7->currentText(), QStringLiteral("Normal"));
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(Relay23Test, EraseLeavesTheBoxesBeyondTheShownOnes)
{
    const ConfigBytes img = sampleImage();
    openAndRead(img);
    // 96 boxes at eight to a block are 12 erases, so the last four blocks of the table are left
    // alone.
    expectErased(img, 96, 12);
    // Box 100 keeps its bytes, while its enable bit and compare flags are reset.
    EXPECT_EQ(box::entryAt(simImage().data(), box::kConfigImageLayout, 100), (box::Entry{7, 2, 1, 2, 3, 2, 0x01, 5}));
    // Byte 79 holds the enable bits of boxes 120 to 127. The sample had box 127 enabled, so this
    // proves the reset reaches beyond the 96 erased boxes.
    EXPECT_EQ(simImage()[79], 0x00);
}

// --- the 1.0.2.23 box editor --------------------------------------------------

namespace {
class Relay23BoxTest : public Relay23Test {
protected:
    TForm_3000_1_0_2_23_Box* editor = nullptr;
    MaskDelayPart* part = nullptr;

    void SetUp() override
    {
        // The base fixture has to run first, because the bench that supplies the editor comes from
        // it.
        Relay23Test::SetUp();
        editor = bench->get<TForm_3000_1_0_2_23_Box>(QStringLiteral("Form_3000_1_0_2_23_Box"));
        ASSERT_TRUE(editor);
        part = &editor->relayPart();
    }
    void TearDown() override
    {
        // A failed ASSERT can end a test with the editor still open. It is cancelled before the
        // base fixture takes the window down, and the null check covers a SetUp that did not find
        // the editor.
        if (editor && editor->isVisible())
            editor->cancelButton()->click();
        Relay23Test::TearDown();
    }
    // Takes a box index from 0, while the title counts from 1, so edit(2) opens "Box 3". A failed
    // ASSERT in here ends this helper but not the test that called it.
    void edit(int k)
    {
        w->ListView1->setCurrentItem(w->ListView1->topLevelItem(k));
        w->ListView1DblClick();
        ASSERT_TRUE(editor->isVisible());
        ASSERT_EQ(editor->windowTitle(), QStringLiteral("Box ") + QString::number(k + 1));
    }
    // True when the editor shows the controls of a relay instruction: channels, delay label and
    // 256 delays, with the box list hidden. boxLayout() checks the opposite set with 128 counts; a
    // half-switched editor satisfies neither.
    bool relayLayout()
    {
        bool channelsShown = true;
        for (QCheckBox* c : part->channels)
            channelsShown &= !c->isHidden();
        return channelsShown && !part->Label5->isHidden() && part->ComboBox2->isHidden() &&
               part->ComboBox3->count() == 256;
    }
    bool boxLayout()
    {
        bool channelsHidden = true;
        for (QCheckBox* c : part->channels)
            channelsHidden &= c->isHidden();
        return channelsHidden && part->Label5->isHidden() && !part->ComboBox2->isHidden() &&
               part->ComboBox3->count() == 128;
    }
    // Decodes the box from the edited image, since OK stores there and the node is unchanged until
    // a save.
    box::Entry stored(int k) { return box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, k); }
};
}  // namespace

TEST_F(Relay23BoxTest, RelayAndBoxInstructionsLoadAndStoreUnchanged)
{
    // Mask 0x24 is bits 2 and 5, so K3 and K6. In the second entry 222 is DISABLE BOX, and
    // parameter 9 is a box index from 0, shown as "10".
    const box::Entry relayBox = {5, 2, 0x01, 0x02, 0x03, 1, 0x24, 10};
    const box::Entry boxBox = {0, 4, 0x11, 0x22, 0x33, 222, 9, 3};
    openAndRead(ConfigImage(sampleImage()).box(2, relayBox).box(9, boxBox).enabled({2, 9}));

    edit(2);
    EXPECT_EQ(part->ComboBox1->currentText(), QStringLiteral("Turn on "));
    EXPECT_TRUE(relayLayout());
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(part->channels[n]->isChecked(), n == 2 || n == 5) << n;
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("10s"));
    EXPECT_EQ(editor->ComboBox4->currentText(), QStringLiteral("5"));
    EXPECT_EQ(editor->ComboBox5->currentText(), QStringLiteral("2"));
    editor->okButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(stored(2), relayBox);

    edit(9);
    EXPECT_EQ(part->ComboBox1->currentText(), QStringLiteral("DISABLE BOX"));
    EXPECT_TRUE(boxLayout());
    EXPECT_EQ(part->ComboBox2->currentText(), QStringLiteral("10"));
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("+ 3"));
    editor->okButton()->click();
    EXPECT_EQ(stored(9), boxBox);
    EXPECT_EQ(cell(9, 1), QStringLiteral("DISABLE BOX 10 + 3"));
    // OK on an untouched box must give back the same bytes. Both boxes were enabled in the image
    // beforehand, because OK ticks the row of a box with an instruction and that alone would be a
    // change.
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(Relay23BoxTest, TheDelayKeepsItsPositionAcrossABoxInstruction)
{
    ConfigBytes img = sampleImage();
    box::setEntry(img.data(), box::kConfigImageLayout, 3, {0, 3, 0x11, 0x22, 0x33, 2, 0x03, 5});
    openAndRead(img);
    edit(3);
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("5s"));
    // The hidden box list holds parameter 1 as an index: "4".
    EXPECT_EQ(part->ComboBox2->currentText(), QStringLiteral("4"));
    // The second list is refilled from 256 delays to 128 counts, yet position 5 is kept: "5s"
    // becomes "+ 5" and turns back into "5s" on the return to Toggle.
    choose(part->ComboBox1, 5);  // TOGGLE BOX
    EXPECT_TRUE(boxLayout());
    EXPECT_EQ(part->ComboBox2->currentText(), QStringLiteral("4"));
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("+ 5"));
    choose(part->ComboBox1, 2);  // Toggle
    EXPECT_TRUE(relayLayout());
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("5s"));
    // The ticks of K1 and K2 survive the change of layout, so adding K6 gives 0x03 + 0x20 = 0x23.
    part->channels[5]->setChecked(true);
    editor->okButton()->click();
    EXPECT_EQ(stored(3), (box::Entry{0, 3, 0x11, 0x22, 0x33, 2, 0x23, 5}));
    EXPECT_EQ(cell(3, 1), QStringLiteral("Toggle K1 K2 K6"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("5s"));

    // A delay the box counts do not have: the list gets its first item, so
    // OK never stores a value nobody chose.
    edit(3);
    // Position 130 exists among the 256 delays but not among the 128 counts, so it cannot be
    // carried over.
    part->ComboBox3->setCurrentIndex(130);
    choose(part->ComboBox1, 3);  // ENABLE BOX
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("+ 0"));
    editor->okButton()->click();
    // Elements 5 and 7 of an entry are the instruction and the second parameter; 221 is ENABLE
    // BOX.
    EXPECT_EQ(stored(3)[5], 221);
    EXPECT_EQ(stored(3)[7], 0);
}

TEST_F(Relay23BoxTest, EmptyBoxesClearAndUncomparedBytes)
{
    openAndRead(ConfigImage(sampleImage())
                    .box(9, {0, 4, 0x11, 0x22, 0x33, 222, 9, 3})
                    .box(6, {3, 3, 0x11, 0x22, 0x33, 0, 0x01, 0}, 0b101));  // byte [3] not compared

    // An empty box after a box instruction: the relay layout again.
    edit(9);
    ASSERT_TRUE(boxLayout());
    // Cancel leaves the editor with its box layout, so the next box shows whether opening resets
    // it.
    editor->cancelButton()->click();
    edit(4);
    EXPECT_TRUE(relayLayout());
    EXPECT_EQ(part->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(part->ComboBox3->currentText(), QStringLiteral("0s"));
    EXPECT_EQ(part->ComboBox2->currentText(), QStringLiteral("1"));
    EXPECT_EQ(editor->ComboBox4->currentIndex(), -1);
    // All six channels, then none.
    choose(part->ComboBox1, 0);
    for (QCheckBox* c : part->channels)
        c->setChecked(true);
    editor->okButton()->click();
    // Six ticked channels are bits 0 to 5, or 0x3F. Storing an instruction also ticks the row.
    EXPECT_EQ(stored(4)[6], 0x3F);
    EXPECT_EQ(w->ListView1->topLevelItem(4)->checkState(0), Qt::Checked);
    edit(4);
    for (QCheckBox* c : part->channels)
        c->setChecked(false);
    editor->okButton()->click();
    // A mask of 0x00 is stored as it is. Without channels the box still has an instruction and is
    // not treated as empty.
    EXPECT_EQ(stored(4)[6], 0x00);

    // Clear keeps the layout; OK then stores an empty box and unticks it,
    // the compare flags still stored.
    edit(9);
    editor->BitBtn1Click();
    EXPECT_TRUE(boxLayout());
    EXPECT_EQ(part->ComboBox2->currentIndex(), -1);
    // CheckBox2 belongs to the middle one of the three data bytes; clearing it turns the flags
    // from 111 into 101, the 0x5 expected below.
    editor->CheckBox2->setChecked(false);
    editor->okButton()->click();
    EXPECT_EQ(stored(9), (box::Entry{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(w->ListView1->topLevelItem(9)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(box::compareFlags(core().EditedConfigImage.data(), box::kConfigImageLayout, 9), 0x5);

    // Byte [3] not compared: its list opens empty and disabled; OK stores 0xFF.
    edit(6);
    EXPECT_EQ(editor->ComboBox7->currentIndex(), -1);
    EXPECT_FALSE(editor->ComboBox7->isEnabled());
    editor->okButton()->click();
    // The middle data byte was 0x22 and becomes 0xFF because its flag is clear. The other bytes
    // come back unchanged.
    EXPECT_EQ(stored(6), (box::Entry{3, 3, 0x11, 0xFF, 0x33, 0, 0x01, 0}));
}

TEST_F(Relay23BoxTest, ButtonsAreTranslatedInTheirOwnSection)
{
    // "Wrong" marks the section that must not supply a text. The editor takes Cancel and Catch
    // from its own section, but the instruction and delay texts from the common one, even though
    // its own section has an entry for the first.
    useLanguage("[MULX 1.0.2.x]\r\nCancel=Wrong\r\nSet instruction=Rozkaz\r\nwith delay=z opoznieniem\r\n"
                "[MULX 1.0.2.2x]\r\nCancel=Anuluj\r\nCatch=Lap\r\nSet instruction=Wrong\r\n");
    openAndRead(sampleImage());
    edit(0);
    EXPECT_EQ(editor->cancelButton()->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(editor->catchButton()->text(), QStringLiteral("Lap"));
    EXPECT_EQ(editor->Panel1->text(), QStringLiteral(" Rozkaz"));
    EXPECT_EQ(part->Label5->text(), QStringLiteral("z opoznieniem"));
}

TEST_F(Relay10Test, BoxEditorHasTwoChannelsAndTheBoxPanel)
{
    ConfigBytes img = sampleImage();
    box::setEntry(img.data(), box::kConfigImageLayout, 6, {0, 3, 0x11, 0x22, 0x33, 223, 9, 3});
    openAndRead(img);
    auto* editor = bench->get<TForm_3000_1_0_2_10_Box>(QStringLiteral("Form_3000_1_0_2_10_Box"));
    ASSERT_TRUE(editor);
    MaskDelayPart& part = editor->relayPart();
    ASSERT_EQ(part.channels.size(), 2);

    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(6));
    w->ListView1DblClick();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(part.ComboBox1->currentText(), QStringLiteral("TOGGLE BOX"));
    EXPECT_FALSE(part.Panel3->isHidden());
    EXPECT_EQ(part.ComboBox9->currentText(), QStringLiteral("10"));
    EXPECT_EQ(part.ComboBox10->currentText(), QStringLiteral("+ 3"));
    // Toggle K1 and K2.
    choose(part.ComboBox1, 2);
    EXPECT_TRUE(part.Panel3->isHidden());
    part.channels[0]->setChecked(true);
    part.channels[1]->setChecked(true);
    editor->okButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 6),
              (box::Entry{0, 3, 0x11, 0x22, 0x33, 2, 0x03, 0}));
    EXPECT_EQ(cell(6, 1), QStringLiteral("Toggle K1 K2"));
    EXPECT_EQ(cell(6, 3), QStringLiteral("any in group 3"));
}
