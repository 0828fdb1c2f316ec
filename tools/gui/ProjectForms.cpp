#include "tools/gui/ToolForms.h"

#include "core/gui/WindowContext.h"
#include "tools/gui/Nodes.h"
#include "tools/gui/Searchnet.h"

namespace vaskor {

void addProjectFactories(FormFactories& f)
{
    // Made anew at each opening; the main window puts it into its
    // multiple-document area and shows it.
    f.insert(QStringLiteral("FormNodes"), [](const WindowContext& c) -> QWidget* { return new TFormNodes(c); });
    f.insert(QStringLiteral("FormSearchNet"), [](const WindowContext& c) -> QWidget* { return new TFormSearchNet(c); });
}

}  // namespace vaskor
