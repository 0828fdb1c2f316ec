#pragma once
// Main windows for tests and benchmarks: their files in a temporary folder,
// their settings pointed at a local TCP port, a project window that lists
// nothing, and a fixture with a simulator of its own.

#include <chrono>
#include <memory>
#include <vector>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "sim/Simulator.h"
#include "support/Loopback.h"

namespace vaskor::test {

// The program's files in dir: the settings file settingsName and the
// language folder "Lang" (not made).
inline ProgramPaths tempProgramPaths(const QTemporaryDir& dir, const QString& settingsName = QStringLiteral("vaskor.ini"))
{
    ProgramPaths paths;
    paths.settingsFile = dir.filePath(settingsName);
    paths.languageFolder = dir.filePath(QStringLiteral("Lang"));
    return paths;
}

// How a test's main window starts: the splash shows without its pause (the
// splash test keeps the program's own).
inline StartOptions testStart()
{
    return {.splashPause = std::chrono::milliseconds(0)};
}

// A main window whose settings reach a simulator on a local TCP port
// (time-out 50 ms), not yet connected.
inline std::unique_ptr<TFormMain> makeMainOnBus(const QTemporaryDir& dir, quint16 port)
{
    auto main = std::make_unique<TFormMain>(tempProgramPaths(dir), programWindows(), testStart());
    Settings& s = main->settings();
    pointAtLoopback(s, port);
    s.ResponseTimeout = 50;
    return main;
}

// Runs what is posted, deferred deletions included, until the windows are
// quiet.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The frames a main window has sent, as the simulator received them: the
// window's frame log counts what was sent, and a read waits until as many
// have arrived (the link delivers them a moment after the window returns).
// A frame that never arrives shows as a missing one, after a few seconds.
class SentFrames {
public:
    SentFrames(TFormMain& main, sim::Simulator& bus) : main_(main), bus_(bus) { main.frameLog().setListening(true); }
    std::vector<Frame> arrived()
    {
        for (const LoggedFrame& l : main_.frameLog().takeAll())
            sent_ += l.sent;
        bus_.waitForFrames(sent_, 5000);
        return bus_.framesReceived();
    }
    // Forgets what the simulator has received once all of it has come: a
    // frame still on its way would otherwise count for the next step.
    void clear()
    {
        arrived();
        bus_.clearReceived();
        sent_ = 0;
    }

private:
    TFormMain& main_;
    sim::Simulator& bus_;
    size_t sent_ = 0;  // since the last clear()
};

// A main window shown, its settings at a simulator of its own (the bus),
// not yet connected; no dialog answers left over on either side.
class MainOnBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Dialogs::clearScript();
        port = bus.listenTcp(0);
        main = makeMainOnBus(dir, port);
        main->show();
    }
    // The main window goes first, without asking about the project, then
    // the simulator.
    void TearDown() override
    {
        if (main)
            main->ProjectModified = false;
        main.reset();
        settle();
        bus.stop();
        Dialogs::clearScript();
    }

    QTemporaryDir dir;
    sim::Simulator bus;
    quint16 port = 0;
    std::unique_ptr<TFormMain> main;
};

}  // namespace vaskor::test
