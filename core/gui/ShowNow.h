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

// Repaints the widget at once and hands the drawing to the windowing system
// (which otherwise takes it only when the event loop next runs).
void repaintNow(QWidget* widget);

}  // namespace vaskor
