// The temperature sensor window 1.0.4.0 and its box editor against the
// simulator's temperature node: the thermometer status, the thermostat
// instructions, the settings, the box table and the box editor in the node.
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "firmware/common/gui/ListsPart.h"
#include "firmware/infrared_temperature/gui/InfraredTemperatureForms.h"
#include "sim/ThermometerModule.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Decodes the literal as UTF-8, which the texts with a degree sign need to compare equal.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// Stands in for a pick by the user: setCurrentIndex() alone does not emit activated(), which Qt
// keeps for user interaction, so the signal is emitted by hand. It goes out even when the index
// was already current.
void choose(QComboBox* c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Runs the window against a simulated node whose EEPROM the tests set and read directly. Settings
// start at 0x28: the power-up value (0x80 for "last saved"), the last saved value and the
// hysteresis. The 24 boxes follow from 0x40, 8 bytes each, so box index k lies at 0x40 + 8 * k and
// index 4 at 0x60.
class TemperatureWindowTest : public WindowFixture<TemperatureSensorWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_4_0"); }
    sim::NodeSpec nodeSpec() const override
    {
        // The relay node's description serves here with just the application type replaced; type 4
        // and version 0 match the end of the window name.
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.appType = 4;
        return s;
    }
    Byte appVersion() const override { return 0; }
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Erases everything from 0x28 on, so a test starts with 0xFF settings and empty boxes
        // unless it sets its own bytes. The bytes below 0x28 stay as they are.
        sim.withNode(kNode, kGroup, [](sim::SimNode& n) { std::fill(n.eeprom.begin() + 0x28, n.eeprom.end(), Byte(0xFF)); });
    }
    // Changes the node's memory behind the window's back; the window learns of it only by reading
    // again. The caller must keep the range inside the EEPROM, since nothing is checked here.
    void setEeprom(int at, std::initializer_list<Byte> bytes)
    {
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { std::copy(bytes.begin(), bytes.end(), n.eeprom.begin() + at); });
    }
    std::vector<Byte> simBytes(int at, int count)
    {
        // The local keeps both iterators in one and the same container.
        const EepromBytes e = simEeprom();
        return {e.begin() + at, e.begin() + at + count};
    }
    // The direct controls the window sent, as their three bytes.
    std::vector<std::array<Byte, 3>> controls()
    {
        // Kept in the order of arrival, so a test can compare the whole sequence. The three bytes
        // are instruction, parameter and delay in seconds.
        std::vector<std::array<Byte, 3>> out;
        for (const Frame& f : sim.framesReceived())
            if (f.type() == FrameType::DirectControl)
                out.push_back({f.d(5), f.d(6), f.d(7)});
        return out;
    }
    // Leaves the dialog text of the Read in the queue; the caller takes it, or it would turn up in
    // the next comparison.
    void readTab()
    {
        configure();
        w->readButton()->click();
    }
    TForm_3000_1_0_4_0_Box* editor()
    {
        return bench->get<TForm_3000_1_0_4_0_Box>(QStringLiteral("Form_3000_1_0_4_0_Box"));
    }
    // The cast is unchecked and the editor is looked up anew on each call, so an editor must have
    // been opened before.
    ListsPart& part() { return static_cast<ListsPart&>(editor()->part()); }
};

}  // namespace

