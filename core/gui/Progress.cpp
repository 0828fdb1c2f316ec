#include "core/gui/Progress.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/gui/ShowNow.h"

namespace vaskor {

TForm_progress::TForm_progress(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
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
    CGauge1->setValue(0);
    setMaximum(maximum);
    if (auto* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // Node-memory operations keep the user-interface thread busy.
    showAndPaintNow(this);
}

void TForm_progress::setMaximum(int maximum)
{
    // The gauge keeps its progress between 0 and its maximum. A maximum of
    // 0 (nothing to do) shows an empty gauge, not a busy bar.
    maximum_ = std::max(maximum, 0);
    CGauge1->setRange(0, std::max(maximum_, 1));
}

void TForm_progress::addProgress()
{
    if (CGauge1->value() < maximum_)
        CGauge1->setValue(CGauge1->value() + 1);
    repaintNow(CGauge1);
}

void TForm_progress::resetProgress()
{
    CGauge1->setValue(0);
}

void TForm_progress::finish()
{
    hide();
}

}  // namespace vaskor
