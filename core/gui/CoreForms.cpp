#include "core/gui/CoreForms.h"

#include "core/gui/About.h"
#include "core/gui/Logo.h"
#include "core/gui/SettingsDialog.h"
#include "core/gui/WindowContext.h"

namespace vaskor {

void addCoreFactories(FormFactories& f)
{
    // Settings dialog, shown modally from the Tools menu.
    f.insert(QStringLiteral("FormSettings"), [](const WindowContext& c) -> QWidget* { return new TFormSettings(c, c.owner); });
    // The about box (the main window gives it the maker's web page), and
    // the splash class's second instance (never shown: the splash that is
    // shown is the main window's own).
    f.insert(QStringLiteral("FormAbout"), [](const WindowContext& c) -> QWidget* { return new TFormAbout(c.owner); });
    f.insert(QStringLiteral("FormLogo"), [](const WindowContext& c) -> QWidget* { return new TFormLogo(c.owner); });
}

}  // namespace vaskor
