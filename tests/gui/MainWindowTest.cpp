// The main window: menus, tool bars, child windows, splash and shutdown.
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>

#include "app/ProgramWindows.h"
#include "MainWindowFixture.h"
#include "core/gui/Logo.h"

namespace vaskor::test {
namespace {

// Carries out the deletions that deleteLater has queued. Outside a running event loop
// processEvents leaves such events waiting, so they are sent by hand first, for every receiver
// (null); the second call then handles whatever the destructors posted.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Separators come out as "-", so a comparison with the result checks the grouping of a menu as
// well as the order of its items.
QStringList menuTexts(QMenu* m)
{
    QStringList out;
    for (QAction* a : m->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

TEST_F(MainWindowTest, MenusCarryTheirItemsShortCutsAndHandlers)
{
    TFormMain& w = makeMain();
    QStringList tops;
    for (QAction* a : w.menuBar()->actions())
        tops << a->text();
    EXPECT_EQ(tops, (QStringList{"Project", "Tools", "Window", "Help"}));
    EXPECT_EQ(menuTexts(w.Project1), (QStringList{"New", "Open", "Close", "-", "Save As"}));
    EXPECT_EQ(menuTexts(w.Tools1), (QStringList{"Monitor", "Traffic Checker", "-", "Settings"}));
    EXPECT_EQ(menuTexts(w.Windows1), (QStringList{"Horizontal", "Vertical", "Cascade"}));
    EXPECT_EQ(menuTexts(w.Help1), (QStringList{"About"}));

    const struct {
        const char* name;
        QKeySequence key;
    } cases[] = {
        {"NewProject1", {}},
        {"OpenProject1", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"CloseProject1", {}},
        {"SaveProject1", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Monitor1", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"BusLoadChecker", {}},
        {"Settings1", {}},
        {"TileHorizontal1", {}},
        {"TileVertical1", {}},
        {"Cascade1", {}},
        {"About1", {}},
    };
    // An empty key in the table is a claim too: that item must have no shortcut. The name goes
    // into each message because the line alone would not tell which row failed, and the ASSERT
    // keeps a missing action from being dereferenced below it.
    for (const auto& c : cases) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->shortcut(), c.key) << c.name;
    }

    // The items run their handlers.
    w.NewProject1->trigger();
    EXPECT_EQ(projectsMade, 1);
    w.Monitor1->trigger();
    EXPECT_EQ(monitorsMade, 1);
    bool settingsShown = false, checkerShown = false, aboutShown = false;
    // The three hooks are replaced before their items are triggered, so the flags show which
    // handler ran. The lambdas hold references to locals of this test and must not be called after
    // it returns.
    w.showSettings = [&] { settingsShown = true; };
    w.showTrafficChecker = [&] { checkerShown = true; };
    w.showAbout = [&] { aboutShown = true; };
    w.Settings1->trigger();
    w.BusLoadChecker->trigger();
    w.About1->trigger();
    EXPECT_TRUE(settingsShown && checkerShown && aboutShown);
    Dialogs::pushFileName(QString());  // the save dialog is cancelled
    w.SaveProject1->trigger();
    // The cancelled dialog still counts: one was asked for, and the empty name queued above was
    // its answer.
    EXPECT_EQ(Dialogs::takeFileDialogs().size(), 1);
    // Needs the monitor that Monitor1 opened further up; the fake counts its calls, so 1 means
    // that one click cleared it exactly once.
    w.SpeedButton1->click();
    EXPECT_EQ(lastMonitor->cleared, 1);
}

TEST_F(MainWindowTest, ProjectMenuEnablesCloseAndSaveOnlyWithAProject)
{
    TFormMain& w = shownMain();
    // Emitting the signal stands in for the user opening the menu. The enabled states are read
    // after it each time, so the test claims nothing about them between two openings.
    emit w.Project1->aboutToShow();
    EXPECT_FALSE(w.CloseProject1->isEnabled());
    EXPECT_FALSE(w.SaveProject1->isEnabled());
    w.NewProject1Click();
    emit w.Project1->aboutToShow();
    EXPECT_TRUE(w.CloseProject1->isEnabled());
    EXPECT_TRUE(w.SaveProject1->isEnabled());
}

TEST_F(MainWindowTest, WindowMenuItemsAreEnabledOnlyWithAChildWindow)
{
    TFormMain& w = shownMain();
    // Emits the signal on each call before reading, so all three comparisons see the states as the
    // menu would show them at that moment.
    const auto states = [&] {
        emit w.Windows1->aboutToShow();
        return QList<bool>{w.TileHorizontal1->isEnabled(), w.TileVertical1->isEnabled(), w.Cascade1->isEnabled()};
    };
    EXPECT_EQ(states(), (QList<bool>{false, false, false}));
    w.Monitor1Click();
    EXPECT_EQ(states(), (QList<bool>{true, true, true}));
    ASSERT_TRUE(TFormMain::closeChild(lastMonitor));
    // Finishes the deletion of the closed child and its frame, so that the next opening of the
    // menu finds an area without windows.
    flushDeletes();
    EXPECT_EQ(states(), (QList<bool>{false, false, false}));
}

TEST_F(MainWindowTest, CloseWithTheMonitorActiveDoesNothing)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.Monitor1Click();
    // The monitor was opened last and must hold the activation; otherwise Close would meet the
    // project window and the rest of the test would mean nothing.
    ASSERT_EQ(w.activeChild(), lastMonitor.data());
    w.CloseProject1Click();
    flushDeletes();
    EXPECT_TRUE(w.ProjectOpen());
    EXPECT_TRUE(w.MonitorOpen());
    // An empty log shows that no window was even asked to close, which is more than both still
    // being open.
    EXPECT_TRUE(log.events.isEmpty()) << log.events.join(", ").toStdString();

    // With the project window active it closes, and is destroyed.
    w.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(lastProject->parentWidget()));
    w.CloseProject1Click();
    // The project counts as closed at once, before its object is gone. The pointer turns null only
    // with the deferred deletion, hence the flush between the two checks.
    EXPECT_FALSE(w.ProjectOpen());
    flushDeletes();
    EXPECT_TRUE(lastProject.isNull());
    EXPECT_EQ(log.events, (QStringList{"ask FormNodes", "destroy FormNodes"}));
}

TEST_F(MainWindowTest, MonitorTwiceMakesOneMonitorAndBringsItToTheFront)
{
    TFormMain& w = shownMain();
    w.Monitor1Click();
    w.NewProject1Click();
    // Makes sure the monitor is no longer in front; without this the second press could pass
    // without having raised anything.
    ASSERT_EQ(w.activeChild(), lastProject.data());
    w.Monitor1Click();
    EXPECT_EQ(monitorsMade, 1);
    EXPECT_EQ(w.mdiArea->subWindowList().size(), 2);
    EXPECT_EQ(w.activeChild(), w.monitorWindow());
    // The result is the number of the visible bar: 4 with the monitor active, 3 with the project
    // window active, 2 with no child window.
    EXPECT_EQ(w.visibleContextToolBar(), 4);

    // Once closed, the next press makes a new one.
    TFormMain::closeChild(w.monitorWindow());
    flushDeletes();
    EXPECT_FALSE(w.MonitorOpen());
    w.Monitor1Click();
    EXPECT_EQ(monitorsMade, 2);
    EXPECT_TRUE(w.MonitorOpen());
}

TEST_F(MainWindowTest, AChildWindowThatClosesItselfTakesItsFrameAlong)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    ASSERT_EQ(w.visibleContextToolBar(), 3);
    // The close goes to the inner widget, not to its frame or through closeChild, so the main
    // window has to notice it by itself.
    lastProject->close();
    EXPECT_FALSE(w.ProjectOpen());
    // Deletions posted while the first round handles events would still be waiting after it, so a
    // second round runs before the frame list is checked.
    flushDeletes();
    flushDeletes();
    EXPECT_TRUE(lastProject.isNull());
    EXPECT_TRUE(w.mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(w.visibleContextToolBar(), 2);
    // The main window must have let go of the closed project, so New builds a second one and does
    // not look for the old.
    w.NewProject1Click();
    EXPECT_EQ(projectsMade, 2);
}

TEST_F(MainWindowTest, AMinimizedChildWindowIsStillOpen)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.Monitor1Click();
    // Minimizing is done on the frames, the parents of the child widgets. The pointer is kept to
    // check afterwards that this same frame was restored.
    auto* monitorFrame = qobject_cast<QMdiSubWindow*>(lastMonitor->parentWidget());
    qobject_cast<QMdiSubWindow*>(lastProject->parentWidget())->showMinimized();
    monitorFrame->showMinimized();
    flushDeletes();
    EXPECT_TRUE(w.ProjectOpen());
    EXPECT_TRUE(w.MonitorOpen());
    EXPECT_EQ(w.mdiArea->subWindowList().size(), 2);
    // Monitor brings the minimized monitor back.
    w.Monitor1Click();
    EXPECT_EQ(monitorsMade, 1);
    EXPECT_FALSE(monitorFrame->isMinimized());
    EXPECT_EQ(w.activeChild(), lastMonitor.data());
}

