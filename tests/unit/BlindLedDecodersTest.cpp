// The blind and LED controller windows' readings of their nodes' messages,
// their instruction lists, the colour code and the texts of their box rows.
#include <gtest/gtest.h>

#include "core/Functions.h"
#include "firmware/blind_led/BlindDecoders.h"
#include "firmware/blind_led/LedDecoders.h"
#include "firmware/blind_led/LedSettings.h"

using namespace vaskor;

namespace {

// The group is fixed at 2, the one the decoders are asked for below. Byte 1 is overwritten after
// make(), so a case decides on all its bits: the high nibble repeats the type's last digit (0x307
// with 0x71), the low one tells accepted frames (0x70, 0x71) from a refused one (0x73).
Frame moduleFrame(int type, Byte b1, Byte node, const Data8& d)
{
    Frame f = Frame::make(type, false, node, 2, d);
    f.b[1] = b1;
    return f;
}

// One string for the whole row, so a single comparison covers all four cells. A missing row gives
// "(none)", which differs from the row of dashes an empty box shows.
std::string cells(const std::optional<std::array<QString, 4>>& c)
{
    if (!c)
        return "(none)";
    return ((*c)[0] + QLatin1Char('|') + (*c)[1] + QLatin1Char('|') + (*c)[2] + QLatin1Char('|') + (*c)[3])
        .toStdString();
}

// A box entry with its flags and the cells of its row ("(none)": no row).
struct RowCase {
    // Bytes 0 and 1 are node and group, 2 to 4 the data bytes to compare, 5 the instruction code,
    // 6 and 7 its parameters. Byte 7 is the delay only for instructions that have one.
    box::Entry e;
    // Bit 2 stands for the first compared byte, bit 0 for the third: 0x5 shows the first and third
    // and prints the second as 0xXX.
    Byte flags;
    const char* cells;
};

template <std::size_t N> void expectRows(const box::Listing& l, const RowCase (&cases)[N])
{
    // The instruction code is printed on failure to tell which case it was.
    for (const RowCase& c : cases)
        EXPECT_EQ(cells(box::rowTexts(l, c.e, c.flags)), c.cells) << int(c.e[5]);
}

}  // namespace

// The gauge runs against the position: 255 - 100 = 155. The number in the text comes from the bit
// in D6, not from D2: bit value 4 gives "Blind 3", while 3 has two bits set and gives no number.
// With no delay left, the "in" part goes but the space before it stays.
TEST(BlindMessage, GaugePicturesAndStatusText)
{
    using blind::Motion;
    struct Case {
        Frame f;
        bool accepted;
        int blind, gauge;
        // Empty for a motion code beyond 2; such a message is still accepted and its other values
        // count.
        std::optional<Motion> motion;
        const char* text;
    };
    const Case cases[] = {
        // D2 blind, D3 position, D4 motion, D5 last instruction, D6 blind bit, D7 delay still running
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 2, 100, 0, 3, 2, 65}), true, 2, 155, Motion::Stopped,
         "UP Blind 2 in 1min 25s"},
        {moduleFrame(0x307, 0x70, 4, {0xFF, 0xFF, 3, 0, 1, 4, 4, 0}), true, 3, 255, Motion::Down, "DOWN Blind 3 "},
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 1, 255, 2, 0, 1, 0}), true, 1, 0, Motion::Up, "STOP Blind 1 "},
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 4, 10, 7, 5, 8, 3}), true, 4, 245, std::nullopt,
         "START Blind 4 in 3s"},
        // A bit that names no single blind leaves the number out.
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 1, 0, 0, 1, 3, 0}), true, 1, 255, Motion::Stopped, "UP/STOP Blind "},
        // No instruction text from code 6 on.
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 1, 0, 0, 6, 1, 5}), true, 1, 255, Motion::Stopped, ""},
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 1, 0, 0, 0xFF, 1, 0}), true, 1, 255, Motion::Stopped, ""},
        // Not a blind 1..4 of the target.
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 5, 0, 1, 0, 1, 0}), false, 0, 0, std::nullopt, ""},
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 0, 0, 1, 0, 1, 0}), false, 0, 0, std::nullopt, ""},
        {moduleFrame(0x307, 0x71, 5, {0xFF, 0xFF, 1, 0, 1, 0, 1, 0}), false, 0, 0, std::nullopt, ""},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 1, 0, 1, 0, 1, 0}), false, 0, 0, std::nullopt, ""},
        {moduleFrame(0x307, 0x73, 4, {0xFF, 0xFF, 1, 0, 1, 0, 1, 0}), false, 0, 0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto r = blind::decodeBlindMessage(c.f, 4, 2, blind::instructionTexts(), QStringLiteral("Blind"),
                                                 QStringLiteral("in"));
        // Has to end the test on a mismatch, since r is dereferenced below. Refused frames stop at
        // the continue, so their other expected values are only fillers.
        ASSERT_EQ(r.has_value(), c.accepted) << c.f.hex().toStdString();
        if (!r)
            continue;
        EXPECT_EQ(r->blind, c.blind);
        EXPECT_EQ(r->gauge, c.gauge) << c.f.hex().toStdString();
        EXPECT_EQ(r->motion, c.motion) << c.f.hex().toStdString();
        EXPECT_EQ(r->text, QString::fromLatin1(c.text)) << c.f.hex().toStdString();
    }
}

