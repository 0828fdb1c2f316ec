#pragma once
// A real main window in a temporary folder, its link to a loopback peer.

#include <memory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "sim/Simulator.h"
#include "tests/gui/MainOnBus.h"
#include "tests/gui/LinkPeer.h"

namespace vaskor::test {

class ToolsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Dialogs::clearScript();
        main = std::make_unique<TFormMain>(tempProgramPaths(dir), programWindows(), testStart());
        main->show();
        pointAtLoopback(main->settings(), peer.port());
    }
    void TearDown() override
    {
        main.reset();
        if (simulator)
            simulator->stop();
        Dialogs::clearScript();
    }

    Core& core() { return main->core(); }

    // The link up to the peer, without the connect procedure; a project
    // window open, as after connecting.
    void linkUp()
    {
        ASSERT_TRUE(core().OpenRawLink());
        ASSERT_TRUE(peer.accept());
        main->NewProject1Click();
        ASSERT_TRUE(main->ProjectOpen());
    }

    // The settings pointed at a simulator of its own, the link down.
    sim::Simulator& useSimulator()
    {
        simulator = std::make_unique<sim::Simulator>();
        main->settings().InterfacePort = QString::number(simulator->listenTcp(0));
        return *simulator;
    }
    // The link up to the simulator, as linkUp() does.
    void linkUpToSimulator()
    {
        if (!simulator)
            useSimulator();
        ASSERT_TRUE(core().OpenRawLink());
        main->NewProject1Click();
        ASSERT_TRUE(main->ProjectOpen());
    }

    QTemporaryDir dir;
    TcpPeer peer;
    std::unique_ptr<sim::Simulator> simulator;
    std::unique_ptr<TFormMain> main;
};

}  // namespace vaskor::test
