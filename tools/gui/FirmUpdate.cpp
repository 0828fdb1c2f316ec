#include "tools/gui/FirmUpdate.h"

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/ChildWindows.h"

namespace vaskor {

TFormFirmUpdate::TFormFirmUpdate(const WindowContext& context)
    : UpdateWindowWith(context, QStringLiteral("Wait..."), QStringLiteral("Cancel"), true)
{
    setObjectName(QStringLiteral("FormFirmUpdate"));
}

void TFormFirmUpdate::FormActivate()
{
    SpeedButton1->setText(Translate(QStringLiteral("NodeSettings"), QStringLiteral("Cancel")));
    Core& core = context_.core;
    tn_ = core.TargetNode;
    tg_ = core.TargetGroup;
    thread_.setTarget(tn_, tg_);
}

void TFormFirmUpdate::FormClose()
{
    // The worker has ended: no frame of it follows the exit frames.
    Core& core = context_.core;
    const int rt = core.settings().ResponseTimeout;
    core.SendFrame(exitProgrammingFrame(tn_, tg_));
    core.Pause(rt);
    core.SendFrame(exitProgrammingFrame(tn_, tg_));
    core.Pause(rt + 500);
    if (ProjectWindowBase* pw = context_.mainWindow.projectWindow())
        pw->Refreshlist1Click();
}

TFormFirmInterfaceUpdate::TFormFirmInterfaceUpdate(const WindowContext& context)
    : UpdateWindowWith(context, QStringLiteral("Label1"), QStringLiteral("Anuluj"), false)
{
    setObjectName(QStringLiteral("FormFirmInterfaceUpdate"));
}

void TFormFirmInterfaceUpdate::FormActivate()
{
    SpeedButton1->setText(QStringLiteral("Anuluj"));
}

void TFormFirmInterfaceUpdate::FormClose()
{
    context_.core.ExitInterfaceProgramming();
    context_.core.OfflineClick();
}

}  // namespace vaskor
