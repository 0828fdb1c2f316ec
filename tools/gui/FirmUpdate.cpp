#include "tools/gui/FirmUpdate.h"

#include "core/Language.h"
#include "core/gui/Main.h"

namespace vaskor {

TFormFirmUpdate::TFormFirmUpdate(TFormMain& main)
    : UpdateWindowWith(main, QStringLiteral("Wait..."), QStringLiteral("Cancel"), true)
{
    setObjectName(QStringLiteral("FormFirmUpdate"));
}

void TFormFirmUpdate::FormActivate()
{
    SpeedButton1->setText(Translate(QStringLiteral("NodeSettings"), QStringLiteral("Cancel")));
    Core& core = main_.core();
    tn_ = core.TargetNode;
    tg_ = core.TargetGroup;
    thread_.setTarget(tn_, tg_);
}

void TFormFirmUpdate::FormClose()
{
    // The worker has ended: no frame of it follows the exit frames.
    Core& core = main_.core();
    const int rt = core.settings().ResponseTimeout;
    core.SendFrame(exitProgrammingFrame(tn_, tg_));
    core.Pause(rt);
    core.SendFrame(exitProgrammingFrame(tn_, tg_));
    core.Pause(rt + 500);
    if (ProjectWindowBase* pw = main_.projectWindow())
        pw->Refreshlist1Click();
}

TFormFirmInterfaceUpdate::TFormFirmInterfaceUpdate(TFormMain& main)
    : UpdateWindowWith(main, QStringLiteral("Label1"), QStringLiteral("Anuluj"), false)
{
    setObjectName(QStringLiteral("FormFirmInterfaceUpdate"));
}

void TFormFirmInterfaceUpdate::FormActivate()
{
    SpeedButton1->setText(QStringLiteral("Anuluj"));
}

void TFormFirmInterfaceUpdate::FormClose()
{
    main_.core().ExitInterfaceProgramming();
    main_.OfflineClick();
}

}  // namespace vaskor
