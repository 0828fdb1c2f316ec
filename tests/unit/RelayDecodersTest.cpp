// The relay windows' readings of relay messages and health answers.
#include <gtest/gtest.h>

#include "firmware/relay/RelayDecoders.h"

using namespace vaskor;
using namespace vaskor::relay;

namespace {
// The position is the instruction code in D5: 0, 1 or 2. The trailing blank of "Turn on " belongs
// to the text and shows up again in the expected results.
const QStringList kInstr = {QStringLiteral("Turn off"), QStringLiteral("Turn on "), QStringLiteral("Toggle")};

Frame relayFrame(Byte b1, Byte node, const Data8& d)
{
    Frame f = Frame::make(0x302, false, node, 2, d);
    // Overwrites the second header byte after make, so that a case can choose it freely. 0x20 and
    // 0x21, which differ in the lowest bit, both count as a relay message, while 0x31 has another
    // upper half and is refused.
    f.b[1] = b1;
    return f;
}
}  // namespace

TEST(RelayMessage, PicturesAndChannelTexts)
{
    struct Case {
        Frame f;
        bool accepted;
        // Empty when the state byte D3 is neither 0xFF for on nor 0x00 for off, as with 0x55
        // below.
        std::optional<bool> on;
        const char* text;
    };
    // In the first case D2 = 3 is the relay, D3 = FF its state, D5 = 1 gives "Turn on ", D6 = 0x04
    // is a mask for K3 and D7 = 5 the delay. A mask with two bits, such as 0x03, names no channel.
    // Codes 3 and FF lie outside the list and give no text. Relays 0 and 7, a D0 or D1 other than
    // FF, and another node are refused.
    const Case cases[] = {
        {relayFrame(0x20, 4, {0xFF, 0xFF, 3, 0xFF, 0, 1, 0x04, 5}), true, true, "Turn on   K3 in 5s"},
        {relayFrame(0x21, 4, {0xFF, 0xFF, 1, 0xFF, 0, 0xFF, 0, 0}), true, true, ""},
        {relayFrame(0x21, 4, {0xFF, 0xFF, 6, 0x00, 0, 0, 0x03, 0}), true, false, "Turn off  "},
        {relayFrame(0x21, 4, {0xFF, 0xFF, 2, 0x55, 0, 3, 0x02, 0}), true, std::nullopt, ""},
        {relayFrame(0x21, 4, {0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0}), false, std::nullopt, ""},
        {relayFrame(0x21, 4, {0xFF, 0xFF, 7, 0xFF, 0, 0, 0, 0}), false, std::nullopt, ""},
        {relayFrame(0x21, 4, {0x00, 0xFF, 1, 0xFF, 0, 0, 0, 0}), false, std::nullopt, ""},
        {relayFrame(0x21, 4, {0xFF, 0x00, 1, 0xFF, 0, 0, 0, 0}), false, std::nullopt, ""},
        {relayFrame(0x21, 5, {0xFF, 0xFF, 1, 0xFF, 0, 0, 0, 0}), false, std::nullopt, ""},
        {relayFrame(0x31, 4, {0xFF, 0xFF, 1, 0xFF, 0, 0, 0, 0}), false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto r = decodeRelayMessage(c.f, 4, 2, 6, kInstr, QStringLiteral("in"));
        // Fatal on purpose: if the acceptance is wrong, the lines below could read an empty
        // result.
        ASSERT_EQ(r.has_value(), c.accepted) << c.f.hex().toStdString();
        if (!r)
            continue;
        EXPECT_EQ(r->on, c.on) << c.f.hex().toStdString();
        EXPECT_EQ(r->text, QString::fromLatin1(c.text)) << c.f.hex().toStdString();
    }
}

TEST(RelayHealth, ValuesSinceRestartAndMaximumEver)
{
    Frame now = Frame::make(0x115, true, 4, 2, {1, 3, 2, 23, 12, 1, 2, 3});
    // D0 chooses the set of labels: 1 fills those from Label1 on, 2 those from Label13 on, and any
    // other value, such as 3 below, is refused.
    const auto u = decodeRelayHealth(now, 4, 2);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->labels[0], qMakePair(QStringLiteral("Label1"), QStringLiteral("3/20")));
    EXPECT_EQ(u->labels[2], qMakePair(QStringLiteral("Label3"), QStringLiteral("23/20")));
    EXPECT_EQ(u->labels[4], qMakePair(QStringLiteral("Label5"), QStringLiteral("3")));
    EXPECT_EQ(u->labels[5], qMakePair(QStringLiteral("Label6"), QStringLiteral("1")));
    EXPECT_EQ(u->labels[8], qMakePair(QStringLiteral("Label9"), QStringLiteral("3")));
    // The gauge stops at 20 although D3 is 23; the label above still tells the true value,
    // "23/20".
    EXPECT_EQ(u->gauges[2], qMakePair(QStringLiteral("CGauge3"), 20));

    Frame ever = Frame::make(0x115, false, 4, 2, {2, 0, 0, 5, 4, 7, 8, 9});
    const auto m = decodeRelayHealth(ever, 4, 2);
    ASSERT_TRUE(m);
    // The order of the bytes differs between the two sets: here the first label takes D3 = 5,
    // where the first set took D1 = 3.
    EXPECT_EQ(m->labels[0], qMakePair(QStringLiteral("Label13"), QStringLiteral("5/20")));
    EXPECT_EQ(m->labels[2], qMakePair(QStringLiteral("Label15"), QStringLiteral("0")));
    EXPECT_EQ(m->labels[6], qMakePair(QStringLiteral("Label19"), QStringLiteral("9")));

    EXPECT_FALSE(decodeRelayHealth(Frame::make(0x115, true, 4, 2, {3, 0, 0, 0, 0, 0, 0, 0}), 4, 2));
    // The same frame is refused for group 3, since it came from group 2.
    EXPECT_FALSE(decodeRelayHealth(now, 4, 3));
}

