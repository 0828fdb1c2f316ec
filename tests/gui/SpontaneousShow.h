#pragma once
// Show and hide events as the window system sends them when a window is
// minimised and restored: spontaneous ones, which neither show the window
// anew nor close it.

#include <QHideEvent>
#include <QShowEvent>
#include <QWidget>

// The event class may mark an event spontaneous only for this friend.
class QSpontaneKeyEvent {
public:
    static void setSpontaneous(QEvent* e) { e->setSpontaneous(); }
};

namespace vaskor::test {

inline void sendSpontaneousShow(QWidget* w)
{
    QShowEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    // Delivered straight: sending would clear the mark.
    static_cast<QObject*>(w)->event(&e);
}

inline void sendSpontaneousHide(QWidget* w)
{
    QHideEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(w)->event(&e);
}

}  // namespace vaskor::test
