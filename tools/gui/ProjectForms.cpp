#include "tools/gui/ToolForms.h"

#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "tools/gui/Nodes.h"
#include "tools/gui/Searchnet.h"

namespace vaskor {

void addProjectFactories(FormFactories& f)
{
    // Made anew at each opening; the main window puts it into its
    // multiple-document area and shows it.
    f.insert(QStringLiteral("FormNodes"), [](TFormMain& m) -> QWidget* { return new TFormNodes(m); });
    f.insert(QStringLiteral("FormSearchNet"), [](TFormMain& m) -> QWidget* {
        auto* w = new TFormSearchNet(m);
        m.showSearch = [w] { Dialogs::showModal(w); };
        return w;
    });
}

}  // namespace vaskor
