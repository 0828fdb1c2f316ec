// What the two-relay window 1.0.2.10 and the six bistable relays of
// 1.0.2.23 read from relay messages, how their box rows read and the
// polarity byte.
#include <gtest/gtest.h>

#include "firmware/common/BoxRecords.h"
#include "firmware/relay/RelayDecoders.h"
#include "firmware/relay/RelayPolarity.h"

using namespace vaskor;

namespace {
// The blank at the end of "Turn on " belongs to the text and shows in joined lines: message texts
// put two more blanks after it, so "Turn on   K2" has three where "Toggle  K6" has two.
const QStringList kInstr = {QStringLiteral("Turn off"), QStringLiteral("Turn on "), QStringLiteral("Toggle")};
constexpr Byte kTn = 5, kTg = 1;

// The default type 0x302 is the one the decoder has to accept; one case passes 0x301 to see the
// frame refused.
Frame relayMessage(Byte node, const Data8& d, int type = 0x302)
{
    return Frame::make(type, false, node, kTg, d);
}
}  // namespace

TEST(RelayMessageOfTwoAndSixRelays, PicturesAndWaitingInstructionTexts)
{
    struct Case {
        int channels;
        // The cases vary D2 (channel), D3 (0xFF on, 0x00 off), D5 (index into kInstr), D6 (bit
        // mask of relays) and D7 (delay). Instruction 0xFF or 3 leaves the text empty, but the
        // message still counts for its channel.
        Frame f;
        int channel;  // 0: the frame changes nothing
        // Also empty for a frame that does count when D3 is neither on nor off: 0x7F for channel 4
        // gives a result without a state.
        std::optional<bool> on;
        // A mask of one bit names its relay (0x20 is K6); with more bits, such as 0x21, no relay
        // is named and "Toggle  in 5s" remains. Delay 0 drops the "in" part but keeps the blank
        // after the name. Delay 65 reads 1min 25s, not 65 seconds.
        const char* text;
    };
    const Case cases[] = {
        // Two relays.
        {2, relayMessage(kTn, {0xFF, 0xFF, 2, 0xFF, 0, 1, 2, 65}), 2, true, "Turn on   K2 in 1min 25s"},
        {2, relayMessage(kTn, {0xFF, 0xFF, 2, 0xFF, 0, 1, 2, 0}), 2, true, "Turn on   K2 "},
        {2, relayMessage(kTn, {0xFF, 0xFF, 1, 0x00, 0, 0, 3, 5}), 1, false, "Turn off  in 5s"},
        {2, relayMessage(kTn, {0xFF, 0xFF, 1, 0x00, 0, 0xFF, 1, 5}), 1, false, ""},
        // The mask names one of K1..K6 whatever relays the node has.
        {2, relayMessage(kTn, {0xFF, 0xFF, 1, 0x00, 0, 2, 0x20, 0}), 1, false, "Toggle  K6 "},
        // No controls for channels 3..6.
        {2, relayMessage(kTn, {0xFF, 0xFF, 3, 0xFF, 0, 1, 4, 0}), 0, std::nullopt, ""},
        // Six relays.
        {6, relayMessage(kTn, {0xFF, 0xFF, 5, 0xFF, 0, 1, 16, 65}), 5, true, "Turn on   K5 in 1min 25s"},
        {6, relayMessage(kTn, {0xFF, 0xFF, 5, 0xFF, 0, 1, 16, 0}), 5, true, "Turn on   K5 "},
        {6, relayMessage(kTn, {0xFF, 0xFF, 6, 0x00, 0, 2, 0x21, 5}), 6, false, "Toggle  in 5s"},
        {6, relayMessage(kTn, {0xFF, 0xFF, 4, 0x7F, 0, 3, 8, 0}), 4, std::nullopt, ""},
        {6, relayMessage(kTn, {0xFF, 0xFF, 0, 0xFF, 0, 1, 1, 0}), 0, std::nullopt, ""},
        {6, relayMessage(kTn, {0xFF, 0xFF, 7, 0xFF, 0, 1, 1, 0}), 0, std::nullopt, ""},
        // Another node, another frame type carrying a channel in D2.
        {6, relayMessage(kTn + 1, {0xFF, 0xFF, 1, 0xFF, 0, 1, 1, 0}), 0, std::nullopt, ""},
        {2, relayMessage(kTn, {0xFF, 0xFF, 1, 0xFF, 0, 1, 1, 0}, 0x301), 0, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto r = relay::decodeRelayMessage(c.f, kTn, kTg, c.channels, kInstr, QStringLiteral("in"), 6);
        SCOPED_TRACE(c.f.hex().toStdString());
        // There is nothing to compare for a refused frame, and r must not be dereferenced when it
        // is empty.
        if (c.channel == 0) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->channel, c.channel);
        EXPECT_EQ(r->on, c.on);
        EXPECT_EQ(r->text, QString::fromLatin1(c.text));
    }
}

