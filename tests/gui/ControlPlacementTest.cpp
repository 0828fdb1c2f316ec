// Every firmware window and box editor places every control it shows: each
// stands in its holder's layout (a control left out sits at the holder's
// corner over its neighbours), and no two controls overlap unless the window
// put them on one spot of a grid on purpose (the two pictures of a relay,
// a button or a bulb; a panel over the lists it stands for).
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>

#include "EveryFirmwareWindow.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Whether layout l, or a layout inside it, holds w.
bool holds(const QLayout* l, const QWidget* w)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w || (it->layout() && holds(it->layout(), w)))
            return true;
    }
    return false;
}

// The grid cells on the way from layout l down to w: for each grid, the
// cells of its item that holds w.
void cellsOf(const QLayout* l, const QWidget* w, std::vector<std::pair<const QLayout*, QRect>>& out)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        const bool direct = it->widget() == w;
        if (!direct && !(it->layout() && holds(it->layout(), w)))
            continue;
        if (auto* grid = qobject_cast<const QGridLayout*>(l)) {
            int row, column, rows, columns;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            out.emplace_back(l, QRect(column, row, columns, rows));
        }
        if (!direct)
            cellsOf(it->layout(), w, out);
        return;
    }
}

// Whether the layout put a and b on one spot: in some grid their items'
// cells overlap.
bool sharedSpot(const QLayout* l, const QWidget* a, const QWidget* b)
{
    std::vector<std::pair<const QLayout*, QRect>> ca, cb;
    cellsOf(l, a, ca);
    cellsOf(l, b, cb);
    for (const auto& [grid, cell] : ca)
        for (const auto& [other, otherCell] : cb)
            if (grid == other && cell.intersects(otherCell))
                return true;
    return false;
}

// Qt's own parts of a control (a tab bar, a list's scroll bars and header,
// a drop-down's edit) are placed by their control; the pages of a tab
// control are the window's.
bool partOfAQtControl(const QWidget* w, const QWidget* window)
{
    if (w == window)
        return false;
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    const QWidget* holder = w->parentWidget();
    if (qobject_cast<const QAbstractScrollArea*>(holder) || qobject_cast<const QTabWidget*>(holder) ||
        qobject_cast<const QComboBox*>(holder) || qobject_cast<const QAbstractSpinBox*>(holder) ||
        qobject_cast<const QTabBar*>(holder))
        return true;
    return holder && !qobject_cast<const QStackedWidget*>(holder) && partOfAQtControl(holder, window);
}

// A holder that lays out what it holds: the window and Qt's plain
// containers, unless they are the drawing of a control of the program's own
// (the calibration band places the parts of its picture itself).
bool mustLayOut(const QWidget* holder, const QWidget* window)
{
    static const QStringList containers = {QStringLiteral("QWidget"), QStringLiteral("QFrame"),
                                           QStringLiteral("QGroupBox"), QStringLiteral("QDialog")};
    for (const QWidget* p = holder; p && p != window; p = p->parentWidget())
        if (!QLatin1String(p->metaObject()->className()).startsWith(QLatin1Char('Q')))
            return false;
    return holder == window || containers.contains(QLatin1String(holder->metaObject()->className()));
}

QString described(const QWidget* w)
{
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(w->objectName().isEmpty() ? QStringLiteral("<unnamed>") : w->objectName(),
             QLatin1String(w->metaObject()->className()))
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

// What is wrong with the placement of what the window shows now.
QStringList placementFaults(QWidget* window)
{
    QStringList faults;
    QList<QWidget*> shown;
    for (QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisibleTo(window) && !c->isWindow() && !partOfAQtControl(c, window))
            shown << c;
    for (QWidget* c : shown) {
        QWidget* holder = c->parentWidget();
        QLayout* l = holder->layout();
        if (l ? !holds(l, c) : mustLayOut(holder, window))
            faults << described(c) + QStringLiteral(" stands in no layout of ") + holder->objectName();
    }
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            QLayout* l = a->parentWidget()->layout();
            if (a->parentWidget() != b->parentWidget() || !a->geometry().intersects(b->geometry()) || !l ||
                sharedSpot(l, a, b))
                continue;
            faults << described(a) + QStringLiteral(" overlaps ") + described(b);
        }
    return faults;
}

std::string report(const QStringList& faults, const QString& where)
{
    return (where + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))).toStdString();
}

class ControlPlacementTest : public EveryFirmwareFixture {};

TEST_P(ControlPlacementTest, EveryControlOnEveryTabIsPlacedAndOverlapsNoOther)
{
    Dialogs::showModal(frame());
    ASSERT_TRUE(window->isVisible());
    QTabWidget* tabs = frame()->PageControl1;
    const int pages = tabs->isVisibleTo(window) ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (pages > 1) {
            tabs->setCurrentIndex(page);
            Dialogs::takeTexts();
        }
        QApplication::processEvents();
        const QString on = windowName() + QStringLiteral(", ") +
                           (pages > 1 ? tabs->tabText(page) : QStringLiteral("the window"));
        const QStringList faults = placementFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << report(faults, on);
    }
}

// The uptime changes its length as the node runs ("0d 0h 0min 5s" to
// "12d 23h 59min 59s"): nothing else on the Control tab moves with it.
TEST_P(ControlPlacementTest, AChangingUptimeMovesNothingElse)
{
    Dialogs::showModal(frame());
    ASSERT_TRUE(window->isVisible());
    QLabel* uptime = frame()->Label9;
    if (!uptime->isVisibleTo(window))
        return;  // the window has no uptime
    frame()->StopStatusThread();
    QApplication::processEvents();
    const auto places = [&](const QString& text) {
        uptime->setText(text);
        QApplication::processEvents();
        std::map<QWidget*, QRect> out;
        for (QWidget* c : frame()->TabSheet3->findChildren<QWidget*>())
            if (c != uptime && c->isVisibleTo(window))
                out[c] = QRect(c->mapTo(window, QPoint(0, 0)), c->size());
        return out;
    };
    const auto shortText = places(QStringLiteral("Uptime: 0d 0h 0min 5s"));
    const auto longText = places(QStringLiteral("Uptime: 49709d 23h 59min 59s"));
    for (const auto& [c, at] : shortText)
        EXPECT_EQ(longText.at(c), at) << c->objectName().toStdString() << " (" << c->metaObject()->className() << ")";
    EXPECT_GE(uptime->width(), uptime->sizeHint().width()) << "the long uptime is cut";
}

INSTANTIATE_TEST_SUITE_P(EachFirmware, ControlPlacementTest, ::testing::ValuesIn(firmwareFormNames(false)),
                         [](const auto& info) { return info.param.substr(5); });

// A box editor shown for its window, on an empty box.
class EditorPlacementTest : public EveryFirmwareFixture {};

TEST_P(EditorPlacementTest, EveryControlIsPlacedAndOverlapsNoOther)
{
    auto* editor = qobject_cast<QDialog*>(window);
    ASSERT_TRUE(editor);
    Dialogs::showModal(editor);
    ASSERT_TRUE(editor->isVisible());
    QApplication::processEvents();
    Dialogs::takeTexts();
    const QStringList faults = placementFaults(editor);
    EXPECT_TRUE(faults.isEmpty()) << report(faults, windowName());
    editor->reject();
}

INSTANTIATE_TEST_SUITE_P(EachFirmware, EditorPlacementTest, ::testing::ValuesIn(firmwareFormNames(true)),
                         [](const auto& info) { return info.param.substr(5); });

}  // namespace
