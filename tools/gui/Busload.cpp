#include "tools/gui/Busload.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/Worker.h"
#include "core/gui/ChildWindows.h"
#include "tools/Busload.h"
#include "tools/gui/Monitor.h"

namespace vaskor {

namespace {

QString T(const QString& text)
{
    return Translate(QStringLiteral("Traffic"), text);
}

// Counts every whole frame that arrives, straight from the link: no connect
// attempt, no monitor row, the content not looked at.
class TrafficCountThread : public Worker {
public:
    TrafficCountThread(Core& core, std::atomic<int>& count) : core_(core), count_(count) {}
    ~TrafficCountThread() override { stopAndWait(); }

protected:
    void run() override
    {
        while (core_.IsConnected()) {
            if (core_.BytesWaiting() > 11 && core_.ReadRawFrame())
                count_.fetch_add(1);
            if (stopRequested())
                return;
            // Wakes as soon as the next whole frame waits.
            if (core_.BytesWaiting() <= 11)
                core_.PauseForUnit(1, 12);
        }
    }

private:
    Core& core_;
    std::atomic<int>& count_;
};

QFrame* strip(QWidget* parent, const QString& name, const QColor& colour, int height)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFixedSize(12, height);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, colour);
    f->setPalette(p);
    return f;
}

}  // namespace

TFormTrafficChecker::TFormTrafficChecker(const WindowContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("FormTrafficChecker"));
    setWindowTitle(QStringLiteral("VASKOR Bus Traffic"));
    // A single border without a close box or system menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(240, 316);

    CGauge1 = new QProgressBar(this);
    CGauge1->setObjectName(QStringLiteral("CGauge1"));
    CGauge1->setOrientation(Qt::Vertical);
    CGauge1->setRange(0, kTrafficGaugeMaximum);
    CGauge1->setValue(0);
    CGauge1->setTextVisible(false);
    CGauge1->setFixedSize(65, 300);
    // A fixed scale beside the bar: red, yellow, green from the top.
    CGauge2 = strip(this, QStringLiteral("CGauge2"), Qt::red, 150);
    CGauge3 = strip(this, QStringLiteral("CGauge3"), Qt::yellow, 52);
    CGauge4 = strip(this, QStringLiteral("CGauge4"), Qt::green, 100);
    auto* scale = new QVBoxLayout;
    scale->setSpacing(0);
    scale->addWidget(CGauge2);
    scale->addWidget(CGauge3);
    scale->addWidget(CGauge4);
    scale->addStretch(1);

    auto group = [this](const QString& name, const QString& caption, QLabel*& rate, const QString& rateName,
                        QLabel*& percent, const QString& percentName) {
        auto* g = new QGroupBox(caption, this);
        g->setObjectName(name);
        rate = new QLabel(QStringLiteral("0 messages / s"), g);
        rate->setObjectName(rateName);
        percent = new QLabel(QStringLiteral("0%"), g);
        percent->setObjectName(percentName);
        QFont big = percent->font();
        big.setPixelSize(28);
        big.setBold(true);
        percent->setFont(big);
        auto* v = new QVBoxLayout(g);
        v->addWidget(rate);
        v->addWidget(percent);
        return g;
    };
    GroupBox1 = group(QStringLiteral("GroupBox1"), QStringLiteral("Current Traffic"), Label1, QStringLiteral("Label1"), Label3,
                      QStringLiteral("Label3"));
    GroupBox2 = group(QStringLiteral("GroupBox2"), QStringLiteral("Maximum Traffic"), Label2, QStringLiteral("Label2"), Label4,
                      QStringLiteral("Label4"));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormTrafficChecker::BitBtn1Click);

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox1);
    right->addWidget(GroupBox2);
    right->addStretch(1);
    right->addWidget(BitBtn1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(CGauge1);
    row->addLayout(scale);
    row->addLayout(right, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTrafficTickMs);
    connect(Timer1, &QTimer::timeout, this, &TFormTrafficChecker::Timer1Timer);
}

TFormTrafficChecker::~TFormTrafficChecker()
{
    stopCounting();
}

bool TFormTrafficChecker::counting() const
{
    return worker_ && worker_->running();
}

void TFormTrafficChecker::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window restored from the task bar is not shown anew.
    if (e->spontaneous())
        return;
    closing_ = false;
    FormShow();
}

void TFormTrafficChecker::FormShow()
{
    if (QScreen* scr = screen())
        move(scr->availableGeometry().center() - rect().center());
    setWindowTitle(T(QStringLiteral("VASKOR Bus Traffic")));
    GroupBox1->setTitle(T(QStringLiteral("Current Traffic")));
    GroupBox2->setTitle(T(QStringLiteral("Maximum Traffic")));
    Timer1->start();

    Core& core = context_.core;
    const Settings& s = context_.settings;
    TrafficLinkWasUp = true;
    if (!core.IsConnected()) {
        // The link opened here is not identified: nothing in the project
        // window, the buttons or the status bar changes.
        if (!core.OpenRawLink())
            return;
        TrafficLinkWasUp = false;
    }
    // While it counts, nobody else reads the link.
    setMonitorSuspended(true);
    // What queued while nobody read the link is no traffic of now.
    core.DiscardRawInput();
    TrafficCount.store(0);
    TrafficMaximum = 0;
    worker_ = std::make_unique<TrafficCountThread>(core, TrafficCount);
    worker_->start();
    if (s.LinkPort == 0)
        context_.core.host().message(T(QStringLiteral("For the best result use RS232C interface.")));
}

void TFormTrafficChecker::Timer1Timer()
{
    const int c = TrafficCount.exchange(0);
    const TrafficFigures t = trafficFigures(c, TrafficMaximum, T(QStringLiteral("messages")));
    Label1->setText(t.rateText);
    Label3->setText(t.percentText);
    if (t.newMaximum) {
        TrafficMaximum = t.maximum;
        Label2->setText(t.rateText);
        Label4->setText(t.percentText);
    }
    CGauge1->setValue(t.gauge);
}

void TFormTrafficChecker::stopCounting()
{
    if (worker_) {
        worker_->stopAndWait();
        worker_.reset();
    }
}

void TFormTrafficChecker::setMonitorSuspended(bool on)
{
    if (auto* m = qobject_cast<TFormMonitor*>(context_.mainWindow.monitorWindow()))
        m->setReadingSuspended(on);
}

void TFormTrafficChecker::BitBtn1Click()
{
    if (closing_)
        return;
    closing_ = true;
    // The worker ends and is waited for before the link may be closed.
    stopCounting();
    Timer1->stop();
    FormCloseQuery();
    setMonitorSuspended(false);
    accept();
}

bool TFormTrafficChecker::FormCloseQuery()
{
    if (!TrafficLinkWasUp) {
        context_.core.CloseRawLink();
        TrafficLinkWasUp = true;
    }
    return true;
}

void TFormTrafficChecker::reject()
{
    BitBtn1Click();
}

void TFormTrafficChecker::closeEvent(QCloseEvent* e)
{
    BitBtn1Click();
    e->accept();
}

}  // namespace vaskor
