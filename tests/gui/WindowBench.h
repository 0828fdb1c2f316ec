#pragma once
// A window's context without the main window: the core, its settings, the
// node list (open, as while a project window is), the frame log, the window
// registry and a bare project window. A test makes the windows it needs
// (make()), and nothing else; the core's window work goes to a progress and
// a connecting window of the bench's own and to two status texts.

#include <memory>
#include <QLabel>
#include <QObject>
#include <QString>

#include "core/Functions.h"
#include "core/FrameLog.h"
#include "core/NodeList.h"
#include "core/Settings.h"
#include "core/gui/ChildWindows.h"
#include "core/gui/FormFactories.h"
#include "core/gui/OnLine.h"
#include "core/gui/Progress.h"
#include "core/gui/UiThreadHost.h"
#include "core/gui/WindowContext.h"
#include "core/gui/WindowRegistry.h"

namespace vaskor::test {

class WindowBench : public MainWindowServices {
public:
    WindowBench();
    ~WindowBench() override;
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    const WindowContext& context() const { return *context_; }
    Core& core() { return *core_; }
    Settings& settings() { return settings_; }
    NodeList& nodeList() { return nodeList_; }
    WindowRegistry& registry() { return registry_; }
    FrameLog& frameLog() { return frameLog_; }

    // The window of an instance name, made by the program's factory the
    // first time it is asked for; null when the program has no such window.
    QWidget* make(const QString& name);
    template <class T> T* get(const QString& name) { return qobject_cast<T*>(make(name)); }

    // The core's window work.
    TForm_progress progress;
    TFormOnLine connecting;
    QLabel statusPanel[2];

    // --- MainWindowServices
    QMdiArea* childArea() const override { return nullptr; }
    void showContextToolBar(int) override {}
    void showProgramTitle() override {}
    bool projectModified() const override { return modified_; }
    void setProjectModified(bool modified) override { modified_ = modified; }
    bool SaveProject1Click() override { return false; }
    ProjectWindowBase* projectWindow() const override { return project_.get(); }
    MonitorBase* monitorWindow() const override { return nullptr; }

private:
    class Host;

    Settings settings_{};
    std::unique_ptr<Host> host_;
    NodeList nodeList_;
    FrameLog frameLog_;
    WindowRegistry registry_;
    std::unique_ptr<Core> core_;
    std::unique_ptr<ProjectWindowBase> project_;
    std::unique_ptr<WindowContext> context_;
    FormFactories factories_;
    bool modified_ = false;
};

}  // namespace vaskor::test
