// An interface that streams without a pause, over a real loopback socket and
// a real pseudo-terminal: emptying the input and the connect procedure end
// while the stream goes on, and when the stream ends the program tells what
// happened.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::eventually;
using test::SimFixture;

const Frame kFlood = Frame::make(FrameType::ButtonMessage, false, 7, 1, {0xFF, 0xFF, 1, 0xFF, 0, 0xFF, 0xFF, 0xFF});

// Runs body on the calling thread while the simulator floods. A watch ends
// the flood after a minute when body has not ended by then, so that a test
// of a loop that waits on the stream fails instead of hanging;
// endedWhileFlooding() tells whether body ended while the stream still ran.
class WhileFlooding {
public:
    WhileFlooding(sim::Simulator& sim, const std::function<void()>& body) : sim_(sim)
    {
        sim.startFlood(kFlood);
        std::thread watch([this] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!done_ && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!done_) {
                stoppedByWatch_ = true;
                sim_.stopStream();
            }
        });
        body();
        done_ = true;
        watch.join();
    }
    bool endedWhileFlooding() const { return !stoppedByWatch_; }

private:
    sim::Simulator& sim_;
    std::atomic<bool> done_{false}, stoppedByWatch_{false};
};

class FloodTest : public ::testing::TestWithParam<SimFixture::Transport> {
protected:
    SimFixture f{GetParam()};
};

TEST_P(FloodTest, EmptyingTheInputEndsWhileTheStreamGoesOn)
{
    ASSERT_TRUE(f.connectFast());
    // Nobody reads for a while: the link's buffer fills.
    f.sim.startFlood(kFlood);
    ASSERT_TRUE(eventually([&] { return f.core->BytesWaiting() > LinkDevice::kBufferCap / 2; }));
    int flushes = 0;
    WhileFlooding flood(f.sim, [&] {
        // Twice: once over a full buffer, once over what came meanwhile.
        for (; flushes < 2; ++flushes)
            f.core->FlushInput();
    });
    EXPECT_TRUE(flood.endedWhileFlooding());
    EXPECT_EQ(flushes, 2);
    EXPECT_EQ(f.core->RxFrame, (std::array<Byte, 13>{}));
    EXPECT_TRUE(f.core->IsConnected());

    // The stream ends with the connection: the program says so.
    f.sim.startFlood(kFlood);
    ASSERT_TRUE(eventually([&] { return f.core->BytesWaiting() > 0; }));
    f.nodes.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), {}, {}, {});
    if (GetParam() == SimFixture::Tcp)
        f.sim.closeConnection();
    else
        f.sim.stop();
    ASSERT_TRUE(eventually([&] {
        f.core->FlushInput();
        return !f.core->IsConnected();
    }));
    ASSERT_TRUE(eventually([&] {
        f.host.processPosted();
        return !f.nodes.InterfaceListed();
    }));
    if (GetParam() == SimFixture::Tcp)
        EXPECT_EQ(f.host.statusPanel[0], QStringLiteral("Disconnected - (10054). Connection is reset by remote side."));
}

// Connecting to an interface that floods ends, and its window tells how:
// the stream hides the identification ("No response", the link closed
// again), or the answer came through between the frames.
TEST_P(FloodTest, ConnectingToAFloodingInterfaceEndsAndTellsHow)
{
    bool connected = false;
    WhileFlooding flood(f.sim, [&] { connected = f.core->EnsureConnected(); });
    EXPECT_TRUE(flood.endedWhileFlooding());
    std::lock_guard g(f.host.m);
    EXPECT_TRUE(f.host.events.contains(QStringLiteral("connectingClose")));
    if (connected) {
        EXPECT_TRUE(f.host.events.contains(QStringLiteral("label:Connected")));
        EXPECT_TRUE(f.core->IsConnected());
    } else {
        EXPECT_TRUE(f.host.events.contains(QStringLiteral("label:No response")));
        EXPECT_FALSE(f.core->IsConnected());
        EXPECT_FALSE(f.nodes.InterfaceListed());
    }
}

INSTANTIATE_TEST_SUITE_P(Links, FloodTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty), test::TransportName());

}  // namespace
}  // namespace vaskor
