// The thermostat button window 1.0.1.33 against the simulated node: the
// thermometer group, buttons and LEDs in one message, the thermostat's
// direct instructions, the thermostat settings and the box editor.
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"
#include "firmware/button/gui/Mulx_1_0_1_33.h"
#include "firmware/common/gui/SelectorPart.h"
#include "sim/ThermometerModule.h"
#include "support/FrameBytes.h"
#include "ButtonFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Runs the window for version 33 of the button firmware, which joins a thermometer and thermostat
// to the eight buttons and LEDs. Its configuration is edited as an image and reaches the node only
// by saving.
class ThermostatWindowTest : public ButtonFixture<TForm_3000_1_0_1_33> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_33"); }
    Byte appVersion() const override { return 33; }

    // Builds a status frame from the node. With d2 = 0x11 it carries the temperature in d3 and d4,
    // the thermostat value in d5 and the hysteresis in d6; with 0x12 the state and the last
    // instruction; with 0xFF a sensor error.
    static Frame thermometer(Byte b1, Byte d2, Byte d3, Byte d4 = 0xFF, Byte d5 = 0xFF, Byte d6 = 0xFF)
    {
        return frameOf({0x30, b1, kNode, kGroup, 0xFF, 0xFF, d2, d3, d4, d5, d6, 0xFF});
    }
    // Unlike a combo box's activated(), a list's row signals also follow a change made in code, so
    // nothing has to be emitted.
    void choose(QListWidget* list, int row) { list->setCurrentRow(row); }
    // The direct control expected from the window, sent from address 240, 240.
    Frame sent(Byte instr, Byte p1, Byte p2)
    {
        return directControlFrame(240, 240, kNode, kGroup, instr, p1, p2);
    }
};

}  // namespace

// Feeds frames to one open window in a fixed order. Fields a frame does not carry must keep their
// text, so each row also depends on the rows before it.
TEST_F(ThermostatWindowTest, ThermometerGroupShowsWhatTheNodeAnswers)
{
    // Otherwise the node's own answers could overwrite the values of the injected frames.
    silenceStatus();
    open();
    // Temperatures are signed 16-bit sixteenths: 0x0191 = 401 gives 25.0625 and 0xFF5E = -162
    // gives -10.125, with the sign told separately. The hysteresis is stored one lower than shown,
    // so 0 reads 1°C and 89 reads 90°C.
    const struct {
        const char* what;
        Frame f;
        bool sign;
        const char *temperature, *value, *hysteresis, *state, *event;
    } cases[] = {
        {"25.0625", thermometer(0x41, 0x11, 0x01, 0x91, 0x15, 0), false, "25.0625 °C", "21°C", "1°C", "- -", ""},
        {"-10.125", thermometer(0x41, 0x11, 0xFF, 0x5E, 0xEC, 89), true, "10.1250 °C", "- 20°C", "90°C", "- -", ""},
        {"not an answer", thermometer(0x40, 0x11, 0x01, 0x90, 0x7D, 0), true, "10.1250 °C", "- 20°C", "90°C", "- -", ""},
        {"value -128", thermometer(0x41, 0x11, 0x07, 0xD0, 0x80, 0), false, "125.0000 °C", "- 128°C", "1°C", "- -", ""},
        {"TH after setting", thermometer(0x41, 0x12, 0xFF, 0xFF, 3, 0x15), false, "125.0000 °C", "- 128°C", "1°C", "TH",
         "Set thermostat to  21°C "},
        {"TL, no thermostat instruction", thermometer(0x41, 0x12, 0x00, 0xFF, 7, 0), false, "125.0000 °C", "- 128°C", "1°C",
         "TL", ""},
        {"a negative temperature, then the sensor fails", thermometer(0x41, 0x11, 0xFC, 0x90, 0x15, 0), true, "55.0000 °C",
         "21°C", "1°C", "TL", ""},
        {"sensor error 2", thermometer(0x41, 0xFF, 2), true, "--.- °C", "- -", "- -", "- -",
         "There are more than 1 sensor connected or wrong sensor."},
        {"unknown code", thermometer(0x41, 0x13, 2), true, "--.- °C", "- -", "- -", "- -",
         "There are more than 1 sensor connected or wrong sensor."},
    };
    int seconds = 0;
    for (const auto& c : cases) {
        // Each frame is followed by a different uptime.
        emitThenUptime(c.f, ++seconds);
        // The sign follows the last valid temperature: it stays on through the sensor error and
        // the unknown code, because -55 came before them.
        EXPECT_EQ(w->Label34->isVisible(), c.sign) << c.what;
        EXPECT_EQ(w->Label33->text(), QString::fromUtf8(c.temperature)) << c.what;
        EXPECT_EQ(w->Label30->text(), QString::fromUtf8(c.value)) << c.what;
        EXPECT_EQ(w->Label31->text(), QString::fromUtf8(c.hysteresis)) << c.what;
        EXPECT_EQ(w->Label32->text(), QString::fromUtf8(c.state)) << c.what;
        EXPECT_EQ(w->Edit11->text(), QString::fromUtf8(c.event)) << c.what;
    }
    // The text of the state is gone by now, but the colour of the last TL remains.
    EXPECT_TRUE(w->Label32->styleSheet().contains(QStringLiteral("blue")));
}

