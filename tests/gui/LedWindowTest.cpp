// The LED controller windows MULX 1.0.8.11 and 1.0.8.12 and their box
// editors against the simulator: the instruction list and Send, the colour
// picker, the status and the sliders (a report never sends), Read with the
// box rows and settings, the settings' bytes, and the box editor.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <gtest/gtest.h>

#include "core/gui/Progress.h"
#include "firmware/blind_led/gui/BlindLedForms.h"
#include "sim/LedModule.h"
#include "GridLinesCheck.h"
#include "RelayFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

template <class Window, Byte Version> class LedFixture : public WindowFixture<Window> {
protected:
    using WindowFixture<Window>::w;
    using WindowFixture<Window>::sim;
    using WindowFixture<Window>::core;
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_8_") + QString::number(Version); }
    sim::NodeSpec nodeSpec() const override
    {
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.appType = 8;
        return s;
    }
    Byte appVersion() const override { return Version; }

    // Limits, power-up values and dimming times, four boxes and a note.
    ConfigBytes sampleImage()
    {
        return ConfigImage()
            .node(kNode, kGroup)
            .settings({0, 255, 5, 250, 0, 255, 10, 240})  // the channels' limits
            .at(144, {0, 0, 200, 0, 126, 0, 100, 77, 0x00, 0, 1, 2, 13})  // power-up values, dimming times
            .boxesOff()
            .enabled({0, 1})
            .masks(0)
            .box(0, {0, 0, 0, 0, 0, 28, 0xF8, 0x00})
            .box(3, {3, 1, 7, 0xFF, 0, 0, 200, 60}, 0b110)  // bytes 1 and 2 compared
            .box(4, {3, 1, 0, 0, 0, 223, 0, 127})
            .box(5, {3, 1, 0, 0, 0, 29, 2, 0})
            .notes("LED strip");
    }
    std::vector<Frame> directControls() { return this->sentFrames(FrameType::DirectControl); }
    Frame control(Byte instr, Byte p1, Byte p2) { return directControlFrame(240, 240, kNode, kGroup, instr, p1, p2); }
    void mouse(QWidget* target, QEvent::Type type, QPoint at = QPoint(5, 5))
    {
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    // A click on the instruction's item.
    void choose(int instruction)
    {
        QListWidget* l = w->ListBox1;
        l->scrollToItem(l->item(instruction));
        const QPoint at = l->visualItemRect(l->item(instruction)).center();
        mouse(l->viewport(), QEvent::MouseButtonPress, at);
        mouse(l->viewport(), QEvent::MouseButtonRelease, at);
        ASSERT_EQ(l->currentRow(), instruction);
    }
    Frame ledMessage(const Data8& d) { return Frame::make(FrameType::LedMessage, false, kNode, kGroup, d); }
    // Waits until the worker has sent one more status request: what the
    // window sent before it has reached the simulator.
    bool nextStatusRequest()
    {
        const auto requests = [&] {
            return this->sentCount([](const Frame& f) { return f.type() == FrameType::Status; });
        };
        const int before = requests();
        return waitUntil([&] { return requests() > before; });
    }
    BoxEditor* editor()
    {
        return this->bench->template get<BoxEditor>(windowName() + QStringLiteral("_Box"));
    }
    LedInstructionPart& part() { return static_cast<LedInstructionPart&>(editor()->part()); }
    void pick(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    box::Entry edited(int k) { return box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, k); }
};

using Led11Test = LedFixture<TForm_3000_1_0_8_11, 11>;
using Led12Test = LedFixture<TForm_3000_1_0_8_12, 12>;

}  // namespace

