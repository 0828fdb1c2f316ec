#include "core/gui/Main.h"

#include <algorithm>
#include <thread>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>

#include "core/IniFile.h"
#include "core/Language.h"
#include "core/gui/About.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"
#include "core/gui/LineStarts.h"
#include "core/gui/Logo.h"
#include "core/gui/OnLine.h"
#include "core/gui/Progress.h"
#include "core/gui/SettingsDialog.h"
#include "core/gui/WindowRules.h"

namespace vaskor {


namespace {
// The maker's web page: [About] WebPage of the settings file when it is a
// web address, else ours.
QString readWebPage(const QString& settingsFile)
{
    IniFile ini;
    QString page;
    if (ini.load(settingsFile, kMaxSettingsFileSize))
        page = ini.value(u"About", u"WebPage", QString()).trimmed();
    return TFormAbout::webPageUrl(page).isEmpty() ? TFormAbout::defaultWebPage() : page;
}
}  // namespace

TFormMain::TFormMain(const ProgramPaths& paths, const FormCatalogue& windows, const StartOptions& start, QWidget* parent)
    : QMainWindow(parent), paths_(paths)
{
    installWindowRules();
    // Every one-line field of the program's windows shows its text from the start.
    keepLineStartsShown();
    // The splash comes first and stays until the main window is first shown.
    splash_ = new TFormLogo;
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("VASKOR Programmer"));
    resize(813, 619);
    if (auto* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] { onSubWindowActivated(); });

    buildMenus();
    buildToolBars();

    for (int i = 0; i < 2; ++i) {
        statusPanel[i] = new QLabel(this);
        statusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        statusPanel[i]->setFixedWidth(i == 0 ? 350 : 250);
        statusBar()->addWidget(statusPanel[i]);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));

    FormOnLine = new TFormOnLine(this);
    Form_progress = new TForm_progress(this);

    // The window and its controls exist: show the splash, pause, then read
    // the settings.
    splash_->showNow();
    const auto shown = splash_->shownAt().value_or(std::chrono::steady_clock::now());
    std::this_thread::sleep_until(shown + start.splashPause);
    settingsReadAt_ = std::chrono::steady_clock::now();
    settings_ = readSettingsFile(paths_.settingsFile);
    webPage_ = readWebPage(paths_.settingsFile);
    if (settings_.InitMax)
        setWindowState(windowState() | Qt::WindowMaximized);
    setLanguageFolder(paths_.languageFolder);
    setLanguageFile(settings_.LanguageFile);
    core_ = std::make_unique<Core>(settings_, host_, &nodeList_);
    context_.reset(new WindowContext{.core = *core_,
                                     .settings = settings_,
                                     .registry = registry_,
                                     .nodeList = nodeList_,
                                     .frameLog = frameLog_,
                                     .mainWindow = *this,
                                     .owner = this});
    host_.setCore(core_.get());
    createWindows(windows);
}

void TFormMain::createWindows(const FormCatalogue& windows)
{
    registry_.add(this);
    const FormFactories& factories = windows.factories;
    if (auto f = factories.value(QStringLiteral("FormNodes")))
        projectWindowFactory = [f](TFormMain* m) { return qobject_cast<ProjectWindowBase*>(f(m->context())); };
    if (auto f = factories.value(QStringLiteral("FormMonitor")))
        monitorFactory = [f](TFormMain* m) { return qobject_cast<MonitorBase*>(f(m->context())); };
    for (const QString& name : windows.creationOrder) {
        if (name == QLatin1String("FormOnLine")) {
            registry_.add(FormOnLine);
            continue;
        }
        if (name == QLatin1String("Form_progress")) {
            registry_.add(Form_progress);
            continue;
        }
        // The project window and the monitor are made anew at each opening.
        if (name == QLatin1String("FormNodes") || name == QLatin1String("FormMonitor"))
            continue;
        makeForm(factories, name, *context_);
    }
    if (auto* about = registry_.get<TFormAbout>(QStringLiteral("FormAbout")))
        about->setWebPage(webPage_);
}

