// The simulator's blind and LED controller nodes: status answers, the
// instructions they take, the reports while they move, and their settings.
#include <gtest/gtest.h>

#include "sim/BlindModule.h"
#include "sim/LedModule.h"
#include "sim/NodeImage.h"
#include "support/NodeOnBus.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

constexpr int kNode = 9, kGroup = 2;

// Stands for one simulated node at the shared address, running one module application. The lambda
// writes a test's offset and value pairs into the node's image, so {40, 1} sets byte 40 to 1.
// Without pairs the image stays as universalNode made it.
struct Node : NodeOnBus {
    explicit Node(Byte app, Byte version, std::initializer_list<std::pair<int, Byte>> settings = {})
        : NodeOnBus(sim::universalNode(kNode, kGroup, app, version, 0x00150902, QByteArrayLiteral("Node")),
                    [&](sim::SimNode& n) {
                        for (const auto& [offset, value] : settings)
                            sim::imageByte(n, offset) = value;
                    })
    {
    }
    bool connect() { return f.connectFast(); }
    // Reads messages until one for item (D2) matches, or ms pass.
    std::optional<Frame> until(int type, int item, const std::function<bool(const Frame&)>& match, int ms = 3000)
    {
        // A batch is read to its end even after a hit, so with two matches in it the later one is
        // returned, and match can still run on messages after the hit. That counts for matchers
        // that keep state. Messages of other items are taken and dropped.
        std::optional<Frame> hit;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        // The deadline is looked at between batches, not within one. When it passes without a
        // match the result is empty, so callers must check it before they dereference it.
        while (!hit && std::chrono::steady_clock::now() < end)
            for (const Frame& m : messages(type, 1, 100))
                if (m.d(2) == item && match(m))
                    hit = m;
        return hit;
    }
};

constexpr Byte kBlindApp = 7, kLedApp = 8;

}  // namespace

TEST(BlindModule, StatusAnswersOneMessagePerBlind)
{
    Node b(kBlindApp, 1);
    ASSERT_TRUE(b.connect());
    b.askStatus();
    // One message more than expected is asked for, so a fifth answer would fail the size check
    // instead of staying unread.
    const auto got = b.messages(FrameType::BlindMessage, 5, 300);
    ASSERT_EQ(got.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(got[i].is(FrameType::BlindMessage, true));
        EXPECT_EQ(got[i].d(2), i + 1);
        EXPECT_EQ(got[i].d(3), 255);  // up
        EXPECT_EQ(got[i].d(4), 0);
        EXPECT_EQ(got[i].d(5), 0xFF);
        EXPECT_EQ(got[i].d(6), 1 << i);
        EXPECT_EQ(got[i].d(7), 0);
    }
}

TEST(BlindModule, MaskedBlindsRunForTheirRunningTimesAndReportWhileMoving)
{
    Node b(kBlindApp, 1, {{40, 1}, {42, 5}});  // blind 1: 1 s, blind 3: 5 s
    ASSERT_TRUE(b.connect());
    b.send(4, 0x05, 0);  // DOWN blinds 1 and 3
    const auto started = b.messages(FrameType::BlindMessage, 2);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].d(2), 1);
    EXPECT_EQ(started[1].d(2), 3);
    for (const Frame& m : started) {
        EXPECT_FALSE(m.isResponse());
        EXPECT_EQ(m.d(4), 1);  // moving down
        EXPECT_EQ(m.d(5), 4);
    }
    // Blind 1 reports on its way down and stops at the bottom.
    int lastPosition = 256;
    // The matcher also checks the path: each report of blind 1 must lie below the one before. The
    // start value 256 is above the top position 255, so the first report passes whatever it holds.
    // Motion 0 ends the wait.
    const auto bottom = b.until(FrameType::BlindMessage, 1, [&](const Frame& m) {
        EXPECT_LT(m.d(3), lastPosition);
        lastPosition = m.d(3);
        return m.d(4) == 0;
    });
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->d(3), 0);
    EXPECT_EQ(bottom->d(5), 4);
    // Blind 3 takes 5 s for the whole way, so it is still between the ends when blind 1 has
    // stopped.
    const sim::BlindNow third = sim::blindNow(b.f.sim, kNode, kGroup, 3);
    EXPECT_EQ(third.motion, 1);
    EXPECT_LT(third.position, 255);
    EXPECT_GT(third.position, 0);
    EXPECT_EQ(sim::blindNow(b.f.sim, kNode, kGroup, 2).position, 255);  // not in the mask
}

