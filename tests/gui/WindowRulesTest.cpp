// The rules every list and panel keeps, in the real windows: a cell or
// status-bar panel whose text is cut shows the whole text as its tooltip
// (and one that fits shows none), and the last column of a list takes the
// free width of its list without getting narrower than it was made.
#include <functional>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMdiSubWindow>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "MainOnBus.h"
#include "RelayFixture.h"
#include "core/gui/Main.h"
#include "core/gui/WindowRules.h"
#include "firmware/common/gui/BoxList.h"
#include "tools/gui/Monitor.h"
#include "tools/gui/Nodes.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

const QString kLong = QStringLiteral("SONY SIRC 12bit - [adr: 0x01 cmd: 0x15] and what follows it to the very end");

class WindowRulesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<TFormMain> main;
    std::unique_ptr<QWidget> loose;  // a window of its own for the lists made alone

    void SetUp() override
    {
        main = std::make_unique<TFormMain>(tempProgramPaths(dir), programWindows(), testStart());
        main->setWindowState(Qt::WindowNoState);
        main->resize(1300, 700);
        main->show();
        main->NewProject1Click();
        main->Monitor1Click();
        ASSERT_TRUE(main->projectWindow() && main->monitorWindow());
    }
    void TearDown() override
    {
        loose.reset();
        main.reset();
    }

    TFormNodes* nodes() { return qobject_cast<TFormNodes*>(main->projectWindow()); }
    TFormMonitor* monitor() { return qobject_cast<TFormMonitor*>(main->monitorWindow()); }
    QWidget* looseWindow(const QSize& size)
    {
        loose = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(loose.get());
        layout->setContentsMargins(0, 0, 0, 0);
        loose->resize(size);
        return loose.get();
    }
    static void showLoose(QWidget* w)
    {
        w->layout()->addWidget(w->findChild<QAbstractItemView*>());
        w->show();
        QApplication::processEvents();
    }

    // The tooltip a pointer resting at pos shows, or empty.
    static QString toolTipAt(QWidget* w, const QPoint& pos)
    {
        QToolTip::hideText();
        EXPECT_TRUE(waitUntil([] { return !QToolTip::isVisible(); }));
        QHelpEvent e(QEvent::ToolTip, pos, w->mapToGlobal(pos));
        QApplication::sendEvent(w, &e);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// A list with a cell that shows its text cut and one that shows it whole.
struct Cells {
    QAbstractItemView* view = nullptr;
    QModelIndex cut, whole;
};

}  // namespace

TEST_F(WindowRulesTest, ACutCellShowsItsWholeTextAsTooltipAndAWholeOneNone)
{
    const std::pair<const char*, std::function<Cells()>> kinds[] = {
        {"node list",
         [this] {
             main->nodeList().ListInterface(QStringLiteral("Ethernet"), kLong, QStringLiteral("0000ABCDh"), QStringLiteral("1.0 rev.0"));
             const QAbstractItemModel* m = nodes()->ListView1->model();
             return Cells{nodes()->ListView1, m->index(0, 2), m->index(0, 3)};  // Type, Serial Number
         }},
        {"monitor",
         [this] {
             QTableView* list = monitor()->ListView1;
             auto* model = qobject_cast<MonitorModel*>(list->model());
             model->append({{{0x10, 0x41, 3, 1, 0xFF, 0xFF, 3, 1, 0xFF, 0xFF, 0xFF, 0xFF}, false, 0}});
             list->setColumnWidth(MonitorModel::FrameColumn, 80);
             return Cells{list, model->index(0, MonitorModel::FrameColumn), model->index(0, MonitorModel::NoColumn)};
         }},
        {"box list",
         [this] {
             QWidget* w = looseWindow({600, 400});
             QTreeWidget* list = boxlist::make(w, 24);
             boxlist::setCells(list, 0, {kLong, QStringLiteral("1s"), QStringLiteral("(3,1)"), QStringLiteral("01 02 03")});
             showLoose(w);
             return Cells{list, list->model()->index(0, 1), list->model()->index(0, 2)};
         }},
    };
    for (const auto& [kind, make] : kinds) {
        const Cells c = make();
        QApplication::processEvents();
        const QString cut = c.cut.data().toString();
        ASSERT_FALSE(cut.isEmpty() || c.whole.data().toString().isEmpty()) << kind;
        EXPECT_EQ(str(cutCellText(c.view, c.cut)), str(cut)) << kind;
        EXPECT_EQ(str(cutCellText(c.view, c.whole)), "") << kind;
        // As the user meets it: the pointer resting on the cell.
        EXPECT_EQ(str(toolTipAt(c.view->viewport(), c.view->visualRect(c.cut).center())), str(cut)) << kind;
        EXPECT_EQ(str(toolTipAt(c.view->viewport(), c.view->visualRect(c.whole).center())), "") << kind;
    }
}

TEST_F(WindowRulesTest, ACutStatusPanelShowsItsWholeTextAsTooltipAndAWholeOneNone)
{
    QLabel* panel = main->statusPanel[0];
    const QString cut = QStringLiteral("Disconnected - (10054). Connection is reset by remote side, ") + kLong;
    const struct {
        QString text, tip;
    } cases[] = {{cut, cut}, {QStringLiteral("Connected to 127.0.0.1"), QString()}};
    for (const auto& c : cases) {
        main->core().host().setStatusPanel(0, c.text);
        EXPECT_EQ(panel->width(), 350);
        EXPECT_EQ(str(cutPanelText(panel)), str(c.tip)) << str(c.text);
        EXPECT_EQ(str(toolTipAt(panel, panel->rect().center())), str(c.tip)) << str(c.text);
    }
}

TEST_F(WindowRulesTest, TheLastColumnTakesTheFreeWidthButKeepsTheWidthItWasMadeWith)
{
    // The list, the width its last column was made with, and the widget
    // whose width sets the list's.
    struct Stretch {
        QAbstractItemView* view;
        QHeaderView* header;
        int madeWidth;
        QWidget* outer;
    };
    const std::pair<const char*, std::function<Stretch()>> kinds[] = {
        {"monitor",
         [this] {
             QTableView* list = monitor()->ListView1;
             return Stretch{list, list->horizontalHeader(), 500, monitor()->parentWidget()};
         }},
        {"node list",
         [this] {
             QTreeWidget* list = nodes()->ListView1;
             return Stretch{list, list->header(), 100, nodes()->parentWidget()};
         }},
        {"box list",
         [this] {
             QWidget* w = looseWindow({600, 400});
             QTreeWidget* list = boxlist::make(w, 24);
             showLoose(w);
             return Stretch{list, list->header(), 110, w};
         }},
    };
    for (const auto& [kind, make] : kinds) {
        const Stretch s = make();
        const int last = s.header->count() - 1;
        const auto others = [&] {
            int sum = 0;
            for (int i = 0; i < last; ++i)
                sum += s.header->sectionSize(i);
            return sum;
        };
        // Room for more than the column's width, then for less (but some).
        for (int spare : {s.madeWidth + 300, s.madeWidth / 2}) {
            s.outer->resize(s.outer->width() - s.view->viewport()->width() + others() + spare, s.outer->height());
            QApplication::processEvents();
            const int free = s.view->viewport()->width() - others();
            ASSERT_GT(free, 0) << kind;
            EXPECT_EQ(s.header->sectionSize(last), std::max(s.madeWidth, free)) << kind << " " << spare;
        }
    }
}
