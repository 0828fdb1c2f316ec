#include "core/gui/ShowNow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <dlfcn.h>

namespace vaskor {

namespace {

// Sends what the program has drawn to an X server: the xcb connection is
// flushed by the event loop, which does not run while the user-interface
// thread is busy. Nothing on other windowing systems.
void flushWindowSystem()
{
    using FlushFn = int (*)(void*);
    static const FlushFn flush = reinterpret_cast<FlushFn>(dlsym(RTLD_DEFAULT, "xcb_flush"));
    if (!flush)
        return;
    if (auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (void* connection = x11->connection())
            flush(connection);
}

}  // namespace

void repaintNow(QWidget* widget)
{
    widget->repaint();
    flushWindowSystem();
}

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
    repaintNow(window);
}

}  // namespace vaskor
