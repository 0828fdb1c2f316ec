// What every direct-access window shares, window by window: the box list
// shows nothing of an earlier showing or of another node, and where the
// window says so nothing of an earlier visit of its Configure tab; its
// columns carry their titles (as a language file keys them) and widths and
// fit the list; and the box list and Erase are usable before a Read unless
// the window asks for one.
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "firmware/common/gui/DirectAccessWindow.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

struct DirectWindow {
    const char* window;  // Form_HHHH_major_minor_app_version
    bool rowsResetOnConfigure;  // every showing of the Configure tab shows the list unread
    bool usableUnread;          // the box list and Erase before a Read
    const char* last;           // the last column's title
    std::vector<int> widths;    // the column widths the window gives (none: any that fit)
    const char* groupTitle = "";  // the title of the box list's group
};

void PrintTo(const DirectWindow& d, std::ostream* os)
{
    *os << d.window;
}

const std::vector<int> kNarrow = {40, 150, 80, 70, 100};

const DirectWindow kWindows[] = {
    {"Form_3000_1_0_2_0", false, true, "sent", {}},
    {"Form_3000_1_0_2_1", false, false, "sends", {}},
    {"Form_3000_1_0_4_0", true, true, "sent", kNarrow},
    {"Form_3000_1_0_5_0", false, false, "sends", {}},
    {"Form_3000_1_0_6_0", false, false, "sent", {}},
    {"Form_3000_1_0_6_1", false, false, "sent", {}, "."},
    {"Form_2610_2_1_1_4", true, true, "sent", {}},
    {"Form_2610_2_1_1_5", false, false, "sent", {}},
    {"Form_2620_2_3_1_4", true, true, "sent", kNarrow},
    {"Form_2620_2_2_1_3", true, true, "sent", kNarrow},
};

// The window opened on a node of its own hardware and firmware.
class DirectAccessWindowsTest : public NamedWindowFixture, public ::testing::WithParamInterface<DirectWindow> {
protected:
    QString name() const override { return QString::fromLatin1(GetParam().window); }
    DirectAccessWindow* direct() { return qobject_cast<DirectAccessWindow*>(window); }
    // Shown (the transmitter has no status worker to wait for).
    void open()
    {
        Dialogs::showModal(frame());
        ASSERT_TRUE(window->isVisible());
    }
    void readBoxes()
    {
        direct()->readButton()->click();
        ASSERT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    }
    // Every cell of row 0 "-".
    bool rowUnread() { return direct()->ListView1->topLevelItem(0)->text(1) == QLatin1String("-"); }
};

TEST_P(DirectAccessWindowsTest, BoxRowsShowNothingOfAnEarlierShowingOrVisit)
{
    ASSERT_TRUE(direct());
    setBox(0, {3, 1, 1, 2, 3, 0, 0, 5});
    open();
    configure();
    EXPECT_TRUE(rowUnread());
    readBoxes();
    ASSERT_FALSE(rowUnread());

    // The Configure tab left and shown again.
    frame()->PageControl1->setCurrentIndex(0);
    configure();
    EXPECT_EQ(rowUnread(), GetParam().rowsResetOnConfigure);

    // Closed on the Configure tab after a Read, and opened on another node.
    readBoxes();
    window->close();
    core().TargetNode = kNode + 1;
    open();
    configure();
    EXPECT_TRUE(rowUnread());

    // Closed on the Control tab after a Read, and opened again.
    core().TargetNode = kNode;
    readBoxes();
    frame()->PageControl1->setCurrentIndex(0);
    window->close();
    open();
    configure();
    EXPECT_TRUE(rowUnread());
}

TEST_P(DirectAccessWindowsTest, BoxListColumnsHaveTheirTitlesAndWidthsAndFitTheList)
{
    ASSERT_TRUE(direct());
    EXPECT_EQ(direct()->boxGroup->title(), QString::fromLatin1(GetParam().groupTitle));
    useLanguage("[" + frame()->section().toLatin1() + "]\r\nsent=wyslane\r\nsends=wysyla\r\n");
    open();
    configure();
    QTreeWidget* list = direct()->ListView1;
    const int columns = list->columnCount();
    const QString last = QString::fromLatin1(GetParam().last);
    EXPECT_EQ(list->headerItem()->text(columns - 1),
              last == QLatin1String("sent") ? QStringLiteral("wyslane") : QStringLiteral("wysyla"));
    const std::vector<int>& widths = GetParam().widths;
    if (!widths.empty()) {
        ASSERT_EQ(int(widths.size()), columns);
        for (int c = 1; c < columns - 1; ++c)
            EXPECT_EQ(list->columnWidth(c), widths[size_t(c)]) << c;
        EXPECT_GE(list->columnWidth(columns - 1), widths.back());
    }
    // Every column has room in the list: no column is cut and no scroll bar
    // is needed across.
    EXPECT_LE(list->header()->length(), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_P(DirectAccessWindowsTest, BoxListAndEraseUsableBeforeAReadUnlessTheWindowAsksForOne)
{
    ASSERT_TRUE(direct());
    open();
    configure();
    EXPECT_EQ(direct()->ListView1->isEnabled(), GetParam().usableUnread);
    EXPECT_EQ(direct()->eraseButton()->isEnabled(), GetParam().usableUnread);
    readBoxes();
    EXPECT_TRUE(direct()->ListView1->isEnabled());
    EXPECT_TRUE(direct()->eraseButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(EachWindow, DirectAccessWindowsTest, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.window).substr(5); });

}  // namespace
