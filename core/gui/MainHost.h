#pragma once
// The core's host in the program: it carries the core's window work over
// to the user-interface thread from any thread, and does it on the main
// window (its status bar and buttons, the project window it opens, the
// connecting and progress windows, the monitor's frame log).

#include <atomic>
#include <functional>

#include "core/Host.h"

namespace vaskor {

class Core;
class TFormMain;

class MainHost : public Host {
public:
    // Keeps the window; nothing of it is used before the core exists.
    explicit MainHost(TFormMain& main);

    // The core whose link a worker lets go while it waits for the
    // user-interface thread.
    void setCore(Core* core) { core_ = core; }
    // Whether a project window is open, as the user-interface thread last
    // saw it: what workers are told.
    void setProjectOpen(bool open) { projectOpenNow_.store(open); }

    bool onUiThread() const override;
    bool callOnUi(const std::function<bool()>& fn) override;
    void postToUi(std::function<void()> fn) override;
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
    // Runs window work on the user-interface thread for any caller thread.
    void onUi(std::function<void()> fn);

    TFormMain& main_;
    Core* core_ = nullptr;
    std::atomic<bool> projectOpenNow_{false};
};

}  // namespace vaskor
