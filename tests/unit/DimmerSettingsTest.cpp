// The dimmer's settings block: power-up values, dimming-time codes, the
// calibration arithmetic and band rules, and the status texts.
#include <gtest/gtest.h>

#include <vector>

#include "firmware/common/DimmerSettings.h"
#include "support/ImageBuilder.h"

using namespace vaskor;
using namespace vaskor::dimmer;

namespace {
// Turns the block into ints, which compare with a plain list and print as numbers when a check
// fails.
std::vector<int> bytes(const Block& b)
{
    return {b.begin(), b.end()};
}
}  // namespace

TEST(DimmerCalibration, BandToBytesAndBack)
{
    // Follows one band through writing, reading back and display. The band read back may differ
    // from the one written, because the bytes hold whole numbers only.
    struct Case {
        Band written;
        Calibration bytes;
        Band readBack;  // as the node's bytes give it
        Band shown;     // brought inside the limits
    };
    // The gain is 64 * 255 / span, cut to a whole number: 50..200 spans 150, and 16320 / 150 gives
    // 108. Reading back, the bottom is 21 * 255 / 108 = 49 and the top 49 + 16320 / 108 = 49 + 151
    // = 200. Each division is cut on its own: bytes 6 and 77 give 19 + 211 = 230, where cutting
    // only the sum would give 231.
    const Case cases[] = {
        {{0, 255}, {0, 64}, {0, 255}, {0, 255}},
        {{50, 200}, {21, 108}, {49, 200}, {49, 200}},
        {{191, 255}, {192, 255}, {192, 256}, {191, 255}},
        {{20, 230}, {6, 77}, {19, 230}, {19, 230}},
        {{100, 164}, {101, 255}, {101, 165}, {101, 165}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calibrationOf(c.written), c.bytes) << c.written.bottom << ".." << c.written.top;
        EXPECT_EQ(bandOf(c.bytes), c.readBack) << c.written.bottom << ".." << c.written.top;
        EXPECT_EQ(withinLimits(bandOf(c.bytes)), c.shown) << c.written.bottom << ".." << c.written.top;
    }
}

