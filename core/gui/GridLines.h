#pragma once
// Grid lines of a report list: a light line under each row and at the
// right of each cell, drawn by the list's item delegate; every report list
// with grid lines draws them so, a table view too.

class QAbstractItemView;

namespace vaskor {

void showGridLines(QAbstractItemView* view);

}  // namespace vaskor
