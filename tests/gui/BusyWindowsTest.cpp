// Windows shown while the user-interface thread is busy (the connect
// procedure, node-memory operations) are on the screen and painted before the
// work goes on.
#include <gtest/gtest.h>

#include <QEvent>
#include <QWindow>

#include "core/gui/OnLine.h"
#include "core/gui/Progress.h"

namespace vaskor {
namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST(BusyWindows, ConnectingWindowIsPaintedAtOnce)
{
    TFormOnLine w;
    PaintCounter c;
    w.Label1->installEventFilter(&c);
    w.showConnecting();  // no event loop runs after this
    ASSERT_NE(w.windowHandle(), nullptr);
    EXPECT_TRUE(w.windowHandle()->isExposed());
    EXPECT_GT(c.paints, 0);
}

TEST(BusyWindows, ProgressWindowIsPaintedAtOnceAtEveryShowing)
{
    TForm_progress w;
    PaintCounter c;
    w.CGauge1->installEventFilter(&c);
    for (int showing = 0; showing < 2; ++showing) {
        c.paints = 0;
        w.start(288);
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_TRUE(w.windowHandle()->isExposed()) << showing;
        EXPECT_GT(c.paints, 0) << showing;
        w.finish();
    }
}

}  // namespace
}  // namespace vaskor