// For button n, picture n is released and 8 + n pressed; for its LED, 16 + n is lit and 24 + n
// dark. Button 3 thus uses 3, 11, 19 and 27.
TEST_F(ThermostatWindowTest, OneMessageCarriesAButtonAndItsLed)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return shown(3) && shown(27); }));
    silenceStatus();
    // 0xFF reports the button as pressed and 0x00 its LED as dark.
    emitThenUptime(buttonFrame(3, 0xFF, 0x00), 1);
    EXPECT_TRUE(shown(11));
    EXPECT_FALSE(shown(3));
    EXPECT_TRUE(shown(27));
    EXPECT_FALSE(shown(19));
    emitThenUptime(buttonFrame(3, 0xFE, 0xFF), 2);  // an event: only the LED changes
    EXPECT_TRUE(shown(11));
    EXPECT_TRUE(shown(19));
    EXPECT_FALSE(shown(27));
    // The node's temperature as the simulated thermometer reads it.
    sim.dropAnswers(FrameType::Status, 0);
    sim::setTemperature(sim, kNode, kGroup, -162);
    ASSERT_TRUE(waitUntil([&] { return w->Label33->text() == QStringLiteral("10.1250 °C"); }));
    EXPECT_TRUE(w->Label34->isVisible());
}

TEST_F(ThermostatWindowTest, ThermostatButtonsAndTheDirectInstructions)
{
    open();
    sim.clearReceived();
    EXPECT_FALSE(w->BitBtn5->isEnabled());  // Send: no instruction chosen
    w->BitBtn7->click();
    w->BitBtn8->click();

    choose(w->controlInstructions, 3);  // "Set thermostat to": the temperatures
    EXPECT_TRUE(w->BitBtn5->isEnabled());
    EXPECT_FALSE(w->Panel1->isVisible());
    // One item per degree from -55 to 125: 125 + 55 + 1 = 181. Row 45 is therefore -55 + 45 = -10,
    // sent as 0xF6.
    ASSERT_EQ(w->controlParameters->count(), 181);
    EXPECT_EQ(w->controlParameters->currentItem()->text(), QStringLiteral("- 55°C"));
    w->controlParameters->setCurrentRow(45);  // -10
    w->BitBtn5->click();

    choose(w->controlInstructions, 4);  // "Dec thermostat by": the steps, at "1°C"
    ASSERT_EQ(w->controlParameters->count(), 20);
    EXPECT_EQ(w->controlParameters->currentItem()->text(), QStringLiteral("1°C"));
    choose(w->controlInstructions, 2);  // "Toggle diode" keeps the steps and shows the LEDs
    EXPECT_EQ(w->controlParameters->count(), 20);
    EXPECT_TRUE(w->Panel1->isVisible());
    choose(w->controlInstructions, 1);
    // The checks form a bit mask, LED 1 in bit 0 and LED 8 in bit 7, which gives 0x81.
    w->ledChecks[0]->setChecked(true);
    w->ledChecks[7]->setChecked(true);
    w->BitBtn5->click();
    choose(w->controlInstructions, 5);
    w->controlParameters->setCurrentRow(2);  // 3 degrees
    w->BitBtn5->click();

    ASSERT_TRUE(waitUntil([&] { return windowFrames().size() == 5; }));
    // The quick buttons send 0 as the second parameter, while the thermostat instructions from the
    // list send 0xFF and the LED instruction 0.
    EXPECT_EQ(windowFrames(), (std::vector<Frame>{sent(5, 1, 0), sent(4, 1, 0), sent(3, 0xF6, 0xFF),
                                                  sent(1, 0x81, 0), sent(5, 3, 0xFF)}));
    // The node executed them: -10 + 1 - 1, then set to -10, then 3 up.
    EXPECT_EQ(sim::thermostatState(sim, kNode, kGroup).value, -7);
    ASSERT_TRUE(waitUntil([&] { return w->Edit11->text() == QStringLiteral("Inc thermostat by 3°C "); }));
    ASSERT_TRUE(waitUntil([&] { return shown(17) && shown(24); }));  // LEDs 1 and 8 lit
}

