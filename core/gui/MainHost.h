#pragma once
// The core's host in the program: it does the core's window work, carried
// over to the user-interface thread from any thread (UiThreadHost), on the
// main window (its status bar and buttons, the project window it opens, the
// connecting and progress windows, the monitor's frame log).

#include <atomic>

#include "core/gui/UiThreadHost.h"

namespace vaskor {

class TFormMain;

class MainHost : public UiThreadHost {
public:
    // Keeps the window; nothing of it is used before the core exists.
    explicit MainHost(TFormMain& main);

    // Whether a project window is open, as the user-interface thread last
    // saw it: what workers are told.
    void setProjectOpen(bool open) { projectOpenNow_.store(open); }

    void message(const QString& text) override;
    void newProject() override;
    bool projectOpen() const override;
    void setStatusPanel(int panel, const QString& text) override;
    void setConnectButtons(bool connected) override;
    void connectingShow() override;
    void connectingSetLabel(const QString& text) override;
    void connectingRepaint() override;
    void connectingClose() override;
    void progressShow(int maximum) override;
    void progressSetMaximum(int maximum) override;
    void progressStep() override;
    void progressReset() override;
    void progressClose() override;
    void logSentFrame(const Frame& f) override;
    void logReceivedFrame(const Frame& f) override;

private:
    TFormMain& main_;
    std::atomic<bool> projectOpenNow_{false};
};

}  // namespace vaskor
