#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/gui/Dialogs.h"
#include "core/gui/FormFactories.h"
#include "core/gui/Main.h"
#include "tools/gui/Nodes.h"
#include "tools/gui/Searchnet.h"

namespace vaskor {

void addProjectFactories(FormFactories& f)
{
    // Made anew at each opening: a child window of the main window's
    // multiple-document area, shown at once and destroyed when closed.
    f.insert(QStringLiteral("FormNodes"), [](TFormMain& m) -> QWidget* {
        auto* w = new TFormNodes(m);
        QMdiSubWindow* sub = m.mdiArea->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        return w;
    });
    f.insert(QStringLiteral("FormSearchNet"), [](TFormMain& m) -> QWidget* {
        auto* w = new TFormSearchNet(m);
        m.showSearch = [w] { Dialogs::showModal(w); };
        return w;
    });
}

}  // namespace vaskor