TEST_F(TemperatureWindowTest, ShowsTheThermometerTheThermostatAndTheInstructionExecuted)
{
    setEeprom(0x28, {0x16, 0xFF, 2});  // 22 degrees, hysteresis 2
    // Raw readings count sixteenths of a degree: -162 / 16 = -10.125. The window shows the amount
    // in Label33 and the minus sign as Label34.
    sim::setTemperature(sim, kNode, kGroup, -162);
    open();
    EXPECT_TRUE(w->Label34->isVisibleTo(w));
    ASSERT_TRUE(waitUntil([&] { return w->Label33->text() == u("10.1250 °C"); }));
    EXPECT_TRUE(w->Label34->isVisibleTo(w));
    EXPECT_EQ(w->Label30->text(), u("  22°C"));
    EXPECT_EQ(w->Label31->text(), u("2°C"));
    EXPECT_EQ(w->Label32->text(), QStringLiteral("TL"));
    EXPECT_TRUE(w->Label32->styleSheet().contains(QStringLiteral("blue")));

    // "Inc thermostat by" 3 in 1 s: the node tells it as waiting, then done.
    w->ListBox1->setCurrentRow(2);
    EXPECT_TRUE(w->ListBox4->isVisibleTo(w));
    EXPECT_FALSE(w->ListBox2->isVisibleTo(w));
    // The steps start at 1°C, so row 2 is 3°C, while the delays start at 0s, so row 1 is 1 s.
    w->ListBox4->setCurrentRow(2);
    w->ListBox3->setCurrentRow(1);
    w->BitBtn2->click();
    EXPECT_TRUE(waitUntil([&] { return w->Edit11->text() == u("Inc thermostat by 3°C in 1s"); }));
    // 22 + 3 = 25. The wait has a limit of its own because the step takes effect only after the
    // delay.
    EXPECT_TRUE(waitUntil([&] { return w->Label30->text() == u("  25°C"); }, 4000));
    EXPECT_TRUE(waitUntil([&] { return w->Edit11->text() == u("Inc thermostat by 3°C "); }));

    // 480 sixteenths are 30 degrees, above the thermostat's 25, so the state turns from TL to TH
    // and the minus sign goes.
    sim::setTemperature(sim, kNode, kGroup, 30 * 16);
    EXPECT_TRUE(waitUntil([&] { return w->Label32->text() == QStringLiteral("TH"); }));
    EXPECT_TRUE(w->Label32->styleSheet().contains(QStringLiteral("red")));
    EXPECT_FALSE(w->Label34->isVisibleTo(w));

    // A sensor error: the values go, the state keeps its colour.
    sim::setSensorError(sim, kNode, kGroup, 2);
    EXPECT_TRUE(waitUntil([&] { return w->Edit11->text() == u("There are two or more sensors connected or wrong sensor."); }));
    EXPECT_EQ(w->Label33->text(), u("--.- °C"));
    EXPECT_EQ(w->Label30->text(), u("- -"));
    EXPECT_EQ(w->Label31->text(), u("- -"));
    EXPECT_EQ(w->Label32->text(), u("- -"));
    EXPECT_TRUE(w->Label32->styleSheet().contains(QStringLiteral("red")));
}

// Checks the bytes behind each choice, then that closing stops the status polling and resets the
// instruction list.
TEST_F(TemperatureWindowTest, SendsTheChosenInstructionAndTheThermostatButtons)
{
    open();
    // Drops what opening the window sent, so that the four controls below are the only ones
    // counted.
    sim.clearReceived();
    w->ListBox1->setCurrentRow(1);   // "Dec thermostat by"
    w->ListBox4->setCurrentRow(4);   // "5°C"
    w->ListBox3->setCurrentRow(0);   // "0s"
    w->BitBtn2->click();
    w->ListBox1->setCurrentRow(0);   // "Set thermostat to"
    EXPECT_TRUE(w->ListBox2->isVisibleTo(w));
    w->ListBox2->setCurrentRow(0);   // "- 55°C"
    w->ListBox3->setCurrentRow(60);  // "1min"
    w->BitBtn2->click();
    w->BitBtn6->click();
    w->BitBtn7->click();
    ASSERT_TRUE(waitUntil([&] { return controls().size() == 4; }));
    // Instruction codes equal the rows of ListBox1. -55 travels as a signed byte, 256 - 55 = 201 =
    // 0xC9, and one minute as 60 seconds. The last two entries come from the buttons, which step
    // up and down by one degree at once.
    const std::vector<std::array<Byte, 3>> expected = {{1, 5, 0}, {0, 0xC9, 60}, {2, 1, 0}, {1, 1, 0}};
    EXPECT_EQ(controls(), expected);
    // The first control is also compared as a whole frame, addresses included; its last three
    // bytes 01 05 00 are the ones controls() picks out. If none was found, the empty frame makes
    // the comparison fail.
    const Frame sent = [&] {
        for (const Frame& f : sim.framesReceived())
            if (f.type() == FrameType::DirectControl)
                return f;
        return Frame{};
    }();
    EXPECT_EQ(sent, Frame::fromBytes(hexBytes("10 A0 F0 F0 FF FF 05 01 FF 01 05 00")));

    // Closed with "Dec thermostat by" chosen: the next showing starts over.
    w->ListBox1->setCurrentRow(1);
    // From here on only the frames sent by closing count.
    sim.clearReceived();
    w->close();
    EXPECT_FALSE(w->statusRunning());
    EXPECT_TRUE(waitUntil([&] {
        return sentCount([](const Frame& f) { return f.type() == FrameType::ExitProgramming; }) == 2;
    }));
    open();
    EXPECT_EQ(w->ListBox1->currentRow(), 0);
    EXPECT_TRUE(w->ListBox2->isVisibleTo(w));
}

