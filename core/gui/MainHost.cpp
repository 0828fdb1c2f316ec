/*
 * Passes the core's requests on to the main window and the windows it owns. Methods that touch
 * widgets wrap their work in a lambda and give it to onUi, which carries it to the user-interface
 * thread. Such a lambda holds its own copies of the arguments, so it does not depend on the
 * caller's strings. projectOpen and the two frame-logging methods do not go through onUi.
 */
#include "core/gui/MainHost.h"

#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "core/gui/OnLine.h"
#include "core/gui/Progress.h"

namespace vaskor {

MainHost::MainHost(TFormMain& main) : UiThreadHost(main), main_(main) {}

// On a worker the answer is the flag last stored by setProjectOpen, so it is false until the first
// store.
bool MainHost::projectOpen() const
{
    // Workers must not look at the windows themselves.
    return onUiThread() ? main_.ProjectOpen() : projectOpenNow_.load();
}

void MainHost::newProject()
{
    onUi([m = &main_] { m->NewProject1Click(); });
}

void MainHost::logSentFrame(const Frame& f)
{
    // The add call is made on the caller's own thread. True marks a sent frame, false a received
    // one.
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
        // Panel numbers other than 0 and 1 are ignored, which keeps the index within these two.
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
