// The report lists of the firmware windows that draw grid lines: the box
// lists of every window but the dimmers' and the blind controller's, and
// the infrared receiver's code log.
#include <set>
#include <QApplication>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "EveryFirmwareWindow.h"
#include "GridLinesCheck.h"
#include "firmware/common/gui/FirmwareWindow.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// The windows whose box list goes without grid lines.
const std::set<QString> kWithoutGridLines = {
    QStringLiteral("Form_3000_1_0_6_2"),  QStringLiteral("Form_3000_1_0_6_11"), QStringLiteral("Form_3000_1_0_6_21"),
    QStringLiteral("Form_3000_1_0_6_22"), QStringLiteral("Form_3000_1_0_7_1"),
};

class ReportListGridTest : public EveryFirmwareFixture {};

TEST_P(ReportListGridTest, TheWindowsListDrawsGridLinesWhereItShould)
{
    auto* frame = qobject_cast<FirmwareWindow*>(window);
    ASSERT_TRUE(frame);
    Dialogs::showModal(frame);
    ASSERT_TRUE(window->isVisible());
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    if (!list)
        return;  // a window without a list
    // The page that holds it shown, as the user chooses it.
    QTabWidget* tabs = frame->PageControl1;
    for (QWidget* p = list; p && p != window; p = p->parentWidget())
        if (tabs->indexOf(p) >= 0) {
            tabs->setCurrentWidget(p);
            break;
        }
    Dialogs::takeTexts();
    QApplication::processEvents();
    if (!list->isVisibleTo(window))
        return;  // a window whose Configure tab has no box list
    // The code log starts empty.
    while (list->topLevelItemCount() < 3)
        new QTreeWidgetItem(list, {QStringLiteral("1"), QStringLiteral("02"), QStringLiteral("05"),
                                   QStringLiteral("35"), QStringLiteral("note")});
    QApplication::processEvents();
    const CellEdges edges = cellEdges(list, 1, 1);
    const bool drawn = edges == kGridEdges;
    EXPECT_EQ(drawn, !kWithoutGridLines.count(windowName()))
        << "below the cell " << edges[0] << ", at its right " << edges[1];
}

INSTANTIATE_TEST_SUITE_P(EachFirmware, ReportListGridTest, ::testing::ValuesIn(firmwareFormNames(false)),
                         [](const auto& info) { return info.param.substr(5); });

}  // namespace
