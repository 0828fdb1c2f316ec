#include "firmware/common/gui/FirmwareWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"
#include "core/gui/WindowRegistry.h"
#include "firmware/common/StatusDecoders.h"
#include "tools/gui/Health.h"
#include "tools/gui/ToolWindows.h"

namespace vaskor {

QStringList listTexts(const QListWidget* list)
{
    QStringList t;
    if (list)
        for (int i = 0; i < list->count(); ++i)
            t << list->item(i)->text();
    return t;
}

namespace {
// The uptime with the most digits a node can report (49709d 23h 59min 59s).
constexpr quint32 kLongestUptime = 49709u * 86400u + 86399u;

using ui::named;
}  // namespace

FirmwareWindow::FirmwareWindow(const WindowContext& context, const FirmwareWindowSpec& spec)
    : QDialog(context.owner), context_(context), spec_(spec)
{
    setWindowFlag(Qt::Window);
    setWindowTitle(spec.caption);
    setFixedSize(spec.size);
    setModal(true);

    Panel2 = named(new QWidget(this), "Panel2");
    Panel2->setFixedWidth(spec.panelWidth);
    Panel2->setAutoFillBackground(true);
    auto* idl = new QVBoxLayout(Panel2);
    Image25 = ui::named(new QLabel(Panel2), spec.names.picture);
    Image25->setFixedSize(spec.picture.size);
    Image25->setPixmap(drawModulePicture(spec.picture));
    StaticText13 = ui::keepText(named(new QLabel(spec.versionLabel, Panel2), "StaticText13"));
    StaticText13->setStyleSheet(QStringLiteral("font-weight: bold; color: grey"));
    Label7 = ui::named(new QLabel(spec.modelKind, Panel2), spec.names.modelKind);
    Label8 = ui::named(new QLabel(spec.modelRating, Panel2), spec.names.modelRating);
    Label7->setStyleSheet(QStringLiteral("color: grey"));
    Label8->setStyleSheet(QStringLiteral("color: grey"));
    Label1 = ui::label(Panel2, spec.identityLabels.value(0), QStringLiteral("Node ID on the network:"));
    Edit1 = named(new QLineEdit(Panel2), "Edit1");
    Label2 = ui::label(Panel2, spec.identityLabels.value(1), QStringLiteral("Node description:"));
    Edit2 = named(new QLineEdit(Panel2), "Edit2");
    Label3 = ui::label(Panel2, spec.identityLabels.value(2), QStringLiteral("Serial number:"));
    Edit3 = named(new QLineEdit(Panel2), "Edit3");
    // The panel keeps its width: a caption longer than a line wraps.
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->setWordWrap(true);
        ui::translateIn(l, QStringLiteral("NodeSettings"));
    }
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) {
        e->setReadOnly(true);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    BitBtn1 = ui::named(new QPushButton(QStringLiteral("Close"), Panel2), spec.names.close);
    BitBtn1->setFixedSize(123, 45);
    BitBtn1->setAutoDefault(false);
    if (!spec.moduleLabel.isEmpty()) {
        Label4 = ui::label(Panel2, QStringLiteral("Label4"), spec.moduleLabel);
        Label4->setStyleSheet(QStringLiteral("font-weight: bold; color: grey"));
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Image25, Label4, StaticText13, Label7, Label8, Label1, Edit1,
                                                      Label2, Edit2, Label3, Edit3})
        if (w)
            idl->addWidget(w);
    idl->addStretch();
    idl->addWidget(BitBtn1);

    PageControl1 = named(new QTabWidget(this), "PageControl1");
    PageControl1->setTabPosition(QTabWidget::East);
    TabSheet3 = named(new QWidget, "TabSheet3");
    TabSheet4 = named(new QWidget, "TabSheet4");
    TabSheet1 = ui::keepText(ui::named(new QWidget, spec.names.notesPage));  // the Notes caption stays
    PageControl1->addTab(TabSheet3, QStringLiteral("Control"));
    if (spec.configurePage)
        PageControl1->addTab(TabSheet4, QStringLiteral("Configure"));
    else
        PageControl1->tabBar()->hide();
    if (spec.notesPage && spec.configurePage)
        PageControl1->addTab(TabSheet1, QStringLiteral("Notes"));
    // A page the window does not show stays its child, hidden.
    for (QWidget* page : {TabSheet4, TabSheet1})
        if (PageControl1->indexOf(page) < 0) {
            page->setParent(this);
            page->hide();
        }

    Label9 = ui::named(new QLabel(QStringLiteral("Uptime:"), TabSheet3), spec.names.uptime);
    Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BitBtn6 = ui::button(TabSheet3, spec.names.healthButton, QStringLiteral("Health Check"));
    Label9->setVisible(spec.healthCheck || spec.uptimeOnly);
    BitBtn6->setVisible(spec.healthCheck && !spec.uptimeOnly);
    // A label without a text (or a name) is not shown, nor a picture
    // the window does not have.
    Image25->setVisible(spec.picture.kind != ModulePicture::Kind::None);
    StaticText13->setVisible(!spec.versionLabel.isEmpty());
    Label7->setVisible(!spec.modelKind.isEmpty() && !spec.names.modelKind.isEmpty());
    Label8->setVisible(!spec.modelRating.isEmpty() && !spec.names.modelRating.isEmpty());

    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Panel2);
    top->addWidget(PageControl1, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &FirmwareWindow::BitBtn1Click);
    connect(BitBtn6, &QPushButton::clicked, this, &FirmwareWindow::BitBtn6Click);
    // FormCreate: the Configure page is selected once.
    page_ = spec.configurePage ? 1 : 0;
    PageControl1->setCurrentIndex(page_);
    connect(PageControl1, &QTabWidget::currentChanged, this, &FirmwareWindow::onPageChanged);
}

