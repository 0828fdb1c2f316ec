#pragma once
// Showing a window from a busy user-interface thread: the windowing system
// maps a new window only when it gets the chance, and a window that is not
// mapped yet cannot be painted.

class QWidget;

namespace vaskor {

// Shows and raises the window and paints it at once: waits (briefly, for at
// most 300 ms, user input left alone) until the windowing system has mapped
// it, then repaints it.
void showAndPaintNow(QWidget* window);

}  // namespace vaskor