TEST_F(Led12Test, OpensOnTheControlTabWithTheSettingsAndNotesTabsHidden)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Firmware MULX 1.0.8.12"));
    ASSERT_EQ(w->PageControl1->count(), 4);
    const QStringList pages = {QStringLiteral("Control"), QStringLiteral("Configure - Boxes"),
                               QStringLiteral("Configure - Settings"), QStringLiteral("Notes")};
    const QStringList names = {QStringLiteral("TabSheet3"), QStringLiteral("TabSheet4"), QStringLiteral("TabSheet1"),
                               QStringLiteral("TabSheet6")};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w->PageControl1->tabText(i), pages[i]);
        EXPECT_EQ(w->PageControl1->widget(i)->objectName(), names[i]);
        EXPECT_EQ(w->PageControl1->isTabVisible(i), i < 2);
    }
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->saveButton()->isEnabled());
    EXPECT_EQ(w->ListBox1->currentRow(), 0);
    EXPECT_EQ(w->Label160->text(), QStringLiteral("INSTR2= 0x00"));
    EXPECT_EQ(w->Label161->text(), QStringLiteral("INSTR3= 0x00"));
    // One control of each name, the frame's uptime and notes labels under
    // this window's names.
    for (const char* name : {"Label5", "Label9", "Label10", "Label20", "TabSheet1", "Image1", "Image9", "CGauge4",
                             "TrackBar4", "ComboBox34", "GroupBox4"})
        EXPECT_EQ(w->findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Red"));
    EXPECT_TRUE(waitUntil([&] { return showsNodeUptime(w->Label9); })) << w->Label9->text().toStdString();
    EXPECT_EQ(w->Label9->objectName(), QStringLiteral("Label5"));
}

TEST_F(Led11Test, TheInstructionChosenLaysOutTheValueDelayAndColourLists)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Firmware MULX 1.0.8.11"));
    EXPECT_FALSE(w->findChild<QComboBox*>(QStringLiteral("ComboBox34")));
    struct Case {
        int code;
        int values = 256;  // items of the value list
        bool valueOn = false, delayOn = false, colour = false;
    };
    const Case cases[] = {
        {.code = 0, .valueOn = true, .delayOn = true},
        {.code = 7, .delayOn = true},
        {.code = 19, .valueOn = true, .delayOn = true},
        {.code = 20},
        {.code = 27},
        {.code = 28, .colour = true},
        {.code = 29, .values = 13, .valueOn = true},
        {.code = 30},
        {.code = 32, .valueOn = true},
    };
    w->ListBox3->setCurrentRow(10);
    for (const Case& c : cases) {
        w->ListBox2->setCurrentRow(5);
        choose(c.code);
        EXPECT_EQ(w->ListBox2->count(), c.values) << c.code;
        EXPECT_EQ(w->ListBox2->currentRow(), 0) << c.code;
        EXPECT_EQ(w->ListBox2->isEnabled(), c.valueOn) << c.code;
        EXPECT_EQ(w->ListBox3->isEnabled(), c.delayOn) << c.code;
        EXPECT_EQ(w->Panel3->isVisible(), c.colour) << c.code;
        EXPECT_EQ(w->ListBox3->currentRow(), 10) << c.code;  // kept, on or off
    }
    choose(29);
    EXPECT_EQ(w->ListBox2->item(12)->text(), QStringLiteral("60s"));
}

TEST_F(Led11Test, SendActsOnPressAndRelease)
{
    open();
    sim.clearReceived();
    choose(7);  // Toggle MASTER in 10s
    w->ListBox3->setCurrentRow(10);
    mouse(w->BitBtn2, QEvent::MouseButtonPress);
    mouse(w->BitBtn2, QEvent::MouseButtonRelease);
    choose(20);  // Stop LED1 (R): the disabled delay list still sends its choice
    mouse(w->BitBtn2, QEvent::MouseButtonPress);
    mouse(w->BitBtn2, QEvent::MouseButtonRelease);
    choose(26);  // Start LED3 (B): the release sends its Stop
    mouse(w->BitBtn2, QEvent::MouseButtonPress);
    mouse(w->BitBtn2, QEvent::MouseButtonRelease);
    choose(29);  // Set RGB speed to "15s"
    w->ListBox2->setCurrentRow(3);
    mouse(w->BitBtn2, QEvent::MouseButtonPress);
    // The keyboard does not send.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(w->BitBtn2, &space);
    QCoreApplication::sendEvent(w->BitBtn2, &spaceUp);
    // "Set RGB to" with the colour lists at 31, 31, 31.
    choose(28);
    for (QListWidget* l : w->colourLists)
        l->setCurrentRow(31);
    EXPECT_EQ(w->Label160->text(), QStringLiteral("INSTR2= 0xFF"));
    EXPECT_EQ(w->Label161->text(), QStringLiteral("INSTR3= 0xFE"));
    mouse(w->BitBtn2, QEvent::MouseButtonPress);
    const std::vector<Frame> expected = {control(7, 0, 10),  control(20, 0, 10), control(26, 0, 10),
                                         control(22, 0, 0),  control(29, 3, 10), control(28, 0xFF, 0xFE)};
    ASSERT_TRUE(waitUntil([&] { return directControls().size() >= expected.size(); }));
    ASSERT_TRUE(nextStatusRequest());
    EXPECT_EQ(directControls(), expected);
}