// Parameter 1 is a mask of blinds, of which the low four bits show: 0x05 gives "1 3", 0xF0 gives
// none. For box control it is the first box counted from 0 and parameter 2 a number shown as
// stored, so 4 and 2 read "5 + 2". Both may go up to 127; 200 or 128 leaves the box without a row.
// Node 0 stands for any node of the group.
TEST(BlindBoxRows, BlindInstructionsBoxControlAndCodesWithoutText)
{
    const box::Listing l = blind::boxListing(blind::boxInstructionTexts(), QStringLiteral("Blind"),
                                             QStringLiteral("any in group"));
    const RowCase cases[] = {
        {{5, 1, 0x01, 0x20, 0xFF, 3, 0x05, 0}, 0x5, "UP Blind 1 3|0s|(5,1)|0x01 0xXX 0xFF"},
        {{0, 3, 0, 0, 0, 4, 0x0F, 65}, 0x0, "DOWN Blind 1 2 3 4|1min 25s|any in group 3|0xXX 0xXX 0xXX"},
        {{5, 1, 0, 0, 0, 0, 0xF0, 0xFF}, 0x0, "STOP Blind|20h|(5,1)|0xXX 0xXX 0xXX"},
        {{5, 1, 0, 0, 0, 223, 4, 2}, 0x7, "TOGGLE BOX 5 + 2|-|(5,1)|0x00 0x00 0x00"},
        {{5, 1, 0, 0, 0, 221, 127, 127}, 0x0, "ENABLE BOX 128 + 127|-|(5,1)|0xXX 0xXX 0xXX"},
        {{5, 1, 0, 0, 0, 0xFF, 7, 9}, 0x7, "-|-|-|-"},
        // Lists without such an item: the box cannot be shown.
        {{5, 1, 0, 0, 0, 6, 0, 0}, 0x0, "(none)"},
        {{5, 1, 0, 0, 0, 7, 0, 0}, 0x0, "(none)"},
        {{5, 1, 0, 0, 0, 220, 0, 0}, 0x0, "(none)"},
        {{5, 1, 0, 0, 0, 224, 0, 0}, 0x0, "(none)"},
        {{5, 1, 0, 0, 0, 221, 200, 0}, 0x0, "(none)"},
        {{5, 1, 0, 0, 0, 222, 0, 128}, 0x0, "(none)"},
    };
    expectRows(l, cases);
}

// With 108 texts the stored bytes 1 to 108 have a position. 0 and 109 lie just outside, and 0xFF
// is what an erased byte holds; these answer no position instead of a wrong one.
TEST(BlindRunningTime, StoredAsThePositionPlusOne)
{
    const QStringList t = blind::runningTimeTexts();
    ASSERT_EQ(t.size(), 108);
    EXPECT_EQ(t.first(), QStringLiteral("1s"));
    EXPECT_EQ(t.last(), QStringLiteral("5min"));
    const std::pair<Byte, std::optional<int>> cases[] = {{0, std::nullopt}, {1, 0}, {2, 1}, {108, 107},
                                                          {109, std::nullopt}, {0xFF, std::nullopt}};
    for (const auto& [stored, index] : cases)
        EXPECT_EQ(blind::runningTimeIndex(stored), index) << int(stored);
    EXPECT_EQ(blind::runningTimeByte(1), 2);  // "2s"
    // Byte 65 is position 64, and its text must equal that of the same byte as a box delay, "1min
    // 25s". Bytes above 60 are thus not plain seconds.
    EXPECT_EQ(t[blind::runningTimeIndex(65).value()], box::delayText(65));
}

