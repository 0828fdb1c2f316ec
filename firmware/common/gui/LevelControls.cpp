#include "firmware/common/gui/LevelControls.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

#include "firmware/common/DimmerSettings.h"

namespace vaskor {

LevelTrackBar::LevelTrackBar(QWidget* parent, const QString& objectName, LevelSlider::Options options)
    : QSlider(Qt::Vertical, parent),
      rule_(
          LevelSlider::Hooks{
              [this](Byte level) {
                  if (send_)
                      send_(level);
              },
              [this](int ms) { pause_.start(ms); },
              [this] { pause_.stop(); },
              [this] { return pauseMs_ ? pauseMs_() : 0; },
          },
          options)
{
    setObjectName(objectName);
    setRange(0, LevelSlider::kTop);
    // Position 0 at the top, and the keys and the wheel move the way the
    // slider looks.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setTickPosition(QSlider::TicksBothSides);
    setTickInterval(10);
    setPageStep(10);
    setValue(LevelSlider::kTop);
    pause_.setSingleShot(true);
    connect(&pause_, &QTimer::timeout, this, [this] { rule_.pauseEnded(); });
    // Positions from reports are set with the signals blocked, so every
    // change seen here is the user's.
    connect(this, &QSlider::valueChanged, this, [this](int position) { rule_.userMoved(position); });
}

void LevelTrackBar::bind(std::function<void(Byte)> send, std::function<int()> pauseMs)
{
    send_ = std::move(send);
    pauseMs_ = std::move(pauseMs);
}

void LevelTrackBar::showLevel(int level)
{
    const QSignalBlocker quiet(this);
    setValue(LevelSlider::positionOf(level));
}

void LevelTrackBar::finish()
{
    rule_.finish();
}

void LevelTrackBar::hideEvent(QHideEvent* e)
{
    finish();
    QSlider::hideEvent(e);
}

void LevelTrackBar::paintEvent(QPaintEvent*)
{
    // The style fills the groove from the minimum's end, the top here. Drawn
    // as the slider of the level (its minimum at the bottom), the handle
    // stands where it stands and the fill runs from the bottom up to it.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks)
        opt.subControls |= QStyle::SC_SliderTickmarks;
    if (isSliderDown()) {
        opt.activeSubControls = QStyle::SC_SliderHandle;
        opt.state |= QStyle::State_Sunken;
    }
    opt.upsideDown = !opt.upsideDown;
    opt.sliderPosition = opt.minimum + opt.maximum - opt.sliderPosition;
    opt.sliderValue = opt.minimum + opt.maximum - opt.sliderValue;
    QPainter p(this);
    style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
}

QPixmap bulbPicture(bool lit)
{
    QPixmap p(36, 48);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The glass.
    QRadialGradient glass(QPointF(15, 14), 16);
    if (lit) {
        glass.setColorAt(0, QColor(255, 255, 220));
        glass.setColorAt(0.6, QColor(255, 220, 60));
        glass.setColorAt(1, QColor(230, 170, 0));
    } else {
        glass.setColorAt(0, QColor(250, 250, 250));
        glass.setColorAt(1, QColor(170, 170, 170));
    }
    QPainterPath bulb;
    bulb.addEllipse(QRectF(4, 2, 28, 28));
    QPainterPath neck;
    neck.addRect(QRectF(11, 24, 14, 10));
    g.setPen(QPen(QColor(90, 90, 90), 1.2));
    g.setBrush(glass);
    g.drawPath(bulb.united(neck));
    // The filament.
    g.setPen(QPen(lit ? QColor(200, 80, 0) : QColor(110, 110, 110), 1.2));
    g.drawPolyline(QPolygonF({QPointF(14, 30), QPointF(14, 18), QPointF(18, 13), QPointF(22, 18), QPointF(22, 30)}));
    // The screw base.
    g.setPen(QPen(QColor(70, 70, 70), 1));
    g.setBrush(QColor(150, 150, 150));
    for (int i = 0; i < 3; ++i)
        g.drawRoundedRect(QRectF(11, 34 + 4 * i, 14, 4), 1.5, 1.5);
    g.setBrush(QColor(60, 60, 60));
    g.drawEllipse(QRectF(15, 45, 6, 3));
    return p;
}

LevelGauge::LevelGauge(QWidget* parent, const LevelGaugeNames& names, const QColor& colour) : QWidget(parent)
{
    gauge = new QProgressBar(this);
    gauge->setObjectName(names.gauge);
    gauge->setOrientation(Qt::Vertical);
    gauge->setRange(0, 255);
    gauge->setValue(0);
    gauge->setTextVisible(false);
    gauge->setFixedWidth(24);
    gauge->setMinimumHeight(120);
    gauge->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #606060; background: white; }"
                                        "QProgressBar::chunk { background: %1; }")
                             .arg(colour.name()));
    lit = new QLabel(this);
    lit->setObjectName(names.lit);
    lit->setPixmap(bulbPicture(true));
    unlit = new QLabel(this);
    unlit->setObjectName(names.unlit);
    unlit->setPixmap(bulbPicture(false));
    lit->hide();
    label = new QLabel(this);
    label->setObjectName(names.label);
    label->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(gauge, 0, 0, 3, 1);
    grid->addWidget(lit, 0, 1, Qt::AlignCenter);
    grid->addWidget(unlit, 0, 1, Qt::AlignCenter);  // the same place as the lit bulb
    grid->addWidget(label, 1, 1, Qt::AlignCenter);
    grid->setRowStretch(2, 1);
}

void LevelGauge::showLevel(int level)
{
    gauge->setValue(level);
    label->setText(dimmer::levelText(level));
    lit->setVisible(level != 0);
    unlit->setVisible(level == 0);
}

}  // namespace vaskor