// Follows the settings through Read, an unchanged write, an edited write and a new showing of the
// tab.
TEST_F(TemperatureWindowTest, ReadShowsSettingsAndRowsAndChangeWritesTheBlock)
{
    setEeprom(0x28, {0x80, 0x16, 0x02});
    // Box index 4: sender (3,1), three condition bytes, then instruction 0, 0x1B = 27 degrees and
    // 0x3C = 60 seconds.
    setEeprom(0x40 + 8 * 4, {3, 1, 0x00, 0x10, 0xFF, 0, 0x1B, 0x3C});
    setEeprom(0x40 + 8 * 6, {3, 1, 0x00, 0x10, 0xFF, 7, 0x1B, 0x3C});  // a code the window does not know
    open();
    configure();
    EXPECT_FALSE(w->BitBtn5->isEnabled());  // nothing to change before a Read
    EXPECT_EQ(w->Label50->text(), u("- -"));
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    EXPECT_TRUE(w->CheckBox2->isChecked());
    EXPECT_FALSE(w->ComboBox1->isEnabled());
    // With "last saved" ticked the list shows the second byte, 0x16 = 22, and is locked; Label50
    // is empty because the first byte holds no temperature.
    EXPECT_EQ(w->ComboBox1->currentText(), u(" 22°C"));
    EXPECT_EQ(w->Label50->text(), QString());
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("2"));
    EXPECT_EQ(w->Label60->text(), QStringLiteral("2"));
    EXPECT_EQ(cell(4, 1), u("Set thermostat to  27°C"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("1min"));
    EXPECT_EQ(cell(4, 3), QStringLiteral("(3,1)"));
    EXPECT_EQ(cell(4, 4), QStringLiteral("0x00 0x10 0xFF "));
    // An unknown instruction code is shown as its bare number instead of stopping the Read.
    EXPECT_EQ(cell(6, 1), QStringLiteral("7"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("-"));

    ASSERT_TRUE(w->BitBtn5->isEnabled());
    w->BitBtn5->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    // Writing without an edit must give back the same bytes, the unused 0xFF ones of the 8-byte
    // block included.
    EXPECT_EQ(simBytes(0x28, 8), (std::vector<Byte>{0x80, 0x16, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    w->CheckBox2->click();
    EXPECT_TRUE(w->ComboBox1->isEnabled());
    // The hysteresis list starts at 1, so index 4 stands for 5.
    choose(w->ComboBox2, 4);
    w->BitBtn5->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    // Unticked, the 22 still shown moves into the first byte as the power-up value and the second
    // byte is written as 0.
    EXPECT_EQ(simBytes(0x28, 3), (std::vector<Byte>{0x16, 0x00, 0x05}));
    EXPECT_EQ(w->Label50->text(), u(" 22°C"));
    EXPECT_EQ(w->Label60->text(), QStringLiteral("5"));

    // Every showing of the tab is an unread tab.
    w->PageControl1->setCurrentIndex(0);
    configure();
    EXPECT_EQ(cell(4, 1), QStringLiteral("-"));
    EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(w->BitBtn5->isEnabled());
}

TEST_F(TemperatureWindowTest, ValuesTheListsLackAreShownAndKept)
{
    // An erased node: -1 degree and a hysteresis of 255; then a power-up
    // value the list has no item for.
    open();
    readTab();
    Dialogs::takeTexts();
    EXPECT_EQ(w->ComboBox1->currentText(), u("-  1°C"));
    EXPECT_EQ(w->Label50->text(), u("-  1°C"));
    EXPECT_EQ(w->ComboBox2->currentIndex(), -1);
    EXPECT_EQ(w->Label60->text(), QStringLiteral("255"));

    // 0x7E is 126 degrees. The list selects nothing, but Label50 still tells the value.
    setEeprom(0x28, {0x7E, 0x00, 0x03});
    w->readButton()->click();
    Dialogs::takeTexts();
    EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
    EXPECT_EQ(w->Label50->text(), u("126°C"));
    // Change writes what nobody chose as it was read.
    w->BitBtn5->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    EXPECT_EQ(simBytes(0x28, 3), (std::vector<Byte>{0x7E, 0x00, 0x03}));

    // A failed Read leaves the tab as it was, and Change writes what it shows.
    sim.dropAnswers(FrameType::Data, 1000);
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    sim.dropAnswers(FrameType::Data, 0);
    EXPECT_EQ(w->Label50->text(), u("126°C"));
    EXPECT_EQ(w->Label60->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->BitBtn5->isEnabled());
    choose(w->ComboBox2, 0);
    w->BitBtn5->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    // Only the hysteresis was chosen, index 0 for 1. The 0x7E without a list item must survive the
    // write.
    EXPECT_EQ(simBytes(0x28, 3), (std::vector<Byte>{0x7E, 0x00, 0x01}));
}

// Covers the erase refused, failed and completed, with all 24 boxes filled beforehand so that any
// box left over shows.
TEST_F(TemperatureWindowTest, EraseStopsAtTheFailingBlock)
{
    for (int k = 0; k < 24; ++k)
        setEeprom(0x40 + 8 * k, {3, 1, 0, 0, 0, 1, 2, 0});
    open();
    readTab();
    Dialogs::takeTexts();
    sim.clearReceived();
    // The answer is queued before the click because the question is asked and answered within it.
    Dialogs::pushAnswer(Answer::No);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Erase all data in boxes?")});
    EXPECT_TRUE(sim.framesReceived().empty());

    // The first block goes unanswered: nothing is erased, the gauge stays.
    sim.dropAnswers(FrameType::Data, 1000);
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Transmission error.")}));
    sim.dropAnswers(FrameType::Data, 0);
    EXPECT_EQ(w->CGauge2->value(), 1);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Dec thermostat by 2°C"));

    // The settings change in the node after the Read. They must come out untouched, so an erase
    // that wrote back the values read earlier would be caught.
    setEeprom(0x28, {0x14, 0x00, 0x03});
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Data in boxes have been erased.")}));
    for (int k = 0; k < 24; ++k)
        EXPECT_EQ(cell(k, 1), QStringLiteral("-")) << k;
    // 24 boxes of 8 bytes make the 192 bytes from 0x40.
    EXPECT_EQ(simBytes(0x40, 192), std::vector<Byte>(192, 0xFF));
    EXPECT_EQ(simBytes(0x28, 3), (std::vector<Byte>{0x14, 0x00, 0x03}));  // the settings stay
}

// The tab is opened without a Read, so the values in the editor come from its own read of the box.
TEST_F(TemperatureWindowTest, BoxEditorReadsAndWritesItsBoxInTheNode)
{
    setEeprom(0x40 + 8 * 4, {3, 1, 0x00, 0x10, 0xFF, 0, 0x1B, 0x3C});
    setEeprom(0x40 + 8 * 2, {3, 1, 0x00, 0x10, 0xFF, 0, 0xF6, 0x00});
    setEeprom(0x40 + 8 * 3, {3, 1, 0x00, 0x10, 0xFF, 2, 0x05, 0x00});
    open();
    configure();
    // Boxes are indexed from 0 but titled from 1.
    BoxEditor* e = openEditor(4);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Box 5"));
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("Set thermostat to"));
    EXPECT_EQ(part().ComboBox2->currentText(), u(" 27°C"));
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("1min"));
    EXPECT_EQ(e->ComboBox4->currentText(), QStringLiteral("3"));
    EXPECT_EQ(e->ComboBox5->currentText(), QStringLiteral("1"));
    EXPECT_EQ(e->ComboBox6->currentText(), QStringLiteral("0x00"));
    EXPECT_EQ(e->ComboBox7->currentText(), QStringLiteral("0x10"));
    EXPECT_EQ(e->ComboBox8->currentText(), QStringLiteral("0xFF"));

    // "Inc thermostat by": the steps, the first one and no delay.
    choose(part().ComboBox1, 2);
    EXPECT_EQ(part().ComboBox2->count(), 20);
    EXPECT_EQ(part().ComboBox2->currentText(), u("1°C"));
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("0s"));
    choose(part().ComboBox2, 1);
    e->okButton()->click();
    EXPECT_FALSE(e->isVisible());
    // The instruction is now 2 and index 1 is stored as 2 degrees. The sender and condition bytes
    // come back as read.
    EXPECT_EQ(simBytes(0x40 + 8 * 4, 8), (std::vector<Byte>{3, 1, 0x00, 0x10, 0xFF, 2, 2, 0}));
    EXPECT_EQ(cell(4, 1), u("Inc thermostat by 2°C"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("0s"));
    EXPECT_EQ(cell(4, 3), QStringLiteral("(3,1)"));
    EXPECT_EQ(cell(4, 4), QStringLiteral("0x00 0x10 0xFF "));

    // 0xF6 is -10 as a signed temperature; the box after it holds a step, where the byte 5 is
    // simply 5°C.
    e = openEditor(2);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox2->currentText(), u("- 10°C"));
    e->cancelButton()->click();
    e = openEditor(3);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox2->currentText(), u("5°C"));
    // Clear, then OK: an empty box.
    e->clearButton()->click();
    e->okButton()->click();
    EXPECT_EQ(simBytes(0x40 + 8 * 3, 8), std::vector<Byte>(8, 0xFF));
    EXPECT_EQ(cell(3, 1), QStringLiteral("-"));
}