// Codes 0 to 27 come in groups of four: LED1, LED2, LED3, MASTER. Code 9 is 8 + 1, the step down
// of LED2; 19 is 16 + 3, the soft setting of MASTER. Some texts end in a space and some do not,
// which shows in the composed messages below.
TEST(LedInstructions, TextsAndWhatEachParameterIs)
{
    const QStringList& t = led::instructionTexts();
    ASSERT_EQ(t.size(), led::kInstructionCount);
    const std::pair<int, const char*> texts[] = {
        {0, "Set LED1 (R) to "},   {3, "Set MASTER to "},         {4, "Toggle LED1 (R)"},
        {9, "Step down LED2 (G)"}, {14, "Step up LED3 (B)"},      {19, "Set MASTER softly to"},
        {20, "Stop LED1 (R)"},     {27, "Start MASTER"},          {28, "Set RGB to"},
        {29, "Set RGB speed to"},  {30, "RGB speed  up"},         {31, "RGB speed  down"},
        {32, "Program"},
    };
    for (const auto& [code, text] : texts)
        EXPECT_EQ(t[code], QString::fromLatin1(text)) << code;
    const QStringList& b = led::boxInstructionTexts();
    ASSERT_EQ(b.size(), 36);
    // In this list a position is not a code: the box instructions follow directly after the LED
    // ones, while box entries store codes such as 221 and 223 for them.
    EXPECT_EQ(b[34], QStringLiteral("DISABLE BOX"));

    using led::Param;
    struct Kind {
        // Both ends belong to the range; together the ranges cover 0 to 255 without a gap, so
        // codes without a text are checked as well.
        int from, to;
        Param first;
        bool delay;
    };
    const Kind kinds[] = {
        {0, 3, Param::Value, true},  {4, 15, Param::None, true},   {16, 19, Param::Value, true},
        {20, 27, Param::None, false}, {28, 28, Param::Colour, false}, {29, 29, Param::Speed, false},
        {30, 31, Param::None, false}, {32, 32, Param::Value, false}, {33, 255, Param::None, false},
    };
    for (const Kind& k : kinds)
        for (int code = k.from; code <= k.to; ++code) {
            EXPECT_EQ(led::paramsOf(code).first, k.first) << code;
            EXPECT_EQ(led::paramsOf(code).delay, k.delay) << code;
        }
    // Only the four start codes have a counterpart for the release, the stop of the same channel
    // four codes lower: 24, "Start LED1 (R)", gives 20, "Stop LED1 (R)".
    for (int code = 0; code < 33; ++code)
        EXPECT_EQ(led::stopOnRelease(code), code >= 24 && code <= 27 ? std::optional<Byte>(code - 4) : std::nullopt)
            << code;
}