// Byte 40 is the power-up value or 0x80 for "last saved", byte 41 the saved value and byte 42 the
// hysteresis less one. Bytes 144 to 151 hold the event checks, one byte per button.
TEST_F(ThermostatWindowTest, LastSavedShowsByte41AndUntickingItChoosesNoValue)
{
    ConfigBytes img = imageWith({});
    img[40] = 0x80;
    img[41] = 0x15;
    img[42] = 0;
    std::fill(img.begin() + 144, img.begin() + 152, Byte(0));
    openAndReadImage(img);
    EXPECT_TRUE(w->CheckBox9->isChecked());
    EXPECT_FALSE(w->ComboBox1->isEnabled());
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral(" 21°C"));
    EXPECT_EQ(w->ComboBox2->currentText(), QStringLiteral("1"));
    // Unticked: no value shown and none stored; nothing can be saved until
    // the user picks one.
    w->CheckBox9->click();
    EXPECT_TRUE(w->ComboBox1->isEnabled());
    EXPECT_EQ(w->ComboBox1->currentIndex(), -1);
    // Unticking alone leaves 0x80 in the edited image. The image counts as unchanged, yet saving
    // is blocked until a temperature is picked.
    EXPECT_EQ(core().EditedConfigImage[40], 0x80);
    EXPECT_FALSE(w->ConfigChanged());
    EXPECT_FALSE(w->saveButton()->isEnabled());
    w->ComboBox1->setCurrentIndex(0);
    emit w->ComboBox1->activated(0);
    // Index 0 is -55, stored as 256 - 55 = 201 = 0xC9.
    EXPECT_EQ(core().EditedConfigImage[40], 0xC9);  // "- 55°C", picked
    EXPECT_TRUE(w->ConfigChanged());
    EXPECT_TRUE(w->saveButton()->isEnabled());
    w->CheckBox9->click();
    EXPECT_EQ(core().EditedConfigImage[40], 0x80);
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral(" 21°C"));
    EXPECT_FALSE(w->ConfigChanged());
    EXPECT_TRUE(w->saveButton()->isEnabled());

    // Unticked again with another edit, and the window closed with Yes: the
    // edit is saved and byte 40 stays as the node has it.
    w->CheckBox9->click();
    EXPECT_FALSE(w->saveButton()->isEnabled());
    // An edit elsewhere, bit 0 of byte 144, gives the closing window something to save although
    // the save button is off.
    w->eventChecks[0][0]->click();
    Dialogs::pushAnswer(Answer::Yes);
    w->close();
    EXPECT_EQ(Dialogs::takeTexts(), (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Configuration has been saved.")}));
    EXPECT_EQ(simImage()[40], 0x80);
    EXPECT_EQ(simImage()[144] & 0x01, 0x01);
    openAndReadImage(simImage());
    EXPECT_TRUE(w->CheckBox9->isChecked());

    // A value read comes back when "last saved" is ticked and unticked.
    img[40] = 0x14;
    setSimImage(img);
    readImage();
    EXPECT_FALSE(w->CheckBox9->isChecked());
    EXPECT_TRUE(w->ComboBox1->isEnabled());
    w->CheckBox9->click();
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral(" 21°C"));
    w->CheckBox9->click();
    EXPECT_EQ(w->ComboBox1->currentText(), QStringLiteral(" 20°C"));
    EXPECT_FALSE(w->ConfigChanged());

    // Picks write their bytes.
    w->ComboBox1->setCurrentIndex(180);
    emit w->ComboBox1->activated(180);
    EXPECT_EQ(core().EditedConfigImage[40], 0x7D);
    w->ComboBox2->setCurrentIndex(89);
    emit w->ComboBox2->activated(89);
    EXPECT_EQ(core().EditedConfigImage[42], 89);
    // The first index picks the byte, 144 + 7 = 151, and the second the bit, 1 << 6 = 0x40.
    w->eventChecks[7][6]->click();  // "released after 4s" of button 8
    EXPECT_EQ(core().EditedConfigImage[151] & 0x40, 0x40);
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    EXPECT_EQ(simImage()[40], 0x7D);
    // Saving a new power-up value must not touch the last saved one.
    EXPECT_EQ(simImage()[41], 0x15);
    EXPECT_EQ(simImage()[42], 89);
}

TEST_F(ThermostatWindowTest, TheHealthCheckIsTranslated)
{
    // The language is set before the window opens. The English texts are the keys, and their
    // values must appear on the button and the group.
    useLanguage("[MULX 1.0.1.x]\r\nHealth Check=Kontrola\r\nThermometer status=Termometr\r\n");
    open();
    EXPECT_EQ(w->healthButton()->text(), QStringLiteral("Kontrola"));
    EXPECT_EQ(w->GroupBox3->title(), QStringLiteral("Termometr"));
}

