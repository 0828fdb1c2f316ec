#pragma once
// What the main window needs of the project window and the monitor, which
// live in the network tools and are made through factories.

#include <QWidget>

#include "core/Frame.h"

namespace vaskor {

// The project window shows the main window's node list (NodeList), where
// everything else reads and changes what it shows.
class ProjectWindowBase : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // "Refresh node info" of the target's row; the node firmware update
    // runs it when its window closes.
    virtual void Refreshlist1Click() {}
};

class MonitorBase : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Called from any thread, in the order of the link.
    virtual void LogFrame(const Frame& f, bool sent) = 0;
    virtual void Clear() = 0;
};

}  // namespace vaskor