TEST_F(Led11Test, TheColourPickerSendsThePixelsColourCode)
{
    open();
    sim.clearReceived();
    // Pure blue stands at two thirds of the strip.
    QPoint blue;
    for (int y = 0; y < w->Image9->height(); ++y)
        if (w->Image9->colourAt(QPoint(5, y)) == QColor(0, 0, 255))
            blue = QPoint(5, y);
    ASSERT_GT(blue.y(), 0);
    mouse(w->Image9, QEvent::MouseButtonPress, blue);
    // Every hue is there: red at the top, green in between.
    EXPECT_EQ(w->Image9->colourAt(QPoint(5, 0)), QColor(255, 0, 0));
    bool green = false;
    for (int y = 0; y < w->Image9->height(); ++y)
        green |= w->Image9->colourAt(QPoint(5, y)) == QColor(0, 255, 0);
    EXPECT_TRUE(green);
    ASSERT_TRUE(waitUntil([&] { return directControls().size() == 1; }));
    EXPECT_EQ(directControls()[0], control(28, 0x00, 0x3E));
    // The lists and the mixed colour stay as they were.
    EXPECT_EQ(w->colourLists[2]->currentRow(), 0);
}

TEST_F(Led11Test, ReportsShowLevelsBulbsColourAndTextsAndNeverSend)
{
    sim.dropAnswers(FrameType::Status, 1000);  // only the reports below
    open();
    sim.emitFrame(ledMessage({0xFF, 0xFF, 2, 0, 0, 0xFF, 0, 0}));
    sim.emitFrame(ledMessage({0xFF, 0xFF, 1, 255, 0, 0, 128, 5}));
    sim.emitFrame(ledMessage({0xFF, 0xFF, 2, 128, 0, 29, 3, 0}));
    sim.emitFrame(ledMessage({0xFF, 0xFF, 3, 0, 0, 32, 7, 0}));
    ASSERT_TRUE(waitUntil([&] { return w->statusTexts[2]->text() == QStringLiteral("Program 7 "); }));
    EXPECT_EQ(w->statusTexts[0]->text(), QStringLiteral("Set LED1 (R) to  128 in 5s"));
    EXPECT_EQ(w->statusTexts[1]->text(), QStringLiteral("Set RGB speed to "));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label101"))->text(), QStringLiteral("128/255"));
    EXPECT_EQ(w->findChild<QSlider*>(QStringLiteral("TrackBar2"))->value(), 127);
    EXPECT_EQ(w->findChild<QProgressBar*>(QStringLiteral("CGauge1"))->value(), 255);
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Image5"))->isVisible());   // LED1 lit
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("Image1"))->isVisible());
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Image3"))->isVisible());   // LED3 unlit
    EXPECT_FALSE(w->findChild<QLabel*>(QStringLiteral("Image7"))->isVisible());
    EXPECT_EQ(w->Panel1->palette().color(QPalette::Window), QColor(255, 128, 0));
    // A MASTER report leaves the mixed colour; what is not a report of the
    // target changes nothing.
    sim.emitFrame(ledMessage({0xFF, 0xFF, 4, 9, 0, 0xFF, 0, 0}));
    sim.emitFrame(Frame::make(FrameType::LedMessage, false, kNode + 1, kGroup, {0xFF, 0xFF, 1, 3, 0, 0xFF, 0, 0}));
    sim.emitFrame(ledMessage({0x00, 0xFF, 1, 3, 0, 0xFF, 0, 0}));
    sim.emitFrame(ledMessage({0xFF, 0xFF, 5, 3, 0, 0xFF, 0, 0}));
    ASSERT_TRUE(waitUntil([&] { return w->levels[3]->gauge->value() == 9; }));
    ASSERT_TRUE(nextStatusRequest());
    EXPECT_EQ(w->levels[0]->gauge->value(), 255);
    EXPECT_EQ(w->Panel1->palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_EQ(w->statusTexts[3]->text(), QString());

    // A report that moves the slider the user holds sends nothing back.
    QSlider* red = w->sliders[0];
    red->setFocus();
    sim.clearReceived();
    sim.emitFrame(ledMessage({0xFF, 0xFF, 1, 100, 0, 0, 100, 0}));
    ASSERT_TRUE(waitUntil([&] { return red->value() == 155; }));
    ASSERT_TRUE(nextStatusRequest());
    EXPECT_TRUE(directControls().empty());
    // The user's own move does: the channel's Set with the level.
    red->setValue(55);
    ASSERT_TRUE(waitUntil([&] { return directControls().size() == 1; }));
    EXPECT_EQ(directControls()[0], control(0, 200, 0));
}

