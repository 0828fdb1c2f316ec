#include "core/gui/MainHost.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <QThread>

#include "core/Functions.h"
#include "core/Worker.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "core/gui/OnLine.h"
#include "core/gui/Progress.h"

namespace vaskor {

MainHost::MainHost(TFormMain& main) : main_(main) {}

bool MainHost::onUiThread() const
{
    return QThread::currentThread() == main_.thread();
}

bool MainHost::projectOpen() const
{
    // Workers must not look at the windows themselves.
    return onUiThread() ? main_.ProjectOpen() : projectOpenNow_.load();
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

bool MainHost::callOnUi(const std::function<bool()>& fn)
{
    if (onUiThread())
        return fn();
    auto call = std::make_shared<UiCall>();
    QMetaObject::invokeMethod(
        &main_,
        [call, fn] {
            {
                std::lock_guard g(call->m);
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
            if (call->done) {
                result = call->result;
                break;
            }
            if (Worker::currentStopRequested()) {
                call->cancelled = true;
                break;
            }
            call->cv.wait_for(g, std::chrono::milliseconds(10));
        }
    }
    if (core_)
        core_->linkLock().reacquire(depth);
    return result;
}

void MainHost::postToUi(std::function<void()> fn)
{
    QMetaObject::invokeMethod(&main_, std::move(fn), Qt::QueuedConnection);
}

void MainHost::onUi(std::function<void()> fn)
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

void MainHost::newProject()
{
    onUi([m = &main_] { m->NewProject1Click(); });
}

void MainHost::logSentFrame(const Frame& f)
{
    main_.frameLog().add(f, true);
}

void MainHost::logReceivedFrame(const Frame& f)
{
    main_.frameLog().add(f, false);
}

void MainHost::message(const QString& text)
{
    onUi([text] { Dialogs::message(text); });
}

void MainHost::setStatusPanel(int panel, const QString& text)
{
    onUi([m = &main_, panel, text] {
        if (panel == 0 || panel == 1) {
            m->statusPanel[panel]->setText(text);
            m->statusPanel[panel]->repaint();
        }
    });
}

void MainHost::setConnectButtons(bool connected)
{
    onUi([m = &main_, connected] {
        m->Online->setEnabled(!connected);
        m->Offline->setEnabled(connected);
    });
}

void MainHost::connectingShow()
{
    onUi([m = &main_] { m->FormOnLine->showConnecting(); });
}

void MainHost::connectingSetLabel(const QString& text)
{
    onUi([m = &main_, text] { m->FormOnLine->setLabel(text); });
}

void MainHost::connectingRepaint()
{
    onUi([m = &main_] { m->FormOnLine->repaintNow(); });
}

void MainHost::connectingClose()
{
    onUi([m = &main_] { m->FormOnLine->hide(); });
}

void MainHost::progressShow(int maximum)
{
    onUi([m = &main_, maximum] { m->Form_progress->start(maximum); });
}

void MainHost::progressSetMaximum(int maximum)
{
    onUi([m = &main_, maximum] { m->Form_progress->setMaximum(maximum); });
}

void MainHost::progressStep()
{
    onUi([m = &main_] { m->Form_progress->addProgress(); });
}

void MainHost::progressReset()
{
    onUi([m = &main_] { m->Form_progress->resetProgress(); });
}

void MainHost::progressClose()
{
    onUi([m = &main_] { m->Form_progress->finish(); });
}

}  // namespace vaskor
