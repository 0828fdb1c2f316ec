// The dedicated modules' messages as their windows read them.
#include <gtest/gtest.h>

#include "firmware/dedicated/DedicatedMessages.h"

using namespace vaskor;
using namespace vaskor::dedicated;

namespace {

// In the hex strings below, node 40 shows as 28 and group 3 as 03.
constexpr Byte kTn = 40, kTg = 3;

// Builds a frame byte by byte: two type bytes, the sending node and group, then D0 to D7 from
// offset 4. Setting the raw type bytes lets a case choose the answer bit, as in 0x11 against 0x10.
Frame frame(Byte b0, Byte b1, Byte node, Byte group, Data8 d)
{
    Frame f;
    f.b[0] = b0;
    f.b[1] = b1;
    f.b[2] = node;
    f.b[3] = group;
    for (int i = 0; i < 8; ++i)
        f.b[4 + i] = d[i];
    return f;
}

}  // namespace

TEST(DedicatedMessages, PshbButtonsAreTakenOnlyFromTheTarget)
{
    // D2 carries the button, 1 to 6, and D3 its state: 0xFF pressed, 0x00 released. A D3 of 0xFE
    // gives no result, so a held report cannot pass for a second press.
    struct Case {
        Frame f;
        int button;  // 0: not taken
        bool pressed;
    } cases[] = {
        {frame(0x25, 0x11, kTn, kTg, {0xFF, 0xFF, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 3, true},
        {frame(0x25, 0x10, kTn, kTg, {0, 0, 3, 0x00, 0, 0, 0, 0}), 3, false},  // D0, D1, D4.. not examined
        {frame(0x25, 0x10, kTn, kTg, {0xFF, 0xFF, 6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 6, true},
        {frame(0x25, 0x10, kTn, kTg, {0xFF, 0xFF, 3, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}), 0, false},  // held
        {frame(0x25, 0x10, kTn, kTg, {0xFF, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0, false},
        {frame(0x25, 0x10, kTn, kTg, {0xFF, 0xFF, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0, false},
        {frame(0x25, 0x10, kTn, 4, {0xFF, 0xFF, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0, false},    // other group
        {frame(0x25, 0x10, 41, kTg, {0xFF, 0xFF, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0, false},   // other node
        {frame(0x25, 0x20, kTn, kTg, {0xFF, 0xFF, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0, false},  // the OPRC's
        {frame(0x30, 0x10, kTn, kTg, {0xFF, 0xFF, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0, false},  // universal
    };
    for (const Case& c : cases) {
        const auto r = decodePshbButton(c.f, kTn, kTg);
        ASSERT_EQ(r.has_value(), c.button != 0) << c.button;
        if (r) {
            EXPECT_EQ(r->button, c.button);
            EXPECT_EQ(r->pressed, c.pressed);
        }
    }
    // The two simulated frames differ in D3 alone, ff for down and 00 for up, and both have the
    // answer bit clear.
    const Frame down = pshbSimulatedFrame(kTn, kTg, 4, true), up = pshbSimulatedFrame(kTn, kTg, 4, false);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(down.b.data()), 12).toHex(' '),
              QByteArray("25 10 28 03 ff ff 04 ff ff ff ff ff"));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(up.b.data()), 12).toHex(' '),
              QByteArray("25 10 28 03 ff ff 04 00 ff ff ff ff"));
}

TEST(DedicatedMessages, SwtRelayReportsWithTheWaitingInstruction)
{
    const QString in = QStringLiteral("in");
    // D3 gives three outcomes: 0xFF is on, 0x00 is off, and 0x7F leaves the state empty, although
    // the relay number and the text are still delivered.
    struct Case {
        bool two;
        Data8 d;
        int relay;
        int on;  // -1: pictures stay
        const char* text;
    } cases[] = {
        {true, {0xFF, 0xFF, 2, 0xFF, 0xFF, 0xFF, 0, 0}, 2, 1, ""},
        {true, {0xFF, 0xFF, 1, 0x00, 0xFF, 3, 0xFF, 5}, 1, 0, "Turn on K1  in 5s"},
        {true, {0xFF, 0xFF, 1, 0x00, 0xFF, 3, 0xFF, 0}, 1, 0, "Turn on K1  "},
        {true, {0xFF, 0xFF, 1, 0x7F, 0xFF, 8, 0xFF, 60}, 1, -1, "Toggle K2  in 1min"},
        {true, {0xFF, 0xFF, 1, 0xFF, 0xFF, 9, 0xFF, 5}, 1, 1, ""},   // beyond the list
        {true, {0xFF, 0xFF, 5, 0xFF, 0xFF, 0xFF, 0, 0}, 5, 1, ""},   // no such relay: the window skips it
        {false, {0xFF, 0xFF, 2, 0xFF, 0xFF, 2, 0xFF, 0}, 1, 1, "Toggle K1  "},  // D2 not examined
        {false, {0xFF, 0xFF, 1, 0xFF, 0xFF, 3, 0xFF, 0}, 1, 1, ""},
    };
    for (const Case& c : cases) {
        // D5 picks the waiting instruction from the list and D7 its delay: 3 with 5 gives "Turn on
        // K1  in 5s", while delay 0 drops the time but keeps the two trailing spaces. A code past
        // the end of the list, 9 with two relays or 3 with one, gives an empty text. With one
        // relay the result is relay 1 whatever D2 holds.
        const auto r = decodeSwtRelay(frame(0x26, 0x21, kTn, kTg, c.d), kTn, kTg, c.two, swtInstructions(c.two), in);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->relay, c.relay) << c.text;
        EXPECT_EQ(r->on.has_value(), c.on >= 0) << c.text;
        if (r->on)
            EXPECT_EQ(*r->on, c.on == 1) << c.text;
        EXPECT_EQ(r->text, QString::fromLatin1(c.text));
    }
    // The LUM's dimmer message (26 10) and other nodes are not relay reports.
    EXPECT_FALSE(decodeSwtRelay(frame(0x26, 0x10, kTn, kTg, {0xFF, 0xFF, 1, 0xFF, 0xFF, 3, 0, 0}), kTn, kTg, true,
                                swtInstructions(true), in));
    // The type matches here; the sender's group 2 instead of 3 is what rules the message out.
    EXPECT_FALSE(decodeSwtRelay(frame(0x26, 0x20, kTn, 2, {0xFF, 0xFF, 1, 0xFF, 0xFF, 3, 0, 0}), kTn, kTg, true,
                                swtInstructions(true), in));
}