// Each 8-bit level loses its low three bits, and the five left are packed as red, green, blue with
// bit 0 of the second byte 0. For 8, 9, 250 the positions are 1, 1, 31: red gives 0x08, green's
// low two bits 0x40 and blue 31 * 2 = 0x3E, so the bytes are 0x08 and 0x7E. Green is split, its
// upper three bits ending the first byte.
TEST(LedColourCode, PickedPixelToStoredBytesAndBack)
{
    struct Case {
        int r, g, b;     // the pixel's 8-bit levels
        Byte p1, p2;     // the two bytes stored or sent
        led::Rgb5 lists; // the red, green and blue lists' positions
    };
    const Case cases[] = {
        {248, 0, 0, 0xF8, 0x00, {31, 0, 0}},   {0, 248, 0, 0x07, 0xC0, {0, 31, 0}},
        {0, 0, 248, 0x00, 0x3E, {0, 0, 31}},   {0, 0, 255, 0x00, 0x3E, {0, 0, 31}},
        {255, 128, 0, 0xFC, 0x00, {31, 16, 0}}, {8, 9, 250, 0x08, 0x7E, {1, 1, 31}},
        {255, 255, 255, 0xFF, 0xFE, {31, 31, 31}}, {7, 7, 7, 0x00, 0x00, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const led::RgbCode code = led::pixelCode(c.r, c.g, c.b);
        EXPECT_EQ(code.p1, c.p1) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(code.p2, c.p2) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(led::rgbCode(c.lists), code);
        EXPECT_EQ(led::colourOf(code), c.lists);
        // The way back gives multiples of 8, so a picked 255 returns as 248 and levels below 8 as
        // 0.
        const auto levels = led::levelsOf(code);
        EXPECT_EQ(levels[0], c.lists.r * 8);
        EXPECT_EQ(levels[1], c.lists.g * 8);
        EXPECT_EQ(levels[2], c.lists.b * 8);
    }
    // Every colour comes back from its code, and the colour lists show the
    // levels it stands for.
    ASSERT_EQ(led::colourLevelTexts().size(), 32);
    // Red and green take all 32 positions, blue the five from 0 to 28 in steps of 7; blue 31 is
    // covered by the cases above.
    for (int r = 0; r < 32; ++r)
        for (int g = 0; g < 32; ++g)
            for (int b = 0; b < 32; b += 7) {
                ASSERT_EQ(led::colourOf(led::rgbCode({r, g, b})), (led::Rgb5{r, g, b}));
                ASSERT_EQ(led::colourLevelTexts()[r], QString::number(led::levelsOf(led::rgbCode({r, g, b}))[0]));
            }
    const auto labels = led::codeLabels(led::rgbCode({31, 31, 31}));
    EXPECT_EQ(labels.first, QStringLiteral("INSTR2= 0xFF"));
    EXPECT_EQ(labels.second, QStringLiteral("INSTR3= 0xFE"));
    EXPECT_EQ(led::codeLabels({}).first, QStringLiteral("INSTR2= 0x00"));
}

// The level comes from D3 and the number in the text from D6, so they may differ, as 255 and 200
// do. The number is added only for plain values: toggling ignores 44, and speed and colour stay
// without one. Two spaces before 128 are right, one from the instruction text and one put before
// the value. Unlike the blind decoder, code 33 without a text still shows its delay.
TEST(LedMessage, LevelAndStatusText)
{
    struct Case {
        Frame f;
        bool accepted;
        int channel, level;
        const char* text;
    };
    const Case cases[] = {
        // D2 channel, D3 level, D5 instruction, D6 its value, D7 delay still running
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 1, 128, 0, 0, 128, 5}), true, 1, 128, "Set LED1 (R) to  128 in 5s"},
        {moduleFrame(0x308, 0x80, 4, {0xFF, 0xFF, 2, 0, 0, 29, 3, 0}), true, 2, 0, "Set RGB speed to "},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 3, 7, 0, 32, 7, 0}), true, 3, 7, "Program 7 "},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 4, 255, 0, 19, 200, 0}), true, 4, 255, "Set MASTER softly to 200 "},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 4, 9, 0, 7, 44, 60}), true, 4, 9, "Toggle MASTER in 1min"},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 1, 9, 0, 28, 0xF8, 0}), true, 1, 9, "Set RGB to "},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 1, 9, 0, 0xFF, 0, 0}), true, 1, 9, ""},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 1, 9, 0, 33, 0, 5}), true, 1, 9, "in 5s"},
        // Ignored: channel outside 1..4, D0 or D1 not FF, another node or frame.
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 5, 9, 0, 0, 0, 0}), false, 0, 0, ""},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFF, 0, 9, 0, 0, 0, 0}), false, 0, 0, ""},
        {moduleFrame(0x308, 0x81, 4, {0x00, 0xFF, 1, 9, 0, 0, 0, 0}), false, 0, 0, ""},
        {moduleFrame(0x308, 0x81, 4, {0xFF, 0xFE, 1, 9, 0, 0, 0, 0}), false, 0, 0, ""},
        {moduleFrame(0x308, 0x81, 5, {0xFF, 0xFF, 1, 9, 0, 0, 0, 0}), false, 0, 0, ""},
        {moduleFrame(0x307, 0x71, 4, {0xFF, 0xFF, 1, 9, 0, 0, 0, 0}), false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const auto r = led::decodeLedMessage(c.f, 4, 2, led::instructionTexts(), QStringLiteral("in"));
        // Ends the test before an empty result could be read.
        ASSERT_EQ(r.has_value(), c.accepted) << c.f.hex().toStdString();
        if (!r)
            continue;
        EXPECT_EQ(r->channel, c.channel);
        EXPECT_EQ(r->level, c.level);
        EXPECT_EQ(r->text, QString::fromLatin1(c.text)) << c.f.hex().toStdString();
    }
}