TEST(RelaySelector, TextsAndPowerUpChoices)
{
    const QStringList& t = channelSelectorTexts();
    // The position is the selector value: 0 for all, 1 to 6 for single relays, and 7 to 10 for K1
    // up to K2, K3, K4 and K5.
    ASSERT_EQ(t.size(), 11);
    EXPECT_EQ(t[0], QStringLiteral("All"));
    EXPECT_EQ(t[6], QStringLiteral("K6"));
    EXPECT_EQ(t[7], QStringLiteral("K1+K2"));
    EXPECT_EQ(t[10], QStringLiteral("K1+K2+K3+K4+K5"));

    // Both bytes hold one bit per relay, K1 in bit 0. A set bit in last outweighs the one in on,
    // so the choice reads 2 although on is set too.
    Byte on = 0x01, last = 0x01;
    EXPECT_EQ(powerUpChoice(on, last, 1), 2);
    // Choice 0 clears the relay's bit in both bytes, and choice 1 sets it in on.
    setPowerUpChoice(on, last, 1, 0);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(last, 0);
    setPowerUpChoice(on, last, 2, 1);
    EXPECT_EQ(on, 0x02);
    // Choice 2 sets the bit in last and leaves on as it was, so the earlier choice remains stored
    // beneath it.
    setPowerUpChoice(on, last, 2, 2);
    EXPECT_EQ(on, 0x02);
    EXPECT_EQ(last, 0x02);
    // With -1, no choice, the bit in last goes and on keeps its value.
    setPowerUpChoice(on, last, 2, -1);
    EXPECT_EQ(on, 0x02);
    EXPECT_EQ(last, 0);
}

