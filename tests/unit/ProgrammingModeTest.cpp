// Programming mode of nodes and of the interface against the simulator.

#include <gtest/gtest.h>

#include <thread>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::SimFixture;

// Each test runs once per transport with its own simulator, core and host, so no flag or recorded
// frame passes from one test to the next.
class ProgrammingModeTest : public ::testing::TestWithParam<SimFixture::Transport> {
protected:
    void SetUp() override
    {
        // The simulator holds (3,1) and (5,2), while the node list below also gets (5,1). That
        // entry has no node behind it, which gives the tests an address that cannot answer.
        f.sim.addNode(SimFixture::relaySpec(3, 1));
        f.sim.addNode(SimFixture::relaySpec(5, 2));
        for (const char* node : {"(3,1)", "(5,1)", "(5,2)"})
            f.nodes.addNodeEntry(QString::fromLatin1(node));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may
        // take the connection for granted.
        ASSERT_TRUE(f.connectFast());
    }
    std::vector<Frame> sentOfType(int type) const
    {
        std::vector<Frame> out;
        // The false asks for frames without the answer flag, so the result holds requests only, in
        // the order in which the simulator received them.
        for (const Frame& fr : f.sim.framesReceived())
            if (fr.is(type, false))
                out.push_back(fr);
        return out;
    }
    bool simProgramming(int node, int group)
    {
        // The flag is copied out inside the callback, so nothing refers to the simulator's node
        // once withNode has returned.
        bool p = false;
        f.sim.withNode(node, group, [&](sim::SimNode& n) { p = n.programming; });
        return p;
    }
    SimFixture f{GetParam()};
};

TEST_P(ProgrammingModeTest, EnterSendsTheRequestAndShowsTheNode)
{
    ASSERT_TRUE(f.core->EnterNodeProgramming(3, 1));
    const auto req = sentOfType(FrameType::EnterProgramming);
    ASSERT_EQ(req.size(), 1u);
    // The target travels in the data: bytes 2 and 3 of the data hold 03 01. The header holds F0
    // F0, that is 240,240, in the place where an answer carries the address of the node that sent
    // it.
    EXPECT_EQ(req[0].hex(), QStringLiteral("10 00 F0 F0 FF FF 03 01 FF FF FF FF"));
    EXPECT_TRUE(simProgramming(3, 1));
    EXPECT_TRUE(f.core->ProgrammingModeActive);
    EXPECT_EQ(f.host.statusPanel[1], QStringLiteral(" Node (3,1) is in the programming mode."));
    EXPECT_TRUE(f.treeIcon(QStringLiteral("(3,1)")));
}

TEST_P(ProgrammingModeTest, SecondEnterSendsNothing)
{
    ASSERT_TRUE(f.core->EnterNodeProgramming(3, 1));
    // ProgrammingModeActive is already set, so the call reports success without asking any node. A
    // true result thus does not prove that the node named is the one in programming mode.
    EXPECT_TRUE(f.core->EnterNodeProgramming(3, 1));
    EXPECT_TRUE(f.core->EnterNodeProgramming(5, 2));  // one node at a time: taken to be in it
    EXPECT_EQ(sentOfType(FrameType::EnterProgramming).size(), 1u);
}

TEST_P(ProgrammingModeTest, AnswerFromAnotherNodeIsNotTaken)
{
    // (5,2) answers, but (5,1) was asked and does not exist.
    f.sim.emitFrame(Frame::make(FrameType::EnterProgramming, true, 5, 2, {0xFF, 0xFF, 5, 2, 0xFF, 0xFF, 0xFF, 0xFF}));
    // The foreign answer has to be in before the entry starts, so that the entry really meets it
    // and has to turn it down by its address.
    ASSERT_TRUE(f.waitForBytes(12));
    EXPECT_FALSE(f.core->EnterNodeProgramming(5, 1));
    // The whole list is compared, so a second message would fail the test as well.
    EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("Node does not respond.")});
    EXPECT_FALSE(f.core->ProgrammingModeActive);
    EXPECT_EQ(f.host.statusPanel[1], QString());
    EXPECT_FALSE(f.treeIcon(QStringLiteral("(5,1)")));
}

// RxFrame still holds the answer of the first entry: it must not count for
// the second, when the node has gone silent.
TEST_P(ProgrammingModeTest, StaleAnswerDoesNotCountForANewEntry)
{
    ASSERT_TRUE(f.core->EnterNodeProgramming(3, 1));
    f.core->ExitNodeProgramming(3, 1);
    // One answer is withheld, that of the second entry. The only fitting frame the core could then
    // find is the old one from the first entry.
    f.sim.dropAnswers(FrameType::EnterProgramming, 1);
    EXPECT_FALSE(f.core->EnterNodeProgramming(3, 1));
    EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("Node does not respond.")});
    EXPECT_FALSE(f.core->ProgrammingModeActive);
}

