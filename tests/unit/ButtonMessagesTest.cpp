// What the button windows read from button messages, the frames they send
// for a simulated press or an LED, event bytes and LED instruction texts.
#include <gtest/gtest.h>

#include "firmware/button/ButtonMessages.h"
#include "support/FrameBytes.h"

using namespace vaskor;
using namespace vaskor::button;
using test::frameOf;

namespace {
constexpr Byte kTn = 5, kTg = 1;
// Number of buttons, number of LEDs, and how LED states arrive: the Separate kinds report them as
// channels of their own from 33 on, the Combined kind in D4 of the button's message.
const Channels kSixButtons{6, 0, Reports::Separate};      // 1.0.1.0, 1.0.1.1
const Channels kSixAndSix{6, 6, Reports::Separate};       // 1.0.1.2, 1.0.1.21
const Channels kEightAndEight{8, 8, Reports::Separate};   // 1.0.1.3, 1.0.1.31
const Channels kThermostat{8, 8, Reports::Combined};      // 1.0.1.33

// The data bytes start at the fifth byte, so d2 is the channel, d3 its state and d4 the LED state
// of the combined kind. A b1 of 0x11 carries the answer flag, 0x10 does not.
Frame message(Byte b1, Byte d2, Byte d3, Byte d4 = 0xFF, Byte node = kTn, Byte group = kTg)
{
    return frameOf({0x30, b1, node, group, 0xFF, 0xFF, d2, d3, d4, 0xFF, 0xFF, 0xFF});
}
}  // namespace

TEST(ButtonMessage, PicturesChangedPerWindowKind)
{
    struct Case {
        const char* what;
        const Channels* kind;
        Frame f;
        int channel;  // 0: nothing changes
        // Empty means the message says nothing about this picture, which differs from false, the
        // released or dark state.
        std::optional<bool> pressed, lit;
    };
    // 0xFF and 0x00 count as states; 0xFE and 0xFC report events and change nothing. In the
    // separate kinds LED n is channel 32 + n, so 34 is LED 2, and 39 is refused with six LEDs. In
    // the combined kind D3 and D4 are judged one by one: 0xFE with 0xFF leaves the button and
    // lights the LED, 0xFE with 0x55 yields no result.
    const Case cases[] = {
        {"press, answer flag", &kSixButtons, message(0x11, 3, 0xFF), 3, true, std::nullopt},
        {"release, no flag", &kSixButtons, message(0x10, 3, 0x00), 3, false, std::nullopt},
        {"held 400 ms", &kSixButtons, message(0x10, 3, 0xFE), 0, {}, {}},
        {"released within 400 ms", &kSixButtons, message(0x10, 3, 0xFC), 0, {}, {}},
        {"channel 0", &kSixButtons, message(0x10, 0, 0xFF), 0, {}, {}},
        {"channel 7 of six", &kSixButtons, message(0x10, 7, 0xFF), 0, {}, {}},
        {"LED report without LEDs", &kSixButtons, message(0x10, 33, 0xFF), 0, {}, {}},
        {"other node", &kSixButtons, message(0x10, 3, 0xFF, 0xFF, 6, kTg), 0, {}, {}},
        {"same node, other group", &kSixButtons, message(0x10, 3, 0xFF, 0xFF, kTn, 2), 0, {}, {}},
        {"other frame type", &kSixButtons, frameOf({0x30, 0x20, kTn, kTg, 0xFF, 0xFF, 3, 0xFF}), 0, {}, {}},
        {"other flags", &kSixButtons, message(0x13, 3, 0xFF), 0, {}, {}},
        {"LED 2 on", &kSixAndSix, message(0x10, 34, 0xFF), 2, std::nullopt, true},
        {"LED 6 off", &kSixAndSix, message(0x11, 38, 0x00), 6, std::nullopt, false},
        {"button 7 of six", &kSixAndSix, message(0x10, 7, 0xFF), 0, {}, {}},
        {"LED 7 of six", &kSixAndSix, message(0x10, 39, 0xFF), 0, {}, {}},
        {"between buttons and LEDs", &kSixAndSix, message(0x10, 32, 0xFF), 0, {}, {}},
        {"button 8", &kEightAndEight, message(0x10, 8, 0xFF), 8, true, std::nullopt},
        {"LED 8 off", &kEightAndEight, message(0x10, 40, 0x00), 8, std::nullopt, false},
        {"LED 9", &kEightAndEight, message(0x10, 41, 0xFF), 0, {}, {}},
        {"LED state in D3 only", &kEightAndEight, message(0x10, 33, 0x00, 0xFF), 1, std::nullopt, false},
        {"both pairs", &kThermostat, message(0x10, 3, 0xFF, 0x00), 3, true, false},
        {"an event leaves the button", &kThermostat, message(0x11, 3, 0xFE, 0xFF), 3, std::nullopt, true},
        {"neither pair", &kThermostat, message(0x11, 3, 0xFE, 0x55), 0, {}, {}},
        {"no LED reports of their own", &kThermostat, message(0x10, 33, 0xFF, 0xFF), 0, {}, {}},
        {"channel 9", &kThermostat, message(0x10, 9, 0xFF, 0xFF), 0, {}, {}},
    };
    for (const Case& c : cases) {
        const auto got = decodeButtonMessage(c.f, kTn, kTg, *c.kind);
        if (c.channel == 0) {
            EXPECT_FALSE(got) << c.what;
            continue;
        }
        ASSERT_TRUE(got) << c.what;
        EXPECT_EQ(got->channel, c.channel) << c.what;
        EXPECT_EQ(got->pressed, c.pressed) << c.what;
        EXPECT_EQ(got->lit, c.lit) << c.what;
    }
}

