// Waiting for an answer on the link, over a real loopback socket and a real
// pseudo-terminal: the waiting thread polls the descriptor itself, a drop
// ends every wait at once, and threads that wait together all see what came.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::eventually;  // five seconds: far less than any wait below
using test::SimFixture;

// A wait of a minute for a frame, on a thread of its own.
class LongWait {
public:
    explicit LongWait(Core& core)
        : thread_([this, &core] {
              started = true;
              core.PauseForUnit(60000, 12);
              done = true;
          })
    {
    }
    ~LongWait() { thread_.join(); }
    std::atomic<bool> started{false}, done{false};

private:
    std::thread thread_;
};

class LinkWaitTest : public ::testing::TestWithParam<SimFixture::Transport> {
protected:
    void SetUp() override { ASSERT_TRUE(f.connectFast()); }
    SimFixture f{GetParam()};
};

TEST_P(LinkWaitTest, ADropWhileAnAnswerIsAwaitedEndsTheWaitAtOnceWithTheDropsMessage)
{
    const bool tcp = GetParam() == SimFixture::Tcp;
    f.nodes.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), {}, {}, {});
    f.host.statusPanel[0] = QStringLiteral(" Connected");
    f.sim.emitRaw(test::hexBytes("10 41 03"));  // half an answer has come
    ASSERT_TRUE(f.waitForBytes(3));
    {
        LongWait wait(*f.core);
        ASSERT_TRUE(eventually([&] { return wait.started.load(); }));
        if (tcp)
            f.sim.closeConnection();
        else
            f.sim.stop();  // the device goes away
        EXPECT_TRUE(eventually([&] { return wait.done.load(); }));
        if (!wait.done)
            f.core->OfflineClick();  // ends the wait, so that the test ends
    }
    EXPECT_FALSE(f.core->IsConnected());
    EXPECT_EQ(f.core->BytesWaiting(), 0);
    ASSERT_TRUE(eventually([&] {
        f.host.processPosted();
        return !f.nodes.InterfaceListed();
    }));
    EXPECT_EQ(f.host.statusPanel[0],
              tcp ? QStringLiteral("Disconnected - (10054). Connection is reset by remote side.") : QString());
}

TEST_P(LinkWaitTest, ThreadsWaitingTogetherAllSeeTheFrame)
{
    const QByteArray frame = test::hexBytes("10 41 03 01 30 00 01 00 00 12 03 01");
    {
        LongWait a(*f.core), b(*f.core), c(*f.core);
        ASSERT_TRUE(eventually([&] { return a.started && b.started && c.started; }));
        f.sim.emitRaw(frame);
        EXPECT_TRUE(eventually([&] { return a.done && b.done && c.done; }));
        if (!(a.done && b.done && c.done))
            f.core->OfflineClick();
    }
    ASSERT_TRUE(f.core->IsConnected());
    EXPECT_EQ(f.core->BytesWaiting(), 12);
    ASSERT_TRUE(f.core->ReceiveFrame());
    EXPECT_EQ(f.core->rxFrame(), Frame::fromBytes(frame));
}

// Closing the link (Disconnect) while another thread waits ends that wait
// and closes cleanly.
TEST_P(LinkWaitTest, DisconnectingEndsAWait)
{
    {
        LongWait wait(*f.core);
        ASSERT_TRUE(eventually([&] { return wait.started.load(); }));
        f.core->OfflineClick();
        EXPECT_TRUE(eventually([&] { return wait.done.load(); }));
    }
    EXPECT_FALSE(f.core->IsConnected());
    EXPECT_EQ(f.host.statusPanel[0], QString());
}

// A wait that begins after the link closed, or after it dropped by itself
// (the program not told yet), ends at once: nothing can come.
TEST_P(LinkWaitTest, AWaitThatBeginsOnAClosedLinkEndsAtOnce)
{
    const bool tcp = GetParam() == SimFixture::Tcp;
    for (const bool byTheUser : {true, false}) {
        SCOPED_TRACE(byTheUser ? "closed" : "dropped");
        if (!f.core->IsConnected())
            ASSERT_TRUE(f.connectFast());
        if (byTheUser) {
            f.core->OfflineClick();
        } else {
            if (tcp)
                f.sim.closeConnection();
            else
                f.sim.stop();
            ASSERT_TRUE(eventually([&] { return !f.core->IsConnected(); }));
        }
        LongWait wait(*f.core);
        EXPECT_TRUE(eventually([&] { return wait.done.load(); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LinkWaitTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty),
                         test::TransportName());

}  // namespace
}  // namespace vaskor
