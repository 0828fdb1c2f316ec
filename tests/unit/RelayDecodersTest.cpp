// The relay windows' readings of relay messages and health answers.
#include <gtest/gtest.h>

#include "firmware/relay/RelayDecoders.h"

using namespace vaskor;
using namespace vaskor::relay;

namespace {
const QStringList kInstr = {QStringLiteral("Turn off"), QStringLiteral("Turn on "), QStringLiteral("Toggle")};

Frame relayFrame(Byte b1, Byte node, const Data8& d)
{
    Frame f = Frame::make(0x302, false, node, 2, d);
    f.b[1] = b1;
    return f;
}
}  // namespace

TEST(RelayMessage, PicturesAndChannelTexts)
{
    struct Case {
        Frame f;
        bool accepted;
        std::optional<bool> on;
        const char* text;
    };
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
    const auto u = decodeRelayHealth(now, 4, 2);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->labels[0], qMakePair(QStringLiteral("Label1"), QStringLiteral("3/20")));
    EXPECT_EQ(u->labels[2], qMakePair(QStringLiteral("Label3"), QStringLiteral("23/20")));
    EXPECT_EQ(u->labels[4], qMakePair(QStringLiteral("Label5"), QStringLiteral("3")));
    EXPECT_EQ(u->labels[5], qMakePair(QStringLiteral("Label6"), QStringLiteral("1")));
    EXPECT_EQ(u->labels[8], qMakePair(QStringLiteral("Label9"), QStringLiteral("3")));
    EXPECT_EQ(u->gauges[2], qMakePair(QStringLiteral("CGauge3"), 20));

    Frame ever = Frame::make(0x115, false, 4, 2, {2, 0, 0, 5, 4, 7, 8, 9});
    const auto m = decodeRelayHealth(ever, 4, 2);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->labels[0], qMakePair(QStringLiteral("Label13"), QStringLiteral("5/20")));
    EXPECT_EQ(m->labels[2], qMakePair(QStringLiteral("Label15"), QStringLiteral("0")));
    EXPECT_EQ(m->labels[6], qMakePair(QStringLiteral("Label19"), QStringLiteral("9")));

    EXPECT_FALSE(decodeRelayHealth(Frame::make(0x115, true, 4, 2, {3, 0, 0, 0, 0, 0, 0, 0}), 4, 2));
    EXPECT_FALSE(decodeRelayHealth(now, 4, 3));
}
