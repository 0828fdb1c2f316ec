#include "firmware/common/gui/CalibrationBandControl.h"

#include <QGridLayout>
#include <QSignalBlocker>

namespace vaskor {

namespace {
constexpr int kTop = dimmer::kLevelMax;

QSlider* bandSlider(QWidget* parent, const char* name, int position)
{
    auto* s = new QSlider(Qt::Vertical, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, kTop);
    s->setInvertedAppearance(true);
    s->setInvertedControls(true);
    s->setTickPosition(QSlider::TicksBothSides);
    s->setTickInterval(10);
    s->setPageStep(10);
    s->setValue(position);
    s->setFixedHeight(CalibrationBandControl::kHeight + 20);
    s->setEnabled(false);
    return s;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}
}  // namespace

CalibrationBandControl::CalibrationBandControl(QWidget* parent, const QString& bottomValueName) : QWidget(parent)
{
    TrackBar2 = bandSlider(this, "TrackBar2", kTop);
    TrackBar3 = bandSlider(this, "TrackBar3", 0);
    Label9 = label(this, QStringLiteral("Label9"), QStringLiteral("Bottom value"));
    Label10 = label(this, QStringLiteral("Label10"), QStringLiteral("Top value"));

    // The picture: the top gauge with the cover over its lower part, the
    // value labels beside it at the height of their values.
    picture_ = new QWidget(this);
    picture_->setFixedSize(110, kBase + 24);
    StaticText1 = label(picture_, QStringLiteral("StaticText1"), QStringLiteral("MAX"));
    StaticText2 = label(picture_, QStringLiteral("StaticText2"), QStringLiteral("MIN"));
    CGauge4 = new QProgressBar(picture_);
    CGauge4->setObjectName(QStringLiteral("CGauge4"));
    CGauge4->setOrientation(Qt::Vertical);
    CGauge4->setRange(0, kTop);
    CGauge4->setValue(kTop);
    CGauge4->setTextVisible(false);
    CGauge4->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: white; }"
                                          "QProgressBar::chunk { background: #00a000; }"));
    CGauge4->setGeometry(10, kBase - kHeight, 40, kHeight);
    CGauge3 = new QFrame(picture_);
    CGauge3->setObjectName(QStringLiteral("CGauge3"));
    CGauge3->setStyleSheet(QStringLiteral("background: white;"));
    auto* frame = new QFrame(picture_);  // the gauge's outline over both
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(9, kBase - kHeight - 1, 42, kHeight + 2);
    StaticText1->setGeometry(14, kBase - kHeight - 22, 40, 18);
    StaticText2->setGeometry(16, kBase + 4, 40, 18);
    bottomValue = label(picture_, bottomValueName, QStringLiteral("0"));
    Label5 = label(picture_, QStringLiteral("Label5"), QStringLiteral("255"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(TrackBar2, 0, 0, Qt::AlignHCenter);
    grid->addWidget(TrackBar3, 0, 1, Qt::AlignHCenter);
    grid->addWidget(picture_, 0, 2, 2, 1);
    grid->addWidget(Label9, 1, 0, Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(Label10, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
    grid->setColumnStretch(3, 1);

    connect(TrackBar2, &QSlider::valueChanged, this, [this](int p) {
        band_.moveBottom(kTop - p);
        redraw();
    });
    connect(TrackBar3, &QSlider::valueChanged, this, [this](int p) {
        band_.moveTop(kTop - p);
        redraw();
    });
    redraw();
    setReadState(false);
}

void CalibrationBandControl::showRead(dimmer::Band read)
{
    band_.setRead(read);
    redraw();
}

void CalibrationBandControl::reset()
{
    band_.reset();
    redraw();
}

void CalibrationBandControl::setReadState(bool read)
{
    TrackBar2->setEnabled(read);
    TrackBar3->setEnabled(read);
    for (QWidget* w : {static_cast<QWidget*>(CGauge3), static_cast<QWidget*>(CGauge4), static_cast<QWidget*>(bottomValue),
                       static_cast<QWidget*>(Label5), static_cast<QWidget*>(StaticText1),
                       static_cast<QWidget*>(StaticText2)})
        w->setVisible(read);
}

void CalibrationBandControl::redraw()
{
    const dimmer::Band b = band_.band();
    {
        // The sliders follow the rules' band: a refused top springs back,
        // a pushed top moves along.
        const QSignalBlocker q2(TrackBar2), q3(TrackBar3);
        TrackBar2->setValue(kTop - b.bottom);
        TrackBar3->setValue(kTop - b.top);
    }
    CGauge4->setValue(b.top);
    CGauge3->setGeometry(CGauge4->x(), kBase - b.bottom, CGauge4->width(), b.bottom);
    const int h = bottomValue->sizeHint().height();
    bottomValue->setText(QString::number(b.bottom));
    bottomValue->setGeometry(56, kBase - b.bottom - h / 2, 50, h);
    Label5->setText(QString::number(b.top));
    Label5->setGeometry(56, kBase - b.top - h / 2, 50, h);
    emit bandChanged();
}

}  // namespace vaskor