TFormMain::~TFormMain()
{
    delete splash_.data();
    // Child windows and the windows made at start may run workers on the
    // core: they go before it, the last made first. Closed frames whose
    // deletion is still due go too: they must not outlive this window's own
    // part (their windows tell it when they are destroyed).
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        delete sub;
    const QList<QMdiSubWindow*> closed = mdiArea->findChildren<QMdiSubWindow*>();
    const QList<QPointer<QMdiSubWindow>> frames(closed.crbegin(), closed.crend());
    for (const QPointer<QMdiSubWindow>& sub : frames)
        delete sub.data();
    for (;;) {
        // Asked anew each time: deleting one window may take others with it.
        QList<QWidget*> windows = registry_.all();
        windows.removeAll(this);
        if (windows.isEmpty())
            break;
        delete windows.last();
    }
    core_.reset();
    host_.setCore(nullptr);
}

TFormLogo* TFormMain::splash() const
{
    return splash_.data();
}

void TFormMain::buildMenus()
{
    auto add = [this](QMenu* m, const QString& name, const QString& text, const QKeySequence& key, auto slot) {
        auto* a = m->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    Project1 = menuBar()->addMenu(QStringLiteral("Project"));
    Project1->setObjectName(QStringLiteral("Project1"));
    connect(Project1, &QMenu::aboutToShow, this, &TFormMain::Project1Click);
    NewProject1 = add(Project1, QStringLiteral("NewProject1"), QStringLiteral("New"), {}, &TFormMain::NewProject1Click);
    OpenProject1 = add(Project1, QStringLiteral("OpenProject1"), QStringLiteral("Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
                       &TFormMain::OpenProject1Click);
    CloseProject1 = add(Project1, QStringLiteral("CloseProject1"), QStringLiteral("Close"), {}, &TFormMain::CloseProject1Click);
    Project1->addSeparator();
    SaveProject1 = add(Project1, QStringLiteral("SaveProject1"), QStringLiteral("Save As"), QKeySequence(Qt::CTRL | Qt::Key_S),
                       &TFormMain::SaveProject1Click);

    Tools1 = menuBar()->addMenu(QStringLiteral("Tools"));
    Tools1->setObjectName(QStringLiteral("Tools1"));
    Monitor1 = add(Tools1, QStringLiteral("Monitor1"), QStringLiteral("Monitor"), QKeySequence(Qt::CTRL | Qt::Key_M),
                   &TFormMain::Monitor1Click);
    BusLoadChecker = add(Tools1, QStringLiteral("BusLoadChecker"), QStringLiteral("Traffic Checker"), {},
                         &TFormMain::BusLoadCheckerClick);
    Tools1->addSeparator();
    Settings1 = add(Tools1, QStringLiteral("Settings1"), QStringLiteral("Settings"), {}, &TFormMain::Settings1Click);

    Windows1 = menuBar()->addMenu(QStringLiteral("Window"));
    Windows1->setObjectName(QStringLiteral("Windows1"));
    connect(Windows1, &QMenu::aboutToShow, this, &TFormMain::Windows1Click);
    TileHorizontal1 = add(Windows1, QStringLiteral("TileHorizontal1"), QStringLiteral("Horizontal"), {}, &TFormMain::TileHorizontal1Click);
    TileVertical1 = add(Windows1, QStringLiteral("TileVertical1"), QStringLiteral("Vertical"), {}, &TFormMain::TileVertical1Click);
    Cascade1 = add(Windows1, QStringLiteral("Cascade1"), QStringLiteral("Cascade"), {}, &TFormMain::Cascade1Click);

    Help1 = menuBar()->addMenu(QStringLiteral("Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = add(Help1, QStringLiteral("About1"), QStringLiteral("About"), {}, &TFormMain::About1Click);
}

void TFormMain::buildToolBars()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(50);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(2, 2, 2, 2);
    auto bar = [this](const QString& name, const QString& caption) {
        auto* t = new QToolBar(caption, Panel1);
        t->setObjectName(name);
        t->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return t;
    };
    auto button = [](QToolBar* t, const QString& name, const QString& caption, const QString& hint) {
        auto* b = new QToolButton(t);
        b->setObjectName(name);
        b->setText(caption);
        b->setToolTip(hint);
        t->addWidget(b);
        return b;
    };
    ToolBar1 = bar(QStringLiteral("ToolBar1"), QString());
    Online = button(ToolBar1, QStringLiteral("Online"), QStringLiteral("Connect"), QStringLiteral("Connect to interface"));
    Offline = button(ToolBar1, QStringLiteral("Offline"), QStringLiteral("Disconnect"), QStringLiteral("Disconnect from interface"));
    Offline->setEnabled(false);
    connect(Online, &QToolButton::clicked, this, &TFormMain::OnlineClick);
    connect(Offline, &QToolButton::clicked, this, &TFormMain::OfflineClick);
    ToolBar2 = bar(QStringLiteral("ToolBar2"), QStringLiteral("Empty"));
    ToolBar3 = bar(QStringLiteral("ToolBar3"), QStringLiteral("Nodes"));
    SearchNet = button(ToolBar3, QStringLiteral("SearchNet"), QStringLiteral("Search"), QStringLiteral("Search for nodes on the network"));
    connect(SearchNet, &QToolButton::clicked, this, &TFormMain::SearchNetClick);
    ToolBar4 = bar(QStringLiteral("ToolBar4"), QStringLiteral("Monitor"));
    SpeedButton1 = button(ToolBar4, QStringLiteral("SpeedButton1"), QStringLiteral("Clear"), QStringLiteral("Clear the monitor"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TFormMain::SpeedButton1Click);
    row->addWidget(ToolBar1);
    row->addStretch(1);
    row->addWidget(ToolBar2);
    row->addWidget(ToolBar3);
    row->addWidget(ToolBar4);
    auto* top = addToolBar(QStringLiteral("Panel1"));
    top->setObjectName(QStringLiteral("Panel1Bar"));
    top->setMovable(false);
    top->setFloatable(false);
    top->toggleViewAction()->setVisible(false);
    top->addWidget(Panel1);
    showContextToolBar(2);
}

void TFormMain::showContextToolBar(int which)
{
    ToolBar2->setVisible(which == 2);
    ToolBar3->setVisible(which == 3);
    ToolBar4->setVisible(which == 4);
}

int TFormMain::visibleContextToolBar() const
{
    if (!ToolBar2->isHidden())
        return 2;
    if (!ToolBar3->isHidden())
        return 3;
    if (!ToolBar4->isHidden())
        return 4;
    return 0;
}

// --- child windows ------------------------------------------------------------

namespace {
QMdiSubWindow* frameOf(QWidget* child)
{
    return child ? qobject_cast<QMdiSubWindow*>(child->parentWidget()) : nullptr;
}

// A child window counts as open until it has agreed to close (its frame is
// deleted later, from the event loop). A minimized or shaded frame hides
// the window inside it.
bool isOpen(QWidget* child)
{
    QMdiSubWindow* frame = frameOf(child);
    if (!frame)
        return child && !child->isHidden();
    if (frame->isHidden())
        return false;
    return !child->isHidden() || frame->isMinimized() || frame->isShaded();
}

// The child window as a T while it is open. A window in the middle of its
// destruction is none: the checked cast answers null once the T part is
// gone.
template <class T> T* openChild(const QPointer<QWidget>& p)
{
    T* w = qobject_cast<T*>(p.data());
    return isOpen(w) ? w : nullptr;
}
}  // namespace

ProjectWindowBase* TFormMain::projectWindow() const
{
    return openChild<ProjectWindowBase>(project_);
}

MonitorBase* TFormMain::monitorWindow() const
{
    return openChild<MonitorBase>(monitor_);
}

namespace {
// Moves a child window's frame wholly into the area, shrinking it only
// where it is larger than the area.
void keepInside(QMdiSubWindow* sub, const QRect& area)
{
    sub->resize(sub->size().boundedTo(area.size()));
    const QSize size = sub->size();
    const int x = std::max(area.left(), std::min(sub->x(), area.left() + area.width() - size.width()));
    const int y = std::max(area.top(), std::min(sub->y(), area.top() + area.height() - size.height()));
    sub->move(x, y);
}
}  // namespace

QMdiSubWindow* TFormMain::addChild(QWidget* w)
{
    // A factory may have put the window into the area already.
    QMdiSubWindow* sub = frameOf(w);
    // The frame is sized to what the window asks for, not to its smallest
    // size: the area would otherwise open it at its size hint.
    const QSize wanted = w->testAttribute(Qt::WA_Resized) ? w->size() : QSize();
    // A maximized area stays so: the new child fills it.
    bool maximized = false;
    for (QMdiSubWindow* other : mdiArea->subWindowList())
        maximized |= other != sub && !other->isHidden() && other->isMaximized();
    if (!sub || sub->mdiArea() != mdiArea)
        sub = mdiArea->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    w->installEventFilter(this);
    // Placed by the area as a normal window, sized, then kept inside the
    // area: that is also where it goes when it is restored.
    sub->show();
    if (sub->isMaximized())
        sub->showNormal();
    if (wanted.isValid() && w->size() != wanted)
        sub->resize(sub->size() - w->size() + wanted);
    keepInside(sub, mdiArea->viewport()->rect());
    if (maximized)
        sub->showMaximized();
    mdiArea->setActiveSubWindow(sub);
    return sub;
}

bool TFormMain::eventFilter(QObject* watched, QEvent* e)
{
    // What workers read of the project window, kept on this thread.
    if ((e->type() == QEvent::Hide || e->type() == QEvent::Show) && watched == project_.data())
        projectWindowOpenChanged();
    // A child window that closed itself (close() on the window rather than
    // on its frame) takes its frame with it.
    if (e->type() == QEvent::Hide && !e->spontaneous()) {
        auto* child = qobject_cast<QWidget*>(watched);
        if (QMdiSubWindow* frame = frameOf(child)) {
            QPointer<QMdiSubWindow> f = frame;
            QPointer<QWidget> c = child;
            QMetaObject::invokeMethod(
                this,
                [f, c] {
                    if (f && c && !f->isHidden() && !isOpen(c)) {
                        f->hide();
                        f->deleteLater();
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

QWidget* TFormMain::activeChild() const
{
    QMdiSubWindow* sub = mdiArea->currentSubWindow();
    if (!sub || sub->isHidden() || !sub->widget() || sub->widget()->isHidden())
        return nullptr;
    return sub->widget();
}

bool TFormMain::closeChild(QWidget* child)
{
    if (!child)
        return true;
    if (QMdiSubWindow* frame = frameOf(child))
        return frame->close();
    return child->close();
}

void TFormMain::onSubWindowActivated()
{
    QWidget* w = activeChild();
    if (w && w == projectWindow())
        showContextToolBar(3);
    else if (w && w == monitorWindow())
        showContextToolBar(4);
    else
        showContextToolBar(2);
}

void TFormMain::showProgramTitle()
{
    setWindowTitle(Translate(QStringLiteral("General"), QStringLiteral("VASKOR Programmer")));
}

void TFormMain::setProjectCaption(const QString& fileName)
{
    setWindowTitle(QFileInfo(fileName).fileName() + QStringLiteral(" - ") +
                   Translate(QStringLiteral("General"), QStringLiteral("VASKOR Programmer")));
}

// --- menu handlers ----------------------------------------------------------

void TFormMain::Project1Click()
{
    CloseProject1->setEnabled(ProjectOpen());
    SaveProject1->setEnabled(ProjectOpen());
}

void TFormMain::NewProject1Click()
{
    if (ProjectOpen() || !projectWindowFactory)
        return;
    ProjectWindowBase* w = projectWindowFactory(this);
    if (!w)
        return;
    w->setObjectName(QStringLiteral("FormNodes"));
    // The window shows the list from its making on.
    nodeList_.open();
    project_ = w;
    connect(w, &QObject::destroyed, this, [this] { projectWindowOpenChanged(); });
    addChild(w);
    projectWindowOpenChanged();
    setWindowTitle(Translate(QStringLiteral("General"), QStringLiteral("new project")) + QStringLiteral(" - ") +
                   Translate(QStringLiteral("General"), QStringLiteral("VASKOR Programmer")));
}

namespace {
const QString kProjectFilter = QStringLiteral("Home Automation Project VASKOR (*.vsk)");
// On Linux a name need not have a dot: "all files" is "*".
const QString kAllFilesFilter = QStringLiteral("wszystkie pliki (*)");
}  // namespace

void TFormMain::OpenProject1Click()
{
    // The project window may ask to save first; when it stays open, so
    // does its project, and nothing is opened over it.
    if (ProjectOpen()) {
        closeChild(projectWindow());
        // Saved on the way ("Save project?" Yes): it may close now.
        if (ProjectOpen() && !ProjectModified)
            closeChild(projectWindow());
        if (ProjectOpen())
            return;
    }
    const QString chosen = Dialogs::openFileName(this, QString(), {kProjectFilter, kAllFilesFilter});
    if (!chosen.isEmpty())
        OpenProjectDialog1CanClose(chosen);
}

bool TFormMain::OpenProjectDialog1CanClose(const QString& fileName)
{
    const QString file = projectFileName(fileName);
    Settings read = settings_;
    const ProjectFileRead result =
        QFileInfo(file).isFile() ? readProjectFile(file, read) : ProjectFileRead::Missing;
    if (result != ProjectFileRead::Read) {
        // Nothing changes: the settings stay those that are saved at the end.
        const QString text = result == ProjectFileRead::Missing ? QStringLiteral("The project file does not exist.")
                                                                : QStringLiteral("The file is not a project file.");
        Dialogs::message(Translate(QStringLiteral("Message"), text));
        return false;
    }
    settings_ = read;
    NewProject1Click();
    setProjectCaption(file);
    saveDialogFileName_ = file;
    return true;
}

void TFormMain::CloseProject1Click()
{
    QWidget* w = activeChild();
    if (w && w == projectWindow())
        closeChild(w);
}

bool TFormMain::SaveProject1Click()
{
    const QString name = Dialogs::saveFileName(this, QString(), {kProjectFilter}, saveDialogFileName_,
                                               QStringLiteral("vsk"), projectFileName);
    if (name.isEmpty())
        return false;  // cancelled: nothing is said
    return SaveProjectDialog1CanClose(name);
}

bool TFormMain::SaveProjectDialog1CanClose(const QString& fileName)
{
    return SaveProject(fileName);
}

bool TFormMain::SaveProject(const QString& fileName)
{
    const QString file = projectFileName(fileName);
    if (!writeProjectFile(file, settings_)) {
        Dialogs::message(Translate(QStringLiteral("Message"), QStringLiteral("The project could not be saved.")));
        return false;
    }
    saveDialogFileName_ = file;
    setProjectCaption(file);
    ProjectModified = false;
    return true;
}

void TFormMain::Monitor1Click()
{
    if (MonitorBase* m = monitorWindow()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m->parentWidget())) {
            if (sub->isMinimized())
                sub->showNormal();
            mdiArea->setActiveSubWindow(sub);
            sub->raise();
        }
        return;
    }
    if (!monitorFactory)
        return;
    MonitorBase* m = monitorFactory(this);
    if (!m)
        return;
    m->setObjectName(QStringLiteral("FormMonitor"));
    monitor_ = m;
    addChild(m);
}

void TFormMain::showTool(const std::function<void()>& hook, const QString& instanceName)
{
    if (hook) {
        hook();
        return;
    }
    if (auto* dialog = registry_.get<QDialog>(instanceName))
        Dialogs::showModal(dialog);
}

void TFormMain::BusLoadCheckerClick()
{
    showTool(showTrafficChecker, QStringLiteral("FormTrafficChecker"));
}

void TFormMain::Settings1Click()
{
    showTool(showSettings, QStringLiteral("FormSettings"));
}

void TFormMain::Windows1Click()
{
    const bool any = activeChild() != nullptr;
    TileHorizontal1->setEnabled(any);
    TileVertical1->setEnabled(any);
    Cascade1->setEnabled(any);
}

void TFormMain::tileChildren(Qt::Orientation orientation)
{
    // The child windows in their stacking order, the top one first.
    QList<QMdiSubWindow*> subs;
    const QList<QMdiSubWindow*> stacked = mdiArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stacked.crbegin(); it != stacked.crend(); ++it)
        if (!(*it)->isHidden() && !(*it)->isMinimized())
            subs << *it;
    if (subs.isEmpty())
        return;
    const QRect area = mdiArea->viewport()->rect();
    const int n = int(subs.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = subs[i];
        if (sub->isMaximized())
            sub->showNormal();
        QRect r;
        if (orientation == Qt::Horizontal) {
            // Full-width strips, one below the other.
            const int top = area.height() * i / n;
            const int bottom = area.height() * (i + 1) / n;
            r = QRect(area.left(), area.top() + top, area.width(), bottom - top);
        } else {
            // Full-height columns, side by side.
            const int left = area.width() * i / n;
            const int right = area.width() * (i + 1) / n;
            r = QRect(area.left() + left, area.top(), right - left, area.height());
        }
        sub->setGeometry(r);
    }
}

void TFormMain::TileHorizontal1Click()
{
    tileChildren(Qt::Horizontal);
}

void TFormMain::TileVertical1Click()
{
    tileChildren(Qt::Vertical);
}

void TFormMain::Cascade1Click()
{
    mdiArea->cascadeSubWindows();
}

void TFormMain::About1Click()
{
    showTool(showAbout, QStringLiteral("FormAbout"));
}

void TFormMain::OnlineClick()
{
    core_->EnsureConnected();
}

void TFormMain::OfflineClick()
{
    core_->OfflineClick();
}

void TFormMain::SearchNetClick()
{
    if (core_->EnsureConnected()) {
        core_->FlushInput();
        showTool(showSearch, QStringLiteral("FormSearchNet"));
    }
}

void TFormMain::SpeedButton1Click()
{
    if (MonitorBase* m = monitorWindow())
        m->Clear();
}

// --- start and end ----------------------------------------------------------------

void TFormMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void TFormMain::FormShow()
{
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        sub->close();
    Panel1->setFixedHeight(50);
    ToolBar2->hide();
    ToolBar3->hide();
    ToolBar4->hide();
    ToolBar2->show();
    TranslateAll();
    delete splash_.data();
}

void TFormMain::TranslateAll()
{
    const QString main = QStringLiteral("FormMain");
    ui::translateTitle(this, main);

    // The menu's two levels; separators keep their place.
    for (QAction* top : menuBar()->actions()) {
        top->setText(Translate(main, top->text()));
        if (QMenu* m = top->menu())
            for (QAction* item : m->actions())
                if (!item->isSeparator())
                    item->setText(Translate(main, item->text()));
    }

    // The tool bars' buttons, in their order.
    for (QToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4})
        for (QAction* a : bar->actions())
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                b->setText(Translate(main, b->text()));

    if (auto* settings = registry_.get<TFormSettings>(QStringLiteral("FormSettings")))
        settings->translateTexts();

    // The about box: its title and its pages' captions.
    if (QWidget* about = registry_.find(QStringLiteral("FormAbout"))) {
        const QString section = QStringLiteral("About");
        ui::translateTitle(about, section);
        if (auto* pages = about->findChild<QTabWidget*>())
            for (int i = 0; i < pages->count(); ++i)
                ui::translateControl(pages->widget(i), section);
    }
}

void TFormMain::closeEvent(QCloseEvent* e)
{
    // Every open child window is asked first; one refusal keeps all open.
    const QList<QMdiSubWindow*> subs = mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* sub : subs) {
        QPointer<QWidget> w = sub->widget();
        if (!isOpen(w))
            continue;
        QCloseEvent ask;
        QCoreApplication::sendEvent(w, &ask);
        if (!ask.isAccepted()) {
            e->ignore();
            return;
        }
    }
    // Then they are destroyed, the last first, and the settings written.
    QList<QPointer<QMdiSubWindow>> frames;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        frames << sub;
    for (auto it = frames.crbegin(); it != frames.crend(); ++it)
        delete it->data();
    if (!writeSettingsFile(paths_.settingsFile, settings_, isMaximized()))
        Dialogs::message(Translate(QStringLiteral("Message"), QStringLiteral("The settings could not be saved.")));
    e->accept();
}

void TFormMain::projectWindowOpenChanged()
{
    const bool open = ProjectOpen();
    host_.setProjectOpen(open);
    // Closing the window loses what it showed.
    if (!open)
        nodeList_.close();
}

}  // namespace vaskor
