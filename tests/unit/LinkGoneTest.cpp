// The interface goes away in the middle of an operation, between two of its
// steps: every routine that would then enter programming mode ends with its
// message, never silently.

#include <functional>
#include <thread>
#include <gtest/gtest.h>

#include "support/SimFixture.h"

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
