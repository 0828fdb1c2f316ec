#include "tools/gui/ToolForms.h"

#include "core/gui/WindowContext.h"
#include "tools/gui/Busload.h"
#include "tools/gui/Health.h"
#include "tools/gui/Monitor.h"

namespace vaskor {

void addMonitorFactories(FormFactories& f)
{
    // Made anew at each opening (the main window puts it into a child
    // frame, shows and activates it) and destroyed when closed.
    f.insert(QStringLiteral("FormMonitor"), [](const WindowContext& c) -> QWidget* { return new TFormMonitor(c); });
    f.insert(QStringLiteral("FormTrafficChecker"),
             [](const WindowContext& c) -> QWidget* { return new TFormTrafficChecker(c, c.owner); });
    f.insert(QStringLiteral("FormHealth"), [](const WindowContext& c) -> QWidget* { return new TFormHealth(c, c.owner); });
}

}  // namespace vaskor
