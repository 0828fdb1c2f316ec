#pragma once
// What a report list paints at the edges of one of its cells: the colours
// of the pixel on the cell's bottom line and of the one on its right line.

#include <array>
#include <string>
#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QWidget>

namespace vaskor::test {

using CellEdges = std::array<std::string, 2>;  // bottom, right

// The colour of the grid lines the lists draw.
inline const CellEdges kGridEdges{"#c0c0c0", "#c0c0c0"};

inline CellEdges cellEdges(QAbstractItemView* view, int row, int column)
{
    const QImage image = view->viewport()->grab().toImage();
    const QRect cell = view->visualRect(view->model()->index(row, column));
    const QPoint bottom(cell.left() + cell.width() / 2, cell.bottom());
    const QPoint right(cell.right(), cell.center().y());
    return {QColor(image.pixel(bottom)).name().toStdString(), QColor(image.pixel(right)).name().toStdString()};
}

}  // namespace vaskor::test