TEST_F(MainWindowTest, NewWhileAProjectWindowIsOpenChangesNothing)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("new project - VASKOR Programmer"));
    // A different title is put in by hand, since a second New that went through would write the
    // same "new project" text again and the title check could not tell.
    w.setWindowTitle(QStringLiteral("plant.vsk - VASKOR Programmer"));
    w.NewProject1Click();
    EXPECT_EQ(projectsMade, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("plant.vsk - VASKOR Programmer"));
}

TEST_F(MainWindowTest, ExactlyOneContextToolBarShows)
{
    TFormMain& w = shownMain();
    // Looks at the three bars themselves and not at visibleContextToolBar, so two bars showing at
    // once would give two names. ToolBar1 is not one of the set and stays visible beside them.
    const auto shown = [&] {
        QStringList out;
        for (QToolBar* t : {w.ToolBar2, w.ToolBar3, w.ToolBar4})
            if (t->isVisible())
                out << t->objectName();
        return out;
    };
    EXPECT_EQ(shown(), QStringList{"ToolBar2"});
    EXPECT_TRUE(w.ToolBar1->isVisible());
    EXPECT_EQ(w.Panel1->height(), 50);
    w.NewProject1Click();
    EXPECT_EQ(shown(), QStringList{"ToolBar3"});
    w.Monitor1Click();
    EXPECT_EQ(shown(), QStringList{"ToolBar4"});
    w.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(lastProject->parentWidget()));
    EXPECT_EQ(shown(), QStringList{"ToolBar3"});
    // Closing the active child passes the activation to the one left, so the bar goes from 3 to 4
    // here, and to 2 once the monitor is closed as well.
    TFormMain::closeChild(lastProject);
    flushDeletes();
    EXPECT_EQ(shown(), QStringList{"ToolBar4"});
    TFormMain::closeChild(lastMonitor);
    flushDeletes();
    EXPECT_EQ(shown(), QStringList{"ToolBar2"});
}