TEST_F(Led11Test, SlidersAndSendDriveTheNode)
{
    open();
    // The node's own reports bring the gauge to the level set.
    w->sliders[3]->setValue(255 - 180);
    ASSERT_TRUE(waitUntil([&] { return w->levels[3]->gauge->value() == 180; }));
    EXPECT_EQ(sim::ledNow(sim, kNode, kGroup, 4).level, 180);
    choose(28);
    w->colourLists[0]->setCurrentRow(31);
    w->colourLists[1]->setCurrentRow(16);
    mouse(w->BitBtn2, QEvent::MouseButtonPress);
    ASSERT_TRUE(waitUntil([&] { return w->Panel1->palette().color(QPalette::Window) == QColor(248, 128, 0); }));
    EXPECT_EQ(w->statusTexts[0]->text(), QStringLiteral("Set RGB to "));
}

TEST_F(Led12Test, ReadShowsTheBoxesTheSettingsAndTheNotes)
{
    this->openAndRead(sampleImage());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->PageControl1->isTabVisible(i));
    const auto row = [&](int k) {
        QStringList t;
        for (int c = 1; c <= 4; ++c)
            t << this->cell(k, c);
        return t.join(QLatin1Char('|'));
    };
    EXPECT_EQ(row(0), QStringLiteral("Set RGB to R:248 G:0 B:0|-|any in group 0|0xXX 0xXX 0xXX"));
    EXPECT_EQ(row(3), QStringLiteral("Set LED1 (R) to  200|1min|(3,1)|0x07 0xFF 0xXX"));
    EXPECT_EQ(row(4), QStringLiteral("TOGGLE BOX 1 + 127|-|(3,1)|0xXX 0xXX 0xXX"));
    EXPECT_EQ(row(5), QStringLiteral("Set RGB speed to|-|(3,1)|0xXX 0xXX 0xXX"));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 128);
    EXPECT_EQ(w->ListView1->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->ListView1->topLevelItem(3)->checkState(0), Qt::Unchecked);

    const auto label = [&](int n) {
        return w->findChild<QLabel*>(QStringLiteral("Label") + QString::number(n))->text();
    };
    EXPECT_EQ(w->limits[6]->currentText(), QStringLiteral("10"));
    EXPECT_EQ(label(53), QStringLiteral("10"));
    EXPECT_EQ(label(63), QStringLiteral("240"));
    EXPECT_EQ(label(51), QStringLiteral("5"));
    EXPECT_EQ(w->powerUp[3]->currentText(), QStringLiteral("25 %"));  // 100
    EXPECT_EQ(label(83), QStringLiteral("100"));
    EXPECT_EQ(w->powerUp[1]->currentText(), QStringLiteral("75%"));  // 200
    EXPECT_EQ(w->dimmingTimes[0]->currentText(), QStringLiteral("1s"));
    EXPECT_EQ(w->dimmingTimes[2]->currentText(), QStringLiteral("10s"));
    EXPECT_EQ(label(71), QStringLiteral("5s"));
    EXPECT_EQ(w->dimmingTimes[3]->currentIndex(), -1);  // 13: no such time
    EXPECT_EQ(label(73), QString());
    EXPECT_EQ(w->ComboBox34->currentText(), QStringLiteral("No"));
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("LED strip"));
    EXPECT_FALSE(w->ConfigChanged());

    // "Last state" for MASTER shows the level beside it.
    this->setSimImage(ConfigImage(sampleImage()).at(152, {0x18}));
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    EXPECT_EQ(w->powerUp[3]->currentText(), QStringLiteral("Last state"));
    EXPECT_EQ(label(83), QStringLiteral("77"));
    EXPECT_EQ(w->ComboBox34->currentText(), QStringLiteral("Yes"));
}

