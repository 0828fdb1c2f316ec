// The thermometer readings of the thermostat button and the temperature
// sensor: temperature, thermostat value, hysteresis, state, executed
// instruction, sensor errors, and the value lists their windows share.
#include <gtest/gtest.h>

#include "firmware/common/Thermometer.h"
#include "support/TempFiles.h"

using namespace vaskor;
using namespace vaskor::thermometer;

namespace {

// The degree sign takes more than one byte in the source text, so it must be decoded as UTF-8 to
// compare equal.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The position in the list is the instruction code of the message: 3 sets the thermostat, 4 lowers
// it, 5 raises it.
const QStringList kButtonInstructions = {
    u("Turn OFF diode"),    u("Turn ON diode"), u("Toggle diode"), u("Set thermostat to"), u("Dec thermostat by"),
    u("Inc thermostat by"), u("ENABLE BOX"),    u("DISABLE BOX"),  u("TOGGLE BOX")};
// The sensor has only the three thermostat instructions, so its codes start at 0 where the
// button's start at 3.
const QStringList kSensorInstructions = {u("Set thermostat to"), u("Dec thermostat by"), u("Inc thermostat by")};

// Builds a message from a node of group 2. b[1] is overwritten after make() so that a case can
// also send 0x40, the same type without the answer flag.
Frame message(Byte b1, Byte node, const Data8& d)
{
    Frame f = Frame::make(FrameType::ThermometerMessage, true, node, 2, d);
    f.b[1] = b1;
    return f;
}

}  // namespace

// The two bytes are a signed 16-bit count of sixteenths of a degree. 0x0191 is 401, and 401 / 16 =
// 25.0625; 0xFF5E is -162, so the text is 10.1250 with negative set.
TEST(ThermometerTemperature, SixteenthsWithTheSignApart)
{
    struct Case {
        Byte hi, lo;
        bool negative;
        const char* text;
    };
    const Case cases[] = {
        {0x00, 0x00, false, "0.0000 °C"},   {0x00, 0x01, false, "0.0625 °C"},  {0x00, 0x08, false, "0.5000 °C"},
        {0x01, 0x91, false, "25.0625 °C"},  {0x01, 0x90, false, "25.0000 °C"}, {0x01, 0x98, false, "25.5000 °C"},
        {0x07, 0xD0, false, "125.0000 °C"}, {0x00, 0x0F, false, "0.9375 °C"},  {0xFF, 0xFF, true, "0.0625 °C"},
        {0xFF, 0xFC, true, "0.2500 °C"},    {0xFF, 0xF8, true, "0.5000 °C"},   {0xFF, 0x5E, true, "10.1250 °C"},
        {0xFC, 0x90, true, "55.0000 °C"},   {0x80, 0x00, true, "0.0000 °C"},
    };
    for (const Case& c : cases) {
        const Reading r = temperatureReading(c.hi, c.lo);
        EXPECT_EQ(r.negative, c.negative) << int(c.hi) << " " << int(c.lo);
        // The text never has a minus sign, so the sign must be taken from the flag.
        EXPECT_EQ(r.text, u(c.text)) << int(c.hi) << " " << int(c.lo);
    }
}

TEST(ThermometerLists, TemperatureAndStepListsWithTheirIndexRules)
{
    const QStringList& t = temperatureTexts();
    // One entry for each degree from -55 to 125, so the index is the temperature plus 55.
    ASSERT_EQ(t.size(), 181);
    // Shorter numbers are padded with spaces, and a minus sign is followed by one; the texts have
    // to match to the space.
    const std::pair<int, const char*> items[] = {{0, "- 55°C"},   {45, "- 10°C"}, {46, "-  9°C"}, {54, "-  1°C"},
                                                 {55, "   0°C"},  {64, "   9°C"}, {65, " 10°C"},  {154, " 99°C"},
                                                 {155, "100°C"}, {180, "125°C"}};
    for (const auto& [i, text] : items)
        EXPECT_EQ(t[i], u(text)) << i;

    // A signed byte and its place in the list; 126..200 have none.
    const std::pair<Byte, int> places[] = {{0xC9, 0}, {0xF6, 45}, {0xFF, 54}, {0x00, 55}, {0x15, 76},
                                           {0x7D, 180}, {0x7E, -1}, {0x80, -1}, {0xC8, -1}};
    for (const auto& [b, index] : places) {
        // 0xC9 is -55 as a signed byte and gives 0; 0x15 is 21 and gives 76. 0x7E is 126 and 0xC8
        // is -56, one step beyond either end, so both give -1.
        EXPECT_EQ(temperatureIndex(b), index) << int(b);
        // Only a byte with a place in the list can be turned back from its index.
        if (index >= 0) {
            EXPECT_EQ(temperatureByte(index), b) << int(b);
            EXPECT_EQ(temperatureText(b), t[index]) << int(b);
        }
    }
    // Bytes the list lacks still read as their value.
    EXPECT_EQ(temperatureText(0x7F), u("127°C"));
    // As a signed byte 0x9C is 156 - 256 = -100, which the list lacks, but it still gets a text.
    EXPECT_EQ(temperatureText(0x9C), u("- 100°C"));

    const QStringList& s = stepTexts();
    ASSERT_EQ(s.size(), 20);
    EXPECT_EQ(s.first(), u("1°C"));
    EXPECT_EQ(s.last(), u("20°C"));
    // Steps run from 1 to 20 with index value - 1, so 0 and 21 fall outside.
    EXPECT_EQ(stepIndex(0), -1);
    EXPECT_EQ(stepIndex(1), 0);
    EXPECT_EQ(stepIndex(20), 19);
    EXPECT_EQ(stepIndex(21), -1);
    EXPECT_EQ(stepText(0), u("0°C"));
}

