/*
 * Makes the program's common controls, lays them out in captioned columns and puts a window's
 * visible text into the chosen language. Translation walks the widgets below a root, passes over
 * those marked to keep their text, and looks each text up in the widget's own section or else in
 * the caller's. Those marks, and the captions kept as look-up keys, are dynamic properties on the
 * widgets themselves, so no table has to follow the widgets' lifetimes.
 */
#include "core/gui/Controls.h"

#include <algorithm>
#include <optional>

#include <QAbstractItemModel>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QTreeWidget>

#include "core/Language.h"

namespace vaskor::ui {

QString name(const char* base, int n)
{
    return QString::fromLatin1(base) + QString::number(n);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    return named(new QLabel(text, parent), name);
}

QGroupBox* group(QWidget* parent, const QString& name, const QString& title)
{
    return named(new QGroupBox(title, parent), name);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = named(new QPushButton(text, parent), name);
    // Inside a dialog Qt makes push buttons auto-default, and Enter would press the one in focus;
    // this turns that off.
    b->setAutoDefault(false);
    return b;
}

QCheckBox* check(QWidget* parent, const QString& name, const QString& text)
{
    return named(new QCheckBox(text, parent), name);
}

QListWidget* list(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* l = named(new QListWidget(parent), name);
    l->addItems(items);
    return l;
}

QComboBox* combo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(false);
    c->addItems(items);
    // Adding items to an empty box selects the first one; -1 leaves nothing chosen until the user
    // or the code picks.
    c->setCurrentIndex(-1);
    return c;
}

QLineEdit* focusHolder(QWidget* parent, const QString& name)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setFrame(false);
    // Zero size instead of hidden: a hidden widget cannot take the keyboard focus, this one can.
    e->setFixedSize(0, 0);
    return e;
}

QLineEdit* readOnlyEdit(QWidget* parent, const QString& name)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    return e;
}

// Keeps the minimum width of c wide enough for its longest item. The width is worked out again
// whenever items change, so it can also shrink. Only the model the box has at the time of the call
// is watched.
void keepItemsWhole(QComboBox* c)
{
    const auto fit = [c] {
        int widest = 0;
        for (int i = 0; i < c->count(); ++i)
            widest = std::max(widest, c->fontMetrics().horizontalAdvance(c->itemText(i)));
        // The text width alone would be too small: the style adds the room its frame and arrow
        // need.
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        const QSize contents(widest, c->fontMetrics().height());
        c->setMinimumWidth(c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, c).width());
    };
    QAbstractItemModel* m = c->model();
    // With c as the context object the connection ends when the box is deleted, so fit does not
    // run with a dead pointer.
    QObject::connect(m, &QAbstractItemModel::rowsInserted, c, fit);
    QObject::connect(m, &QAbstractItemModel::rowsRemoved, c, fit);
    QObject::connect(m, &QAbstractItemModel::modelReset, c, fit);
    QObject::connect(m, &QAbstractItemModel::dataChanged, c, fit);
    fit();
}

// Row 0 holds the captions and row 1 the contents. The buttons stand in one more column at the
// right: with three columns numbered 0 to 2 they go into column 3. The grid becomes the layout of
// group, which must not have one yet.
QGridLayout* captionedColumns(QWidget* group, const QList<Column>& columns, const QList<QWidget*>& buttons)
{
    auto* grid = new QGridLayout(group);
    for (int c = 0; c < columns.size(); ++c) {
        const Column& col = columns[c];
        if (col.caption) {
            // The caption row keeps its height; the free height goes to the lists.
            col.caption->setSizePolicy(col.caption->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            grid->addWidget(col.caption, 0, c, Qt::AlignLeft | Qt::AlignBottom);
        }
        // Measured from the items present now, so lists have to be filled before this call.
        if (auto* list = qobject_cast<QListWidget*>(col.widget)) {
            // A list is never narrower than its longest item.
            list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                                  list->verticalScrollBar()->sizeHint().width() + 4);
        }
        // A widget goes before a layout when both are set; with neither, the cell stays empty.
        if (col.widget)
            grid->addWidget(col.widget, 1, c);
        else if (col.layout)
            grid->addLayout(col.layout, 1, c);
        grid->setColumnStretch(c, col.stretch);
    }
    if (!buttons.isEmpty()) {
        auto* side = new QVBoxLayout;
        for (QWidget* b : buttons)
            side->addWidget(b);
        side->addStretch();
        grid->addLayout(side, 1, int(columns.size()));
    }
    grid->setRowStretch(1, 1);
    return grid;
}

