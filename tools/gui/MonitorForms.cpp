#include "tools/gui/ToolForms.h"

#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "tools/gui/Busload.h"
#include "tools/gui/Health.h"
#include "tools/gui/Monitor.h"

namespace vaskor {

void addMonitorFactories(FormFactories& f)
{
    // Made anew at each opening (the main window puts it into a child
    // frame, shows and activates it) and destroyed when closed.
    f.insert(QStringLiteral("FormMonitor"), [](TFormMain& m) -> QWidget* { return new TFormMonitor(m); });
    f.insert(QStringLiteral("FormTrafficChecker"), [](TFormMain& m) -> QWidget* {
        auto* w = new TFormTrafficChecker(m, &m);
        QPointer<TFormTrafficChecker> checker(w);
        m.showTrafficChecker = [checker] {
            if (checker)
                Dialogs::showModal(checker);
        };
        return w;
    });
    f.insert(QStringLiteral("FormHealth"), [](TFormMain& m) -> QWidget* { return new TFormHealth(m, &m); });
}

}  // namespace vaskor