TEST_F(Led12Test, ACodeNoLedFirmwareHereKnowsShowsAsItsNumberNotAnEarlierText)
{
    this->openAndRead(sampleImage());
    EXPECT_EQ(this->cell(3, 1), QStringLiteral("Set LED1 (R) to  200"));
    // The same row now holds codes from between the LED and the box
    // instructions: Read succeeds and the row shows the code.
    for (const Byte code : {Byte(33), Byte(35), Byte(150), Byte(220)}) {
        this->setSimImage(ConfigImage(sampleImage()).boxByte(3, box::Field::Instruction, code));
        w->readButton()->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")}) << int(code);
        EXPECT_EQ(this->cell(3, 1), QString::number(code));
        EXPECT_EQ(this->cell(3, 2), QStringLiteral("-"));
        EXPECT_EQ(this->cell(3, 3), QStringLiteral("(3,1)"));
    }
    // Codes from 224 on and a box instruction beyond the boxes still ask.
    for (const auto& [field, value] :
         {std::pair{box::Field::Instruction, Byte(224)}, std::pair{box::Field::Param1, Byte(128)}}) {
        const ConfigBytes img = ConfigImage(sampleImage()).boxByte(4, field, value);
        this->setSimImage(img);
        this->readNotCompatible(Answer::No);
        EXPECT_EQ(this->simImage(), img);  // No erases nothing
        EXPECT_FALSE(w->saveButton()->isEnabled());
    }
}

