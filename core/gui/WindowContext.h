#pragma once
// What a window of the program needs of the program around it: the core
// (link, target, node images), the settings, the windows that live for the
// whole run (the registry, where a window finds its box editor or the
// health window), the node list, the frames the monitor lists, and the few
// things only the main window does (MainWindowServices). The main window
// hands every window it makes its context (FormFactory); a test builds one
// without a main window.

class QMdiArea;
class QWidget;

namespace vaskor {

class Core;
class FrameLog;
class MonitorBase;
class NodeList;
class ProjectWindowBase;
class WindowRegistry;
struct Settings;

// What only the main window does for the other windows: its
// multiple-document area and context tool bars, its caption, the project's
// save flow, and which of its child windows are open.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // The multiple-document area that holds the project window and the
    // monitor (null without a main window).
    virtual QMdiArea* childArea() const = 0;
    // Context tool bars: 2 empty, 3 nodes, 4 monitor.
    virtual void showContextToolBar(int which) = 0;
    // The caption without a project: the translated title alone.
    virtual void showProgramTitle() = 0;
    // Whether the project changed since it was last saved.
    virtual bool projectModified() const = 0;
    virtual void setProjectModified(bool modified) = 0;
    // Project > Save As; true when the project was saved.
    virtual bool SaveProject1Click() = 0;
    // The open project window and monitor, or null.
    virtual ProjectWindowBase* projectWindow() const = 0;
    virtual MonitorBase* monitorWindow() const = 0;
};

struct WindowContext {
    Core& core;
    Settings& settings;
    WindowRegistry& registry;
    NodeList& nodeList;
    FrameLog& frameLog;
    MainWindowServices& mainWindow;
    // The owner of the windows made for the whole run: the main window
    // (none in a test without one).
    QWidget* owner = nullptr;
};

}  // namespace vaskor
