#include "core/gui/CoreForms.h"

#include <QPointer>

#include "core/gui/About.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Logo.h"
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
    // The about box, and the splash class's second instance (never shown:
    // the splash that is shown is the main window's own).
    f.insert(QStringLiteral("FormAbout"), [](TFormMain& m) -> QWidget* {
        auto* about = new TFormAbout(&m);
        about->setWebPage(m.webPage());
        return about;
    });
    f.insert(QStringLiteral("FormLogo"), [](TFormMain& m) -> QWidget* { return new TFormLogo(&m); });
}

}  // namespace vaskor
