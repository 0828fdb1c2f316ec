#pragma once
// What the core needs of the windows: message boxes, the main window's
// status bar and buttons, the connecting and progress windows, the monitor
// (the project window shows the node list, which the core changes itself). The main window implements it; tests
// use a recording host. Every call may come from any thread: the
// implementation carries window work over to the user-interface thread.

#include <functional>
#include <QString>

#include "core/Frame.h"

namespace vaskor {

class Host {
public:
    virtual ~Host() = default;

    // --- threads
    virtual bool onUiThread() const = 0;
    // Runs fn on the user-interface thread and waits for its answer. A
    // worker that is asked to stop while it waits gets false at once (fn
    // then does not run, or its answer is dropped).
    virtual bool callOnUi(const std::function<bool()>& fn) = 0;
    // Queues fn to run on the user-interface thread; does not wait.
    virtual void postToUi(std::function<void()> fn) = 0;

    // --- message boxes
    virtual void message(const QString& text) = 0;

    // --- main window
    virtual void newProject() = 0;  // Project > New: a project window when none is open
    virtual bool projectOpen() const = 0;
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    virtual void setConnectButtons(bool connected) = 0;

    // --- the "Connecting to interface" window
    virtual void connectingShow() = 0;
    virtual void connectingSetLabel(const QString& text) = 0;
    virtual void connectingRepaint() = 0;
    virtual void connectingClose() = 0;

    // --- the progress window
    virtual void progressShow(int maximum) = 0;  // progress 0, maximum, shown
    virtual void progressSetMaximum(int maximum) = 0;
    virtual void progressStep() = 0;             // add 1 and repaint
    virtual void progressReset() = 0;            // progress 0
    virtual void progressClose() = 0;

    // --- the monitor (lists only while it is open)
    virtual void logSentFrame(const Frame& f) = 0;
    virtual void logReceivedFrame(const Frame& f) = 0;
};

}  // namespace vaskor
