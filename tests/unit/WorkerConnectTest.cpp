// A worker whose frames need the link opened: the connect procedure runs on
// the user-interface thread, and a failed attempt is not repeated by every
// later frame of the same worker.

#include <gtest/gtest.h>

#include <thread>

#include "core/Worker.h"
#include "support/SimFixture.h"

namespace vaskor {
namespace {

// The test's own thread is the user-interface thread; workers are not.
// Window work asked for by a worker runs in its thread, as if on the
// user-interface thread, while the worker waits.
class WorkerHost : public test::RecordingHost {
public:
    bool onUiThread() const override { return std::this_thread::get_id() == ui_ || inUiCall_; }
    bool callOnUi(const std::function<bool()>& fn) override
    {
        inUiCall_ = true;
        const bool ok = fn();
        inUiCall_ = false;
        return ok;
    }

private:
    std::thread::id ui_ = std::this_thread::get_id();
    static thread_local bool inUiCall_;
};
thread_local bool WorkerHost::inUiCall_ = false;

// Runs the worker to its end (without asking it to stop).
void runToEnd(Worker& w)
{
    w.start();
    while (w.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    w.stopAndWait();
}

TEST(WorkerConnect, FailedAttemptIsToldOnceAndTheLoopGoesOn)
{
    Settings settings;
    settings.LinkPort = 3;
    settings.comDevices[3] = QStringLiteral("/dev/vaskor-no-such-port");
    WorkerHost host;
    Core core(settings, host);

    int received = 0;
    FunctionWorker w([&](FunctionWorker&) {
        for (int i = 0; i < 50; ++i) {
            core.SendFrame(Frame{});
            received += core.ReceiveFrame() ? 1 : 0;
        }
    });
    runToEnd(w);

    EXPECT_EQ(received, 0);
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_EQ(host.messages.front(), QStringLiteral("Wrong or busy port."));
}

TEST(WorkerConnect, NewWorkerTriesAgainAndLinkUpAgainCounts)
{
    test::SimFixture f;
    WorkerHost host;
    Core core(f.settings, host);
    f.settings.InterfacePort = QStringLiteral("1");  // nobody listens there

    FunctionWorker first([&](FunctionWorker&) {
        for (int i = 0; i < 5; ++i)
            core.ReceiveFrame();
    });
    runToEnd(first);
    const int attempts = int(std::count(host.events.begin(), host.events.end(), QStringLiteral("connectingShow")));
    EXPECT_EQ(attempts, 1);

    // The next worker asks again, and with the interface there it connects.
    f.settings.InterfacePort = QString::number(f.port);
    host.processPosted();
    bool up = false;
    FunctionWorker second([&](FunctionWorker&) { up = core.EnsureConnected(); });
    runToEnd(second);
    EXPECT_TRUE(up);
    EXPECT_TRUE(core.IsConnected());
}

// On the user-interface thread a failed connect is not tried again within
// the same busy stretch (a long operation ends with its own failure), but
// once the thread has been idle.
TEST(WorkerConnect, UiThreadTriesAgainOnceIdle)
{
    Settings settings;
    settings.LinkPort = 3;
    settings.comDevices[3] = QStringLiteral("/dev/vaskor-no-such-port");
    test::RecordingHost host;
    Core core(settings, host);
    for (int i = 0; i < 20; ++i) {
        core.SendFrame(Frame{});
        EXPECT_FALSE(core.ReceiveFrame());
    }
    EXPECT_EQ(host.messages.size(), 1);
    host.processPosted();
    EXPECT_FALSE(core.EnsureConnected());
    EXPECT_EQ(host.messages.size(), 2);
}

}  // namespace
}  // namespace vaskor