TEST_F(Led12Test, SettingsWriteTheirBytesAndSaveTakesThemToTheNode)
{
    this->openAndRead(sampleImage());
    pick(w->powerUp[1], 3);  // "75%" for LED2
    EXPECT_EQ(core().EditedConfigImage[146], 189);
    EXPECT_EQ(core().EditedConfigImage[152] & 0x02, 0);
    pick(w->powerUp[2], 5);  // "Last state" for LED3
    EXPECT_EQ(core().EditedConfigImage[152], 0x04);
    EXPECT_EQ(core().EditedConfigImage[148], 126);
    pick(w->limits[7], 230);  // MASTER maximum
    pick(w->dimmingTimes[3], 12);
    pick(w->ComboBox34, 0);
    EXPECT_EQ(core().EditedConfigImage[152], 0x14);
    // The labels keep showing the image as read.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label63"))->text(), QStringLiteral("240"));
    EXPECT_TRUE(w->ConfigChanged());
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    const ConfigBytes node = this->simImage();
    EXPECT_EQ(node[47], 230);
    EXPECT_EQ(node[146], 189);
    EXPECT_EQ(node[147], 0);  // never written
    EXPECT_EQ(node[152], 0x14);
    EXPECT_EQ(node[156], 12);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label63"))->text(), QStringLiteral("230"));
    EXPECT_FALSE(w->ConfigChanged());
    // Closing asks nothing now; a ticked row asks.
    w->ListView1->topLevelItem(9)->setCheckState(0, Qt::Checked);
    Dialogs::pushAnswer(Answer::Cancel);
    w->close();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Led12Test, NotesCountTheCharactersLeft)
{
    useLanguage("[MULX 1.0.8.x]\r\nRemaining chars=Pozostalo\r\nNotes=Notatki\r\n");
    this->openAndRead(sampleImage());
    EXPECT_EQ(w->PageControl1->tabText(3), QStringLiteral("Notatki"));
    w->Memo1->setPlainText(QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label20"))->text(), QStringLiteral("Pozostalo: 1000"));
    EXPECT_EQ(core().EditedConfigImage[1280 + 23], '4');
    EXPECT_EQ(core().EditedConfigImage[1280 + 24], 0);
}

TEST_F(Led12Test, BoxEditorListsFollowTheInstruction)
{
    this->openAndRead(sampleImage());
    // Never chosen since the start: "Set RGB to" gives the colour lists
    // their first items, so OK stores black, not a code of no selection.
    ASSERT_TRUE(this->openEditor(7));
    pick(part().ComboBox1, 28);
    EXPECT_TRUE(part().Panel3->isVisible());
    EXPECT_FALSE(part().ComboBox2->isVisible());
    EXPECT_FALSE(part().ComboBox3->isVisible());
    for (QComboBox* c : part().colourLists)
        EXPECT_EQ(c->currentText(), QStringLiteral("0"));
    // A picked pixel selects its colour.
    part().Image1MouseDown(QColor(255, 128, 0));
    EXPECT_EQ(part().colourLists[0]->currentText(), QStringLiteral("248"));
    EXPECT_EQ(part().colourLists[1]->currentText(), QStringLiteral("128"));
    EXPECT_EQ(part().colourLists[2]->currentText(), QStringLiteral("0"));
    editor()->okButton()->click();
    EXPECT_EQ(edited(7)[6], 0xFC);
    EXPECT_EQ(edited(7)[7], 0x00);
    ASSERT_TRUE(this->openEditor(0));  // 28, F8 00: the lists follow the box
    EXPECT_EQ(part().colourLists[0]->currentText(), QStringLiteral("248"));
    EXPECT_EQ(part().colourLists[1]->currentText(), QStringLiteral("0"));
    part().Image1MouseDown(QColor(8, 9, 250));
    editor()->okButton()->click();
    // Bytes not compared are stored as 0xFF.
    EXPECT_EQ(edited(0), (box::Entry{0, 0, 0xFF, 0xFF, 0xFF, 28, 0x08, 0x7E}));
    EXPECT_EQ(this->cell(0, 1), QStringLiteral("Set RGB to R:8 G:8 B:248"));

    struct Case {
        int choice;
        int pick2, pick3;  // -1: leave the list as the choice left it
        Byte p1, p2;
    };
    const Case cases[] = {
        {29, 2, -1, 2, 0},        // "Set RGB speed to" "10s": the delay byte 0
        {7, -1, 5, 0xFF, 5},      // "Toggle MASTER" in 5s: no value
        {2, -1, -1, 0, 0},        // a level and a delay at their first items
        {24, -1, -1, 0xFF, 0},    // "Start LED1 (R)": both lists off
        {35, 3, 9, 3, 9},         // TOGGLE BOX 4 + 9
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(this->openEditor(9));
        pick(part().ComboBox1, c.choice);
        if (c.choice == 29)
            EXPECT_EQ(part().ComboBox2->count(), 13);
        EXPECT_EQ(part().ComboBox3->currentIndex(), 0) << c.choice;
        if (c.pick2 >= 0)
            pick(part().ComboBox2, c.pick2);
        if (c.pick3 >= 0)
            pick(part().ComboBox3, c.pick3);
        editor()->okButton()->click();
        ASSERT_FALSE(editor()->isVisible()) << c.choice;
        EXPECT_EQ(edited(9)[5], c.choice < 33 ? c.choice : c.choice + 188);
        EXPECT_EQ(edited(9)[6], c.p1) << c.choice;
        EXPECT_EQ(edited(9)[7], c.p2) << c.choice;
    }
    EXPECT_EQ(this->cell(9, 1), QStringLiteral("TOGGLE BOX 4 + 9"));
}

TEST_F(Led11Test, BoxEditorOpensBoxInstructionsAndKeepsCodesItHasNoInstructionFor)
{
    this->openAndRead(ConfigImage(sampleImage())
                          .box(6, {3, 1, 0, 0, 0, 222, 2, 1})
                          .box(7, {3, 1, 0, 0, 0, 33, 4, 9})
                          .box(8, {3, 1, 0, 0, 0, 120, 200, 7})
                          .boxesOff()
                          .enabled({7}));
    ASSERT_TRUE(this->openEditor(6));
    EXPECT_EQ(part().ComboBox1->currentIndex(), 34);
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("DISABLE BOX"));
    EXPECT_EQ(part().ComboBox2->currentText(), QStringLiteral("3"));
    EXPECT_FALSE(part().Label5->isVisible());
    pick(part().ComboBox1, 35);
    editor()->okButton()->click();
    EXPECT_EQ(edited(6)[5], 223);

    // 33 is not taken for ENABLE BOX, nor 120 for anything: no instruction
    // selected, and OK stores the box as it was, its mark too.
    for (const int k : {7, 8}) {
        const box::Entry before = edited(k);
        const auto instruction = [](const box::Entry& e) { return std::array<Byte, 5>{e[0], e[1], e[5], e[6], e[7]}; };
        const Qt::CheckState mark = w->ListView1->topLevelItem(k)->checkState(0);
        ASSERT_TRUE(this->openEditor(k));
        EXPECT_EQ(part().ComboBox1->currentIndex(), -1) << k;
        EXPECT_TRUE(editor()->okButton()->isEnabled());
        editor()->okButton()->click();
        EXPECT_EQ(instruction(edited(k)), instruction(before)) << k;
        EXPECT_EQ(w->ListView1->topLevelItem(k)->checkState(0), mark) << k;
    }
    EXPECT_EQ(this->cell(7, 1), QStringLiteral("33"));

    // An empty box: no instruction, the value list off without a choice,
    // the delay list on at "0s".
    ASSERT_TRUE(this->openEditor(20));
    EXPECT_EQ(part().ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(part().ComboBox2->isEnabled());
    EXPECT_EQ(part().ComboBox2->currentIndex(), -1);
    EXPECT_TRUE(part().ComboBox3->isEnabled());
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("0s"));
    EXPECT_FALSE(part().Panel3->isVisible());
    editor()->cancelButton()->click();
}

