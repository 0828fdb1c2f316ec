#include "core/gui/FormFactories.h"

#include <QPointer>

#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "core/gui/SettingsDialog.h"

namespace vaskor {

void addCoreFactories(FormFactories& f)
{
    // Settings dialog, shown modally from the Tools menu.
    f.insert(QStringLiteral("FormSettings"), [](TFormMain& main) -> QWidget* {
        QPointer<TFormSettings> dialog = new TFormSettings(main, &main);
        main.showSettings = [dialog] {
            if (dialog)
                Dialogs::showModal(dialog);
        };
        return dialog;
    });
}

}  // namespace vaskor
