#pragma once
// Grid lines of a report list: a light line under each row and at the
// right of each cell, drawn by the list's item delegate.

class QAbstractItemView;

namespace vaskor {

void showGridLines(QAbstractItemView* view);

}  // namespace vaskor
