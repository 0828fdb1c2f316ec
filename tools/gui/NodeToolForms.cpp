#include "tools/gui/ToolForms.h"

#include "core/gui/WindowContext.h"
#include "tools/gui/BasicSet.h"
#include "tools/gui/BasicSetInt.h"
#include "tools/gui/FirmUpdate.h"

namespace vaskor {

void addNodeToolFactories(FormFactories& f)
{
    f.insert(QStringLiteral("FormBasicSet"), [](const WindowContext& c) -> QWidget* { return new TFormBasicSet(c); });
    f.insert(QStringLiteral("FormFirmUpdate"), [](const WindowContext& c) -> QWidget* { return new TFormFirmUpdate(c); });
    f.insert(QStringLiteral("FormBasicSetInt"), [](const WindowContext& c) -> QWidget* { return new TFormBasicSetInt(c); });
    f.insert(QStringLiteral("FormFirmInterfaceUpdate"),
             [](const WindowContext& c) -> QWidget* { return new TFormFirmInterfaceUpdate(c); });
}

}  // namespace vaskor
