/*
 * Gives a view a delegate that paints each cell as usual and then draws its bottom and right edges
 * in light grey.
 */
#include "core/gui/GridLines.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace vaskor {

namespace {
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell goes first, since its background would otherwise cover the lines.
        QStyledItemDelegate::paint(painter, option, index);
        // The view paints its cells with a shared painter, so the grey pen must not stay set.
        painter->save();
        painter->setPen(QColor(0xC0, 0xC0, 0xC0));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
};
}  // namespace

void showGridLines(QAbstractItemView* view)
{
    // A table's own grid would stand beside these lines.
    if (auto* table = qobject_cast<QTableView*>(view))
        table->setShowGrid(false);
    // setItemDelegate takes no ownership; as the delegate's parent, the view deletes it.
    view->setItemDelegate(new GridDelegate(view));
}

}  // namespace vaskor