// A colour needs both parameters, so its delay cell is "-"; the same goes for the start code,
// although 9 is stored there. Unknown codes such as 33 and 220 show as their number, while 224 and
// 254 give no row; the blind listing above gives none for 220 either.
TEST(LedBoxRows, LevelsColoursDelaysAndBoxControl)
{
    const box::Listing l = led::boxListing(led::boxInstructionTexts(), QStringLiteral("any in group"));
    const RowCase cases[] = {
        {{0, 0, 0, 0, 0, 28, 0xF8, 0x00}, 0x0, "Set RGB to R:248 G:0 B:0|-|any in group 0|0xXX 0xXX 0xXX"},
        {{3, 1, 7, 0xFF, 0, 0, 200, 60}, 0x6, "Set LED1 (R) to  200|1min|(3,1)|0x07 0xFF 0xXX"},
        {{3, 1, 0, 0, 0, 7, 0xFF, 5}, 0x0, "Toggle MASTER|5s|(3,1)|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 18, 77, 0}, 0x0, "Set LED3 (B) softly to 77|0s|(3,1)|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 24, 0, 9}, 0x0, "Start LED1 (R)|-|(3,1)|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 29, 2, 0}, 0x0, "Set RGB speed to|-|(3,1)|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 32, 7, 0}, 0x0, "Program 7|-|(3,1)|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 221, 4, 3}, 0x0, "ENABLE BOX 5 + 3|-|(3,1)|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 223, 0, 127}, 0x0, "TOGGLE BOX 1 + 127|-|(3,1)|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 0xFF, 0, 0}, 0x7, "-|-|-|-"},
        // A code no LED firmware here knows shows as its number.
        {{3, 1, 9, 0, 0, 33, 1, 2}, 0x4, "33|-|(3,1)|0x09 0xXX 0xXX"},
        {{0, 1, 0, 0, 0, 220, 1, 2}, 0x0, "220|-|any in group 1|0xXX 0xXX 0xXX"},
        {{3, 1, 0, 0, 0, 223, 128, 127}, 0x0, "(none)"},
        {{3, 1, 0, 0, 0, 224, 0, 0}, 0x0, "(none)"},
        {{3, 1, 0, 0, 0, 254, 0, 0}, 0x0, "(none)"},
    };
    expectRows(l, cases);
}

// Channels count from 0, so 3 is MASTER. Channel c has its power-up level at 144 + 2 * c and its
// last level one byte later, hence 150 and 151 here. Bits 0 to 3 of byte 152 choose the last state
// per channel, bit 4 is the state memory.
TEST(LedSettings, PowerUpValuesAndStateMemory)
{
    ConfigBytes img{};
    img[150] = 100;  // MASTER
    img[151] = 42;
    const setting::Codec master = led::powerUpSetting(3);
    EXPECT_EQ(master.show(img.data()), 1);  // "25 %"
    EXPECT_EQ(led::powerUpLabel(img.data(), 3), 100);
    // Bit 3 belongs to MASTER: the setting turns to the last state and the label moves from byte
    // 150 to 151.
    img[152] = 0x08;
    EXPECT_EQ(master.show(img.data()), 5);  // "Last state" and the last level
    EXPECT_EQ(led::powerUpLabel(img.data(), 3), 42);
    // LED3 has its bit clear and level 0, so MASTER's bit must not affect it.
    EXPECT_EQ(led::powerUpSetting(2).show(img.data()), 0);
    img[144 + 2] = 255;
    EXPECT_EQ(led::powerUpSetting(1).show(img.data()), 4);  // "100 %"

    // All bits set, so that the next step shows which one it clears: a fixed level for LED2 clears
    // bit 1 alone, 0xFF to 0xFD.
    img[152] = 0xFF;
    led::powerUpSetting(1).take(img.data(), 3);  // "75%" for LED2
    EXPECT_EQ(img[146], 189);
    EXPECT_EQ(img[152], 0xFD);
    EXPECT_EQ(img[147], 0);  // the last level is never written
    // Choosing the last state sets the bit again and leaves the stored level 189 as it was.
    led::powerUpSetting(1).take(img.data(), 5);
    EXPECT_EQ(img[152], 0xFF);
    EXPECT_EQ(img[146], 189);
    EXPECT_EQ(led::powerUpTexts(), (QStringList{QStringLiteral("0 %"), QStringLiteral("25 %"), QStringLiteral("50 %"),
                                                QStringLiteral("75%"), QStringLiteral("100 %"),
                                                QStringLiteral("Last state")}));

    // State memory: "Yes" first.
    const setting::Codec memory = led::stateMemorySetting();
    // The bit works the other way round from the list: set means position 0, clear position 1.
    // Taking 1 turns 0xFF into 0xEF, with the channels' bits kept.
    EXPECT_EQ(memory.show(img.data()), 0);
    memory.take(img.data(), 1);
    EXPECT_EQ(img[152], 0xEF);
    EXPECT_EQ(memory.show(img.data()), 1);
    memory.take(img.data(), 0);
    EXPECT_EQ(img[152], 0xFF);
}