TEST_P(ProgrammingModeTest, ExitSendsTwoFramesAndClearsTheFlag)
{
    ASSERT_TRUE(f.core->EnterNodeProgramming(3, 1));
    // Forget the frames of the entry, so that the counts below cover the exit alone.
    f.sim.clearReceived();
    EXPECT_TRUE(f.core->ExitNodeProgramming(3, 1));
    // The simulator may receive the frames after the call has returned, so the test waits for both
    // before it counts them.
    ASSERT_TRUE(f.sim.waitForFrames(2, 2000));
    const auto exits = sentOfType(FrameType::ExitProgramming);
    ASSERT_EQ(exits.size(), 2u);
    // Unlike the entry request, the exit frame has the node's address 03 01 in its header, and its
    // data is all FF.
    EXPECT_EQ(exits[0].hex(), QStringLiteral("02 00 03 01 FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(exits[1], exits[0]);
    // Counts frames of every type: nothing but the two exits was sent.
    EXPECT_EQ(f.sim.framesReceived().size(), 2u);
    EXPECT_FALSE(simProgramming(3, 1));
    EXPECT_FALSE(f.core->ProgrammingModeActive);
    EXPECT_EQ(f.host.statusPanel[1], QString());
    EXPECT_FALSE(f.treeIcon(QStringLiteral("(3,1)")));

    // Also when the node was not in programming mode, and when the
    // interface had set the flag.
    ASSERT_TRUE(f.core->EnterInterfaceProgramming());
    f.sim.clearReceived();
    EXPECT_TRUE(f.core->ExitNodeProgramming(5, 2));
    ASSERT_TRUE(f.sim.waitForFrames(2, 2000));
    EXPECT_EQ(sentOfType(FrameType::ExitProgramming).size(), 2u);
    // Node and interface share this one flag, so leaving a node also clears it when the interface
    // had set it.
    EXPECT_FALSE(f.core->ProgrammingModeActive);
}

TEST_P(ProgrammingModeTest, InterfaceProgrammingMode)
{
    ASSERT_TRUE(f.core->EnterInterfaceProgramming());
    ASSERT_EQ(f.sim.interfaceMessagesReceived().size(), 1u);
    EXPECT_EQ(f.sim.interfaceMessagesReceived()[0], QByteArray::fromHex("AA100010A5"));
    EXPECT_TRUE(f.core->ProgrammingModeActive);
    EXPECT_EQ(f.host.statusPanel[1], QStringLiteral(" Interface is in the programming mode."));
    // With the interface in programming mode a node entry sends nothing.
    EXPECT_TRUE(f.core->EnterNodeProgramming(3, 1));
    // The shared flag is already set, so the node entry returns true without a request, and the
    // second interface entry below likewise adds no message.
    EXPECT_TRUE(sentOfType(FrameType::EnterProgramming).empty());
    EXPECT_TRUE(f.core->EnterInterfaceProgramming());
    EXPECT_EQ(f.sim.interfaceMessagesReceived().size(), 1u);

    EXPECT_TRUE(f.core->ExitInterfaceProgramming());
    const auto msgs = f.sim.interfaceMessagesReceived();
    // The record was not cleared: one message from the entry plus two from the exit, which is sent
    // twice as it is for a node.
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_EQ(msgs[1], InterfaceMessage::exitProgramming());
    EXPECT_EQ(msgs[2], InterfaceMessage::exitProgramming());
    EXPECT_FALSE(f.core->ProgrammingModeActive);
    EXPECT_EQ(f.host.statusPanel[1], QString());
}

TEST_P(ProgrammingModeTest, SilentInterfaceDoesNotEnter)
{
    f.sim.withInterface([](sim::InterfaceSpec& s, auto&, auto&) { s.silent = true; });
    EXPECT_FALSE(f.core->EnterInterfaceProgramming());
    EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("Interfejs nie odpowiada.")});
    EXPECT_FALSE(f.core->ProgrammingModeActive);
}

TEST_P(ProgrammingModeTest, NewIdentifierCountsWhenTheNodeLeaves)
{
    // WriteNodeEeprom takes no address; it writes to the target set here.
    f.setTarget(3, 1);
    EepromBytes id{};
    id.fill(0xFF);
    // Bytes 0x26 and 0x27 become the new node and group number, 9 and 4. The range written below
    // ends exactly with them; the six bytes before them stay FF.
    id[0x26] = 9;
    id[0x27] = 4;
    ASSERT_TRUE(f.core->WriteNodeEeprom(id, 0x20, 0x27));
    // The write alone does not move the node: it keeps the old address until it leaves programming
    // mode.
    EXPECT_TRUE(f.sim.hasNode(3, 1));
    f.core->ExitNodeProgramming(3, 1);
    ASSERT_TRUE(f.sim.waitForFrames(f.sim.framesReceived().size(), 100));
    // The simulator takes the exit in its own time, so look every 5 ms for up to about a second
    // and stop as soon as the node shows up under its new address.
    for (int i = 0; i < 200 && !f.sim.hasNode(9, 4); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(f.sim.hasNode(9, 4));
    // The node has moved; it has not been doubled.
    EXPECT_FALSE(f.sim.hasNode(3, 1));
}

INSTANTIATE_TEST_SUITE_P(Links, ProgrammingModeTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty),
                         test::TransportName());

}  // namespace
}  // namespace vaskor