TEST(BlindModule, StopToggleAndStartInstructions)
{
    Node b(kBlindApp, 1, {{41, 60}});  // blind 2: 1 min
    ASSERT_TRUE(b.connect());
    // From the middle, with a minute for the whole way, the blind reaches neither end during the
    // steps. Reaching one would stop it without an instruction and spoil the motions expected
    // below.
    sim::setBlindPosition(b.f.sim, kNode, kGroup, 2, 128);
    const auto now = [&] { return sim::blindNow(b.f.sim, kNode, kGroup, 2); };
    struct Step {
        Byte instr;
        Byte motion;  // afterwards
    };
    // The order matters, as each step starts from the motion the one before left: 0 is stopped, 1
    // down, 2 up. Code 1 therefore stops the blind in the fourth step and starts it up in the
    // fifth.
    const Step steps[] = {
        {2, 1},  // DOWN/STOP starts down
        {2, 0},  // ... and stops it
        {5, 1},  // START goes on down
        {1, 0},  // UP/STOP stops a moving blind
        {1, 2},  // ... and starts a stopped one up
        {0, 0},  // STOP
        {5, 2},  // START: up, the way it went last
    };
    // UP at the top stays there.
    sim::setBlindPosition(b.f.sim, kNode, kGroup, 3, 255);
    // Mask 0x04 is blind 3, so blind 2 stays untouched for the steps. Its message is taken here
    // and cannot pass for the first step's answer.
    b.send(3, 0x04, 0);
    ASSERT_EQ(b.messages(FrameType::BlindMessage, 1).at(0).d(4), 0);
    for (const Step& s : steps) {
        b.send(s.instr, 0x02, 0);
        const auto got = b.messages(FrameType::BlindMessage, 1);
        ASSERT_EQ(got.size(), 1u) << int(s.instr);
        EXPECT_EQ(got[0].d(4), s.motion) << int(s.instr);
        EXPECT_EQ(now().motion, s.motion) << int(s.instr);
        EXPECT_EQ(now().instruction, s.instr);
    }
    // Unknown codes and an empty mask change nothing and report nothing.
    b.send(6, 0x0F, 0);
    b.send(4, 0x00, 0);
    EXPECT_TRUE(b.messages(FrameType::BlindMessage, 1, 200).empty());
    EXPECT_EQ(now().instruction, 5);
}

TEST(BlindModule, ADelayedInstructionWaitsAndReportsItsDelay)
{
    Node b(kBlindApp, 1);
    ASSERT_TRUE(b.connect());
    sim::setBlindPosition(b.f.sim, kNode, kGroup, 4, 100);
    b.send(3, 0x08, 1);  // UP blind 4 in 1 s
    // This report comes before the delay is over: the blind still stands at 100 with motion 0,
    // while D5 already names the instruction and D7 the delay.
    auto got = b.messages(FrameType::BlindMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(2), 4);
    EXPECT_EQ(got[0].d(3), 100);
    EXPECT_EQ(got[0].d(4), 0);
    EXPECT_EQ(got[0].d(5), 3);
    EXPECT_EQ(got[0].d(7), 1);
    const auto moving = b.until(FrameType::BlindMessage, 4, [](const Frame& m) { return m.d(4) == 2; });
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->d(7), 0);
    EXPECT_EQ(moving->d(5), 3);
}