// Before any instruction the value list holds the levels; after that it
// keeps the list of the instruction last set, also for an empty box.
TEST_F(TemperatureWindowTest, BoxEditorValueListIsTheLevelsUntilAnInstructionIsSet)
{
    setEeprom(0x48, {3, 1, 0x00, 0x10, 0xFF, 1, 2, 0});  // "Dec thermostat by" "2°C"
    open();
    configure();
    BoxEditor* e = openEditor(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox1->currentIndex(), -1);
    ASSERT_EQ(part().ComboBox2->count(), 256);
    EXPECT_EQ(part().ComboBox2->itemText(0), QStringLiteral("0 - 0%"));
    EXPECT_EQ(part().ComboBox2->itemText(255), QStringLiteral("255 - 100%"));
    EXPECT_EQ(part().ComboBox2->currentIndex(), -1);
    // A value picked without an instruction is its index.
    choose(part().ComboBox2, 200);
    e->okButton()->click();
    EXPECT_FALSE(e->isVisible());
    // Each field left without a choice is written as 0xFF; only the picked 200 is stored.
    EXPECT_EQ(simBytes(0x40, 8), (std::vector<Byte>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 200, 0xFF}));

    // Box 1 holds "Dec thermostat by", which swaps the 256 levels for the 20 steps. The next,
    // empty box sets no instruction and so inherits that list.
    e = openEditor(1);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox2->count(), 20);
    e->cancelButton()->click();
    e = openEditor(2);  // empty
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox2->count(), 20);
    EXPECT_EQ(part().ComboBox2->itemText(0), u("1°C"));
    EXPECT_EQ(part().ComboBox2->currentIndex(), -1);
    e->cancelButton()->click();
}