TEST(ButtonMessage, SimulatedPressAndLedToggleFrames)
{
    EXPECT_EQ(simulatedPress(kTn, kTg, 5, true), frameOf({0x30, 0x10, kTn, kTg, 0xFF, 0xFF, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(simulatedPress(kTn, kTg, 5, false), frameOf({0x30, 0x10, kTn, kTg, 0xFF, 0xFF, 5, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    // 240, 240 is the sender; the node with the LEDs stands in D2 and D3. D5 holds the toggle
    // instruction 2 and D6 the LED mask, where LED 7 is 1 << 6 = 0x40.
    EXPECT_EQ(ledToggle(240, 240, kTn, kTg, 7), frameOf({0x10, 0xA0, 240, 240, 0xFF, 0xFF, kTn, kTg, 0xFF, 0x02, 0x40, 0x00}));
    EXPECT_EQ(ledToggle(240, 240, kTn, kTg, 1).d(6), 0x01);
    EXPECT_EQ(ledToggle(240, 240, kTn, kTg, 8).d(6), 0x80);
}

TEST(ButtonEvents, CheckBoxesShowTheirBitAndAClickRewritesTheBytesWhole)
{
    ASSERT_EQ(eventTexts().size(), kEvents);
    EXPECT_EQ(eventTexts().back(), QStringLiteral("released after 4s"));
    std::array<Byte, 256> image{};
    image[144] = 0xFF;  // button 1: every event, and the unused bit 7
    image[145] = 0x80;
    image[149] = 0x00;  // button 6
    image[150] = 0x80;  // a seventh button's byte: not the window's
    // The arguments are the window's number of buttons, the button and the event. The byte is 144
    // + button - 1 and the event is its bit, here bit 6 of byte 144.
    EXPECT_EQ(eventSetting(6, 1, 6).show(image.data()), 1);
    EXPECT_EQ(eventSetting(6, 2, 0).show(image.data()), 0);
    // "pressed and held for 4s" of button 6 ticked.
    eventSetting(6, 6, 2).take(image.data(), 1);
    // Event 2 is 1 << 2 = 0x04. The click also clears bit 7 in the other buttons' bytes, turning
    // 0xFF into 0x7F, but byte 150 lies past six buttons and keeps its 0x80.
    EXPECT_EQ(image[149], 0x04);
    EXPECT_EQ(image[144], 0x7F);
    EXPECT_EQ(image[145], 0x00);
    EXPECT_EQ(image[150], 0x80);
    eventSetting(6, 6, 2).take(image.data(), 0);
    EXPECT_EQ(image[149], 0x00);
    // Eight buttons reach byte 151.
    eventSetting(8, 8, 6).take(image.data(), 1);
    EXPECT_EQ(image[151], 0x40);
    // With eight buttons this byte belongs to the window, so its bit 7 is now cleared as well.
    EXPECT_EQ(image[150], 0x00);
}

TEST(ButtonRows, LedInstructionTexts)
{
    // These texts lack the noun, so the cases pass diode to be added; own33 has it already and
    // gets an empty string.
    const QStringList own31 = {QStringLiteral("Turn OFF"), QStringLiteral("Turn On"), QStringLiteral("Toggle")};
    const QStringList own33 = {QStringLiteral("Turn OFF diode"), QStringLiteral("Turn ON diode"),
                               QStringLiteral("Toggle diode"), QStringLiteral("Set thermostat to")};
    const auto entry = [](Byte instr, Byte p1) { return box::Entry{0, 1, 0, 0, 0, instr, p1, 0}; };
    struct Case {
        const QStringList* own;
        QString diode;
        int bits;
        box::Entry e;
        const char* text;  // nullptr: not an LED instruction
    };
    const QString diode = QStringLiteral("diode");
    // Each set bit within the LED count adds its number, from 1: 0x05 gives 1 3, and mask 0 leaves
    // the text alone. Code 3 is refused for both lists, although own33 has a text at index 3.
    const Case cases[] = {
        {&own31, diode, 8, entry(1, 0x05), "Turn On diode 1 3"},
        {&own31, diode, 8, entry(2, 0x00), "Toggle diode"},
        {&own31, diode, 8, entry(1, 0xA0), "Turn On diode 6 8"},
        {&own31, diode, 8, entry(0, 0xFF), "Turn OFF diode 1 2 3 4 5 6 7 8"},
        {&own31, diode, 6, entry(1, 0xC1), "Turn On diode 1"},  // six LEDs: bits 6 and 7 add nothing
        {&own33, QString(), 8, entry(1, 0x05), "Turn ON diode 1 3"},
        {&own33, QString(), 8, entry(2, 0xFF), "Toggle diode 1 2 3 4 5 6 7 8"},
        {&own33, QString(), 8, entry(3, 0x15), nullptr},
        {&own31, diode, 8, entry(3, 0x01), nullptr},
    };
    for (const Case& c : cases) {
        const auto got = ledInstructionText(*c.own, c.diode, c.bits, c.e);
        if (!c.text) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(*got, QString::fromLatin1(c.text));
    }
}

TEST(ButtonRows, BoxListRowsOfAnLedWindow)
{
    box::Listing l;
    l.instructions = {QStringLiteral("Turn OFF"),   QStringLiteral("Turn On"),     QStringLiteral("Toggle"),
                      QStringLiteral("ENABLE BOX"), QStringLiteral("DISABLE BOX"), QStringLiteral("TOGGLE BOX")};
    l.ownCount = 3;
    l.boxes = 128;
    l.anyInGroup = QStringLiteral("any in group");
    // The LED texts get just the first three instructions; the box instructions behind them get
    // their text from rowTexts.
    l.own = ledTexts(l.instructions.mid(0, 3), QStringLiteral("diode"), 8);
    auto row = box::rowTexts(l, {0, 7, 0x1A, 0x2B, 0x05, 1, 0x05, 0}, 0x05);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[0], QStringLiteral("Turn On diode 1 3"));
    EXPECT_EQ((*row)[2], QStringLiteral("any in group 7"));
    EXPECT_EQ((*row)[3], QStringLiteral("0x1A 0xXX 0x05"));
    // The first parameter counts from 0 and reads as box 1, the second is printed unchanged.
    row = box::rowTexts(l, {3, 1, 0, 0, 0, 223, 0, 127}, 0x07);
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)[0], QStringLiteral("TOGGLE BOX 1 + 127"));
    EXPECT_EQ((*row)[2], QStringLiteral("(3,1)"));
    EXPECT_FALSE(box::rowTexts(l, {3, 1, 0, 0, 0, 222, 128, 0}, 0x07));  // no box 129
    // 223 is the last box instruction, so 224 gives no row.
    EXPECT_FALSE(box::rowTexts(l, {3, 1, 0, 0, 0, 224, 0, 0}, 0x07));
}
