#pragma once
// The registration of a family's firmware windows: one entry per window
// gives its instance name, how the window is made (its class and
// description), its box editor and the editor's owner. A family's
// add<Family>Factories (declared in its <Family>Forms.h) registers its
// entries with addForms; the program's composition root
// (app/ProgramWindows.cpp) adds every family's, and the main window creates
// them in formCreationOrder().
//
//     addForms(f, {
//         {.name = "Form_3000_1_0_2_3",
//          .window = window<TForm_3000_1_0_2_3>(RelayWindowSpec{...}),
//          .boxEditor = boxEditor<TForm_3000_1_0_2_3_Box>(relayBoxEditor({}))},
//     });

#include <QList>

#include "core/gui/FormFactories.h"
#include "firmware/common/gui/BoxEditor.h"

// A window or box editor class with its given name that is its base made
// from a description: VASKOR_FORM(TForm_3000_1_0_2_3_Box, RelayBoxEditor);
// (the build runs moc on every header that uses it).
#define VASKOR_FORM(Name, Base) class Name : public Base { Q_OBJECT using Base::Base; }

namespace vaskor {

struct FormEntry {
    QString name{};  // instance name of the window; its editor's is name + "_Box"
    FormFactory window{};
    // Makes the box editor for its owner's instance name (none: the window
    // has no box editor).
    std::function<QWidget*(const WindowContext&, const QString& owner)> boxEditor{};
    QString owner{};  // the editor's owner when it is not the window itself
};

// A window of class W made from its description.
template <class W, class Spec> FormFactory window(const Spec& spec)
{
    return [spec](const WindowContext& c) -> QWidget* { return new W(c, spec); };
}
// A window of class W whose class holds its description.
template <class W> FormFactory window()
{
    return [](const WindowContext& c) -> QWidget* { return new W(c); };
}
// A box editor of class E (declared with VASKOR_FORM) made from its description.
template <class E> std::function<QWidget*(const WindowContext&, const QString&)> boxEditor(const BoxEditorSpec& spec)
{
    return [spec](const WindowContext& c, const QString& owner) -> QWidget* { return new E(c, owner, spec); };
}

void addForms(FormFactories& f, const QList<FormEntry>& entries);

}  // namespace vaskor
