#pragma once
// Rules that every window of the program keeps, applied in one place: an
// application-wide event filter that the main window installs.
//
// - Lists: the last column of every list view and tree (a view with a
//   horizontal header) takes the free width of its list, and is never
//   narrower than the width it was made with.
// - Cut texts: a list cell, or a status-bar panel, whose text does not fit
//   shows the whole text as its tooltip; one that fits shows none (a cell or
//   panel with a tooltip of its own keeps it).
// - Screen: a fixed-size window of the program (firmware windows, box
//   editors, tool windows, dialogs) that does not fit the available area of
//   its screen is shown with its client area in a scroll area, as large as
//   the area allows, so that every control can still be reached. A window
//   that fits keeps its fixed size.

#include <QModelIndex>
#include <QString>

class QAbstractItemView;
class QScrollArea;
class QWidget;

namespace vaskor {

// Installs the rules once for the application (later calls do nothing).
void installWindowRules();

// The whole text of a cell when the cell shows it cut, else empty.
QString cutCellText(const QAbstractItemView* view, const QModelIndex& index);
// The whole text of a status-bar panel when the panel shows it cut, else empty.
QString cutPanelText(const QWidget* panel);

// The scroll area that holds a window's client area once the window has
// been shown on a screen too small for it; null while it never was.
QScrollArea* clientScrollArea(const QWidget* window);

}  // namespace vaskor
