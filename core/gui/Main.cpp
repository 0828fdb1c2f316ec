#include "core/gui/Main.h"

#include <condition_variable>
#include <mutex>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QThread>

#include "core/Language.h"
#include "core/Worker.h"
#include "core/gui/Dialogs.h"
#include "core/gui/FormFactories.h"
#include "core/gui/OnLine.h"
#include "core/gui/Progress.h"

namespace vaskor {

namespace {
TFormMain* gMain = nullptr;
}

TFormMain* TFormMain::instance()
{
    return gMain;
}

TFormMain::TFormMain(const ProgramPaths& paths, QWidget* parent) : QMainWindow(parent), paths_(paths)
{
    gMain = this;
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("VASKOR Programmer"));
    resize(813, 619);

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

    settings_ = readSettingsFile(paths_.settingsFile);
    setLanguageFolder(paths_.languageFolder);
    setLanguageFile(settings_.LanguageFile);
    core_ = std::make_unique<Core>(settings_, *this);
    createWindows();
}

void TFormMain::createWindows()
{
    registry_.add(this);
    FormFactories factories = allFormFactories();
    if (auto f = factories.value(QStringLiteral("FormNodes")))
        projectWindowFactory = [f](TFormMain* m) { return qobject_cast<ProjectWindowBase*>(f(*m)); };
    if (auto f = factories.value(QStringLiteral("FormMonitor")))
        monitorFactory = [f](TFormMain* m) { return qobject_cast<MonitorBase*>(f(*m)); };
    for (const QString& name : formCreationOrder()) {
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
        if (auto f = factories.value(name)) {
            QWidget* w = f(*this);
            if (w) {
                w->setObjectName(name);
                registry_.add(w);
            }
        }
    }
}

TFormMain::~TFormMain()
{
    // Child windows may run workers on the core: they go before it.
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        delete sub;
    core_.reset();
    if (gMain == this)
        gMain = nullptr;
}

void TFormMain::buildMenus()
{
    auto add = [this](QMenu* m, const QString& name, const QString& text, const QKeySequence& key, void (TFormMain::*slot)()) {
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
    setMenuWidget(nullptr);
    auto* top = addToolBar(QStringLiteral("Panel1"));
    top->setObjectName(QStringLiteral("Panel1Bar"));
    top->setMovable(false);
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

void TFormMain::onSubWindowActivated()
{
    QMdiSubWindow* sub = mdiArea->activeSubWindow();
    QWidget* w = sub ? sub->widget() : nullptr;
    if (w && w == project_.data())
        showContextToolBar(3);
    else if (w && w == monitor_.data())
        showContextToolBar(4);
    else
        showContextToolBar(2);
}

void TFormMain::setProjectCaption(const QString& fileName)
{
    setWindowTitle(fileName + QStringLiteral(" - ") + Translate(QStringLiteral("General"), QStringLiteral("VASKOR Programmer")));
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
    project_ = projectWindowFactory(this);
    if (!project_)
        return;
    setWindowTitle(Translate(QStringLiteral("General"), QStringLiteral("new project")) + QStringLiteral(" - ") +
                   Translate(QStringLiteral("General"), QStringLiteral("VASKOR Programmer")));
    emit projectWindowChanged();
}

void TFormMain::OpenProject1Click() {}
void TFormMain::CloseProject1Click() {}
void TFormMain::SaveProject1Click() {}
void TFormMain::SaveProject(const QString&) {}

void TFormMain::Monitor1Click()
{
    if (MonitorOpen()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(monitor_->parentWidget()))
            mdiArea->setActiveSubWindow(sub);
        return;
    }
    if (monitorFactory)
        monitor_ = monitorFactory(this);
}

void TFormMain::BusLoadCheckerClick()
{
    if (showTrafficChecker)
        showTrafficChecker();
}

void TFormMain::Settings1Click()
{
    if (showSettings)
        showSettings();
}

void TFormMain::Windows1Click()
{
    const bool any = mdiArea->activeSubWindow() != nullptr;
    TileHorizontal1->setEnabled(any);
    TileVertical1->setEnabled(any);
    Cascade1->setEnabled(any);
}

void TFormMain::TileHorizontal1Click() {}
void TFormMain::TileVertical1Click() {}

void TFormMain::Cascade1Click()
{
    mdiArea->cascadeSubWindows();
}

void TFormMain::About1Click()
{
    if (showAbout)
        showAbout();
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
        if (showSearch)
            showSearch();
    }
}