TEST_F(ThermostatWindowTest, BoxRowsAndTheEditorsOneParameterList)
{
    // Each entry holds sender, group, three condition bytes, the instruction in byte 5 and its two
    // parameters in bytes 6 and 7.
    const ConfigBytes img = imageWith({
        {0, {0, 1, 0, 0, 0, 3, 0x15, 0xFF}, 0x07},
        {1, {0, 1, 0, 0, 0, 4, 2, 0x05}, 0x07},  // a parameter 2 the instruction takes none of
        {2, {0, 1, 0, 0, 0, 7, 1, 2}, 0x07},    // no instruction of this firmware
        {3, {0, 2, 0x11, 0x00, 0xFF, 3, 0xF6, 0xFF}, 0x07},
        {4, {0, 1, 0, 0, 0, 2, 0x03, 0x07}, 0x07},  // "Toggle diode" 1 2, the same
    });
    openAndReadImage(img);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Set thermostat to  21°C"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Dec thermostat by 2°C"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("7"));

    BoxEditor* editor = openEditor(3);
    ASSERT_TRUE(editor);
    // The pointer is used through all the later openings, so it relies on the editor keeping the
    // same part.
    auto* part = dynamic_cast<SelectorPart*>(&editor->part());
    EXPECT_EQ(part->ComboBox1->currentText(), QStringLiteral("Set thermostat to"));
    EXPECT_EQ(part->ComboBox2->currentText(), QStringLiteral("- 10°C"));
    // A thermostat instruction takes one parameter from a list, so both the LED checks and the
    // second parameter are hidden.
    EXPECT_TRUE(part->channels[0]->isHidden());
    EXPECT_TRUE(part->ComboBox3->isHidden());
    EXPECT_EQ(editor->ComboBox4->currentText(), QStringLiteral("any in group"));
    // OK without an edit must store the entry byte for byte.
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 3),
              (box::Entry{0, 2, 0x11, 0x00, 0xFF, 3, 0xF6, 0xFF}));

    // Indexes to pick and bytes 5 to 7 expected; a count of -1 means there is no second parameter.
    // Steps are stored as index + 1 and temperatures as index - 55. "DISABLE BOX" is item 7 but is
    // stored as code 222.
    const struct {
        int instruction, parameter, count;
        std::array<Byte, 3> stored;
    } choices[] = {
        {5, 4, -1, {5, 5, 0xFF}},      // "Inc thermostat by" "5°C"
        {3, 180, -1, {3, 0x7D, 0xFF}}, // "125°C"
        {7, 0, 95, {222, 0, 95}},      // "DISABLE BOX" "1" "+ 95"
    };
    for (const auto& c : choices) {
        editor = openEditor(3);
        ASSERT_TRUE(editor);
        // The instruction goes first, because it decides which list the parameter index counts in.
        part->ComboBox1->setCurrentIndex(c.instruction);
        emit part->ComboBox1->activated(c.instruction);
        part->ComboBox2->setCurrentIndex(c.parameter);
        emit part->ComboBox2->activated(c.parameter);
        if (c.count >= 0) {
            part->ComboBox3->setCurrentIndex(c.count);
            emit part->ComboBox3->activated(c.count);
        }
        editor->okButton()->click();
        const box::Entry e = box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 3);
        EXPECT_EQ((std::array<Byte, 3>{e[5], e[6], e[7]}), c.stored) << c.instruction;
    }

    // A parameter 2 the instruction takes none of is written as its fixed
    // byte: 0xFF for the thermostat's instructions, 0 for the LEDs'.
    for (const auto& [k, stored] : {std::pair{1, Byte(0xFF)}, {4, Byte(0)}}) {
        editor = openEditor(k);
        ASSERT_TRUE(editor);
        editor->okButton()->click();
        EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, k)[7], stored) << k;
    }

    // A stored code 7 is no "DISABLE BOX": OK keeps it.
    editor = openEditor(2);
    ASSERT_TRUE(editor);
    EXPECT_EQ(part->ComboBox1->currentIndex(), -1);
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 2),
              (box::Entry{0, 1, 0, 0, 0, 7, 1, 2}));
}

// Here an unknown parameter of a known instruction makes the whole image incompatible, whereas the
// unknown code 7 above is accepted and shown as a number.
TEST_F(ThermostatWindowTest, AThermostatParameterWithoutTextRefusesTheImage)
{
    // 0x90 is -112 degrees, below the list's -55, and a step of 0 lies below the first step of
    // 1°C.
    for (const box::Entry& e : {box::Entry{0, 1, 0, 0, 0, 3, 0x90, 0xFF}, box::Entry{0, 1, 0, 0, 0, 4, 0, 0xFF}}) {
        setSimImage(imageWith({{0, e, 0x07}}));
        // Only the first pass opens the window; the second reads its image into the same one.
        if (!w->isVisible()) {
            open();
            configure();
        }
        // The refusal is queued first, since the question comes up during the read.
        Dialogs::pushAnswer(Answer::No);
        readImage(this->notCompatibleQuestion());
    }
}
