#include "tools/gui/ToolForms.h"

#include "tools/gui/BasicSet.h"
#include "tools/gui/BasicSetInt.h"
#include "tools/gui/FirmUpdate.h"

namespace vaskor {

void addNodeToolFactories(FormFactories& f)
{
    f.insert(QStringLiteral("FormBasicSet"), [](TFormMain& m) -> QWidget* { return new TFormBasicSet(m); });
    f.insert(QStringLiteral("FormFirmUpdate"), [](TFormMain& m) -> QWidget* { return new TFormFirmUpdate(m); });
    f.insert(QStringLiteral("FormBasicSetInt"), [](TFormMain& m) -> QWidget* { return new TFormBasicSetInt(m); });
    f.insert(QStringLiteral("FormFirmInterfaceUpdate"),
             [](TFormMain& m) -> QWidget* { return new TFormFirmInterfaceUpdate(m); });
}

}  // namespace vaskor
