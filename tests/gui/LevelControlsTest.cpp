// The level slider, the level gauge and the calibration band as real
// widgets: what a user's move sends, that a report never echoes, and the
// band rules as the sliders show them.
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>

#include "firmware/common/gui/LevelControls.h"
#include "firmware/dimmer/gui/CalibrationBandControl.h"
#include "LinkPeer.h"

using namespace vaskor;
using vaskor::test::waitUntil;

namespace {

// A shown window with one focused level slider whose sends are recorded.
struct SliderFixture {
    QWidget host;
    LevelTrackBar* slider;
    QLineEdit* other;
    std::vector<int> sent;

    explicit SliderFixture(LevelSlider::Options o = {})
    {
        auto* lay = new QVBoxLayout(&host);
        slider = new LevelTrackBar(&host, QStringLiteral("TrackBar1"), o);
        other = new QLineEdit(&host);
        lay->addWidget(slider);
        lay->addWidget(other);
        slider->bind([this](Byte level) { sent.push_back(level); }, [] { return 50; });
        host.show();
        QApplication::setActiveWindow(&host);
        slider->setFocus();
        waitUntil([this] { return slider->hasFocus(); }, 2000);
    }
    // A key press as the user gives it.
    void key(int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(slider, &release);
    }
    bool idle() const { return !slider->rule().pausing(); }
};

}  // namespace

TEST(LevelTrackBar, AReportWhileTheSliderHasTheFocusSendsNothing)
{
    SliderFixture f;
    ASSERT_TRUE(f.slider->hasFocus());
    f.slider->showLevel(100);
    f.slider->showLevel(0);
    f.slider->showLevel(200);
    EXPECT_EQ(f.slider->value(), 55);
    EXPECT_EQ(f.slider->level(), 200);
    // Also once the pause of a user's send has ended.
    f.key(Qt::Key_Up);
    ASSERT_EQ(f.sent, (std::vector<int>{201}));
    f.slider->showLevel(120);
    ASSERT_TRUE(waitUntil([&] { return f.idle(); }));
    EXPECT_EQ(f.sent, (std::vector<int>{201}));
    EXPECT_EQ(f.slider->level(), 120);
}

TEST(LevelTrackBar, ADragSendsItsFirstAndLastPositionAroundOnePause)
{
    SliderFixture f;
    f.slider->showLevel(0);
    // The top of the slider is full level: Up raises it.
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_PageUp);
    EXPECT_EQ(f.sent, (std::vector<int>{1}));
    ASSERT_TRUE(waitUntil([&] { return f.sent.size() == 2; }));
    EXPECT_EQ(f.sent[1], 13);
    ASSERT_TRUE(waitUntil([&] { return f.idle(); }));
    EXPECT_EQ(f.sent.size(), 2u);
    // Back down to the level sent last within a pause sends nothing more.
    f.key(Qt::Key_Down);  // 12, sent
    f.key(Qt::Key_Up);    // 13, held
    f.key(Qt::Key_Down);  // 12, held: the last sent
    ASSERT_TRUE(waitUntil([&] { return f.idle(); }));
    EXPECT_EQ(f.sent, (std::vector<int>{1, 13, 12}));
}

TEST(LevelTrackBar, HidingTheSliderSendsAHeldMoveAtOnceAndNothingAfter)
{
    SliderFixture f;
    f.slider->showLevel(50);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Up);
    f.host.hide();
    EXPECT_EQ(f.sent, (std::vector<int>{51, 52}));
    EXPECT_TRUE(f.idle());
    QApplication::processEvents();
    EXPECT_EQ(f.sent.size(), 2u);
}

TEST(LevelTrackBar, WithoutTheLastSentCheckAHeldMoveBackIsSentToo)
{
    LevelSlider::Options o;
    o.skipLastSent = false;
    SliderFixture f(o);
    f.slider->showLevel(10);
    f.key(Qt::Key_Up);    // 11 sent
    f.key(Qt::Key_Up);    // 12 held
    f.key(Qt::Key_Down);  // 11 held
    ASSERT_TRUE(waitUntil([&] { return f.sent.size() == 2; }));
    EXPECT_EQ(f.sent, (std::vector<int>{11, 11}));
}