namespace {
// Names of the dynamic properties: leave this widget's text alone, use this section for it, and
// the caption to use as its look-up key.
const char* const kKeepText = "vaskorKeepText";
const char* const kSection = "vaskorSection";
const char* const kDesign = "vaskorDesign";

QString sectionOf(const QWidget* w, const QString& fallback)
{
    const QVariant s = w->property(kSection);
    // Only an unset property is invalid; one set to an empty string still replaces the fallback.
    return s.isValid() ? s.toString() : fallback;
}

QString translated(const QString& section, const QString& text)
{
    return text.isEmpty() ? text : Translate(section, text);
}

// The tab widget of which w is a page, and the page's index there.
QTabWidget* pagesOf(const QWidget* w, int& index)
{
    // QTabWidget keeps its pages in an inner stack, so the tab widget is the page's grandparent.
    // indexOf() then rules out a widget at that depth that is not a page.
    QWidget* stack = w->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    index = tabs ? tabs->indexOf(w) : -1;
    return index >= 0 ? tabs : nullptr;
}

// A control's caption: a label's or a button's text, a group's title, a
// page's tab text; nothing for a control without one.
std::optional<QString> captionOf(const QWidget* w)
{
    int page = -1;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // Asked last, so a page that is itself a label, button or group gives its own text and not the
    // tab's.
    if (QTabWidget* tabs = pagesOf(w, page))
        return tabs->tabText(page);
    return std::nullopt;
}

// Tests the kinds in the same order as captionOf(), so a text goes back to the place it was read
// from.
void setCaption(QWidget* w, const QString& text)
{
    int page = -1;
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    else if (QTabWidget* tabs = pagesOf(w, page))
        tabs->setTabText(page, text);
}
}  // namespace

bool keepsText(const QWidget* w)
{
    return w->property(kKeepText).toBool();
}

void translateControl(QWidget* w, const QString& s)
{
    if (!w)
        return;
    // List items, combo items and tree headers are looked up by the text they show at the time;
    // only captions can have a kept key.
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(translated(s, list->item(i)->text()));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            c->setItemText(i, translated(s, c->itemText(i)));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        QTreeWidgetItem* h = tree->headerItem();
        for (int i = 0; i < h->columnCount(); ++i)
            h->setText(i, translated(s, h->text(i)));
    } else if (const std::optional<QString> caption = captionOf(w)) {
        const QVariant design = w->property(kDesign);
        // With "Open" kept, the key stays "Open" even after the caption shows a translation, so
        // another language can be applied over the first.
        const QString key = design.isValid() ? design.toString() : *caption;
        if (!key.isEmpty())
            setCaption(w, Translate(s, key));
    }
}

void translateWidgets(QWidget* root, const QString& section)
{
    // The search reaches nested children but not root itself, whose title is left to
    // translateTitle().
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!keepsText(w))
            translateControl(w, sectionOf(w, section));
    }
}

// Has to run before the first translation, or translated captions would be kept as the keys.
// Widgets made later have no kept caption and are looked up by their current one.
void keepDesignCaptions(QWidget* root)
{
    for (QWidget* w : root->findChildren<QWidget*>())
        if (const std::optional<QString> caption = captionOf(w))
            w->setProperty(kDesign, *caption);
}

void translateTitle(QWidget* window, const QString& section)
{
    // The title is looked up under a fixed key, not by its wording, so it needs no kept caption.
    window->setWindowTitle(translateKey(section, QStringLiteral("Title"), window->windowTitle()));
}

}  // namespace vaskor::ui
