// What the user reads in the fixed-size tool windows is not cut off or out of
// line: the search progress line at its longest, the health window's rows.
#include "tests/gui/ToolsFixture.h"
#include "tools/gui/Health.h"
#include "tools/gui/Searchnet.h"

namespace vaskor::test {
namespace {

class WindowLayout : public ToolsFixture {};

TEST_F(WindowLayout, SearchProgressLineFitsAtItsLongest)
{
    auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    ASSERT_NE(search, nullptr);
    search->Label1->setText(QStringLiteral("Searching in groups 100 - 255    At the moment group: 255"));
    search->Label2->setText(QStringLiteral("Found 255 nodes."));
    search->ensurePolished();
    for (QLabel* l : {search->Label1, search->Label2}) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        EXPECT_LE(l->mapTo(search, QPoint(l->width(), 0)).x(), search->width()) << l->objectName().toStdString();
    }
}

TEST_F(WindowLayout, HealthValuesStandInTheRowsOfTheirCaptions)
{
    auto* health = main->registry().get<TFormHealth>(QStringLiteral("FormHealth"));
    ASSERT_NE(health, nullptr);
    health->ensurePolished();
    const auto middle = [health](QWidget* w) { return w->mapTo(health, w->rect().center()).y(); };
    for (int r = 0; r < 9; ++r) {
        QLabel* caption = health->rowCaptions[size_t(r)];
        EXPECT_NEAR(middle(health->sinceRestartLabels[size_t(r)]), middle(caption), 2) << r;
        if (r >= 2)
            EXPECT_NEAR(middle(health->maximumLabels[size_t(r)]), middle(caption), 2) << r;
        if (r < 4)
            EXPECT_NEAR(middle(health->gauges[size_t(r)]), middle(caption), 2) << r;
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << r;
    }
    for (QWidget* w : health->findChildren<QWidget*>()) {
        const QRect g(w->mapTo(health, QPoint(0, 0)), w->size());
        EXPECT_TRUE(health->rect().contains(g)) << w->objectName().toStdString();
    }
}

}  // namespace
}  // namespace vaskor::test
