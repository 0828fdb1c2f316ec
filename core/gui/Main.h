#pragma once
// The main window: the multiple-document frame with its menu, tool bars and
// status bar, the owner of the settings, the core and every window. It
// makes the windows of the catalogue its creator gives it (the program's:
// app/ProgramWindows.h), in the catalogue's creation order. The core's
// window work reaches it through its host (MainHost), which carries it over
// to the user-interface thread.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include "core/FrameLog.h"
#include "core/Functions.h"
#include "core/gui/MainHost.h"
#include "core/NodeList.h"
#include "core/Settings.h"
#include "core/gui/ChildWindows.h"
#include "core/gui/FormFactories.h"
#include "core/gui/ProgramPaths.h"
#include "core/gui/WindowContext.h"
#include "core/gui/WindowRegistry.h"

namespace vaskor {

class TFormLogo;
class TFormOnLine;
class TForm_progress;

// How the main window starts, beside its files and its windows.
struct StartOptions {
    // How long the splash shows before the settings are read.
    std::chrono::milliseconds splashPause{500};
};

class TFormMain : public QMainWindow, public MainWindowServices {
    Q_OBJECT
public:
    TFormMain(const ProgramPaths& paths, const FormCatalogue& windows, const StartOptions& start = {},
              QWidget* parent = nullptr);
    ~TFormMain() override;

    Settings& settings() { return settings_; }
    Core& core() { return *core_; }
    // What the project window shows: open while a project window is open.
    NodeList& nodeList() { return nodeList_; }
    WindowRegistry& registry() { return registry_; }
    FrameLog& frameLog() { return frameLog_; }
    const ProgramPaths& paths() const { return paths_; }
    // What the windows it makes are given (WindowContext.h).
    const WindowContext& context() const { return *context_; }

    // Factories of the windows made anew at each opening ("FormNodes",
    // "FormMonitor"). A factory answers the bare window; the main window
    // puts it into its multiple-document area and shows it. Such a child
    // window may refuse to close (its closeEvent ignores the event); it is
    // destroyed once closed. To close itself it calls
    // TFormMain::closeChild(this) or close() (either runs its closeEvent).
    std::function<ProjectWindowBase*(TFormMain*)> projectWindowFactory;
    std::function<MonitorBase*(TFormMain*)> monitorFactory;
    // Show the modal tools; when unset, the window registered under the
    // tool's instance name is shown modally when it is a dialog
    // ("FormTrafficChecker", "FormSettings", "FormAbout", "FormSearchNet").
    std::function<void()> showTrafficChecker;
    std::function<void()> showSettings;
    std::function<void()> showAbout;
    std::function<void()> showSearch;

    // The open project window and monitor, or null (also from the moment
    // they have agreed to close).
    ProjectWindowBase* projectWindow() const override;
    MonitorBase* monitorWindow() const override;
    bool ProjectOpen() const { return projectWindow() != nullptr; }
    bool MonitorOpen() const { return monitorWindow() != nullptr; }
    bool ProjectModified = false;
    bool projectModified() const override { return ProjectModified; }
    void setProjectModified(bool modified) override { ProjectModified = modified; }

    // The active child window's widget, or null.
    QWidget* activeChild() const;
    // Closes a child window of the multiple-document area through its
    // frame; false when it refused.
    static bool closeChild(QWidget* child);

    QMdiArea* childArea() const override { return mdiArea; }
    // Context tool bars: 2 empty, 3 nodes, 4 monitor.
    void showContextToolBar(int which) override;
    int visibleContextToolBar() const;

    // The main window's caption: the translated title alone, and for a
    // project its file name (without folder) + " - " + the translated title.
    void showProgramTitle() override;
    void setProjectCaption(const QString& fileName);

    // Project files. SaveProject writes the project file (its name forced
    // to ".vsk"), sets the caption and clears ProjectModified; a failure
    // says "The project could not be saved." and changes neither.
    bool SaveProject(const QString& fileName);
    // The open dialog accepted a file: the settings are read from the
    // forced ".vsk" name, a project window is made, the caption set.
    bool OpenProjectDialog1CanClose(const QString& fileName);
    // The save dialog accepted a name (already the forced one).
    bool SaveProjectDialog1CanClose(const QString& fileName);
    // The name the save dialog offers ("new project" at first).
    QString saveDialogFileName() const { return saveDialogFileName_; }

    // The translation pass over the main window, the settings dialog and
    // the about box, as they are captioned now.
    void TranslateAll();

    // The maker's web page that the about box opens.
    QString webPage() const { return webPage_; }

    // The splash while it exists (from construction to the first show),
    // and when the settings file was read.
    TFormLogo* splash() const;
    std::optional<std::chrono::steady_clock::time_point> settingsReadAt() const { return settingsReadAt_; }

    // Widgets by their given names.
    QMdiArea* mdiArea;
    QWidget* Panel1;
    QToolBar* ToolBar1;
    QToolBar* ToolBar2;
    QToolBar* ToolBar3;
    QToolBar* ToolBar4;
    QToolButton* Online;
    QToolButton* Offline;
    QToolButton* SearchNet;
    QToolButton* SpeedButton1;
    QLabel* statusPanel[2];
    QMenu* Project1;
    QMenu* Tools1;
    QMenu* Windows1;
    QMenu* Help1;
    QAction* NewProject1;
    QAction* OpenProject1;
    QAction* CloseProject1;
    QAction* SaveProject1;
    QAction* Monitor1;
    QAction* BusLoadChecker;
    QAction* Settings1;
    QAction* TileHorizontal1;
    QAction* TileVertical1;
    QAction* Cascade1;
    QAction* About1;
    TFormOnLine* FormOnLine;
    TForm_progress* Form_progress;

public slots:
    void Project1Click();
    void NewProject1Click();
    void OpenProject1Click();
    void CloseProject1Click();
    // True when the project was saved; false when the dialog was cancelled
    // or the save failed.
    bool SaveProject1Click() override;
    void Monitor1Click();
    void BusLoadCheckerClick();
    void Settings1Click();
    void Windows1Click();
    void TileHorizontal1Click();
    void TileVertical1Click();
    void Cascade1Click();
    void About1Click();
    void OnlineClick();
    void OfflineClick();
    void SearchNetClick();
    void SpeedButton1Click();
    void FormShow();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void createWindows(const FormCatalogue& windows);
    void buildMenus();
    void buildToolBars();
    void onSubWindowActivated();
    QMdiSubWindow* addChild(QWidget* w);
    void tileChildren(Qt::Orientation orientation);
    void showTool(const std::function<void()>& hook, const QString& instanceName);
    // The project window came or went: what workers are told, and the node
    // list open while it is.
    void projectWindowOpenChanged();

    ProgramPaths paths_;
    Settings settings_;
    // Made before the core and gone after it.
    MainHost host_{*this};
    NodeList nodeList_{settings_};
    std::unique_ptr<Core> core_;
    WindowRegistry registry_;
    FrameLog frameLog_;
    std::unique_ptr<WindowContext> context_;
    // Kept as plain widgets: a window being destroyed is no longer a
    // project window or a monitor once its own part is gone, and only a
    // checked cast (projectWindow(), monitorWindow()) may say what it is.
    QPointer<QWidget> project_;
    QPointer<QWidget> monitor_;
    bool shownOnce_ = false;
    QPointer<TFormLogo> splash_;
    std::optional<std::chrono::steady_clock::time_point> settingsReadAt_;
    QString saveDialogFileName_ = QStringLiteral("new project");
    QString webPage_;
};

}  // namespace vaskor
