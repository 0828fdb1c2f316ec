// What the temperature sensor and infrared transmitter windows make of
// their nodes' bytes: settings, box rows, the keypad's codes.
#include <gtest/gtest.h>

#include <set>

#include "firmware/infrared_temperature/TemperatureSensor.h"
#include "firmware/infrared_temperature/Transmitter.h"
#include "support/TempFiles.h"

using namespace vaskor;
using namespace vaskor::irtemp;

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}
const QStringList kSensorInstructions = {u("Set thermostat to"), u("Dec thermostat by"), u("Inc thermostat by")};
const QStringList kTransmitterInstructions = {u("Send SIRC 12bit"), u("Send SIRC 15bit"), u("Send received code")};
}  // namespace

TEST(TemperatureSensorSettings, ReadAndWrittenBlock)
{
    struct Case {
        Byte powerUp, saved, hysteresis;
        bool lastSaved;
        Byte value;
        int valueIndex;
        const char* valueText;
        int hysteresisIndex;
        const char* hysteresisText;
    };
    const Case cases[] = {
        {0xFF, 0xFF, 0xFF, false, 0xFF, 54, "-  1°C", -1, "255"},  // an erased node
        {0x80, 0x16, 2, true, 0x16, 77, "", 1, "2"},
        {0x16, 0x00, 90, false, 0x16, 77, " 22°C", 89, "90"},
        {0x7E, 0x00, 0, false, 0x7E, -1, "126°C", -1, "0"},  // values the lists lack
        {0x80, 0xA0, 1, true, 0xA0, -1, "", 0, "1"},
    };
    for (const Case& c : cases) {
        const SensorSettings s = sensorSettings(c.powerUp, c.saved, c.hysteresis);
        const auto where = ::testing::Message() << int(c.powerUp) << " " << int(c.saved) << " " << int(c.hysteresis);
        EXPECT_EQ(s.lastSaved, c.lastSaved) << where;
        EXPECT_EQ(s.value, c.value) << where;
        EXPECT_EQ(s.valueIndex, c.valueIndex) << where;
        EXPECT_EQ(s.valueText, u(c.valueText)) << where;
        EXPECT_EQ(s.hysteresis, c.hysteresis) << where;
        EXPECT_EQ(s.hysteresisIndex, c.hysteresisIndex) << where;
        EXPECT_EQ(s.hysteresisText, u(c.hysteresisText)) << where;
    }
    EXPECT_EQ(sensorSettingsBlock(true, 0x16, 2), (Data8{0x80, 0x16, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(sensorSettingsBlock(false, 0x16, 2), (Data8{0x16, 0x00, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(TemperatureSensorRows, InstructionDelaySenderAndBytes)
{
    struct Case {
        box::Entry e;
        std::array<const char*, 4> cells;
    };
    const Case cases[] = {
        {{3, 1, 0x00, 0x10, 0xFF, 0, 0x1B, 0x3C}, {"Set thermostat to  27°C", "1min", "(3,1)", "0x00 0x10 0xFF "}},
        {{3, 1, 0x00, 0x10, 0xFF, 2, 2, 0}, {"Inc thermostat by 2°C", "0s", "(3,1)", "0x00 0x10 0xFF "}},
        {{0, 3, 0xAB, 0x01, 0x02, 0, 0xF6, 65}, {"Set thermostat to - 10°C", "1min 25s", "(0,3)", "0xAB 0x01 0x02 "}},
        {{3, 1, 1, 2, 3, 1, 25, 0}, {"Dec thermostat by 25°C", "0s", "(3,1)", "0x01 0x02 0x03 "}},
        {{3, 1, 1, 2, 3, 0, 0x90, 0}, {"Set thermostat to - 112°C", "0s", "(3,1)", "0x01 0x02 0x03 "}},
        {{3, 1, 1, 2, 3, 7, 0, 5}, {"7", "5s", "(3,1)", "0x01 0x02 0x03 "}},
        {{3, 1, 1, 2, 3, 0xFF, 0, 5}, {"-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        const auto cells = sensorRowTexts(kSensorInstructions, c.e);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(cells[i], u(c.cells[i])) << int(c.e[5]) << " cell " << i;
    }
}

TEST(TransmitterRows, InstructionSenderAndComparedBytes)
{
    struct Case {
        box::Entry e;
        Byte flags;
        std::array<const char*, 3> cells;
    };
    const Case cases[] = {
        {{0, 5, 0x11, 0x22, 0x33, 0, 0x01, 0x15}, 0b101, {"Send SIRC 12bit: [0x01 0x15]", "any in group 5", "0x11 0xXX 0x33"}},
        {{12, 3, 0x01, 0xFF, 0x05, 1, 0xC8, 0x2A}, 0b111, {"Send SIRC 15bit: [0xC8 0x2A]", "(12,3)", "0x01 0xFF 0x05"}},
        {{12, 3, 0xFF, 0xFF, 0xFF, 201, 0xFF, 0xFF}, 0, {"Send received code", "(12,3)", "0xXX 0xXX 0xXX"}},
        {{12, 3, 1, 2, 3, 7, 1, 2}, 0b010, {"7", "(12,3)", "0xXX 0x02 0xXX"}},
        {{12, 3, 1, 2, 3, 0xFF, 1, 2}, 0b111, {"-", "-", "-"}},
    };
    for (const Case& c : cases) {
        const auto cells = transmitterRowTexts(kTransmitterInstructions, u("any in group"), c.e, c.flags);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cells[i], u(c.cells[i])) << int(c.e[5]) << " cell " << i;
    }
}

TEST(TransmitterKeypad, CodesPerProtocolAndRanges)
{
    const auto& keys = keypad();
    const auto find = [&](const char* button) {
        return *std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return QLatin1String(k.button) == QLatin1String(button); });
    };
    const Key zero = find("SpeedButton10");
    EXPECT_EQ(QLatin1String(zero.caption), QLatin1String("0"));
    const std::pair<Byte, std::optional<std::pair<int, int>>> codes[] = {
        {SendSirc12, std::pair{1, 9}}, {SendSirc15, std::nullopt}, {SendRc5x, std::pair{0, 0}},
        {SendSamsung, std::pair{7, 17}}, {SendNec, std::pair{64, 10}}};
    for (const auto& [protocol, code] : codes) {
        const auto got = keyCode(zero, protocol);
        ASSERT_EQ(got.has_value(), code.has_value()) << int(protocol);
        if (got)
            EXPECT_EQ(std::pair(int(got->address), int(got->command)), *code) << int(protocol);
    }
    EXPECT_FALSE(keyCode(find("SpeedButton17"), SendSamsung));  // "-/--"
    EXPECT_FALSE(keyCode(find("SpeedButton20"), SendNec));      // blue "TXT"
    EXPECT_EQ(keyCode(find("SpeedButton20"), SendSirc12)->command, 79);
    EXPECT_EQ(keyCode(find("SpeedButton11"), SendRc5x)->command, 12);

    // Every button once, and no two keys send the same code with a protocol.
    std::set<QString> buttons;
    for (const Key& k : keys)
        buttons.insert(QLatin1String(k.button));
    EXPECT_EQ(buttons.size(), 22u);
    for (const Byte protocol : {SendSirc12, SendRc5x, SendSamsung, SendNec}) {
        std::set<std::pair<int, int>> sent;
        int count = 0;
        for (const Key& k : keys)
            if (const auto c = keyCode(k, protocol)) {
                ++count;
                sent.insert({c->address, c->command});
                const Ranges r = protocolRanges(protocol);
                EXPECT_LT(c->address, r.addresses);
                EXPECT_LT(c->command, r.commands);
            }
        EXPECT_EQ(int(sent.size()), count) << int(protocol);
    }
}