FirmwareWindow::~FirmwareWindow()
{
    if (status_)
        status_->stopAndWait();
}

Core& FirmwareWindow::core() const
{
    return context_.core;
}

void FirmwareWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void FirmwareWindow::FormShow()
{
    closing_ = false;
    resetBeforeControl();
    // Translated before the Control tab is shown: its worker copies the
    // texts it shows when it starts. Translation in place changes nothing
    // else that the steps between look at.
    translateFrame();
    // Configure, then Control: the Control tab is shown anew at every showing.
    if (spec_.configurePage) {
        PageControl1->setCurrentIndex(1);
        PageControl1->setCurrentIndex(0);
    } else {
        TabSheet3Show();
    }
    resetAfterControl();
    fillIdentity();
}

void FirmwareWindow::translateFrame()
{
    ui::translateWidgets(this, spec_.section);
    translateMember();
    // The uptime takes the room of the longest it can be, so that its
    // neighbours stay where they are while it counts.
    Label9->setMinimumWidth(Label9->fontMetrics().horizontalAdvance(
        status::uptimeText(kLongestUptime, Translate(spec_.section, QStringLiteral("Uptime")))));
}

void FirmwareWindow::fillIdentity()
{
    fillIdentityEdits(context_.nodeList, core().targetNodeText(), Edit1, Edit2, Edit3);
}

void FirmwareWindow::onPageChanged(int index)
{
    const int previous = page_;
    if (previous >= 0 && previous != index && !pageLeft(previous, index)) {
        const QSignalBlocker b(PageControl1);
        PageControl1->setCurrentIndex(previous);
        return;
    }
    page_ = index;
    if (previous == 0 && index != 0)
        TabSheet3Exit();
    if (index == 0 && previous != 0)
        TabSheet3Show();
}

void FirmwareWindow::TabSheet3Show()
{
    beforeControlShown();
    if (spec_.exitProgrammingOnControl)
        core().ExitNodeProgramming(core().TargetNode, core().TargetGroup);
    startStatusThread();
    if (QWidget* f = controlFocus())
        f->setFocus();
}

void FirmwareWindow::TabSheet3Exit()
{
    if (PageControl1->currentIndex() != 0)
        StopStatusThread();
}

