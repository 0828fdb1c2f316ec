// The simulator's dimmer nodes: status answers per firmware version, the
// instructions with their limits and delays, ramping, and the hooks.
#include <gtest/gtest.h>

#include "sim/DimmerModule.h"
#include "support/NodeOnBus.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

constexpr int kNode = 9, kGroup = 2;

sim::NodeSpec dimmerSpec(Byte version)
{
    return sim::universalNode(kNode, kGroup, 6, version, 0x00160902, QByteArrayLiteral("Dimmer"));
}

// setUp may change the simulated node, such as its settings bytes, and is handed on to NodeOnBus.
// Left out, it is an empty function and the node keeps what dimmerSpec gave it.
struct Fixture : NodeOnBus {
    explicit Fixture(Byte version, const std::function<void(sim::SimNode&)>& setUp = {})
        : NodeOnBus(dimmerSpec(version), setUp)
    {
    }
};

}  // namespace

TEST(DimmerModule, StatusAnswersTheLevelAndTheReportsOfTheVersion)
{
    struct Case {
        Byte version;
        bool mains, uptime;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, true}, Case{11, false, false},
                          Case{21, true, false}, Case{22, true, false}}) {
        Fixture x(c.version);
        ASSERT_TRUE(x.f.connectFast());
        x.askStatus();
        // Four are asked for although no version here sends more than three, so a surplus report
        // would show up in the count below.
        const auto got = x.messages(FrameType::DimmerMessage, 4, 300);
        // The two flags add as 0 or 1 to the level report, which comes with each version: 1 for
        // version 0, 2 for version 21, 3 for version 2.
        ASSERT_EQ(int(got.size()), 1 + c.mains + c.uptime) << int(c.version);
        EXPECT_TRUE(got[0].is(FrameType::DimmerMessage, true));
        EXPECT_EQ(got[0].d(0), 0xFF);
        EXPECT_EQ(got[0].d(1), 0xFF);
        EXPECT_EQ(got[0].d(2), 0x01);
        EXPECT_EQ(got[0].d(3), 0);     // starts dark
        EXPECT_EQ(got[0].d(5), 0xFF);  // nothing executed yet
        if (c.mains) {
            EXPECT_EQ(got[1].d(2), 0xFF);
            EXPECT_EQ(got[1].d(3), 0x27);
            EXPECT_EQ(got[1].d(4), 0x03);
        }
        if (c.uptime)
            EXPECT_EQ(got.back().d(2), 0xF0);
    }
}

TEST(DimmerModule, InstructionsKeepTheLevelBetweenMinimumAndMaximum)
{
    // Bytes 40 and 41 hold the lowest and highest level. The narrow range of 20 to 200 lets the
    // steps below run into both ends.
    Fixture x(2, [](sim::SimNode& n) {
        n.eeprom[40] = 20;
        n.eeprom[41] = 200;
    });
    ASSERT_TRUE(x.f.connectFast());
    struct Step {
        Byte instr, p1;
        int level;
    };
    // The steps run on one node in this order, and each starts from the level the one before left.
    // One fade step is 16: 20 goes up to 36 and down to 20 again, and the next step down would
    // give 4 but is held at 20. A level of 0 is not raised to the minimum, neither by Toggle nor
    // by Set to.
    const Step steps[] = {
        {0, 128, 128},  // Set to
        {0, 250, 200},  // held at the maximum
        {0, 5, 20},     // held at the minimum
        {1, 0, 0},      // Toggle: off
        {1, 0, 20},     // and back to the level before
        {3, 0, 36},     // Fade up one step
        {2, 0, 20},     // Fade down, not below the minimum
        {2, 0, 20},
        {0, 0, 0},      // off is off
    };
    for (const Step& s : steps) {
        x.send(s.instr, s.p1, 0);
        const auto got = x.messages(FrameType::DimmerMessage, 1);
        ASSERT_EQ(got.size(), 1u) << int(s.instr);
        // The second argument is false here and true for the status answer above: this report
        // follows an instruction, not a status request.
        EXPECT_TRUE(got[0].is(FrameType::DimmerMessage, false));
        EXPECT_EQ(got[0].d(3), s.level) << int(s.instr) << " " << int(s.p1);
        EXPECT_EQ(got[0].d(5), s.instr);
        EXPECT_EQ(got[0].d(6), s.p1);
        EXPECT_EQ(got[0].d(7), 0);
    }
    // The node keeps its last level in its settings block.
    x.send(0, 77, 0);
    ASSERT_EQ(x.messages(FrameType::DimmerMessage, 1).size(), 1u);
    EXPECT_EQ(x.f.simEeprom(kNode, kGroup)[47], 77);
}