// The groove is filled from the bottom up to the handle: the filled part is
// the level (a channel at 0 shows an empty groove, full level a full one).
TEST(LevelTrackBar, TheFilledPartOfTheGrooveIsTheLevel)
{
    QWidget host;
    auto* slider = new LevelTrackBar(&host, QStringLiteral("TrackBar1"));
    slider->setGeometry(0, 0, 40, 220);
    host.resize(40, 220);
    host.show();
    // The rows of the groove's middle column drawn in the fill colour, from
    // the top down.
    const auto filledRows = [&] {
        const QImage image = slider->grab().toImage();
        std::vector<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb p = image.pixel(image.width() / 2, y);
            if (qBlue(p) - qRed(p) > 60)
                rows.push_back(y);
        }
        return rows;
    };
    struct Case {
        int level;
        int least, most;  // filled rows, as a share of the height in percent
    };
    for (const Case& c : {Case{0, 0, 3}, Case{180, 55, 75}, Case{255, 85, 100}, Case{30, 5, 18}}) {
        slider->showLevel(c.level);
        const std::vector<int> rows = filledRows();
        const int share = int(rows.size() * 100 / slider->height());
        EXPECT_GE(share, c.least) << c.level;
        EXPECT_LE(share, c.most) << c.level;
        // What is filled lies below the handle.
        if (!rows.empty() && c.level < 255)
            EXPECT_GT(rows.front(), slider->height() * (255 - c.level) / 255 - 12) << c.level;
    }
}

