#include "core/gui/WindowRules.h"

#include <algorithm>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include "core/gui/WindowRegistry.h"

namespace vaskor {

namespace {

const QString kClientArea = QStringLiteral("ClientArea");
// The size a window was made with, kept once its client area scrolls.
const char* const kDesignSize = "designSize";

// The view's own item option, as it paints its cells.
struct ViewOption : QAbstractItemView {
    static void init(const QAbstractItemView* view, QStyleOptionViewItem* option)
    {
        (view->*&ViewOption::initViewItemOption)(option);
    }
};

// --- lists ---------------------------------------------------------------------

void stretchLastColumn(QHeaderView* header)
{
    // The width the column was made with stays its least width.
    if (header->orientation() == Qt::Horizontal && qobject_cast<QAbstractItemView*>(header->parentWidget()))
        header->setStretchLastSection(true);
}

// Shows the whole text of what lies under the pointer when it is cut.
bool showCutText(QWidget* w, QHelpEvent* e)
{
    QWidget* parent = w->parentWidget();
    QString text;
    QRect where;
    if (auto* view = qobject_cast<QAbstractItemView*>(parent); view && view->viewport() == w) {
        const QModelIndex index = view->indexAt(e->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return false;  // the view's own tooltips
        text = cutCellText(view, index);
        where = view->visualRect(index);
    } else if (qobject_cast<QStatusBar*>(parent) && w->toolTip().isEmpty()) {
        text = cutPanelText(w);
        where = w->rect();
    } else {
        return false;
    }
    if (text.isEmpty()) {
        QToolTip::hideText();
        e->ignore();
    } else {
        QToolTip::showText(e->globalPos(), text, w, where);
    }
    return true;
}

// --- windows larger than the screen ------------------------------------------------------

bool isProgramWindow(const QWidget* w)
{
    return isRegisteredWindow(w) && !qobject_cast<const QMainWindow*>(w);
}

// The window manager's frame around the window; before it was first shown,
// the frame of the main window, which the same manager decorates.
QMargins frameOf(const QWidget* w)
{
    QMargins m;
    if (const QWindow* h = w->windowHandle())
        m = h->frameMargins();
    if (m.isNull())
        for (const QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<const QMainWindow*>(top) && top->windowHandle()) {
                m = top->windowHandle()->frameMargins();
                break;
            }
    return m;
}

// Puts the window's client area, its layout and its widgets, into a scroll
// area that keeps it at its made size.
void scrollClientArea(QWidget* window, const QSize& size)
{
    auto* client = new QWidget;
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (QLayout* layout = window->layout())
        client->setLayout(layout);  // takes the widgets it lays out along
    for (QWidget* c : children)
        if (!c->isWindow() && c->parentWidget() == window) {
            const QPoint at = c->pos();
            c->setParent(client);  // shown with the client unless hidden on purpose
            c->move(at);
        }
    client->setFixedSize(size);
    auto* area = new QScrollArea(window);
    area->setObjectName(kClientArea);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(client);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    area->show();
}

void fitToScreen(QWidget* window)
{
    const QVariant made = window->property(kDesignSize);
    QSize size = made.toSize();
    if (!made.isValid()) {
        if (window->minimumSize() != window->maximumSize() || window->minimumSize().isEmpty())
            return;  // not a fixed-size window
        size = window->minimumSize();
    }
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = available.size().shrunkBy(frame);
    if (!made.isValid()) {
        if (size.width() <= room.width() && size.height() <= room.height())
            return;
        scrollClientArea(window, size);
        window->setProperty(kDesignSize, size);
    }

    // As large as the area allows, with a scroll bar where the client area
    // does not fit.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    QSize s = size;
    for (int i = 0; i < 2; ++i)
        s = size + QSize(s.height() > room.height() ? bar : 0, s.width() > room.width() ? bar : 0);
    s = s.boundedTo(room);
    window->setMinimumSize(s.boundedTo(QSize(160, 120)));
    window->setMaximumSize(size + QSize(bar, bar));
    window->resize(s);

    // In the middle of the area, its frame too. A dialog would centre
    // itself again on its parent at this showing and at the next: the
    // window is placed here at every showing instead.
    const int width = s.width() + frame.left() + frame.right();
    const int height = s.height() + frame.top() + frame.bottom();
    window->move(available.left() + std::max(0, (available.width() - width) / 2),
                 available.top() + std::max(0, (available.height() - height) / 2));
}

class WindowRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Polish:
            if (auto* header = qobject_cast<QHeaderView*>(o))
                stretchLastColumn(header);
            break;
        case QEvent::ToolTip:
            if (o->isWidgetType())
                return showCutText(static_cast<QWidget*>(o), static_cast<QHelpEvent*>(e));
            break;
        case QEvent::Show:
            if (o->isWidgetType() && !e->spontaneous()) {
                auto* w = static_cast<QWidget*>(o);
                if (w->isWindow() && isProgramWindow(w))
                    fitToScreen(w);
            }
            break;
        default:
            break;
        }
        return false;
    }
};

}  // namespace

void installWindowRules()
{
    static QPointer<WindowRules> rules;
    if (rules || !qApp)
        return;
    rules = new WindowRules(qApp);
    qApp->installEventFilter(rules);
}

QString cutCellText(const QAbstractItemView* view, const QModelIndex& index)
{
    if (!view || !index.isValid())
        return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index);
    if (text.isEmpty() || !delegate)
        return {};
    QStyleOptionViewItem option;
    ViewOption::init(view, &option);
    option.rect = view->visualRect(index);
    // What the cell needs to show its text whole: its margins, picture,
    // check box and text.
    return delegate->sizeHint(option, index).width() > option.rect.width() ? text : QString();
}

QString cutPanelText(const QWidget* panel)
{
    const auto* label = qobject_cast<const QLabel*>(panel);
    if (!label || label->wordWrap() || label->text().isEmpty())
        return {};
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    return label->fontMetrics().horizontalAdvance(label->text()) > room ? label->text() : QString();
}

QScrollArea* clientScrollArea(const QWidget* window)
{
    return window ? window->findChild<QScrollArea*>(kClientArea, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace vaskor