TEST(LedModule, StatusAnswersOneMessagePerChannel)
{
    Node l(kLedApp, 11);
    ASSERT_TRUE(l.connect());
    l.askStatus();
    const auto got = l.messages(FrameType::LedMessage, 5, 300);
    ASSERT_EQ(got.size(), 4u);
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(got[c].is(FrameType::LedMessage, true));
        EXPECT_EQ(got[c].d(0), 0xFF);
        EXPECT_EQ(got[c].d(1), 0xFF);
        EXPECT_EQ(got[c].d(2), c + 1);
        EXPECT_EQ(got[c].d(3), 0);
        EXPECT_EQ(got[c].d(5), 0xFF);
    }
}

TEST(LedModule, LevelsKeepToTheChannelLimits)
{
    // LED1 from 10 to 255, MASTER from 10 to 240, LED2 with erased limits.
    Node l(kLedApp, 12, {{40, 10}, {41, 255}, {42, 0xFF}, {43, 0xFF}, {46, 10}, {47, 240}});
    ASSERT_TRUE(l.connect());
    struct Case {
        Byte instr, value;
        int channel;
        Byte level;
    };
    // The cases run in order on one node and build on each other. MASTER's 250 is cut to 240;
    // LED1's 5 is raised to 10, but its 0 stays 0. Code 13 adds 16 to LED2's 77, giving 93. Code 8
    // takes LED1 from 16 to its minimum 10 and then to 0. Code 7 switches MASTER off and then back
    // to its 128.
    const Case cases[] = {
        {3, 250, 4, 240}, {3, 128, 4, 128}, {0, 5, 1, 10}, {0, 0, 1, 0},
        {1, 77, 2, 77},   {13, 0, 2, 93},   {8, 0, 1, 0},  {12, 0, 1, 16},
        {8, 0, 1, 10},    {8, 0, 1, 0},     {7, 0, 4, 0},  {7, 0, 4, 128},
    };
    for (const Case& c : cases) {
        l.send(c.instr, c.value, 0);
        const auto got = l.messages(FrameType::LedMessage, 1);
        ASSERT_EQ(got.size(), 1u) << int(c.instr);
        EXPECT_EQ(got[0].d(2), c.channel) << int(c.instr);
        EXPECT_EQ(got[0].d(3), c.level) << int(c.instr) << " " << int(c.value);
        EXPECT_EQ(got[0].d(5), c.instr);
        // D6 repeats the value as it was sent: the first case has 250 here and 240 in D3.
        EXPECT_EQ(got[0].d(6), c.value);
    }
}

TEST(LedModule, SoftSettingAndStartStopDimOverTheDimmingTime)
{
    Node l(kLedApp, 11, {{153, 0}, {154, 1}});  // LED1 1 s, LED2 5 s
    ASSERT_TRUE(l.connect());
    l.send(16, 200, 0);  // LED1 softly to 200
    int last = -1, reports = 0;
    const auto reached = l.until(FrameType::LedMessage, 1, [&](const Frame& m) {
        EXPECT_GE(int(m.d(3)), last);
        last = m.d(3);
        ++reports;
        return m.d(3) == 200;
    });
    ASSERT_TRUE(reached);
    EXPECT_GT(reports, 2);  // on its way, not only at the end
    EXPECT_EQ(reached->d(5), 16);

    l.send(25, 0, 0);  // Start LED2: up from 0
    ASSERT_TRUE(l.until(FrameType::LedMessage, 2, [](const Frame& m) { return m.d(3) > 20; }));
    l.send(21, 0, 0);  // Stop LED2
    // Reports from the dimming may still be waiting, so this reads on until one names instruction
    // 21 in D5.
    const auto stopped = l.until(FrameType::LedMessage, 2, [](const Frame& m) { return m.d(5) == 21; });
    ASSERT_TRUE(stopped);
    const Byte held = sim::ledNow(l.f.sim, kNode, kGroup, 2).level;
    EXPECT_GT(held, 20);
    EXPECT_LT(held, 255);
    EXPECT_TRUE(l.messages(FrameType::LedMessage, 1, 300).empty());
    EXPECT_EQ(sim::ledNow(l.f.sim, kNode, kGroup, 2).level, held);
}

