/*
 * Carries work to the thread that owns ui_ and, for callOnUi and onUi, makes a worker wait for it.
 * The queued lambda and the waiting worker share one UiCall, whose flags are read and written
 * under its mutex. While waiting, the worker gives up the core's link, so work on the
 * user-interface thread can take it.
 */
#include "core/gui/UiThreadHost.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <QObject>
#include <QThread>

#include "core/Functions.h"
#include "core/Worker.h"

namespace vaskor {

UiThreadHost::UiThreadHost(QObject& ui) : ui_(ui) {}

bool UiThreadHost::onUiThread() const
{
    return QThread::currentThread() == ui_.thread();
}

namespace {
struct UiCall {
    std::mutex m;
    std::condition_variable cv;
    bool started = false;
    bool cancelled = false;
    bool done = false;
    bool result = false;
};
}  // namespace

bool UiThreadHost::callOnUi(const std::function<bool()>& fn)
{
    // Queueing from this thread and then waiting would block the very event loop that has to run
    // the call.
    if (onUiThread())
        return fn();
    // Shared ownership lets a worker that stops waiting return while the queued lambda still uses
    // the state.
    auto call = std::make_shared<UiCall>();
    QMetaObject::invokeMethod(
        &ui_,
        [call, fn] {
            {
                std::lock_guard g(call->m);
                // A call given up before it began is dropped here; one that has already begun runs
                // to its end and its result goes unread.
                if (call->cancelled)
                    return;
                call->started = true;
            }
            const bool r = fn();
            std::lock_guard g(call->m);
            call->result = r;
            call->done = true;
            call->cv.notify_all();
        },
        Qt::QueuedConnection);
    // The worker never holds the link while it waits for this thread.
    const int depth = core_ ? core_->linkLock().releaseAll() : 0;
    bool result = false;
    {
        std::unique_lock g(call->m);
        for (;;) {
            // Tested before the stop request, so a finished call still delivers its result.
            if (call->done) {
                result = call->result;
                break;
            }
            if (Worker::currentStopRequested()) {
                call->cancelled = true;
                break;
            }
            // Nothing notifies cv on a stop request, so the wait ends every 10 ms to look for one.
            call->cv.wait_for(g, std::chrono::milliseconds(10));
        }
    }
    // Also done after a stop, so the caller gets the link back at the depth it had. The call's
    // mutex is already released here.
    if (core_)
        core_->linkLock().reacquire(depth);
    return result;
}

void UiThreadHost::postToUi(std::function<void()> fn)
{
    QMetaObject::invokeMethod(&ui_, std::move(fn), Qt::QueuedConnection);
}

void UiThreadHost::onUi(std::function<void()> fn)
{
    if (onUiThread()) {
        fn();
        return;
    }
    // A worker that is asked to stop gives up waiting while the call may
    // still run here: the call owns everything it uses.
    callOnUi([fn = std::move(fn)] {
        fn();
        return true;
    });
}

}  // namespace vaskor