TEST(RelayBoxRowsOfTwoAndSixRelays, EverySetMaskBitIsNamed)
{
    box::Listing l;
    // Instruction bytes 0 to 2 pick the first three entries and 221 picks the fourth, so the box
    // texts have to follow kInstr.
    l.instructions = kInstr + QStringList{QStringLiteral("ENABLE BOX"), QStringLiteral("DISABLE BOX"),
                                          QStringLiteral("TOGGLE BOX")};
    l.anyInGroup = QStringLiteral("any in group");
    // The two-relay window names all six bits as well.
    l.own = box::maskDelayTexts(kInstr, 6);
    struct Case {
        // Byte 1 is the group of the third column, byte 5 the instruction, bytes 6 and 7 its
        // parameters. For relays these are mask and delay: 0x24 has bits 2 and 5 set, hence K3 K6.
        // For 221 they are a box range: the first box counts from 0, so 4 reads 5, while 2 is
        // shown as it stands and the delay column holds "-".
        box::Entry e;
        const char* instruction;  // nullptr: the box has no text
        const char* delay;
    };
    const Case cases[] = {
        {{0, 3, 0, 0, 0, 2, 0x03, 10}, "Toggle K1 K2", "10s"},
        {{0, 3, 0, 0, 0, 2, 0x24, 10}, "Toggle K3 K6", "10s"},
        {{0, 3, 0, 0, 0, 0, 0x3F, 60}, "Turn off K1 K2 K3 K4 K5 K6", "1min"},
        {{0, 3, 0, 0, 0, 221, 4, 2}, "ENABLE BOX 5 + 2", "-"},
        {{0, 3, 0, 0, 0, 3, 1, 0}, nullptr, nullptr},
        {{0, 3, 0, 0, 0, 220, 1, 0}, nullptr, nullptr},
        {{0, 3, 0, 0, 0, 224, 1, 0}, nullptr, nullptr},
        {{0, 3, 0, 0, 0, 223, 128, 0}, nullptr, nullptr},
        {{0, 3, 0, 0, 0, 223, 0, 128}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const auto row = box::rowTexts(l, c.e, 0);
        SCOPED_TRACE(int(c.e[5]));
        // No text is expected for instructions 3, 220 and 224, nor for 223 when one of its
        // parameters is 128.
        if (!c.instruction) {
            EXPECT_FALSE(row.has_value());
            continue;
        }
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ((*row)[0], QString::fromLatin1(c.instruction));
        EXPECT_EQ((*row)[1], QString::fromLatin1(c.delay));
        EXPECT_EQ((*row)[2], QStringLiteral("any in group 3"));
    }
}

TEST(RelayPolarity, BitZeroIsShownAndWholeBytesAreWritten)
{
    // Bits 1 to 7 must not matter: 0xFE has all of them set and still reads 0, while 0x01 alone
    // reads 1.
    const std::pair<Byte, int> shown[] = {{0x00, 0}, {0x01, 1}, {0xFE, 0}, {0xFF, 1}, {0x80, 0}, {0x7F, 1}};
    for (auto [b, index] : shown)
        EXPECT_EQ(relay::polarityIndex(b), index) << int(b);
    EXPECT_EQ(relay::polarityByte(0), 0xFE);
    EXPECT_EQ(relay::polarityByte(1), 0xFF);
    // Normal after Reversed writes 0xFE, not the 0x00 a node may have held.
    EXPECT_EQ(relay::polarityIndex(relay::polarityByte(0)), 0);
    EXPECT_EQ(relay::polarityIndex(relay::polarityByte(1)), 1);
}