// Bytes without a list item must survive OK, and an editor whose read failed must not write at
// all.
TEST_F(TemperatureWindowTest, BoxEditorKeepsWhatItCannotShowAndIsOffAfterAFailedRead)
{
    // 0x90 is -112 as a signed byte, below the lowest item of -55.
    setEeprom(0x40, {3, 1, 0x00, 0x10, 0xFF, 0, 0x90, 0x00});   // a temperature without an item
    setEeprom(0x48, {3, 1, 0x00, 0x10, 0xFF, 7, 0x33, 0x05});   // an instruction without an item
    open();
    configure();
    for (int k : {0, 1}) {
        const std::vector<Byte> before = simBytes(0x40 + 8 * k, 8);
        BoxEditor* e = openEditor(k);
        ASSERT_TRUE(e);
        // Here activated() is not emitted, so OK must take the sender from the current index
        // itself.
        e->ComboBox4->setCurrentIndex(4);  // the sender changes, the rest is kept
        ASSERT_TRUE(e->okButton()->isEnabled());
        e->okButton()->click();
        std::vector<Byte> expected = before;
        expected[0] = 4;
        EXPECT_EQ(simBytes(0x40 + 8 * k, 8), expected) << k;
    }
    EXPECT_EQ(cell(1, 1), QStringLiteral("7"));

    sim.dropAnswers(FrameType::Address, 1000);
    BoxEditor* e = openEditor(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(e->okButton()->isEnabled());
    sim.dropAnswers(FrameType::Address, 0);
    const std::vector<Byte> before = simBytes(0x40, 8);
    // The slot is called directly, since click() on a disabled button does nothing. The box in the
    // node must stay as it was even so.
    e->BitBtn3Click();
    EXPECT_EQ(simBytes(0x40, 8), before);
    e->cancelButton()->click();
}
