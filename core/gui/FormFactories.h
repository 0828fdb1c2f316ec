#pragma once
// How the program creates its windows: each part of the program adds the
// factories of its windows under their instance names; the program's
// composition root (app/ProgramWindows.h) gives them to the main window
// with the fixed creation order, and the main window creates them once, in
// that order, into its registry.

#include <functional>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace vaskor {

struct WindowContext;
// Makes a window for its context; the main window names it and registers it.
using FormFactory = std::function<QWidget*(const WindowContext&)>;
using FormFactories = QMap<QString, FormFactory>;

// The windows the main window is given: their factories and the order in
// which it creates them after itself.
struct FormCatalogue {
    FormFactories factories{};
    QStringList creationOrder{};
};

// Makes the window of an instance name from its factory for the context,
// names it and adds it to the context's registry; null when there is no
// such factory.
QWidget* makeForm(const FormFactories& factories, const QString& name, const WindowContext& context);

// The instance names in the creation order that the main window makes
// itself, without a factory.
const QStringList& mainWindowOwnForms();

// Where a catalogue's factories and its creation order disagree, one text
// per instance name that names it: a factory whose name the order lacks
// (its window would never be made), a name in the order without a factory,
// a name given twice. Empty when they agree.
QStringList catalogueMismatches(const FormCatalogue& catalogue);

}  // namespace vaskor