void TFormMain::SpeedButton1Click()
{
    if (monitor_)
        monitor_->Clear();
}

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
    showContextToolBar(2);
}

void TFormMain::closeEvent(QCloseEvent* e)
{
    writeSettingsFile(paths_.settingsFile, settings_, isMaximized());
    e->accept();
}

// --- Host ----------------------------------------------------------------

bool TFormMain::onUiThread() const
{
    return QThread::currentThread() == thread();
}

namespace {
struct UiCall {
    std::mutex m;
    std::condition_variable cv;
    bool started = false;
    bool cancelled = false;
    bool done = false;
    bool result = false;
};
}  // namespace

bool TFormMain::callOnUi(const std::function<bool()>& fn)
{
    if (onUiThread())
        return fn();
    auto call = std::make_shared<UiCall>();
    QMetaObject::invokeMethod(
        this,
        [call, fn] {
            {
                std::lock_guard g(call->m);
                if (call->cancelled)
                    return;
                call->started = true;
            }
            const bool r = fn();
            std::lock_guard g(call->m);
            call->result = r;
            call->done = true;
            call->cv.notify_all();
        },
        Qt::QueuedConnection);
    // The worker never holds the link while it waits for this thread.
    const int depth = core_ ? core_->linkLock().releaseAll() : 0;
    bool result = false;
    {
        std::unique_lock g(call->m);
        for (;;) {
            if (call->done) {
                result = call->result;
                break;
            }
            if (Worker::currentStopRequested()) {
                call->cancelled = true;
                break;
            }
            call->cv.wait_for(g, std::chrono::milliseconds(10));
        }
    }
    if (core_)
        core_->linkLock().reacquire(depth);
    return result;
}

void TFormMain::postToUi(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void TFormMain::onUi(const std::function<void()>& fn)
{
    if (onUiThread())
        fn();
    else
        callOnUi([&] {
            fn();
            return true;
        });
}

void TFormMain::message(const QString& text)
{
    onUi([&] { Dialogs::message(text); });
}

void TFormMain::setStatusPanel(int panel, const QString& text)
{
    onUi([&] {
        if (panel == 0 || panel == 1) {
            statusPanel[panel]->setText(text);
            statusPanel[panel]->repaint();
        }
    });
}

void TFormMain::setConnectButtons(bool connected)
{
    onUi([&] {
        Online->setEnabled(!connected);
        Offline->setEnabled(connected);
    });
}

void TFormMain::listInterface(const QString& treeText, const QString& type, const QString& serial, const QString& hw)
{
    onUi([&] {
        if (project_)
            project_->ListInterface(treeText, type, serial, hw);
    });
}

void TFormMain::unlistInterface()
{
    onUi([&] {
        if (project_)
            project_->UnlistInterface();
    });
}

bool TFormMain::hasNodeRow(const QString& nodeText)
{
    bool has = false;
    onUi([&] { has = project_ && project_->FindNodeRow(nodeText) >= 0; });
    return has;
}

void TFormMain::setNodeListCell(const QString& nodeText, int cell, const QString& text)
{
    onUi([&] {
        if (project_)
            project_->SetNodeListCell(nodeText, cell, text);
    });
}

void TFormMain::appendNodeListBytes(const QString& nodeText, int cell, const QByteArray& bytes)
{
    onUi([&] {
        if (project_)
            project_->AppendNodeListCell(nodeText, cell, bytes);
    });
}

void TFormMain::setNodeTreeIcon(const QString& nodeText, bool programming)
{
    onUi([&] {
        if (project_)
            project_->SetNodeTreeIcon(nodeText, programming);
    });
}

void TFormMain::connectingShow()
{
    onUi([&] { FormOnLine->showConnecting(); });
}

void TFormMain::connectingSetLabel(const QString& text)
{
    onUi([&] { FormOnLine->setLabel(text); });
}

void TFormMain::connectingRepaint()
{
    onUi([&] { FormOnLine->repaintNow(); });
}

void TFormMain::connectingClose()
{
    onUi([&] { FormOnLine->hide(); });
}

void TFormMain::progressShow(int maximum)
{
    onUi([&] { Form_progress->start(maximum); });
}

void TFormMain::progressSetMaximum(int maximum)
{
    onUi([&] { Form_progress->setMaximum(maximum); });
}

void TFormMain::progressStep()
{
    onUi([&] { Form_progress->addProgress(); });
}

void TFormMain::progressReset()
{
    onUi([&] { Form_progress->resetProgress(); });
}

void TFormMain::progressClose()
{
    onUi([&] { Form_progress->finish(); });
}

}  // namespace vaskor