TEST(LedModule, ColourSpeedAndProgramInstructions)
{
    Node l(kLedApp, 12);
    ASSERT_TRUE(l.connect());
    // Here the third byte is the low half of a 16-bit colour, not a delay. 0xFC00 starts with
    // 11111, 31 * 8 = 248 for red, then 100000, 32 * 4 = 128 for green, then five zero bits for
    // blue.
    l.send(28, 0xFC, 0x00);  // red 248, green 128, blue 0
    auto got = l.messages(FrameType::LedMessage, 4, 500);
    ASSERT_EQ(got.size(), 3u);
    const Byte levels[] = {248, 128, 0};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(got[c].d(2), c + 1);
        EXPECT_EQ(got[c].d(3), levels[c]);
        EXPECT_EQ(got[c].d(5), 28);
        EXPECT_EQ(got[c].d(6), 0xFC);
    }
    EXPECT_EQ(sim::ledNow(l.f.sim, kNode, kGroup, 4).instruction, 0xFF);  // MASTER untouched

    // Instruction and value, then the speed afterwards, again in an order that matters: 29 sets,
    // 30 lowers and 31 raises by one. The speed stays within 0 to 12, so 200 becomes 12. Steps
    // beyond either end change nothing, yet are still answered with three messages.
    const std::pair<std::array<Byte, 2>, Byte> speeds[] = {
        {{29, 5}, 5}, {{30, 0}, 4}, {{31, 0}, 5}, {{29, 200}, 12}, {{31, 0}, 12}, {{29, 0}, 0}, {{30, 0}, 0},
    };
    for (const auto& [instr, speed] : speeds) {
        l.send(instr[0], instr[1], 0);
        EXPECT_EQ(l.messages(FrameType::LedMessage, 3).size(), 3u);
        EXPECT_EQ(sim::ledSpeed(l.f.sim, kNode, kGroup), speed) << int(instr[0]) << " " << int(instr[1]);
    }

    l.send(32, 1, 0);  // the colour program at the fastest speed
    got = l.messages(FrameType::LedMessage, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].d(5), 32);
    EXPECT_EQ(got[0].d(6), 1);
    const Byte green = sim::ledNow(l.f.sim, kNode, kGroup, 2).level;
    ASSERT_TRUE(l.until(FrameType::LedMessage, 2, [&](const Frame& m) { return m.d(3) != green; }));
    EXPECT_EQ(sim::ledProgram(l.f.sim, kNode, kGroup), 1);
    l.send(32, 0, 0);
    // The three answers to the stop are taken first; left waiting, they would break the check for
    // silence below.
    l.messages(FrameType::LedMessage, 3);
    const Byte held = sim::ledNow(l.f.sim, kNode, kGroup, 1).level;
    EXPECT_TRUE(l.messages(FrameType::LedMessage, 1, 400).empty());
    EXPECT_EQ(sim::ledNow(l.f.sim, kNode, kGroup, 1).level, held);
}

TEST(LedModule, ADelayedSettingReportsItsDelayAndComesLater)
{
    Node l(kLedApp, 11);
    ASSERT_TRUE(l.connect());
    l.send(2, 100, 1);  // LED3 to 100 in 1 s
    const auto got = l.messages(FrameType::LedMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(2), 3);
    // The old level 0 is reported while the delay runs; the target 100 stands in D6.
    EXPECT_EQ(got[0].d(3), 0);
    EXPECT_EQ(got[0].d(5), 2);
    EXPECT_EQ(got[0].d(6), 100);
    EXPECT_EQ(got[0].d(7), 1);
    const auto done = l.until(FrameType::LedMessage, 3, [](const Frame& m) { return m.d(3) == 100; });
    ASSERT_TRUE(done);
    EXPECT_EQ(done->d(7), 0);
    // Codes from 33 on are no LED instructions.
    l.send(33, 1, 0);
    l.send(220, 1, 0);
    EXPECT_TRUE(l.messages(FrameType::LedMessage, 1, 200).empty());
}
