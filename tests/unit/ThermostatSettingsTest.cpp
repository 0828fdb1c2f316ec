// The thermostat button's settings bytes and the texts of its box rows.
#include <gtest/gtest.h>

#include "firmware/button/ThermostatSettings.h"

using namespace vaskor;
using namespace vaskor::button;

namespace {
std::array<Byte, 64> settings(Byte powerUp, Byte lastSaved)
{
    std::array<Byte, 64> image{};
    image[kPowerUpOffset] = powerUp;
    image[kLastSavedOffset] = lastSaved;
    return image;
}
}  // namespace

TEST(ThermostatSettings, PowerUpValueShowsTheLastSavedOneBehindItsTick)
{
    struct Case {
        Byte powerUp, lastSaved;
        int index;
        bool ticked;
    };
    const Case cases[] = {
        {0x80, 0x15, 76, true},   // last saved, 21 degrees
        {0x14, 0x15, 75, false},  // 20 degrees
        {0xC9, 0x00, 0, false},   // -55
        {0x7D, 0x00, 180, false}, // 125
        {0x90, 0x15, -1, false},  // no such temperature: no selection
        {0x80, 0x90, -1, true},
    };
    for (const Case& c : cases) {
        const auto image = settings(c.powerUp, c.lastSaved);
        const PowerUpShown got = powerUpShown(image.data());
        EXPECT_EQ(got.index, c.index) << int(c.powerUp);
        EXPECT_EQ(got.lastSaved, c.ticked) << int(c.powerUp);
        EXPECT_EQ(powerUpSetting().show(image.data()), c.index) << int(c.powerUp);
    }
    // A pick writes the power-up byte only.
    auto image = settings(0x80, 0x15);
    powerUpSetting().take(image.data(), 0);
    EXPECT_EQ(image[kPowerUpOffset], 0xC9);
    powerUpSetting().take(image.data(), 180);
    EXPECT_EQ(image[kPowerUpOffset], 0x7D);
    EXPECT_EQ(image[kLastSavedOffset], 0x15);
}

TEST(ThermostatSettings, UntickingLastSavedGivesBackTheValueReadAndChoosesNothingElse)
{
    struct Case {
        const char* what;
        Byte readPowerUp;
        int shownWhenUnticked;
        Byte storedWhenUnticked;
    };
    const Case cases[] = {
        {"a value read comes back", 0x14, 75, 0x14},
        {"last saved read: no value shown, the byte kept", 0x80, -1, 0x80},
        {"a byte without a text stays as read", 0x90, -1, 0x90},
    };
    for (const Case& c : cases) {
        const auto read = settings(c.readPowerUp, 0x15);
        auto edited = read;
        EXPECT_EQ(lastSavedToggled(true, read.data(), edited.data()), 76) << c.what;
        EXPECT_EQ(edited[kPowerUpOffset], 0x80) << c.what;
        EXPECT_EQ(lastSavedToggled(false, read.data(), edited.data()), c.shownWhenUnticked) << c.what;
        EXPECT_EQ(edited[kPowerUpOffset], c.storedWhenUnticked) << c.what;
        EXPECT_EQ(edited[kLastSavedOffset], 0x15) << c.what;  // never written
    }
}

TEST(ThermostatRows, InstructionTextsOfTheNineInstructions)
{
    box::Listing l;
    l.instructions = {QStringLiteral("Turn OFF diode"),    QStringLiteral("Turn ON diode"),
                      QStringLiteral("Toggle diode"),      QStringLiteral("Set thermostat to"),
                      QStringLiteral("Dec thermostat by"), QStringLiteral("Inc thermostat by"),
                      QStringLiteral("ENABLE BOX"),        QStringLiteral("DISABLE BOX"),
                      QStringLiteral("TOGGLE BOX")};
    l.ownCount = kThermostatInstructions;
    l.boxes = 128;
    l.anyInGroup = QStringLiteral("any in group");
    l.own = thermostatTexts(l.instructions.mid(0, kThermostatInstructions));
    struct Case {
        Byte instr, p1, p2;
        const char* text;  // nullptr: the image cannot be shown
    };
    const Case cases[] = {
        {1, 0x05, 0, "Turn ON diode 1 3"},
        {2, 0xFF, 0, "Toggle diode 1 2 3 4 5 6 7 8"},
        {0, 0x00, 0, "Turn OFF diode"},
        {3, 0x15, 0xFF, "Set thermostat to  21°C"},
        {3, 0xC9, 0xFF, "Set thermostat to - 55°C"},
        {3, 0xF6, 0xFF, "Set thermostat to - 10°C"},
        {3, 0x7D, 0xFF, "Set thermostat to 125°C"},
        {4, 2, 0xFF, "Dec thermostat by 2°C"},
        {5, 20, 0xFF, "Inc thermostat by 20°C"},
        {221, 4, 2, "ENABLE BOX 5 + 2"},
        {223, 0, 127, "TOGGLE BOX 1 + 127"},
        {3, 0x90, 0xFF, nullptr},  // 144 has no temperature text
        {3, 0x7E, 0xFF, nullptr},
        {4, 0, 0xFF, nullptr},
        {5, 21, 0xFF, nullptr},
        {224, 0, 0, nullptr},
        {222, 128, 0, nullptr},
    };
    for (const Case& c : cases) {
        const auto row = box::rowTexts(l, {0, 2, 0x11, 0, 0xFF, c.instr, c.p1, c.p2}, 0x07);
        if (!c.text) {
            EXPECT_FALSE(row) << int(c.instr) << " " << int(c.p1);
            continue;
        }
        ASSERT_TRUE(row) << c.text;
        EXPECT_EQ((*row)[0], QString::fromUtf8(c.text));
        EXPECT_EQ((*row)[2], QStringLiteral("any in group 2"));
    }
}