// The button stores the hysteresis less one: byte 0 means 1°C and 89 means 90°C. The sensor stores
// it as it is, so its byte 0 has no place in the list while the button's has.
TEST(ThermometerLists, ThermostatValueAndHysteresisPerLayout)
{
    struct Case {
        const ThermometerLayout* layout;
        Byte value;
        const char* valueText;
        Byte hysteresis;
        const char* hysteresisText;
        int hysteresisIndex;
    };
    const Case cases[] = {
        {&kThermostatButton, 0x80, "- 128°C", 0, "1°C", 0},    {&kThermostatButton, 0x7D, "125°C", 89, "90°C", 89},
        {&kThermostatButton, 0xEC, "- 20°C", 90, "91°C", -1},  {&kThermostatButton, 0x15, "21°C", 0xFF, "256°C", -1},
        {&kTemperatureSensor, 0x80, "- 128°C", 1, "1°C", 0},   {&kTemperatureSensor, 0x00, "  0°C", 90, "90°C", 89},
        {&kTemperatureSensor, 0x15, "  21°C", 0, "0°C", -1},   {&kTemperatureSensor, 0xEC, "- 20°C", 0xFF, "255°C", -1},
    };
    for (const Case& c : cases) {
        // The value is a signed byte in both layouts, so 0xEC is -20. Only the padding differs:
        // the sensor puts two spaces before values from 0 up, the button none.
        EXPECT_EQ(thermostatValueText(*c.layout, c.value), u(c.valueText)) << int(c.value);
        EXPECT_EQ(hysteresisText(*c.layout, c.hysteresis), u(c.hysteresisText)) << int(c.hysteresis);
        EXPECT_EQ(hysteresisIndex(*c.layout, c.hysteresis), c.hysteresisIndex) << int(c.hysteresis);
        // Checks the way back from index to byte, which again depends on the layout.
        if (c.hysteresisIndex >= 0)
            EXPECT_EQ(hysteresisByte(*c.layout, c.hysteresisIndex), c.hysteresis);
    }
    const QStringList h = hysteresisTexts();
    ASSERT_EQ(h.size(), 90);
    // These entries are bare numbers, without the unit that hysteresisText() adds.
    EXPECT_EQ(h.first(), u("1"));
    EXPECT_EQ(h.last(), u("90"));
}

