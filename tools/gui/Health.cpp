#include "tools/gui/Health.h"

#include <QKeyEvent>
#include <QPointer>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Dialogs.h"

namespace vaskor {

namespace {

QString T(const QString& text)
{
    return Translate(QStringLiteral("Health"), text);
}

const int kGaugeMaximum[4] = {kHealthRxBufferSize, kHealthTxBufferSize, kHealthRxBufferSize, kHealthTxBufferSize};

}  // namespace

TFormHealth::TFormHealth(const WindowContext& context, QWidget* parent) : QDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("FormHealth"));
    setWindowTitle(QStringLiteral("Node Health"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(527, 337);

    rowDesign_ = {QStringLiteral("RX FIFO Buffer Level - current"), QStringLiteral("TX FIFO Buffer Level - current"),
                  QStringLiteral("RX FIFO Buffer Level - maximum"), QStringLiteral("TX FIFO Buffer Level - maximum"),
                  QStringLiteral("RX FIFO Buffer overflowed"),      QStringLiteral("TX FIFO Buffer overflowed"),
                  QStringLiteral("CAN engine reinitialization"),    QStringLiteral("CAN Receive Errors Register"),
                  QStringLiteral("CAN Transmit Errors Register")};
    // Label20.. in the order of their rows.
    const int captionNumber[9] = {20, 23, 21, 24, 22, 25, 26, 27, 28};

    // Fixed places, so that every value stands in the row of its caption:
    // the captions on the left, then the two groups.
    constexpr int kRowTop = 34, kRowStep = 25, kRowHeight = 22, kBoxTop = 8;
    const auto rowY = [](int r) { return kRowTop + r * kRowStep; };
    GroupBox1 = new QGroupBox(QStringLiteral("Values Since Restart"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(214, kBoxTop, 166, 290);
    GroupBox2 = new QGroupBox(QStringLiteral("Maximum Ever Values"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(386, kBoxTop, 133, 290);

    for (int r = 0; r < 9; ++r) {
        const int y = rowY(r);
        auto* c = new QLabel(rowDesign_[r], this);
        c->setObjectName(QStringLiteral("Label%1").arg(captionNumber[r]));
        c->setGeometry(8, y, 204, kRowHeight);
        rowCaptions[size_t(r)] = c;

        auto* v = new QLabel(QStringLiteral("0"), GroupBox1);
        v->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        v->setGeometry(8, y - kBoxTop, 50, kRowHeight);
        sinceRestartLabels[size_t(r)] = v;
        if (r < 4) {
            auto* g = new QProgressBar(GroupBox1);
            g->setObjectName(QStringLiteral("CGauge%1").arg(r + 1));
            g->setRange(0, kGaugeMaximum[r]);
            g->setValue(0);
            g->setTextVisible(false);
            g->setGeometry(60, y - kBoxTop + 3, 98, 16);
            gauges[size_t(r)] = g;
        }
        if (r >= 2) {
            auto* m = new QLabel(QStringLiteral("0"), GroupBox2);
            m->setObjectName(QStringLiteral("Label%1").arg(r + 11));
            m->setGeometry(8, y - kBoxTop, 117, kRowHeight);
            maximumLabels[size_t(r)] = m;
        }
    }

    BitBtn2 = new QPushButton(QStringLiteral("Clear"), GroupBox2);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(8, rowY(9) - kBoxTop + 2, 117, 26);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormHealth::BitBtn2Click);
    BitBtn1 = new QPushButton(QStringLiteral("Close"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(527 - 8 - 100, 337 - 8 - 28, 100, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormHealth::BitBtn1Click);
}

void TFormHealth::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Minimising and restoring the window neither shows it anew nor ends
    // its showing.
    if (e->spontaneous())
        return;
    FormShow();
    FormActivate();
    showing_.store(true);
}

void TFormHealth::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous())
        showing_.store(false);
    QDialog::hideEvent(e);
}

void TFormHealth::FormShow()
{
    for (QLabel* l : sinceRestartLabels)
        l->setText(QStringLiteral("0"));
    for (QLabel* l : maximumLabels)
        if (l)
            l->setText(QStringLiteral("0"));
    for (QProgressBar* g : gauges)
        g->setValue(0);
}

void TFormHealth::FormActivate()
{
    setWindowTitle(T(QStringLiteral("Node Health")));
    GroupBox1->setTitle(T(QStringLiteral("Values Since Restart")));
    GroupBox2->setTitle(T(QStringLiteral("Maximum Ever Values")));
    for (int r = 0; r < 9; ++r)
        rowCaptions[size_t(r)]->setText(T(rowDesign_[r]));
    BitBtn1->setText(T(QStringLiteral("Close")));
    BitBtn2->setText(T(QStringLiteral("Clear")));
}

void TFormHealth::DecodeHealthAnswer()
{
    Core& core = context_.core;
    // The caller holds the link lock over RxFrame; the frame and the target
    // are copied here, the window is changed later on its own thread.
    const Frame f = core.rxFrame();
    const auto u = vaskor::DecodeHealthAnswer(f, core.TargetNode, core.TargetGroup);
    if (!u)
        return;
    QPointer<TFormHealth> self(this);
    const HealthUpdate copy = *u;
    QMetaObject::invokeMethod(
        this,
        [self, copy] {
            if (self)
                self->applyHealth(copy);
        },
        Qt::QueuedConnection);
}

void TFormHealth::applyHealth(const HealthUpdate& u)
{
    if (u.sinceRestart) {
        for (int r = 0; r < 9; ++r)
            sinceRestartLabels[size_t(r)]->setText(u.rows[size_t(r)]);
        for (int g = 0; g < 4; ++g)
            gauges[size_t(g)]->setValue(u.gauges[size_t(g)]);
    } else {
        for (int r = 2; r < 9; ++r)
            maximumLabels[size_t(r)]->setText(u.rows[size_t(r)]);
    }
}

void TFormHealth::BitBtn1Click()
{
    QDialog::reject();
}

void TFormHealth::reject()
{
    BitBtn1Click();
}

void TFormHealth::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        FormKeyDown(e->key());
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormHealth::FormKeyDown(int key)
{
    if (key == Qt::Key_Escape)
        BitBtn1Click();
}

void TFormHealth::BitBtn2Click()
{
    if (Dialogs::question(T(QStringLiteral("Clear all values?")), QString()) != Answer::Yes)
        return;
    Core& core = context_.core;
    const Settings& s = context_.settings;
    core.SendFrame(healthRequestFrame(2, Byte(s.ComputerNode), Byte(s.ComputerGroup), core.TargetNode, core.TargetGroup));
}

}  // namespace vaskor
