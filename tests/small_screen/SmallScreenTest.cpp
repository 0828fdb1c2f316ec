// On a screen smaller than the largest windows (a 1366 x 768 laptop at the
// scale factor 1.5: 911 x 512), a fixed-size window that does not fit opens
// inside the screen with its client area scrolling, and every control it
// shows can be brought into view; a window that fits keeps its fixed size.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include "core/gui/WindowRules.h"
#include "firmware/button/gui/Mulx_1_0_1_33.h"
#include "gui/ButtonFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

std::string str(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// What the user works with in a window, as it shows now.
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window) || qobject_cast<QScrollBar*>(c))
            continue;
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c) ||
            qobject_cast<QAbstractItemView*>(c) || qobject_cast<QAbstractSlider*>(c) || qobject_cast<QTabBar*>(c) ||
            qobject_cast<QPlainTextEdit*>(c))
            out << c;
    }
    return out;
}

// Scrolls the area so that the whole of c shows when it can (as far as
// its end, then as far as its start).
void scrollTo(QScrollArea* area, QWidget* c)
{
    const QRect r(c->mapTo(area->widget(), QPoint(0, 0)), c->size());
    const QSize view = area->viewport()->size();
    area->horizontalScrollBar()->setValue(std::min(r.left(), std::max(0, r.right() + 1 - view.width())));
    area->verticalScrollBar()->setValue(std::min(r.top(), std::max(0, r.bottom() + 1 - view.height())));
}

class SmallScreenTest : public ButtonFixture<TForm_3000_1_0_1_33> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_33"); }
    Byte appVersion() const override { return 33; }

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The window lies inside the screen, and each of its controls can be
    // scrolled into the part of the window that shows.
    static void expectFitsWithEveryControlReachable(QWidget* shown, const char* what)
    {
        EXPECT_TRUE(available().contains(shown->frameGeometry()))
            << what << ": " << str(shown->frameGeometry()) << " on " << str(available());
        QScrollArea* area = clientScrollArea(shown);
        ASSERT_TRUE(area) << what;
        QApplication::processEvents();  // the scroll area takes the window's size
        const QRect showing(area->viewport()->mapTo(shown, QPoint(0, 0)), area->viewport()->size());
        EXPECT_TRUE(shown->rect().contains(showing)) << what;
        const QList<QWidget*> controls = controlsOf(shown);
        EXPECT_GT(controls.size(), 5) << what;
        for (QWidget* c : controls) {
            scrollTo(area, c);
            const QRect at(c->mapTo(shown, QPoint(0, 0)), c->size());
            EXPECT_TRUE(showing.contains(at)) << what << ": " << c->objectName().toStdString() << " " << str(at)
                                              << " showing " << str(showing);
        }
    }
};

}  // namespace

TEST_F(SmallScreenTest, ATooTallWindowOpensInsideTheScreenWithEveryControlReachable)
{
    ASSERT_LT(available().height(), window->height());
    open();
    expectFitsWithEveryControlReachable(window, "Control tab");
    // Among them the window's Close and the instructions' Send.
    QList<QString> captions;
    for (QWidget* c : controlsOf(window))
        if (auto* b = qobject_cast<QAbstractButton*>(c))
            captions << b->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Close")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Send")));
    configure();
    expectFitsWithEveryControlReachable(window, "Configure tab");
    // Shown again, it is still inside the screen.
    w->closeButton()->click();
    ASSERT_FALSE(window->isVisible());
    open();
    expectFitsWithEveryControlReachable(window, "shown again");
}

TEST_F(SmallScreenTest, OnlyTheWindowsThatDoNotFitScroll)
{
    const struct {
        const char* name;
        bool fits;
    } cases[] = {{"Form_3000_1_0_8_11", false},  // wider and taller than the screen
                 {"Form_3000_1_0_1_33_Box", true},
                 {"FormHealth", true},
                 {"FormSettings", true}};
    for (const auto& c : cases) {
        auto* shown = qobject_cast<QDialog*>(bench->make(QString::fromLatin1(c.name)));
        ASSERT_TRUE(shown) << c.name;
        const QSize made = shown->size();
        Dialogs::showModal(shown);
        ASSERT_TRUE(shown->isVisible()) << c.name;
        if (c.fits) {
            EXPECT_EQ(clientScrollArea(shown), nullptr) << c.name;
            EXPECT_EQ(shown->size(), made) << c.name;
            EXPECT_EQ(shown->minimumSize(), shown->maximumSize()) << c.name;
        } else {
            expectFitsWithEveryControlReachable(shown, c.name);
        }
        Dialogs::pushAnswer(Answer::No);
        shown->close();
        Dialogs::clearScript();
        Dialogs::takeTexts();
    }
}