TEST_F(MainWindowTest, ConnectIsEnabledAndDisconnectDisabledAtStart)
{
    TFormMain& w = shownMain();
    EXPECT_TRUE(w.Online->isEnabled());
    EXPECT_FALSE(w.Offline->isEnabled());
    EXPECT_EQ(w.Online->text(), QStringLiteral("Connect"));
    EXPECT_EQ(w.Offline->text(), QStringLiteral("Disconnect"));
    EXPECT_EQ(w.statusPanel[0]->width(), 350);
    EXPECT_EQ(w.statusPanel[1]->width(), 250);
}

TEST_F(MainWindowTest, SplashShowsAtLeastHalfASecondAndGoesAtTheFirstShow)
{
    TFormMain& w = makeMain(StartOptions{});  // as the program starts
    // A QPointer turns null when its object is destroyed, so the check after show can tell a
    // deleted splash from a hidden one.
    QPointer<TFormLogo> splash = w.splash();
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(300, 140));
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    ASSERT_TRUE(splash->shownAt().has_value());
    ASSERT_TRUE(w.settingsReadAt().has_value());
    // Both moments are recorded by the windows, so the test needs no timer of its own. The
    // settings are read no sooner than 500 ms after the splash appeared, all before makeMain
    // returns.
    EXPECT_GE(*w.settingsReadAt() - *splash->shownAt(), std::chrono::milliseconds(500));
    w.show();
    // No flushDeletes stands before this: the splash must be gone when show returns, not merely
    // queued for deletion.
    EXPECT_TRUE(splash.isNull());
    EXPECT_EQ(w.splash(), nullptr);
}

