#pragma once
// The hand-over of a host's window work to the user-interface thread: a
// call from a worker is queued to the thread of a widget of the program and
// waited for without holding the link; a worker asked to stop gives up
// waiting. The program's host (MainHost) is one; a test host without the
// main window is another.

#include <functional>

#include "core/Host.h"

class QObject;

namespace vaskor {

class Core;

class UiThreadHost : public Host {
public:
    // Work is carried to the thread of ui, which outlives the host's use.
    explicit UiThreadHost(QObject& ui);

    // The core whose link a worker lets go while it waits for the
    // user-interface thread.
    void setCore(Core* core) { core_ = core; }

    bool onUiThread() const override;
    bool callOnUi(const std::function<bool()>& fn) override;
    void postToUi(std::function<void()> fn) override;

protected:
    // Runs window work on the user-interface thread for any caller thread.
    void onUi(std::function<void()> fn);

private:
    QObject& ui_;
    Core* core_ = nullptr;
};

}  // namespace vaskor