TEST(LevelGauge, BulbsGaugeAndTextFollowTheLevel)
{
    QWidget host;
    LevelGauge g(&host, {QStringLiteral("CGauge2"), QStringLiteral("Image6"), QStringLiteral("Image2"),
                         QStringLiteral("Label101")});
    ASSERT_EQ(host.findChild<QLabel*>(QStringLiteral("Image6")), g.lit);
    ASSERT_EQ(host.findChild<QLabel*>(QStringLiteral("Label101")), g.label);
    struct Case {
        int level;
        bool lit;
        const char* text;
    };
    for (const Case& c : {Case{0, false, "0/255"}, Case{1, true, "1/255"}, Case{255, true, "255/255"},
                          Case{0, false, "0/255"}}) {
        g.showLevel(c.level);
        EXPECT_EQ(g.gauge->value(), c.level);
        EXPECT_EQ(g.label->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(!g.lit->isHidden(), c.lit) << c.level;
        EXPECT_EQ(!g.unlit->isHidden(), !c.lit) << c.level;
    }
}

namespace {
struct BandFixture {
    QWidget host;
    CalibrationBandControl band{&host, QStringLiteral("Label4")};
    int changes = 0;
    BandFixture()
    {
        QObject::connect(&band, &CalibrationBandControl::bandChanged, [this] { ++changes; });
    }
    void expectShown(int bottom, int top, const char* why)
    {
        EXPECT_EQ(band.band(), (dimmer::Band{bottom, top})) << why;
        EXPECT_EQ(band.TrackBar2->value(), 255 - bottom) << why;
        EXPECT_EQ(band.TrackBar3->value(), 255 - top) << why;
        EXPECT_EQ(band.CGauge4->value(), top) << why;
        EXPECT_EQ(band.CGauge3->height(), bottom) << why;
        EXPECT_EQ(band.CGauge3->y(), CalibrationBandControl::kBase - bottom) << why;
        EXPECT_EQ(band.bottomValue->text(), QString::number(bottom)) << why;
        EXPECT_EQ(band.Label5->text(), QString::number(top)) << why;
        // Each label stands at the height of its value.
        EXPECT_LE(std::abs(band.bottomValue->geometry().center().y() - (CalibrationBandControl::kBase - bottom)), 1) << why;
        EXPECT_LE(std::abs(band.Label5->geometry().center().y() - (CalibrationBandControl::kBase - top)), 1) << why;
    }
};
}  // namespace

TEST(CalibrationBandControl, NotUsableBeforeARead)
{
    BandFixture f;
    EXPECT_EQ(f.band.bottomValue->objectName(), QStringLiteral("Label4"));
    EXPECT_FALSE(f.band.TrackBar2->isEnabled());
    EXPECT_FALSE(f.band.TrackBar3->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(f.band.CGauge3), static_cast<QWidget*>(f.band.CGauge4),
                       static_cast<QWidget*>(f.band.bottomValue), static_cast<QWidget*>(f.band.Label5),
                       static_cast<QWidget*>(f.band.StaticText1), static_cast<QWidget*>(f.band.StaticText2)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // Nothing of the picture shows, not even its outline: only the sliders
    // and their captions.
    const QList<QWidget*> shown = {f.band.TrackBar2, f.band.TrackBar3, f.band.Label9, f.band.Label10};
    for (QWidget* w : f.band.findChildren<QWidget*>())
        if (w->findChildren<QWidget*>().isEmpty() && !shown.contains(w))
            EXPECT_FALSE(w->isVisibleTo(&f.band)) << w->metaObject()->className() << " " << w->objectName().toStdString();
    f.band.setReadState(true);
    EXPECT_TRUE(f.band.TrackBar2->isEnabled());
    EXPECT_FALSE(f.band.CGauge4->isHidden());
    EXPECT_FALSE(f.band.StaticText2->isHidden());
    f.expectShown(0, 255, "as designed");
}

// The middle of a slider's thumb at its position, in the coordinates of
// `in`, a widget beside it under `common`.
int thumbY(const QSlider* s, const QWidget* common, const QWidget* in)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.subControls = QStyle::SC_All;
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.upsideDown = !s->invertedAppearance();  // a vertical slider's
    opt.tickPosition = s->tickPosition();
    opt.tickInterval = s->tickInterval();
    opt.pageStep = s->pageStep();
    opt.singleStep = s->singleStep();
    const QRect thumb = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
    return in->mapFrom(common, s->mapTo(common, thumb.center())).y();
}

TEST(CalibrationBandControl, EachThumbStandsLevelWithItsEndOfTheBand)
{
    BandFixture f;
    f.band.setReadState(true);
    f.band.resize(f.band.sizeHint());
    f.host.show();
    QApplication::processEvents();
    const QWidget* picture = f.band.CGauge4->parentWidget();
    for (const dimmer::Band b : {dimmer::Band{0, 255}, dimmer::Band{49, 200}, dimmer::Band{100, 165},
                                 dimmer::Band{191, 255}}) {
        f.band.showRead(b);
        const std::string why = std::to_string(b.bottom) + ".." + std::to_string(b.top);
        // The bottom end: the top edge of the cover; the top end: the top
        // edge of the gauge's filled part.
        const int bottomEnd = f.band.CGauge3->y();
        const int topEnd = f.band.CGauge4->y() + f.band.CGauge4->height() - b.top;
        EXPECT_LE(std::abs(thumbY(f.band.TrackBar2, &f.band, picture) - bottomEnd), 1) << why;
        EXPECT_LE(std::abs(thumbY(f.band.TrackBar3, &f.band, picture) - topEnd), 1) << why;
    }
}

TEST(CalibrationBandControl, SliderMovesFollowTheBandRules)
{
    enum Which { Bottom, Top };
    struct Case {
        const char* why;
        Which slider;
        int value;
        int bottom, top;
    };
    const Case cases[] = {
        {"a top 64 above springs back", Top, 164, 100, 200},
        {"a top 65 above is taken", Top, 165, 100, 165},
        {"a rising bottom pushes the top", Bottom, 150, 150, 214},
        {"the bottom stops at 191 and the top at 255", Bottom, 200, 191, 255},
        {"a falling bottom leaves the top", Bottom, 20, 20, 200},
    };
    for (const Case& c : cases) {
        BandFixture f;
        f.band.setReadState(true);
        f.band.showRead({100, 200});
        EXPECT_FALSE(f.band.changed());
        f.changes = 0;
        QSlider* s = c.slider == Bottom ? f.band.TrackBar2 : f.band.TrackBar3;
        s->setValue(255 - c.value);
        f.expectShown(c.bottom, c.top, c.why);
        EXPECT_TRUE(f.band.changed()) << c.why;
        EXPECT_GT(f.changes, 0) << c.why;
    }
}

TEST(CalibrationBandControl, AReadIsShownInsideTheLimitsAndResetIsAChange)
{
    BandFixture f;
    f.band.setReadState(true);
    f.band.showRead(dimmer::bandOf({0xFF, 0xFF}));
    f.expectShown(191, 255, "an erased block");
    f.band.showRead(dimmer::bandOf({21, 108}));
    f.expectShown(49, 200, "offset 21, gain 108");
    EXPECT_FALSE(f.band.changed());
    f.band.reset();
    f.expectShown(0, 255, "reset");
    EXPECT_TRUE(f.band.changed());
    f.band.clearChanged();
    EXPECT_FALSE(f.band.changed());
}
