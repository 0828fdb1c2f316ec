#pragma once
// The program's one vocabulary of controls: builders that make each control
// under its given object name, and the translation of a window's texts.
//
// A window is translated by one pass over its controls (translateWidgets):
// every caption (a label's or a button's text, a group's title, a page's
// tab text), list and drop-down item and column title of a tree is replaced
// by Translate(section, its key). The key is the control's current text, so
// a text translated at an earlier showing stays as it is; a window that
// keeps its design captions (keepDesignCaptions) is translated from them at
// every pass instead. What is never translated (channel names, number and
// delay lists, the version label) is marked with keepText when it is made;
// a control translated in another section says so with translateIn.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace vaskor::ui {

template <class T> T* named(T* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
// "Label" + 11 -> "Label11".
QString name(const char* base, int n);

QLabel* label(QWidget* parent, const QString& name, const QString& text);
QGroupBox* group(QWidget* parent, const QString& name, const QString& title = QString());
// A push button that is not the window's default button.
QPushButton* button(QWidget* parent, const QString& name, const QString& text);
QCheckBox* check(QWidget* parent, const QString& name, const QString& text = QString());
QListWidget* list(QWidget* parent, const QString& name, const QStringList& items);
// A drop-down that offers its items only (no typing), with no selection.
QComboBox* combo(QWidget* parent, const QString& name, const QStringList& items);
// A one-line field that shows and is never edited.
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name);
// A field that only takes the focus a page gives it, so that no other
// control opens with a focus frame; it takes no room and shows nothing.
QLineEdit* focusHolder(QWidget* parent, const QString& name);
// The drop-down is never made narrower than its widest item: its minimum
// width follows its items as they change, so a layout short of room squeezes
// its neighbours rather than cutting the text.
void keepItemsWhole(QComboBox* c);

// The instruction group of a Control tab: each caption stands on its list
// (or layout), the lists take the group's free height, the buttons stand at
// the top of a last column.
struct Column {
    QLabel* caption = nullptr;
    QWidget* widget = nullptr;  // or
    QLayout* layout = nullptr;
    int stretch = 1;            // share of the free width
};
QGridLayout* captionedColumns(QWidget* group, const QList<Column>& columns, const QList<QWidget*>& buttons = {});

// The control's texts (its caption, items or column titles; a page's
// caption) are never translated.
template <class T> T* keepText(T* w)
{
    w->setProperty("vaskorKeepText", true);
    return w;
}
// The control's texts are translated in `section`, not the window's.
template <class T> T* translateIn(T* w, const QString& section)
{
    w->setProperty("vaskorSection", section);
    return w;
}
bool keepsText(const QWidget* w);

// Translates one control in place in section (nothing for a null one):
// its caption, or its items or column titles. Empty texts stay.
void translateControl(QWidget* w, const QString& section);
// Translates every control below root (root's own title excepted) in place,
// each in its section (`section` unless marked), except those marked
// keepText.
void translateWidgets(QWidget* root, const QString& section);
// From now on the captions of the controls below root, as they are now, are
// the keys of their translation (a caption a window changes while it is
// open goes back to its translated design text at the next pass).
void keepDesignCaptions(QWidget* root);
// The window's title from the key "Title" of section; kept when the
// language file has none.
void translateTitle(QWidget* window, const QString& section);

}  // namespace vaskor::ui
