#include "core/gui/FormFactories.h"

#include <QSet>

namespace vaskor {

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
