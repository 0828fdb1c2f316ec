// The simulator's relay nodes: status answers per channel for each firmware
// version, direct control reported back, delayed instructions.
#include <gtest/gtest.h>

#include "support/SimFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// The relay messages of node 3,1 read within ms.
std::vector<Frame> relayMessages(SimFixture& f, int count, int ms = 2000)
{
    // Returns early once count messages are in, and with fewer when the time runs out. Other
    // frames are passed over, so callers can compare sizes exactly, and asking for one more than
    // expected shows a surplus.
    return f.readFrames(count, ms,
                        [](const Frame& fr) { return fr.type() == FrameType::RelayMessage && fr.node() == 3; });
}

}  // namespace

TEST(RelayModule, StatusAnswersOneMessagePerChannelOfTheVersion)
{
    // Versions 0 and 10 have two relays, the others listed have six.
    const std::pair<Byte, int> versions[] = {{0, 2}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {10, 2}, {22, 6}, {23, 6}};
    for (const auto& [version, channels] : versions) {
        SimFixture f;
        sim::NodeSpec spec = SimFixture::relaySpec(3, 1);
        spec.appVersion = version;
        f.sim.addNode(spec);
        ASSERT_TRUE(f.connectFast());
        f.core->SendFrame(requestFrame(FrameType::Status, 240, 240, 3, 1));
        // One message more than expected is asked for, so each round waits out its 300 ms; that is
        // the price of proving that no further message follows.
        const auto got = relayMessages(f, channels + 1, 300);
        ASSERT_EQ(int(got.size()), channels) << int(version);
        for (int c = 0; c < channels; ++c) {
            EXPECT_TRUE(got[c].is(FrameType::RelayMessage, true));
            // The answers come in the order of the channels, counted from 1. Below, D3 = 00 means
            // off and D5 = FF that no instruction is waiting.
            EXPECT_EQ(got[c].d(2), c + 1);
            EXPECT_EQ(got[c].d(3), 0x00);
            EXPECT_EQ(got[c].d(5), 0xFF);
        }
    }
}

TEST(RelayModule, DirectControlIsReportedAndADelayedOneWaits)
{
    SimFixture f;
    f.sim.addNode(SimFixture::relaySpec(3, 1));  // 1.0.2.3: 0 off, 1 on, mask
    ASSERT_TRUE(f.connectFast());
    // Code 1 turns on and the mask 0x05 picks bits 0 and 2, so K1 and K3 report, and K2 stays off
    // for the toggle below.
    f.core->SendFrame(directControlFrame(240, 240, 3, 1, 1, 0x05, 0));
    auto got = relayMessages(f, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].d(2), 1);
    EXPECT_EQ(got[0].d(3), 0xFF);
    EXPECT_EQ(got[1].d(2), 3);
    // Toggle K2 in 1 s: reported as waiting, then switched.
    f.core->SendFrame(directControlFrame(240, 240, 3, 1, 2, 0x02, 1));
    // The time allowed must be longer than the delay of one second, or the second message would be
    // missed.
    got = relayMessages(f, 2, 3000);
    ASSERT_EQ(got.size(), 2u);
    // The first message shows the relay still off, with the waiting instruction in D5 to D7: code
    // 2, mask 0x02, 1 second. The second shows it on, with D5 back at FF.
    EXPECT_EQ(got[0].d(3), 0x00);
    EXPECT_EQ(got[0].d(5), 2);
    EXPECT_EQ(got[0].d(6), 0x02);
    EXPECT_EQ(got[0].d(7), 1);
    EXPECT_EQ(got[1].d(3), 0xFF);
    EXPECT_EQ(got[1].d(5), 0xFF);
}