TEST(RelayMessage, SelectorTextsOfTheEepromAndDirectWindows)
{
    // The order is the reverse of kInstr: here code 0 turns on and code 1 turns off, so the list
    // handed over decides what a code means.
    const QStringList eeprom = {QStringLiteral("Turn on"), QStringLiteral("Turn off "), QStringLiteral("Toggle")};
    const QStringList direct0 = {QStringLiteral("Turn off  K1 & K2 "), QStringLiteral("Turn on K1 & K2 "),
                                 QStringLiteral("Turn off K1 ")};
    struct Case {
        QStringList instructions;
        QStringList selectors;
        int channels;
        Data8 d;
        const char* text;
    };
    const QStringList sel = channelSelectorTexts();
    // Here D6 is a position in the selector list, not a mask: 3 means K3, where a mask of 3 would
    // be K1 and K2. The text is instruction, blank, selector, blank, then the delay, so a blank
    // stays at the end when D7 is 0. A delay of 60 reads "1min". Selector 12 is past the list and
    // leaves its place empty. Without a selector list the instruction text stands alone and D6 is
    // not used.
    const Case cases[] = {
        {eeprom, sel, 6, {0xFF, 0xFF, 3, 0xFF, 0, 1, 3, 5}, "Turn off  K3 in 5s"},
        {eeprom, sel, 6, {0xFF, 0xFF, 3, 0xFF, 0, 1, 3, 0}, "Turn off  K3 "},
        {eeprom, sel, 6, {0xFF, 0xFF, 3, 0xFF, 0, 0xFF, 3, 0}, ""},
        {eeprom, sel, 6, {0xFF, 0xFF, 3, 0xFF, 0, 3, 3, 0}, ""},
        {eeprom + QStringList{QStringLiteral("Turn on and turn off the rest")}, sel, 6, {0xFF, 0xFF, 1, 0, 0, 0, 1, 60},
         "Turn on K1 in 1min"},
        {eeprom, sel, 6, {0xFF, 0xFF, 1, 0, 0, 0, 12, 0}, "Turn on  "},
        {direct0, {}, 2, {0xFF, 0xFF, 1, 0, 0, 2, 0xFF, 5}, "Turn off K1  in 5s"},
        {direct0, {}, 2, {0xFF, 0xFF, 1, 0, 0, 2, 0xFF, 0}, "Turn off K1  "},
    };
    for (const Case& c : cases) {
        const Frame f = Frame::make(0x302, true, 4, 2, c.d);
        const auto r = decodeSelectorRelayMessage(f, 4, 2, c.channels, c.instructions, c.selectors, QStringLiteral("in"));
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->text, QString::fromLatin1(c.text));
    }
    // Relay 3 of a two-relay node is no message of the window.
    EXPECT_FALSE(decodeSelectorRelayMessage(Frame::make(0x302, true, 4, 2, {0xFF, 0xFF, 3, 0, 0, 0, 0, 0}), 4, 2, 2,
                                            direct0, {}, QStringLiteral("in")));
}

TEST(RelayMessage, SelectorWindowsDoNotTestTheFirstTwoDataBytes)
{
    // The EEPROM-image and direct-access windows read D2, D3, D5..D7 only.
    const QStringList instructions = {QStringLiteral("Turn on"), QStringLiteral("Turn off "), QStringLiteral("Toggle")};
    // decodeRelayMessage refuses such frames, so the two decoders must not be made to share that
    // test.
    for (const Data8& d : {Data8{0x00, 0x00, 2, 0xFF, 0, 0, 1, 0}, Data8{0x12, 0xFF, 2, 0xFF, 0, 0, 1, 0},
                           Data8{0xFF, 0x34, 2, 0xFF, 0, 0, 1, 0}}) {
        const auto r = decodeSelectorRelayMessage(Frame::make(0x302, false, 4, 2, d), 4, 2, 6, instructions,
                                                  channelSelectorTexts(), QStringLiteral("in"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->channel, 2);
        EXPECT_EQ(r->on, std::optional<bool>(true));
        // The text names K1 although the message is about relay 2: D2 tells which relay reports,
        // D6 which one the instruction addresses.
        EXPECT_EQ(r->text, QStringLiteral("Turn on K1 "));
    }
}

TEST(RelayMessage, DirectWindowsShowTheTextOfARelayWithoutPictures)
{
    const QStringList direct0 = {QStringLiteral("Turn off  K1 & K2 "), QStringLiteral("Turn on K1 & K2 "),
                                 QStringLiteral("Turn off K1 ")};
    struct Case {
        Byte relay;
        bool pictures;
    };
    // The node has two relays, so 0, 3 and 7 have no picture to change.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
        const Frame f = Frame::make(0x302, true, 4, 2, {0xFF, 0xFF, c.relay, 0xFF, 0, 2, 0xFF, 5});
        // The final true accepts a relay number out of range: the text is still given, but the
        // state stays empty. Without it such a message yields nothing, as checked below.
        const auto r = decodeSelectorRelayMessage(f, 4, 2, 2, direct0, {}, QStringLiteral("in"), true);
        ASSERT_TRUE(r) << int(c.relay);
        EXPECT_EQ(r->text, QStringLiteral("Turn off K1  in 5s")) << int(c.relay);
        EXPECT_EQ(r->on.has_value(), c.pictures) << int(c.relay);
        // The EEPROM-image windows take such a message as another node's frame.
        EXPECT_EQ(decodeSelectorRelayMessage(f, 4, 2, 2, direct0, {}, QStringLiteral("in")).has_value(), c.pictures);
    }
    // Another node's message is none of the window's.
    EXPECT_FALSE(decodeSelectorRelayMessage(Frame::make(0x302, true, 4, 3, {0xFF, 0xFF, 1, 0xFF, 0, 2, 0xFF, 5}), 4, 2,
                                            2, direct0, {}, QStringLiteral("in"), true));
}
