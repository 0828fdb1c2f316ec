// The interface goes away in the middle of an operation, between two of its
// steps: every routine that would then enter programming mode ends with its
// message, never silently.

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

#include "support/SimFixture.h"
#include "tools/NodeInfo.h"
#include "tools/NodeTools.h"

using namespace vaskor;
using namespace vaskor::test;

TEST(LinkGone, EveryRoutineThatCannotBringTheLinkBackSaysSo)
{
    SimFixture f;
    f.sim.addNode(SimFixture::relaySpec(3, 1));
    ASSERT_TRUE(f.connectFast());
    f.setTarget(3, 1);
    Core& core = *f.core;
    ASSERT_TRUE(core.EnterNodeProgramming(3, 1));
    f.sim.stop();
    for (int i = 0; i < 2000 && core.IsConnected(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(core.IsConnected());
    f.host.takeMessages();

    const struct {
        const char* what;
        std::function<bool()> run;
    } routines[] = {
        {"EnterNodeProgramming", [&] { return core.EnterNodeProgramming(3, 1); }},
        {"ReadNodeEeprom", [&] { return core.ReadNodeEeprom(); }},
        {"ReadNodeConfig", [&] { return core.ReadNodeConfig(); }},
        {"WriteNodeEeprom", [&] { return core.WriteNodeEeprom(core.EditedEepromImage, 0, 255); }},
        {"ClearNodeEepromRange", [&] { return core.ClearNodeEepromRange(64, 255); }},
        {"WriteNodeConfigRange", [&] { return core.WriteNodeConfigRange(64, 72, false); }},
        {"EraseNodeConfigRange", [&] { return core.EraseNodeConfigRange(256, 320, true); }},
        {"WriteNodeConfigChanges",
         [&] {
             core.EditedConfigImage[300] ^= 1;
             return core.WriteNodeConfigChanges(0, kConfigSize);
         }},
        {"EnterInterfaceProgramming", [&] { return core.EnterInterfaceProgramming(); }},
    };
    for (const auto& r : routines) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(r.run());
        EXPECT_EQ(f.host.takeMessages(), QStringList({"Transmission error."}));
        EXPECT_EQ(f.host.progressSteps, 0);
    }
    // The connect attempt said nothing itself: the connecting window and the
    // status bar tell the rest.
    EXPECT_TRUE(f.host.statusPanel[0].startsWith(QLatin1String("Disconnected - (10061). ")));
}

// When connecting has already told why, the routine adds nothing to it.
TEST(LinkGone, AConnectThatToldWhyIsNotFollowedByASecondMessage)
{
    SimFixture f;
    f.settings.InterfaceIp.clear();
    f.setTarget(3, 1);
    EXPECT_FALSE(f.core->ReadNodeConfig());
    EXPECT_EQ(f.host.takeMessages(), QStringList({"Enter interface IP (menu->tools->settings)."}));
}

// An exchange that is tried again and again (no answer comes) when the
// interface goes away during a try: after the connect attempt that the link
// routines make, no further try waits its time-out on a link that is gone.
// With the longest time-out ten tries would take eight seconds more.
namespace {

struct RetriedExchange {
    const char* name;
    int silencedType;  // its answers never come
    bool interfaceMessage;
    std::function<bool(Core&)> run;
};

void PrintTo(const RetriedExchange& x, std::ostream* os)
{
    *os << x.name;
}

class LinkGoneRetries : public ::testing::TestWithParam<RetriedExchange> {};

}  // namespace

TEST_P(LinkGoneRetries, NoTryFollowsOnceTheLinkIsGone)
{
    const RetriedExchange& x = GetParam();
    SimFixture f;
    f.settings.ResponseTimeout = 800;
    f.sim.addNode(SimFixture::relaySpec(3, 1));
    ASSERT_TRUE(f.connectFast());
    f.setTarget(3, 1);
    f.sim.dropAnswers(x.silencedType, 1000);

    std::atomic<bool> done{false};
    std::chrono::steady_clock::time_point gone{};
    std::thread fault([&] {
        auto asked = [&] {
            if (x.interfaceMessage)
                for (const QByteArray& m : f.sim.interfaceMessagesReceived())
                    if (m.size() > 2 && ((Byte(m[1]) << 4) | (Byte(m[2]) >> 4)) == x.silencedType)
                        return true;
            for (const Frame& fr : f.sim.framesReceived())
                if (fr.type() == x.silencedType)
                    return true;
            return false;
        };
        while (!done && !asked())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        gone = std::chrono::steady_clock::now();
        f.sim.stop();
    });
    const bool ok = x.run(*f.core);
    const auto end = std::chrono::steady_clock::now();
    done = true;
    fault.join();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(f.core->IsConnected());
    // The connect attempt (about two seconds with this time-out) and at most
    // the try under way; not nine more.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(end - gone).count(), 4500);
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, LinkGoneRetries,
    ::testing::Values(
        RetriedExchange{"MemoryStep", FrameType::Address, false,
                        [](Core& c) {
                            Data8 d = kAllFF;
                            return c.MemoryStep(0xF00000, MemoryCommand::Read, d);
                        }},
        RetriedExchange{"DefaultIdRequest", FrameType::DefaultId, false,
                        [](Core& c) { return requestDefaultId(c, 3, 1, 1, 1); }},
        RetriedExchange{"HardwareTypeRequest", FrameType::HardwareType, false,
                        [](Core& c) { return requestHardwareType(c, 3, 1, 10, Core::kTries).has_value(); }},
        RetriedExchange{"Refresh", FrameType::HardwareType, false,
                        [](Core& c) {
                            // A node list of its own with the target's row.
                            NodeList nodes(c.settings());
                            nodes.open();
                            nodes.addNodeRow(nodeText(c.TargetNode, c.TargetGroup), {});
                            return RefreshNodeRow(c, nodes);
                        }},
        RetriedExchange{"InterfaceMemoryStep", FrameType::Address, true,
                        [](Core& c) { return writeInterfaceDescription(c, QByteArray(16, 'x')); }}),
    [](const ::testing::TestParamInfo<RetriedExchange>& info) { return std::string(info.param.name); });