TEST_F(MainWindowTest, StartsMaximizedByDefault)
{
    TFormMain& w = shownMain();
    EXPECT_TRUE(w.isMaximized());
    EXPECT_FALSE(w.ProjectOpen());
    EXPECT_FALSE(w.MonitorOpen());
    EXPECT_TRUE(w.mdiArea->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, TilingLaysTheChildWindowsOutInStripsOrColumns)
{
    TFormMain& w = makeMain();
    // The window starts maximized by default, so that state is taken off before the size is set
    // and the window shown.
    w.setWindowState(Qt::WindowNoState);
    w.resize(800, 600);
    w.show();
    w.NewProject1Click();
    w.Monitor1Click();
    // Read after show, when the layout has given the area its real size; the expected strips are
    // worked out from it and not from 800 by 600.
    const QRect area = w.mdiArea->viewport()->rect();
    auto* monitor = qobject_cast<QMdiSubWindow*>(lastMonitor->parentWidget());
    auto* project = qobject_cast<QMdiSubWindow*>(lastProject->parentWidget());

    // Horizontal: full width, one below the other, the active one on top.
    w.TileHorizontal1Click();
    EXPECT_EQ(monitor->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    // The second strip takes what the first leaves, so an odd pixel is not lost: a height of 501
    // gives 250 for the monitor and 251 for the project, starting at 250.
    EXPECT_EQ(project->geometry(), QRect(0, area.height() / 2, area.width(), area.height() - area.height() / 2));

    // Vertical: full height, side by side.
    w.TileVertical1Click();
    EXPECT_EQ(monitor->geometry(), QRect(0, 0, area.width() / 2, area.height()));
    EXPECT_EQ(project->geometry(), QRect(area.width() / 2, 0, area.width() - area.width() / 2, area.height()));

    // A maximized child is tiled too.
    monitor->showMaximized();
    // Tiling has to restore the maximized frame first, or its geometry would stay that of the
    // whole area.
    w.TileHorizontal1Click();
    EXPECT_FALSE(monitor->isMaximized());
    EXPECT_EQ(monitor->geometry().height(), area.height() / 2);
}

// --- where child windows open

class ChildPlacementTest : public MainWindowTest {
protected:
    // A main window of a normal size whose children ask for the given sizes.
    TFormMain& shownWith(const QSize& project, const QSize& monitor)
    {
        TFormMain& w = makeMain();
        // The factories run later, on New and Monitor, when this call has returned; the sizes are
        // therefore captured by value. They must be in place before the first click.
        w.projectWindowFactory = [this, project](TFormMain*) {
            lastProject = new FakeProject(QStringLiteral("FormNodes"), &log);
            lastProject->resize(project);
            return lastProject.data();
        };
        w.monitorFactory = [this, monitor](TFormMain*) {
            lastMonitor = new FakeMonitor(QStringLiteral("FormMonitor"), &log);
            lastMonitor->resize(monitor);
            return lastMonitor.data();
        };
        w.setWindowState(Qt::WindowNoState);
        w.resize(1000, 600);
        w.show();
        return w;
    }
    // A child's parent in the area is its frame. The child must not be null; one that has no frame
    // gives null.
    static QMdiSubWindow* frameOf(QWidget* child) { return qobject_cast<QMdiSubWindow*>(child->parentWidget()); }
    // Makes rectangles readable in failure messages: QRect(10, 20, 300, 200) becomes "10,20
    // 300x200".
    static std::string str(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
};

TEST_F(ChildPlacementTest, ANewChildWindowLiesWhollyInsideTheAreaShrunkOnlyWhereItMustBe)
{
    const struct {
        const char* what;
        QSize asked;
    } cases[] = {{"small", {300, 200}},
                 {"wider than the room beside the project window", {980, 360}},
                 {"wider than the area", {1500, 300}},
                 {"larger than the area", {1500, 900}}};
    for (const auto& c : cases) {
        TFormMain& w = shownWith({800, 400}, c.asked);
        w.NewProject1Click();
        w.Monitor1Click();
        const QRect area = w.mdiArea->viewport()->rect();
        QMdiSubWindow* project = frameOf(lastProject);
        QMdiSubWindow* monitor = frameOf(lastMonitor);
        for (QMdiSubWindow* sub : {project, monitor})
            EXPECT_TRUE(area.contains(sub->geometry())) << c.what << ": " << str(sub->geometry()) << " in " << str(area);
        EXPECT_EQ(lastProject->size(), QSize(800, 400)) << c.what;
        // The frame around the window, as the area draws it.
        const QSize frame = project->size() - lastProject->size();
        // Each direction is cut by itself. Were the frame 8 by 30 and the area 1000 by 500, a wish
        // of 1500 by 300 would give 1000 by 330: the width is cut, the height kept.
        EXPECT_EQ(monitor->size(), (c.asked + frame).boundedTo(area.size())) << c.what;
        // A window that is too large is fitted by shrinking it, not by maximizing it.
        EXPECT_FALSE(monitor->isMaximized()) << c.what;
        // Destroys this main window and its children, so the next case places its windows in an
        // empty area.
        main.reset();
    }
}

TEST_F(ChildPlacementTest, AMaximizedAreaStaysMaximizedWithTheNewChildFillingIt)
{
    TFormMain& w = shownWith({800, 400}, {980, 360});
    w.NewProject1Click();
    frameOf(lastProject)->showMaximized();
    w.Monitor1Click();
    const QRect area = w.mdiArea->viewport()->rect();
    QMdiSubWindow* monitor = frameOf(lastMonitor);
    // The maximized state moves on to the new child, which is also the active one.
    EXPECT_EQ(w.mdiArea->activeSubWindow(), monitor);
    EXPECT_TRUE(monitor->isMaximized());
    EXPECT_EQ(monitor->geometry(), area) << str(monitor->geometry());

    // Restored, it stands inside the area at the size it asked for.
    monitor->showNormal();
    EXPECT_TRUE(area.contains(monitor->geometry())) << str(monitor->geometry()) << " in " << str(area);
    EXPECT_EQ(lastMonitor->size(), QSize(980, 360));
}

TEST_F(MainWindowTest, TheRegistryHoldsTheBuiltWindowsByNameInCreationOrder)
{
    TFormMain& w = shownMain();
    const QStringList order = QStringList{"FormMain"} + formCreationOrder();
    QStringList names;
    for (QWidget* x : w.registry().all())
        names << x->objectName();
    // Every registered window is found under its name, in creation order.
    qsizetype at = -1;
    // Indices must rise strictly, though gaps are allowed. Starting from -1 lets index 0 pass,
    // while a name missing from the order (indexOf gives -1) fails and so does one registered
    // twice.
    for (const QString& name : names) {
        const qsizetype i = order.indexOf(name);
        EXPECT_GT(i, at) << name.toStdString();
        at = i;
        EXPECT_EQ(w.registry().find(name)->objectName(), name);
    }
    for (const char* name : {"FormMain", "FormAbout", "FormLogo", "FormOnLine", "Form_progress"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(w.registry().find(QStringLiteral("FormMain")), &w);
    // Made anew at each opening, so never registered.
    EXPECT_EQ(w.registry().find(QStringLiteral("FormNodes")), nullptr);
    EXPECT_EQ(w.registry().find(QStringLiteral("FormMonitor")), nullptr);
    EXPECT_EQ(w.registry().find(QStringLiteral("Form_9999_1_0_0_0")), nullptr);
    // The splash class's registered instance is never shown.
    EXPECT_FALSE(w.registry().find(QStringLiteral("FormLogo"))->isVisible());
}

TEST_F(MainWindowTest, TheProgramsOwnChildWindowsGetOneFrameEachAndGoAtTheEnd)
{
    main = std::make_unique<TFormMain>(paths, programWindows(), testStart());  // the real project window and monitor
    TFormMain& w = *main;
    // With room for both in the area.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1300, 700);
    w.show();
    if (!w.projectWindowFactory || !w.monitorFactory)
        GTEST_SKIP() << "project window or monitor not built";
    w.NewProject1Click();
    w.Monitor1Click();
    w.Monitor1Click();
    EXPECT_TRUE(w.ProjectOpen());
    EXPECT_TRUE(w.MonitorOpen());
    EXPECT_EQ(w.mdiArea->subWindowList().size(), 2);
    // A frame that has lost its widget would still count in the list above, so each one is looked
    // into.
    for (QMdiSubWindow* sub : w.mdiArea->subWindowList())
        EXPECT_NE(sub->widget(), nullptr);
    EXPECT_EQ(w.visibleContextToolBar(), 4);
    // Each opens at the size it asks for, not squeezed to its smallest.
    EXPECT_EQ(w.projectWindow()->size(), QSize(800, 400));
    EXPECT_EQ(w.monitorWindow()->size(), QSize(980, 360));
    // Taken before the close, to watch the objects themselves afterwards.
    QPointer<QWidget> project = w.projectWindow();
    QPointer<QWidget> monitor = w.monitorWindow();
    EXPECT_TRUE(w.close());
    // Checked without a flush: close must destroy the children before it returns.
    EXPECT_TRUE(project.isNull());
    EXPECT_TRUE(monitor.isNull());
    EXPECT_TRUE(QFileInfo::exists(paths.settingsFile));
}

// --- shutdown

TEST_F(MainWindowTest, ClosingAsksEveryChildThenDestroysThemLastFirstThenWritesTheSettings)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.Monitor1Click();
    // No settings file exists yet, so the one found after the close was written by it.
    ASSERT_FALSE(QFileInfo::exists(paths.settingsFile));
    EXPECT_TRUE(w.close());
    // Children are asked in the order they were opened and destroyed in reverse. Both questions
    // come before the first destruction, since a later refusal must find every window still there.
    EXPECT_EQ(log.events, (QStringList{"ask FormNodes", "ask FormMonitor", "destroy FormMonitor", "destroy FormNodes"}));
    // The log notes at a child's destruction whether the file was already there; false puts the
    // writing after the children.
    EXPECT_FALSE(log.settingsExistedAtDestroy);
    EXPECT_TRUE(QFileInfo::exists(paths.settingsFile));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, OneRefusalKeepsEverythingOpen)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.Monitor1Click();
    lastProject->refuseClose = true;
    EXPECT_FALSE(w.close());
    // Gives any deletion queued by mistake the chance to happen before the windows are checked.
    flushDeletes();
    // Asking stops at the first refusal, so the monitor, second in line, never hears of the
    // attempt.
    EXPECT_EQ(log.events, QStringList{"ask FormNodes"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.ProjectOpen());
    EXPECT_TRUE(w.MonitorOpen());
    EXPECT_FALSE(QFileInfo::exists(paths.settingsFile));

    // The project window agrees now.
    lastProject->refuseClose = false;
    log.events.clear();
    EXPECT_TRUE(w.close());
    EXPECT_EQ(log.events, (QStringList{"ask FormNodes", "ask FormMonitor", "destroy FormMonitor", "destroy FormNodes"}));
}

TEST_F(MainWindowTest, ChildWindowsClosedButNotYetDeletedGoBeforeTheMainWindow)
{
    // Closed, their deletion still waiting for the event loop, when the
    // main window is destroyed.
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.Monitor1Click();
    ASSERT_TRUE(TFormMain::closeChild(lastMonitor));
    ASSERT_TRUE(TFormMain::closeChild(lastProject));
    ASSERT_FALSE(w.ProjectOpen());
    ASSERT_FALSE(w.MonitorOpen());
    log.events.clear();
    // No flush comes before this, so both deletions are still pending here, and both windows must
    // be gone when the destructor is done.
    main.reset();
    EXPECT_EQ(log.events, (QStringList{"destroy FormMonitor", "destroy FormNodes"}));
}

TEST_F(MainWindowTest, ClosingWithoutChildWindowsWritesTheSettings)
{
    TFormMain& w = shownMain();
    // With no child to ask or destroy, the closing must still reach the step that writes the file.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFileInfo::exists(paths.settingsFile));
}

}  // namespace
}  // namespace vaskor::test
