#include "core/gui/FormFactories.h"
#include "core/gui/Main.h"

// Main window's own windows.
#include "core/gui/About.h"
#include "core/gui/Logo.h"

namespace vaskor {

void addCoreFactories(FormFactories& f)
{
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