TEST(ThermometerMessage, EachKindOfBothLayouts)
{
    // What one message should do to the display. An absent value leaves the shown one alone, while
    // an empty text replaces it, so the two must not be mixed up.
    struct Case {
        const ThermometerLayout* layout;
        Frame f;
        bool taken;
        std::optional<bool> negative;
        const char* temperature;  // nullptr: left as shown
        const char* thermostat;
        const char* hysteresis;
        State state;
        const char* event;  // nullptr: left as shown
    };
    // The third data byte is the kind, here the sensor's status. 01 91 is the temperature,
    // 25.0625, then 15 is the thermostat value 21 and 02 the hysteresis.
    const Frame sensorStatus = message(0x41, 4, {0xFF, 0xFF, 0x01, 0x01, 0x91, 0x15, 0x02, 0xFF});
    // Kind 01 is the sensor's status and 02 its executed instruction; the button uses 11 and 12.
    // In an instruction the fourth byte is the state, 00 low, FF high and anything else keeps it,
    // followed by code and value. The sensor's last byte adds a time when it isn't zero; the
    // button's is ignored, as the case with 5 shows. FF reports a sensor error in both, which
    // blanks all three readings, and an unknown error number gives an empty text.
    const Case cases[] = {
        // The temperature sensor.
        {&kTemperatureSensor, sensorStatus, true, false, "25.0625 °C", "  21°C", "2°C", State::Keep, nullptr},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0x01, 0xFC, 0x90, 0xEC, 0x05, 0}), true, true, "55.0000 °C",
         "- 20°C", "5°C", State::Keep, nullptr},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0x02, 0x00, 0, 0x00, 21, 0}), true, std::nullopt, nullptr,
         nullptr, nullptr, State::Low, "Set thermostat to  21°C "},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0x02, 0xFF, 0, 0x02, 3, 65}), true, std::nullopt, nullptr,
         nullptr, nullptr, State::High, "Inc thermostat by 3°C in 1min 25s"},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0x02, 0x01, 0, 0xFF, 3, 0}), true, std::nullopt, nullptr,
         nullptr, nullptr, State::Keep, ""},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0x02, 0x01, 0, 0x00, 0x7E, 0}), true, std::nullopt, nullptr,
         nullptr, nullptr, State::Keep, "Set thermostat to 126°C "},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0x02, 0x01, 0, 0x01, 0x00, 0}), true, std::nullopt, nullptr,
         nullptr, nullptr, State::Keep, "Dec thermostat by 0°C "},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0xFF, 2, 0, 0, 0, 0}), true, std::nullopt, "--.- °C", "- -",
         "- -", State::Unknown, "There are two or more sensors connected or wrong sensor."},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0xFF, 7, 0, 0, 0, 0}), true, std::nullopt, "--.- °C", "- -", "- -",
         State::Unknown, ""},
        // Not the sensor's: no answer flag, another node, another group,
        // another frame type, the button's status code.
        {&kTemperatureSensor, message(0x40, 4, {0xFF, 0xFF, 1, 1, 0x91, 0x15, 2, 0xFF}), false},
        {&kTemperatureSensor, message(0x41, 5, {0xFF, 0xFF, 1, 1, 0x91, 0x15, 2, 0xFF}), false},
        {&kTemperatureSensor, Frame::make(FrameType::ThermometerMessage, true, 4, 3, {0, 0, 1, 1, 0x91, 0x15, 2, 0}),
         false},
        {&kTemperatureSensor, Frame::make(FrameType::RelayMessage, true, 4, 2, {0, 0, 1, 1, 0x91, 0x15, 2, 0}), false},
        {&kTemperatureSensor, message(0x41, 4, {0, 0, 0x11, 1, 0x91, 0x15, 2, 0}), false},
        // The thermostat button.
        {&kThermostatButton, message(0x41, 4, {0, 0, 0x11, 0xFF, 0x5E, 0x80, 89, 0}), true, true, "10.1250 °C",
         "- 128°C", "90°C", State::Keep, nullptr},
        {&kThermostatButton, message(0x41, 4, {0, 0, 0x11, 0x07, 0xD0, 0x15, 0, 0}), true, false, "125.0000 °C",
         "21°C", "1°C", State::Keep, nullptr},
        {&kThermostatButton, message(0x41, 4, {0, 0, 0x12, 0x00, 0, 0x07, 0, 0}), true, std::nullopt, nullptr, nullptr,
         nullptr, State::Low, ""},
        {&kThermostatButton, message(0x41, 4, {0, 0, 0x12, 0xFF, 0, 0x03, 0x15, 5}), true, std::nullopt, nullptr,
         nullptr, nullptr, State::High, "Set thermostat to  21°C "},
        {&kThermostatButton, message(0x41, 4, {0, 0, 0x12, 0x55, 0, 0x04, 2, 0}), true, std::nullopt, nullptr, nullptr,
         nullptr, State::Keep, "Dec thermostat by 2°C "},
        {&kThermostatButton, message(0x41, 4, {0, 0, 0x12, 0x00, 0, 0x02, 2, 0}), true, std::nullopt, nullptr, nullptr,
         nullptr, State::Low, ""},
        {&kThermostatButton, message(0x41, 4, {0, 0, 0xFF, 2, 0, 0, 0, 0}), true, std::nullopt, "--.- °C", "- -", "- -",
         State::Unknown, "There are more than 1 sensor connected or wrong sensor."},
        {&kThermostatButton, message(0x41, 4, {0, 0, 0x01, 1, 0x91, 0x15, 2, 0}), false},
        {&kThermostatButton, message(0x40, 4, {0, 0, 0x11, 1, 0x91, 0x15, 2, 0}), false},
    };
    const Texts button = translatedTexts(kThermostatButton, u("MULX 1.0.1.x"), kButtonInstructions);
    const Texts sensor = translatedTexts(kTemperatureSensor, u("MULX 1.0.4.0"), kSensorInstructions);
    // Keeps a null pointer apart from "": the first becomes no value, the second an empty text.
    const auto opt = [](const char* s) { return s ? std::optional<QString>(u(s)) : std::nullopt; };
    for (const Case& c : cases) {
        // The reader is node 4 of group 2, so messages from node 5 or group 3 are not taken. The
        // texts must belong to the same layout, because the instruction codes differ.
        const auto r = decodeMessage(c.f, 4, 2, *c.layout, c.layout == &kThermostatButton ? button : sensor);
        const std::string where = c.f.hex().toStdString();
        // Fatal, because the checks below read through r. A message that isn't taken has no fields
        // to compare, so its case leaves them unset.
        ASSERT_EQ(r.has_value(), c.taken) << where;
        if (!r)
            continue;
        EXPECT_EQ(r->negative, c.negative) << where;
        EXPECT_EQ(r->temperature, opt(c.temperature)) << where;
        EXPECT_EQ(r->thermostat, opt(c.thermostat)) << where;
        EXPECT_EQ(r->hysteresis, opt(c.hysteresis)) << where;
        EXPECT_EQ(r->state, c.state) << where;
        EXPECT_EQ(r->event, opt(c.event)) << where;
    }
}
