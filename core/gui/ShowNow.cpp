#include "core/gui/ShowNow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace vaskor {

void showAndPaintNow(QWidget* window)
{
    window->show();
    window->raise();
    // Mapped: the widget has had its expose since this showing (the window's
    // own exposed state may still be that of the last showing).
    const auto mapped = [window] {
        return window->testAttribute(Qt::WA_Mapped) && window->windowHandle() && window->windowHandle()->isExposed();
    };
    QElapsedTimer waited;
    waited.start();
    while (!mapped() && waited.elapsed() < 300) {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        if (!mapped())
            QThread::msleep(5);
    }
    window->repaint();
}

}  // namespace vaskor