TEST_F(Led11Test, AnUnansweredReadSaysSoAndLeavesTheListAndTabsAsTheyWere)
{
    this->openAndRead(sampleImage());
    const QString row = this->cell(3, 1);
    QTabWidget* tabs = w->PageControl1;
    const auto tabShown = [&](QWidget* page) { return tabs->isTabVisible(tabs->indexOf(page)); };
    ConfigBytes other = sampleImage();
    other[256 + 8 * 3 + 5] = 7;
    this->setSimImage(other);
    sim.dropAnswers(FrameType::Data, 100);
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_EQ(this->cell(3, 1), row);
    EXPECT_FALSE(w->saveButton()->isEnabled());  // nothing to save until a good Read
    EXPECT_FALSE(w->ConfigChanged());
    // The tabs stay; what they show cannot be edited until a good Read.
    EXPECT_TRUE(tabShown(w->settingsPage));
    EXPECT_TRUE(tabShown(w->TabSheet1));
    EXPECT_EQ(w->limits[0]->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(w->limits[0]->isEnabled());
    EXPECT_FALSE(w->Memo1->isEnabled());
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("LED strip"));
    sim.dropAnswers(FrameType::Data, 0);
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    EXPECT_EQ(this->cell(3, 1), QStringLiteral("Toggle MASTER"));
    EXPECT_TRUE(w->limits[0]->isEnabled());
    EXPECT_TRUE(w->Memo1->isEnabled());
    // A new showing starts without them again.
    w->close();
    this->open();
    EXPECT_FALSE(tabShown(w->settingsPage));
    EXPECT_FALSE(tabShown(w->TabSheet1));
}

// Erase writes the enable bits and masks, then erases the box table, each
// with its own progress; the box list draws its grid lines.
TEST_F(Led12Test, EraseShowsEachRangeWithItsOwnProgress)
{
    this->openAndRead(sampleImage());
    // Each range's maximum, and how far the gauge went with it.
    QProgressBar* gauge = this->bench->progress.CGauge1;
    std::vector<std::pair<int, int>> ranges;
    QObject::connect(gauge, &QProgressBar::valueChanged, gauge, [&](int v) {
        if (v == 0)
            return;
        if (ranges.empty() || ranges.back().first != gauge->maximum())
            ranges.emplace_back(gauge->maximum(), 0);
        ranges.back().second = v;
    });
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Data in boxes have been erased.")}));
    // (64..143) in 8-byte steps, then (256..1279) in 64-byte blocks.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{10, 10}, {16, 16}}));
    EXPECT_FALSE(this->bench->progress.isVisible());
    for (int k = 0; k < 128; ++k)
        ASSERT_EQ(this->cell(k, 1), QStringLiteral("-")) << k + 1;
    // Grid lines between the rows and the columns.
    EXPECT_EQ(cellEdges(w->ListView1, 2, 2), kGridEdges);
}
