/*
 * Makes windows from their factories and compares a catalogue's factories with its creation order.
 * A window is named before it enters the registry, and nothing is registered when no window was
 * made. The comparison walks the order first and collects its names, then reports the factories
 * whose names were not among them.
 */
#include "core/gui/FormFactories.h"

#include <QSet>

#include "core/gui/WindowContext.h"
#include "core/gui/WindowRegistry.h"

namespace vaskor {

QWidget* makeForm(const FormFactories& factories, const QString& name, const WindowContext& context)
{
    // An unknown name gives an empty std::function, so a missing factory and a factory that
    // answers null both end in null.
    const FormFactory f = factories.value(name);
    QWidget* w = f ? f(context) : nullptr;
    if (w) {
        w->setObjectName(name);
        context.registry.add(w);
    }
    return w;
}

const QStringList& mainWindowOwnForms()
{
    static const QStringList names = {QStringLiteral("FormOnLine"), QStringLiteral("Form_progress")};
    return names;
}

QStringList catalogueMismatches(const FormCatalogue& catalogue)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString& name : catalogue.creationOrder) {
        // Must come before the insert below, or each name would count as its own duplicate.
        if (seen.contains(name))
            out << QStringLiteral("%1 is in the creation order more than once").arg(name);
        seen.insert(name);
        if (!catalogue.factories.contains(name) && !mainWindowOwnForms().contains(name))
            out << QStringLiteral("%1 is in the creation order but has no factory").arg(name);
    }
    for (const QString& name : catalogue.factories.keys())
        if (!seen.contains(name))
            out << QStringLiteral("%1 has a factory but is not in the creation order").arg(name);
    return out;
}

}  // namespace vaskor
