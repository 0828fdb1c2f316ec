/*
 * Keeps the registered windows both in creation order and by name, through QPointers that become
 * null when a window is destroyed.
 */
#include "core/gui/WindowRegistry.h"

namespace vaskor {

namespace {
const char* const kRegisteredProperty = "vaskorRegisteredWindow";
}

bool isRegisteredWindow(const QWidget* w)
{
    return w && w->property(kRegisteredProperty).toBool();
}

void WindowRegistry::add(QWidget* w)
{
    if (!w)
        return;
    w->setProperty(kRegisteredProperty, true);
    order_ << w;
    // The name is read only now; a later window of the same name replaces this one for find, but
    // all lists both.
    byName_.insert(w->objectName(), w);
}

QWidget* WindowRegistry::find(const QString& name) const
{
    return byName_.value(name);
}

QList<QWidget*> WindowRegistry::all() const
{
    QList<QWidget*> out;
    for (const auto& p : order_)
        if (p)
            out << p.data();
    return out;
}

}  // namespace vaskor