TEST(RelayModule, AWaitingInstructionReportsTheDelayThatRemains)
{
    SimFixture f;
    f.sim.addNode(SimFixture::relaySpec(3, 1));
    ASSERT_TRUE(f.connectFast());
    f.core->SendFrame(directControlFrame(240, 240, 3, 1, 1, 0x02, 10));  // K2 on in 10 s
    auto got = relayMessages(f, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(7), 10);
    // Some time later the status tells less.
    relayMessages(f, 1, 1500);
    // The read before serves as a pause: no message is due while K2 waits, so it lasts its full
    // 1.5 s and at least one whole second has gone from the delay.
    f.core->SendFrame(requestFrame(FrameType::Status, 240, 240, 3, 1));
    got = relayMessages(f, 6);
    ASSERT_EQ(got.size(), 6u);
    // Index 1 is K2, as the status comes in channel order. The delay is held only between 0 and
    // 10, because the exact rest depends on timing.
    EXPECT_EQ(got[1].d(5), 1);
    EXPECT_LT(got[1].d(7), 10);
    EXPECT_GT(got[1].d(7), 0);
}

TEST(RelayModule, SelectorAndCombinedCodes)
{
    SimFixture f;
    sim::NodeSpec two = SimFixture::relaySpec(3, 1);
    two.appVersion = 0;  // nine combined codes
    f.sim.addNode(two);
    ASSERT_TRUE(f.connectFast());
    // In this version the code alone names action and relay, so the mask byte is just FF.
    f.core->SendFrame(directControlFrame(240, 240, 3, 1, 5, 0xFF, 0));  // "Turn on K2 "
    auto got = relayMessages(f, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(2), 2);
    EXPECT_EQ(got[0].d(3), 0xFF);

    SimFixture g;
    sim::NodeSpec six = SimFixture::relaySpec(3, 1);
    six.appVersion = 21;  // 0 on, selector
    g.sim.addNode(six);
    ASSERT_TRUE(g.connectFast());
    // Here 8 is a selector position. Read as a mask it would be K4 alone and give one message; the
    // three messages below prove the other reading.
    g.core->SendFrame(directControlFrame(240, 240, 3, 1, 0, 8, 0));  // K1+K2+K3 on
    got = relayMessages(g, 4, 300);
    ASSERT_EQ(got.size(), 3u);
    for (const Frame& m : got)
        EXPECT_EQ(m.d(3), 0xFF);
}

TEST(RelayModule, TurnOnAndTurnOffTheRestOfTheFourCodeVersions)
{
    // In both versions code 0 turns on, code 3 turns on and the rest off, and the last byte before
    // the delay is a selector: 0 for all, 7 for K1+K2.
    for (const Byte version : {Byte(1), Byte(2)}) {
        SimFixture f;
        sim::NodeSpec spec = SimFixture::relaySpec(3, 1);
        spec.appVersion = version;
        f.sim.addNode(spec);
        ASSERT_TRUE(f.connectFast());
        f.core->SendFrame(directControlFrame(240, 240, 3, 1, 0, 0, 0));  // all on
        // Starting with every relay on makes the later switching off of K3 to K6 a real change.
        // All six messages must also be read here, or they would be mixed with those of the next
        // command.
        ASSERT_EQ(relayMessages(f, 6).size(), 6u) << int(version);
        f.core->SendFrame(directControlFrame(240, 240, 3, 1, 3, 7, 0));  // K1+K2 on, the rest off
        const auto got = relayMessages(f, 6);
        ASSERT_EQ(got.size(), 6u) << int(version);
        for (const Frame& m : got)
            EXPECT_EQ(m.d(3), m.d(2) <= 2 ? 0xFF : 0x00) << int(version) << " K" << int(m.d(2));
    }
    // 1.0.2.21 has no such code.
    SimFixture g;
    sim::NodeSpec six = SimFixture::relaySpec(3, 1);
    six.appVersion = 21;
    g.sim.addNode(six);
    ASSERT_TRUE(g.connectFast());
    g.core->SendFrame(directControlFrame(240, 240, 3, 1, 3, 7, 0));
    // An unknown code is shown by silence: no relay reports within 300 ms.
    EXPECT_TRUE(relayMessages(g, 1, 300).empty());
}
