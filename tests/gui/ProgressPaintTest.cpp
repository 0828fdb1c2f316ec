// The progress window while an operation blocks the user-interface thread:
// the gauge takes every value, and paints itself when what it shows changes
// visibly, at most once an interval, and always at its maximum.
#include <gtest/gtest.h>

#include <QEvent>

#include "core/Functions.h"
#include "core/gui/Main.h"
#include "core/gui/Progress.h"
#include "support/SimFixture.h"
#include "tests/gui/MainOnBus.h"

namespace vaskor {
namespace {

// Every value the gauge takes, and the value it had at each of its paints.
class GaugeWatch : public QObject {
public:
    explicit GaugeWatch(QProgressBar* gauge) : gauge_(gauge)
    {
        gauge->installEventFilter(this);
        connect(gauge, &QProgressBar::valueChanged, this, [this](int v) { values.push_back(v); });
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted.push_back(gauge_->value());
        return false;
    }
    std::vector<int> values, painted;

private:
    QProgressBar* gauge_;
};

std::vector<int> upTo(int last, int from = 1, int step = 1)
{
    std::vector<int> v;
    for (int i = from; i <= last; i += step)
        v.push_back(i);
    return v;
}

TEST(ProgressPainting, PaintsVisibleChangesAtMostOnceAnIntervalAndAlwaysTheMaximum)
{
    const int interval = TForm_progress::kPaintIntervalMs;
    const struct {
        const char* name;
        int maximum;
        int msPerStep;
        std::vector<int> painted;  // after the showing
    } cases[] = {
        // Every step moves the percentage: each is painted when the interval
        // has passed since the last paint.
        {"slow steps", 10, interval, upTo(10)},
        {"two steps an interval", 10, interval / 2, upTo(10, 2, 2)},
        // Faster than the clock: only the last value.
        {"a stopped clock", 288, 0, {288}},
    };
    for (const auto& c : cases) {
        TForm_progress w;
        qint64 now = 1000;
        w.setPaintClock([&] { return now; });
        w.start(c.maximum);
        GaugeWatch watch(w.CGauge1);
        for (int i = 0; i < c.maximum; ++i) {
            now += c.msPerStep;
            w.addProgress();
        }
        EXPECT_EQ(watch.values, upTo(c.maximum)) << c.name;
        EXPECT_EQ(watch.painted, c.painted) << c.name;
        EXPECT_EQ(w.progress(), c.maximum) << c.name;
        w.finish();
    }
}

TEST(ProgressPainting, AStepThatChangesNothingVisibleIsNotPainted)
{
    // 50 of 100000 steps: still 0 % and less than a pixel of bar.
    TForm_progress w;
    qint64 now = 0;
    w.setPaintClock([&] { return now; });
    w.start(100000);
    GaugeWatch watch(w.CGauge1);
    for (int i = 0; i < 50; ++i) {
        now += 100;
        w.addProgress();
    }
    EXPECT_EQ(w.progress(), 50);
    EXPECT_TRUE(watch.painted.empty());
}

TEST(ProgressPainting, ANewShowingPaintsFromZeroAgain)
{
    TForm_progress w;
    qint64 now = 0;
    w.setPaintClock([&] { return now; });
    w.start(4);
    for (int i = 0; i < 4; ++i)
        w.addProgress();
    w.finish();
    GaugeWatch watch(w.CGauge1);
    w.start(4);
    ASSERT_FALSE(watch.painted.empty());
    EXPECT_EQ(watch.painted.back(), 0);
    watch.painted.clear();
    now += TForm_progress::kPaintIntervalMs;
    w.addProgress();
    EXPECT_EQ(watch.painted, std::vector<int>{1});
}

// The configuration read of the main window over the simulator: the gauge
// goes through every step to its maximum, which is on the screen at the end.
class ProgressOnBus : public test::MainOnBusTest {};

TEST_F(ProgressOnBus, AConfigurationReadTakesEveryValueAndPaintsItsMaximum)
{
    bus.addNode(test::SimFixture::relaySpec(3, 1));
    ASSERT_TRUE(main->core().OpenRawLink());
    main->NewProject1Click();
    main->core().TargetNode = 3;
    main->core().TargetGroup = 1;
    GaugeWatch watch(main->Form_progress->CGauge1);

    ASSERT_TRUE(main->core().ReadNodeConfig());
    EXPECT_EQ(watch.values, upTo(288));
    ASSERT_FALSE(watch.painted.empty());
    EXPECT_EQ(watch.painted.back(), 288);
    EXPECT_EQ(main->Form_progress->progress(), 288);
    EXPECT_EQ(main->Form_progress->maximum(), 288);
    EXPECT_FALSE(main->Form_progress->isVisible());
}

}  // namespace
}  // namespace vaskor
