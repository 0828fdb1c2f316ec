// Disconnecting, a link that drops after its core is gone, and the link
// lock while the connect procedure waits for the user.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::RecordingHost;
using test::SimFixture;

template <class F> bool eventually(F f, int ms = 3000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (f())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return f();
}

TEST(Disconnect, ClosesTheLinkSwapsTheButtonsUnlistsTheInterfaceAndEmptiesTheStatus)
{
    SimFixture f;
    ASSERT_TRUE(f.connect());
    ASSERT_TRUE(f.host.connected);
    ASSERT_TRUE(f.nodes.InterfaceListed());
    ASSERT_FALSE(f.host.statusPanel[0].isEmpty());
    f.host.statusPanel[1] = QStringLiteral(" Interface is in the programming mode.");
    f.core->OfflineClick();
    EXPECT_FALSE(f.core->IsConnected());
    EXPECT_EQ(f.core->BytesWaiting(), 0);
    EXPECT_FALSE(f.host.connected);
    EXPECT_FALSE(f.nodes.InterfaceListed());
    EXPECT_EQ(f.host.statusPanel[0], QString());
    // Only the connection's panel.
    EXPECT_EQ(f.host.statusPanel[1], QStringLiteral(" Interface is in the programming mode."));
}

TEST(Disconnect, WithoutAProjectWindowLeavesTheListsAlone)
{
    SimFixture f;
    ASSERT_TRUE(f.connectFast());
    f.nodes.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), {}, {}, {});
    f.host.project = false;
    f.core->OfflineClick();
    EXPECT_FALSE(f.core->IsConnected());
    EXPECT_TRUE(f.nodes.InterfaceListed());
    EXPECT_FALSE(f.host.connected);
}

TEST(Disconnect, ADropReportedAfterItsCoreIsGoneDoesNothing)
{
    SimFixture f;
    ASSERT_TRUE(f.connectFast());
    f.host.statusPanel[0] = QStringLiteral(" Connected to 127.0.0.1");
    f.sim.closeConnection();
    ASSERT_TRUE(eventually([&] { return !f.core->IsConnected(); }));
    f.core.reset();
    f.host.processPosted();  // the socket error event arrives late
    EXPECT_EQ(f.host.statusPanel[0], QStringLiteral(" Connected to 127.0.0.1"));
}

// A host whose message box lets something happen while it shows, as the
// program's nested event loop does.
class MessageHookHost : public RecordingHost {
public:
    std::function<void()> whileShowing;
    void message(const QString& text) override
    {
        RecordingHost::message(text);
        if (whileShowing)
            whileShowing();
    }
};

TEST(ConnectLock, AReaderWhoseLinkIsDownLetsTheLinkGoWhileTheUserReadsAMessage)
{
    Settings settings;
    settings.LinkPort = 0;  // no address: the procedure says so and stops
    MessageHookHost host;
    Core core(settings, host);
    std::atomic<bool> taken{false};
    bool takenWhileShowing = false;
    std::thread other;
    host.whileShowing = [&] {
        // Another thread's reader (a worker a window wants to join) must
        // get the link while the message shows.
        other = std::thread([&] {
            std::lock_guard g(core.linkLock());
            taken = true;
        });
        takenWhileShowing = eventually([&] { return taken.load(); }, 2000);
    };
    bool answer = true;
    bool heldAfter = false;
    {
        std::lock_guard g(core.linkLock());
        answer = core.ReceiveFrame();
        heldAfter = core.linkLock().heldByMe();
    }
    if (other.joinable())
        other.join();
    EXPECT_FALSE(answer);
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Enter interface IP (menu->tools->settings).")});
    EXPECT_TRUE(takenWhileShowing);
    EXPECT_TRUE(heldAfter);  // the reader has its lock back
}

}  // namespace
}  // namespace vaskor
