#include "firmware/dimmer/gui/CalibrationBandControl.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include "core/gui/Controls.h"

namespace vaskor {

namespace {
constexpr int kTop = dimmer::kLevelMax;

// A band slider whose thumb travels one pixel per step, so that it stands
// level with the band's end of its value.
class BandSlider : public QSlider {
public:
    BandSlider(QWidget* parent, const char* name, int position) : QSlider(Qt::Vertical, parent)
    {
        setObjectName(QString::fromLatin1(name));
        setRange(0, kTop);
        setInvertedAppearance(true);
        setInvertedControls(true);
        setTickPosition(QSlider::TicksBothSides);
        setTickInterval(10);
        setPageStep(10);
        setValue(position);
        setEnabled(false);
        // The travel grows with the height by as much as the height.
        setFixedHeight(CalibrationBandControl::kHeight + 20);
        for (int i = 0; i < 3 && travel() != CalibrationBandControl::kHeight; ++i)
            setFixedHeight(height() + CalibrationBandControl::kHeight - travel());
    }
    // The middle of the thumb at a position, from the slider's top.
    int thumbY(int position) const
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.sliderPosition = position;
        opt.sliderValue = position;
        return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).center().y();
    }
    int travel() const { return thumbY(maximum()) - thumbY(minimum()); }
};

}  // namespace

CalibrationBandControl::CalibrationBandControl(QWidget* parent, const QString& bottomValueName) : QWidget(parent)
{
    auto* bottomSlider = new BandSlider(this, "TrackBar2", kTop);
    TrackBar2 = bottomSlider;
    TrackBar3 = new BandSlider(this, "TrackBar3", 0);
    Label9 = ui::label(this, QStringLiteral("Label9"), QStringLiteral("Bottom value"));
    Label10 = ui::label(this, QStringLiteral("Label10"), QStringLiteral("Top value"));

    // The picture: the top gauge with the cover over its lower part, the
    // value labels beside it at the height of their values.
    picture_ = new QWidget(this);
    picture_->setFixedSize(110, kBase + 24);
    StaticText1 = ui::label(picture_, QStringLiteral("StaticText1"), QStringLiteral("MAX"));
    StaticText2 = ui::label(picture_, QStringLiteral("StaticText2"), QStringLiteral("MIN"));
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
    auto* outline = new QFrame(picture_);  // the gauge's outline over both
    outline->setFrameShape(QFrame::Box);
    outline->setGeometry(9, kBase - kHeight - 1, 42, kHeight + 2);
    StaticText1->setGeometry(14, kBase - kHeight - 22, 40, 18);
    StaticText2->setGeometry(16, kBase + 4, 40, 18);
    bottomValue = ui::label(picture_, bottomValueName, QStringLiteral("0"));
    Label5 = ui::label(picture_, QStringLiteral("Label5"), QStringLiteral("255"));

    // The sliders stand so far down beside the picture that a thumb is
    // level with the band's end of its value: value 255 (position 0) at the
    // top of the gauge, value 0 on its base line.
    const int sliderTop = kBase - kHeight - bottomSlider->thumbY(0);
    auto* row = new QHBoxLayout(this);
    for (auto [slider, caption] : {std::pair{TrackBar2, Label9}, std::pair{TrackBar3, Label10}}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->addSpacing(std::max(sliderTop, 0));
        column->addWidget(slider, 0, Qt::AlignHCenter);
        column->addSpacing(4);
        column->addWidget(caption, 0, Qt::AlignHCenter);
        column->addStretch();
        row->addLayout(column);
    }
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(0);
    pictureColumn->addSpacing(std::max(-sliderTop, 0));
    pictureColumn->addWidget(picture_);
    pictureColumn->addStretch();
    row->addLayout(pictureColumn);
    row->addStretch();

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
    // Nothing of the picture shows before a good Read.
    for (QWidget* w : picture_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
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