void FirmwareWindow::StopStatusThread()
{
    if (!status_)
        return;
    status_->stopAndWait();
    status_.reset();
    core().FlushInput();
}

void FirmwareWindow::sendDirectControl(Byte instr, Byte p1, Byte p2)
{
    Core& c = core();
    c.SendFrame(directControlFrame(Byte(c.settings().ComputerNode), Byte(c.settings().ComputerGroup), c.TargetNode,
                                   c.TargetGroup, instr, p1, p2));
}

void FirmwareWindow::post(std::function<void()> fn)
{
    QMetaObject::invokeMethod(this, std::move(fn), Qt::QueuedConnection);
}

void FirmwareWindow::startStatusThread()
{
    if (status_ || !spec_.statusWorker)
        return;
    // The worker copies what it needs now.
    Core* c = &core();
    const Byte tn = c->TargetNode, tg = c->TargetGroup;
    const Byte cn = Byte(c->settings().ComputerNode), cg = Byte(c->settings().ComputerGroup);
    const int polls = c->settings().ResponseTimeout * 10;
    const StatusCycle cycle = statusCycle();
    TFormHealth* health = healthWindow();  // lives for the whole run
    // The worker never reads the window: results are posted to it, and the
    // window outlives the worker (it is stopped and waited for before the
    // window goes away). Posted work still queued when the window is
    // destroyed is dropped by Qt with it.
    FirmwareWindow* const self = this;
    status_ = std::make_unique<FunctionWorker>([=](FunctionWorker& w) {
        while (!w.stopRequested()) {
            if (cycle.statusRequest)
                c->SendFrame(requestFrame(FrameType::Status, cn, cg, tn, tg));
            if (cycle.statusRequest && cycle.pauseAfterStatusMs > 0)
                w.sleepMs(cycle.pauseAfterStatusMs);
            if (cycle.uptime && !w.stopRequested()) {
                c->SendFrame(requestFrame(FrameType::Uptime, cn, cg, tn, tg));
                w.sleepMs(50);
            }
            if (cycle.health && health && health->showing() && !w.stopRequested())
                c->SendFrame(healthRequestFrame(1, cn, cg, tn, tg));
            for (int i = 0; i < polls && !w.stopRequested(); ++i) {
                w.sleepMs(1);
                std::function<void()> work;
                {
                    std::lock_guard g(c->linkLock());
                    if (c->ReceiveFrame()) {
                        if (cycle.decode)
                            work = cycle.decode(c->rxFrame());
                        if (cycle.healthToWindow && health)
                            health->DecodeHealthAnswer();
                    }
                }
                if (work)
                    QMetaObject::invokeMethod(self, std::move(work), Qt::QueuedConnection);
            }
        }
    });
    status_->start();
}

QDialog* FirmwareWindow::boxEditor() const
{
    return qobject_cast<QDialog*>(context_.registry.find(boxEditorName_));
}

TFormHealth* FirmwareWindow::healthWindow() const
{
    return context_.registry.get<TFormHealth>(QStringLiteral("FormHealth"));
}

void FirmwareWindow::BitBtn6Click()
{
    if (TFormHealth* h = healthWindow())
        Dialogs::showModal(h);
}

void FirmwareWindow::BitBtn1Click()
{
    close();
}

void FirmwareWindow::reject()
{
    close();
}

bool FirmwareWindow::FormCloseQuery()
{
    // Closing from the Control tab: the worker stops before the question's
    // save or anything else uses the link.
    const bool wasRunning = statusRunning();
    StopStatusThread();
    if (closeQuery())
        return true;
    if (wasRunning && PageControl1->currentIndex() == 0)
        startStatusThread();
    return false;
}

void FirmwareWindow::FormClose()
{
    StopStatusThread();
    if (spec_.exitProgrammingOnClose)
        core().ExitNodeProgramming(core().TargetNode, core().TargetGroup);
}

void FirmwareWindow::closeEvent(QCloseEvent* e)
{
    if (closing_) {
        e->accept();
        return;
    }
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
    closing_ = true;
    QDialog::done(QDialog::Rejected);
    e->accept();
}

}  // namespace vaskor