TEST(DimmerCalibration, BytesNoWindowWroteReadInsideTheLimits)
{
    struct Case {
        Calibration bytes;
        Band read;
        Band shown;
    };
    // These bands lie far outside 0..255. Bytes 5 and 0 count as a gain of 1, so the bottom is 5 *
    // 255 = 1275 and the top 1275 + 16320 = 17595; only withinLimits makes a usable band of them.
    const Case cases[] = {
        {{0xFF, 0xFF}, {255, 319}, {191, 255}},  // erased block
        {{0x00, 0x00}, {0, 16320}, {0, 255}},    // a gain of 0 counts as 1
        {{0x05, 0x00}, {1275, 17595}, {191, 255}},
        {{0x00, 0x01}, {0, 16320}, {0, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bandOf(c.bytes), c.read) << int(c.bytes.offset) << "/" << int(c.bytes.gain);
        EXPECT_EQ(withinLimits(bandOf(c.bytes)), c.shown) << int(c.bytes.offset) << "/" << int(c.bytes.gain);
    }
    // Whatever a node holds, the band shown writes back bytes in range,
    // with no division by zero.
    for (int o = 0; o < 256; ++o)
        for (int g = 0; g < 256; ++g) {
            const Band b = withinLimits(bandOf({Byte(o), Byte(g)}));
            // The smallest span matters for the byte range: a span of 64 gives a gain of 255,
            // while 63 would give 259 and no longer fit into a byte.
            ASSERT_TRUE(b.bottom >= 0 && b.bottom <= kBottomMax && b.top <= kLevelMax && b.top - b.bottom >= kMinSpan);
            const Calibration c = calibrationOf(b);
            // The extremes come from the ends of the range: a bottom of 191 gives the offset 192,
            // and the full span of 255 gives the gain 64.
            ASSERT_TRUE(c.offset <= 192 && c.gain >= 64);
        }
}

TEST(DimmerCalibration, ABandOutsideTheLimitsIsBroughtInsideBeforeDividing)
{
    // The bottom is limited to 0..191 first, and the top then to at least 64 above it and at most
    // 255. So {250, 10} becomes 191 at the bottom, and its top of 10 is lifted to 255.
    EXPECT_EQ(withinLimits({100, 100}), (Band{100, 164}));
    EXPECT_EQ(withinLimits({250, 10}), (Band{191, 255}));
    EXPECT_EQ(withinLimits({-5, 300}), (Band{0, 255}));
    // calibrationOf applies the limits itself: {100, 100} gives the bytes of {100, 164}. Its span
    // of 0 would otherwise be the divisor.
    EXPECT_EQ(calibrationOf({100, 100}), (Calibration{101, 255}));
    EXPECT_EQ(calibrationOf({200, 200}), (Calibration{192, 255}));
}

TEST(DimmerCalibration, WrittenBlocks)
{
    // Writing a calibration also sets the first three bytes, the minimum, maximum and dimming
    // time, to 0, 255 and 10, whatever the node had there.
    EXPECT_EQ(bytes(calibrationBlock(calibrationOf({0, 255}))),
              (std::vector<int>{0x00, 0xFF, 0x0A, 0x00, 0x40, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(calibrationBlock({21, 108})), (std::vector<int>{0x00, 0xFF, 0x0A, 21, 108, 0xFF, 0xFF, 0xFF}));
    // A settings Change keeps the calibration bytes where the firmware has them.
    EXPECT_EQ(bytes(changeBlock(kMulx1060, 10, 200, 5, 21, 108)),
              (std::vector<int>{10, 200, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(changeBlock(kMulx1061, 10, 200, 5, 21, 108)),
              (std::vector<int>{10, 200, 5, 21, 108, 0xFF, 0xFF, 0xFF}));
}

TEST(DimmerCalibrationBand, SliderRules)
{
    enum Move { Bottom, Top, Reset };
    struct Case {
        const char* name;
        Band start;
        Move move;
        int value;
        Band after;
    };
    // The two sliders treat the smallest distance differently. The top slider must stay more than
    // 64 above the bottom, so 164 over 100 is refused and 165 taken. A rising bottom may leave
    // exactly 64: moved to 150, it pushes the top to 214, and as the top ends at 255 the bottom
    // ends at 191.
    const Case cases[] = {
        {"a top 64 above the bottom springs back", {100, 200}, Top, 164, {100, 200}},
        {"a top 65 above the bottom is taken", {100, 200}, Top, 165, {100, 165}},
        {"a top below the bottom springs back", {100, 200}, Top, 20, {100, 200}},
        {"a rising bottom pushes the top along", {100, 200}, Bottom, 150, {150, 214}},
        {"the bottom pushes to 255 at most", {100, 200}, Bottom, 191, {191, 255}},
        {"the bottom stops at 191", {100, 200}, Bottom, 200, {191, 255}},
        {"a falling bottom leaves the top", {100, 200}, Bottom, 20, {20, 200}},
        {"reset is the whole range", {150, 214}, Reset, 0, {0, 255}},
    };
    for (const Case& c : cases) {
        // Each case gets a new band. Setting the values read does not count as a change.
        CalibrationBand band;
        band.setRead(c.start);
        EXPECT_FALSE(band.changed()) << c.name;
        if (c.move == Bottom)
            band.moveBottom(c.value);
        else if (c.move == Top)
            band.moveTop(c.value);
        else
            band.reset();
        EXPECT_EQ(band.band(), c.after) << c.name;
        // Each move counts as a change, even one that sprang back and left the band as it was.
        EXPECT_TRUE(band.changed()) << c.name;
    }
}

TEST(DimmerCalibrationBand, AReadBandIsShownAsReadWithinTheLimits)
{
    CalibrationBand band;
    band.setRead({0, 255});
    // Exactly 64 apart: taken as read (the top slider's own rule would
    // refuse it and keep the earlier top).
    band.setRead(bandOf({100, 255}));
    EXPECT_EQ(band.band(), (Band{100, 164}));
    // An erased block reads as 255..319 and is brought to 191..255. That correction does not count
    // as a change either.
    band.setRead(bandOf({0xFF, 0xFF}));
    EXPECT_EQ(band.band(), (Band{191, 255}));
    EXPECT_FALSE(band.changed());
}

TEST(DimmerPowerUp, LevelsAreStoredAsIndexTimes63)
{
    // The index is the stored byte divided by 63 and cut: 251 / 63 is still 3, 252 / 63 is 4.
    // Values that are no multiple of 63 therefore show as the step below them.
    const std::pair<int, int> shown[] = {{0, 0}, {62, 0}, {63, 1}, {125, 1}, {126, 2}, {189, 3}, {251, 3}, {252, 4}, {255, 4}};
    for (auto [stored, index] : shown)
        EXPECT_EQ(powerUpIndex(Byte(stored)), index) << stored;
    EXPECT_EQ(powerUpByte(3), 189);
    EXPECT_EQ(powerUpByte(4), 252);
    EXPECT_EQ(powerUpTexts(kMulx1062),
              (QStringList{"0 %", "25 %", "50 %", "75%", "100 %", "Last state"}));
    EXPECT_EQ(powerUpTexts(kMulx10611)[3], QStringLiteral("75%"));
    EXPECT_EQ(powerUpTexts(kMulx10621), (QStringList{"0 %", "25 %", "50 %", "75 %", "100 %", "Last state"}));
    EXPECT_EQ(powerUpTexts(kMulx10622), (QStringList{"0 %", "25 %", "50 %", "75 %", "100 %"}));
}

TEST(DimmerPowerUp, ChoicesShowAndWriteTheFlagsPerFirmware)
{
    struct Case {
        const char* name;
        const SettingsMeaning* s;
        Byte level, flags;
        int shownChoice, shownLabel;
        int choose;
        Byte levelAfter, flagsAfter;
    };
    const Case cases[] = {
        {"whole byte: a level clears every flag", &kMulx1062, 126, 0x03, 5, 200, 2, 126, 0x00},
        {"whole byte: last state writes 1", &kMulx10611, 63, 0x02, 1, 63, 5, 63, 0x01},
        {"whole byte: 100 % is 252", &kMulx1062, 255, 0x00, 4, 255, 4, 252, 0x00},
        {"bits: a level keeps state memory", &kMulx10621, 10, 0x03, 5, 200, 2, 126, 0x02},
        {"bits: last state keeps the level", &kMulx10621, 189, 0x02, 3, 189, 5, 189, 0x03},
        {"bits: an erased byte shows last state", &kMulx10621, 0xFF, 0xFF, 5, 200, 0, 0, 0xFE},
        {"no last state item: a level leaves the flags", &kMulx10622, 126, 0x01, 2, 126, 1, 63, 0x01},
        {"a choice off the list changes nothing", &kMulx10621, 126, 0x02, 2, 126, 6, 126, 0x02},
    };
    for (const Case& c : cases) {
        // The label is the stored level itself, except for the last state, where it is the 200
        // passed in here.
        const PowerUpShown shown = powerUpShown(*c.s, c.level, c.flags, 200);
        EXPECT_EQ(shown.choice, c.shownChoice) << c.name;
        EXPECT_EQ(shown.label, c.shownLabel) << c.name;
        // choosePowerUp changes the level and flags it is given, so it works on copies of the
        // table's values.
        Byte level = c.level, flags = c.flags;
        choosePowerUp(*c.s, c.choose, level, flags);
        EXPECT_EQ(level, c.levelAfter) << c.name;
        EXPECT_EQ(flags, c.flagsAfter) << c.name;
    }
    Byte flags = 0xFF;
    // State memory is bit 1: clearing it turns 0xFF into 0xFD and leaves the other seven bits
    // alone.
    setFlag(flags, PowerUpFlag::StateMemory, false);
    EXPECT_EQ(flags, 0xFD);
}

TEST(DimmerPowerUp, LastSetSettingsShowTheValueLastSet)
{
    // Configured 10, 20, code 3, 50 %; last set 30, 40, code 12 (in 144),
    // last level 255.
    EepromBytes image = test::EepromImage().settings({10, 20, 3, 30, 40, 126, 0, 255}).at(144, {12});
    const auto& rows = lastSetSettings();
    // Captures by reference, so each call reads the image as it stands after the changes below.
    auto shown = [&] {
        std::vector<int> v;
        for (const LastSetSetting& r : rows)
            v.push_back(lastSetShownIndex(r, image.data()));
        return v;
    };
    // 0x1D has bits 0, 2, 3 and 4 set, one for each of the four settings; bit 1 is state memory
    // and stays clear. The power-up entry comes from the last level, 255 / 63 = 4.
    image[46] = 0x1D;  // every "Last set" ticked
    EXPECT_EQ(shown(), (std::vector<int>{30, 40, 12, 4}));
    // Only state memory is set, so all four show the configured values, with the power-up level
    // 126 as index 2.
    image[46] = 0x02;
    EXPECT_EQ(shown(), (std::vector<int>{10, 20, 3, 2}));
    image[42] = 13;  // a time code with no text
    EXPECT_EQ(shown()[2], -1);
}

TEST(DimmerTimes, DimmingTimeCodesAndSeconds)
{
    // Code 0 is 1 s, and the codes from 1 on are the code times 5 s, up to code 12 for 60 s. Code
    // 13 has neither a text nor a number of seconds.
    const QStringList& t = dimmingTimeTexts();
    ASSERT_EQ(t.size(), 13);
    EXPECT_EQ(t[0], QStringLiteral("1s"));
    EXPECT_EQ(t[1], QStringLiteral("5s"));
    EXPECT_EQ(t[3], QStringLiteral("15s"));
    EXPECT_EQ(t[12], QStringLiteral("60s"));
    EXPECT_EQ(dimmingTimeSeconds(2), 10);
    EXPECT_FALSE(dimmingTimeSeconds(13));
    EXPECT_EQ(secondsText(10), QStringLiteral("10 s"));
}

TEST(DimmerStatusTexts, LevelLastInstructionAndMains)
{
    EXPECT_EQ(levelText(128), QStringLiteral("128/255"));
    EXPECT_EQ(levelText(0), QStringLiteral("0/255"));

    const QStringList seven{"Set to ", "Toggle ", "Fade down 1 step ", "Fade up 1 step ", "Stop ", "Start ",
                            "Set softly to "};
    const QStringList ten = seven + QStringList{"Set min to", "Set max to", "Set dimming time to"};
    // These are the codes whose parameter is shown as a number. Others, such as Toggle, show their
    // text without it even when the byte is not 0.
    const QList<int> setCodes{0, 6};
    const QList<int> minMaxCodes{0, 6, 7, 8};
    struct Case {
        const QStringList* list;
        const QList<int>* values;
        Byte d5, d6, d7;
        const char* text;
    };
    // A delay of 0 adds nothing but the blank. Delays above 60 do not count in single seconds: 61
    // shows as 1min 5s. A code past the end of the list gives an empty text, so 7 is empty with
    // seven texts but "Set min to" with ten, and so does 0xFF, which a node reports before its
    // first instruction.
    const Case cases[] = {
        {&seven, &setCodes, 0, 128, 5, "Set to  128 in 5s"},
        {&seven, &setCodes, 1, 99, 0, "Toggle  "},
        {&seven, &setCodes, 6, 200, 61, "Set softly to  200 in 1min 5s"},
        {&seven, &setCodes, 7, 50, 5, ""},
        {&seven, &setCodes, 0xFF, 0, 0, ""},
        {&ten, &minMaxCodes, 7, 50, 0, "Set min to 50 "},
        {&ten, &minMaxCodes, 9, 3, 0, "Set dimming time to "},
        {&ten, &minMaxCodes, 10, 3, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(instructionText(*c.list, *c.values, c.d5, c.d6, c.d7, QStringLiteral("in")),
                  QString::fromLatin1(c.text))
            << int(c.d5);

    const QString word = QStringLiteral("Mains Frequency");
    // The values fit 500000 / (high * 256 + low + 12.5): 0x2703 is 9987, and 500000 / 9999.5 is
    // 50.0025.
    EXPECT_EQ(mainsText(0x27, 0x03, word), QStringLiteral("Mains Frequency: 50.0025 Hz"));
    EXPECT_EQ(mainsText(0x01, 0x00, word), QStringLiteral("Mains Frequency: 1862.1973 Hz"));
    // A high byte of 0 counts as no mains, whatever the low byte holds.
    EXPECT_EQ(mainsText(0x00, 0x55, word), QStringLiteral("Mains Frequency: 0 Hz"));
    EXPECT_EQ(mainsText(0x00, 0x00, word), QStringLiteral("Mains Frequency: 0 Hz"));
    EXPECT_EQ(mainsText(0xFF, 0xFF, word), QStringLiteral("Mains Frequency: 7.6280 Hz"));
}
