#include "core/gui/Progress.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/gui/ShowNow.h"

namespace vaskor {

TForm_progress::TForm_progress(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    sinceMade_.start();
    setObjectName(QStringLiteral("Form_progress"));
    setFixedSize(218, 50);
    setAutoFillBackground(true);
    CGauge1 = new QProgressBar(this);
    CGauge1->setObjectName(QStringLiteral("CGauge1"));
    CGauge1->setGeometry(8, 8, 201, 33);
    CGauge1->setTextVisible(true);
    CGauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: #00a000; }"));
    CGauge1->setRange(0, 100);
    CGauge1->setValue(0);
}

void TForm_progress::start(int maximum)
{
    setGaugeValue(0);
    setMaximum(maximum);
    if (auto* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // Node-memory operations keep the user-interface thread busy.
    showAndPaintNow(this);
    painted_ = 0;
    paintedAt_ = now();
}

void TForm_progress::setMaximum(int maximum)
{
    // The gauge keeps its progress between 0 and its maximum. A maximum of
    // 0 (nothing to do) shows an empty gauge, not a busy bar.
    maximum_ = std::max(maximum, 0);
    CGauge1->setUpdatesEnabled(false);
    CGauge1->setRange(0, std::max(maximum_, 1));
    CGauge1->setUpdatesEnabled(true);
    painted_ = -1;  // what the gauge shows has changed
    paintChange(true);
}

void TForm_progress::addProgress()
{
    if (CGauge1->value() < maximum_)
        setGaugeValue(CGauge1->value() + 1);
    // The last value of an operation is painted whenever it comes.
    paintChange(CGauge1->value() == maximum_);
}

void TForm_progress::resetProgress()
{
    setGaugeValue(0);
    paintChange(true);
}

void TForm_progress::finish()
{
    hide();
}

void TForm_progress::setGaugeValue(int value)
{
    // The bar would paint itself at once whenever its value changes
    // visibly: that is left to paintChange.
    CGauge1->setUpdatesEnabled(false);
    CGauge1->setValue(value);
    CGauge1->setUpdatesEnabled(true);
}

std::pair<int, int> TForm_progress::shown(int value) const
{
    const qint64 range = std::max(maximum_, 1);
    return {int(qint64(value) * 100 / range), int(qint64(value) * CGauge1->contentsRect().width() / range)};
}

void TForm_progress::paintChange(bool regardlessOfTime)
{
    if (!isVisible())
        return;
    const int value = CGauge1->value();
    if (painted_ >= 0 && shown(value) == shown(painted_))
        return;
    const qint64 t = now();
    if (!regardlessOfTime && t - paintedAt_ < kPaintIntervalMs)
        return;
    repaintNow(CGauge1);
    painted_ = value;
    paintedAt_ = t;
}

}  // namespace vaskor