TEST(DimmerModule, ADelayedInstructionWaitsAsReported)
{
    Fixture x(0, [](sim::SimNode& n) { n.eeprom[42] = 1; });  // the whole range in 1 s
    ASSERT_TRUE(x.f.connectFast());
    x.send(6, 90, 1);  // Set softly to 90 in 1 s
    // The first report comes while the delay still runs: the level is still 0, and bytes 5 to 7
    // hold the instruction, its level and the delay.
    auto got = x.messages(FrameType::DimmerMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(3), 0);
    EXPECT_EQ(got[0].d(5), 6);
    EXPECT_EQ(got[0].d(6), 90);
    EXPECT_EQ(got[0].d(7), 1);
    EXPECT_EQ(sim::dimmerState(x.f.sim, kNode, kGroup).waitingInstruction, 6);
    // Then it ramps there and reports the end.
    got.clear();
    // Reports are taken one by one until the level is 90. The limit of 100 ends the loop should
    // the level never get there, and got.empty() has to be tested first because back() needs an
    // element.
    for (int i = 0; i < 100 && (got.empty() || got.back().d(3) != 90); ++i) {
        const auto next = x.messages(FrameType::DimmerMessage, 1, 3000);
        ASSERT_EQ(next.size(), 1u);
        got.push_back(next[0]);
    }
    // Neighbouring reports may show the same level; only a falling one breaks the ramp.
    for (size_t i = 1; i < got.size(); ++i)
        EXPECT_GE(got[i].d(3), got[i - 1].d(3));
    EXPECT_EQ(got.back().d(3), 90);
    EXPECT_EQ(got.back().d(7), 0);
    EXPECT_FALSE(sim::dimmerState(x.f.sim, kNode, kGroup).ramping);
}

TEST(DimmerModule, StartRampsUntilStop)
{
    Fixture x(21, [](sim::SimNode& n) { n.eeprom[42] = 2; });  // the whole range in 2 s
    ASSERT_TRUE(x.f.connectFast());
    x.send(5, 0, 0);
    // Takes the report of the instruction itself, so that the three read next belong to the ramp.
    ASSERT_TRUE(x.messages(FrameType::DimmerMessage, 1).size() == 1u);
    EXPECT_TRUE(sim::dimmerState(x.f.sim, kNode, kGroup).ramping);
    auto rising = x.messages(FrameType::DimmerMessage, 3, 2000);
    ASSERT_EQ(rising.size(), 3u);
    EXPECT_LT(rising[0].d(3), rising[2].d(3));
    x.send(4, 0, 0);
    auto stopped = x.messages(FrameType::DimmerMessage, 1);
    ASSERT_FALSE(stopped.empty());
    const sim::DimmerNodeState st = sim::dimmerState(x.f.sim, kNode, kGroup);
    EXPECT_FALSE(st.ramping);
    // A level strictly between the ends proves that Stop broke the ramp off, rather than the ramp
    // having run out at 255.
    EXPECT_GT(st.level, 0);
    EXPECT_LT(st.level, 255);
}

TEST(DimmerModule, TheInstructionsOfEachVersion)
{
    // 1.0.6.2 knows 0..6 only: 7 is ignored.
    {
        // The inner block ends this node and its bus before the second one with the same address
        // is set up.
        Fixture x(2);
        ASSERT_TRUE(x.f.connectFast());
        x.send(7, 50, 0);
        EXPECT_TRUE(x.messages(FrameType::DimmerMessage, 1, 300).empty());
    }
    // 1.0.6.22 sets its limits and dimming time and keeps them as last set.
    Fixture x(22);
    ASSERT_TRUE(x.f.connectFast());
    x.send(7, 30, 0);
    x.send(8, 180, 0);
    x.send(9, 3, 0);
    x.send(0, 250, 0);
    // One report for each of the four instructions, so got[3] belongs to Set to 250, held at the
    // new maximum of 180.
    const auto got = x.messages(FrameType::DimmerMessage, 4);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3].d(3), 180);
    const auto e = x.f.simEeprom(kNode, kGroup);
    EXPECT_EQ(e[43], 30);
    EXPECT_EQ(e[44], 180);
    EXPECT_EQ(e[144], 3);
    const sim::DimmerNodeState st = sim::dimmerState(x.f.sim, kNode, kGroup);
    EXPECT_EQ(st.minimum, 30);
    EXPECT_EQ(st.maximum, 180);
}

TEST(DimmerModule, FactorySettingsPerVersion)
{
    struct Case {
        Byte version;
        std::array<int, 8> block;
    };
    // The blocks stand at bytes 40 to 47. Version 22 has 2 in byte 42 where the others have 10:
    // there the byte is a code, and code 2 stands for 10 s.
    const Case cases[] = {
        {0, {0, 255, 10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1, {0, 255, 10, 0, 64, 0xFF, 0xFF, 0xFF}},
        {11, {0, 255, 10, 0, 64, 0, 0, 0}},
        {21, {0, 255, 10, 0xFF, 0xFF, 0, 0, 0}},
        {22, {0, 255, 2, 0, 255, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Fixture x(c.version);
        const auto e = x.f.simEeprom(kNode, kGroup);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(e[40 + i], c.block[i]) << int(c.version) << " byte " << 40 + i;
    }
}

TEST(DimmerModule, HooksChangeTheLevelAndTheMains)
{
    Fixture x(2);
    ASSERT_TRUE(x.f.connectFast());
    sim::setDimmerLevel(x.f.sim, kNode, kGroup, 140);
    auto got = x.messages(FrameType::DimmerMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(3), 140);
    sim::setMains(x.f.sim, kNode, kGroup, 0);
    x.askStatus();
    // Version 2 answers with three reports, the mains second. The report of the level change had
    // to be taken before the request, or it would shift these places.
    got = x.messages(FrameType::DimmerMessage, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].d(2), 0xFF);
    EXPECT_EQ(got[1].d(3), 0);
    // A node of another family is left alone.
    x.f.sim.addNode(SimFixture::relaySpec(3, 1));
    sim::setDimmerLevel(x.f.sim, 3, 1, 50);
    // Asking for the dimmer state of a relay node does not fail; it gives level 0.
    EXPECT_EQ(sim::dimmerState(x.f.sim, 3, 1).level, 0);
}
