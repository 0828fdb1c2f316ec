// One-line fields show their text from its start: a status line, an
// identity field or a firmware identity longer than its field shows its
// beginning, also when the same text comes again, and a field the user
// works in is left to the user.
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "RelayFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

struct Fields {
    const char* window;
    const char* page;  // the page the fields are on (none: the first)
    std::vector<const char*> fields;
};

void PrintTo(const Fields& f, std::ostream* os)
{
    *os << f.window;
}

class LineStartTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<Fields> {
protected:
    QString windowName() const override { return QString::fromLatin1(GetParam().window); }
    Byte appVersion() const override { return 3; }

    void show()
    {
        auto* dialog = qobject_cast<QDialog*>(window);
        ASSERT_TRUE(dialog);
        Dialogs::showModal(dialog);
        ASSERT_TRUE(window->isVisible());
        if (const char* page = GetParam().page) {
            QWidget* p = window->findChild<QWidget*>(QString::fromLatin1(page));
            ASSERT_TRUE(p) << page;
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
                if (tabs->indexOf(p) >= 0)
                    tabs->setCurrentWidget(p);
        }
        QApplication::processEvents();
        Dialogs::takeTexts();
    }
    // A text at least twice as wide as the field.
    static QString longerThan(const QLineEdit* e)
    {
        QString t = QStringLiteral("UP/STOP Blind 2 in 6h 15min");
        while (e->fontMetrics().horizontalAdvance(t) < 2 * e->width())
            t += QStringLiteral(" UP/STOP Blind 2 in 6h 15min");
        return t;
    }
};

TEST_P(LineStartTest, ALongTextShowsItsStart)
{
    show();
    for (const char* name : GetParam().fields) {
        auto* e = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_TRUE(e) << name;
        ASSERT_TRUE(e->isVisible()) << name;
        const QString text = longerThan(e);
        e->setText(text);
        EXPECT_EQ(e->cursorPosition(), 0) << name;
        // The same text again (a status line is set at every report).
        e->setText(text);
        EXPECT_EQ(e->cursorPosition(), 0) << name << " with the same text again";
        e->setText(QStringLiteral("X") + text);
        EXPECT_EQ(e->cursorPosition(), 0) << name << " with another text";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachWindow, LineStartTest,
    ::testing::Values(Fields{"Form_3000_1_0_7_1", nullptr, {"Edit11", "Edit12", "Edit13", "Edit14", "Edit1", "Edit2", "Edit3"}},
                      Fields{"Form_3000_1_0_8_12", nullptr, {"Edit11", "Edit12", "Edit13", "Edit14"}},
                      Fields{"Form_3000_1_0_2_21", nullptr, {"Edit11", "Edit12", "Edit16"}},
                      Fields{"Form_3000_1_0_2_2", nullptr, {"Edit11"}},
                      Fields{"Form_3000_1_0_2_3", nullptr, {"Edit11", "Edit1", "Edit2", "Edit3"}},
                      Fields{"Form_3000_1_0_1_33", nullptr, {"Edit11"}},
                      Fields{"Form_3000_1_0_4_0", nullptr, {"Edit11"}},
                      Fields{"Form_3000_1_0_6_22", nullptr, {"Edit11"}},
                      Fields{"FormBasicSet", "TabSheet2", {"Edit4", "Edit5", "Edit14", "Edit1", "Edit2", "Edit3"}},
                      Fields{"FormBasicSetInt", "TabSheet2", {"Edit14", "Edit1", "Edit2", "Edit3"}},
                      Fields{"FormSettings", "TabSheet3", {"Edit3"}}),
    [](const auto& info) { return std::string(info.param.window).substr(4); });

// A field in the user's hands keeps the cursor where the user put it:
// typing goes on where it is, and the program's next text is shown from its
// start only once the user has left the field. The focus the Control tab
// gives the status line is not the user's.
class LineStartUserTest : public FirmwareWindowFixture {
protected:
    // A key pressed and released in w, as the user types it.
    static void key(QWidget* w, int k, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_21"); }
    Byte appVersion() const override { return 21; }
};

TEST_F(LineStartUserTest, TypingAndClickingInAFieldAreLeftToTheUser)
{
    open();
    auto* e = window->findChild<QLineEdit*>(QStringLiteral("Edit12"));
    ASSERT_TRUE(e);
    frame()->StopStatusThread();
    QApplication::processEvents();
    const QString text = QStringLiteral("Turn on   K2 in 1min 25s, and a little more to read");
    // The focus given by the window is not the user's.
    e->setFocus();
    e->setText(text);
    EXPECT_EQ(e->cursorPosition(), 0);
    key(e, Qt::Key_A, QStringLiteral("a"));
    key(e, Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(e->text(), QStringLiteral("ab") + text);
    EXPECT_EQ(e->cursorPosition(), 2);
    key(e, Qt::Key_End);
    EXPECT_EQ(e->cursorPosition(), e->text().size());
    // The program's text while the user is in the field leaves the cursor.
    e->setText(text);
    EXPECT_EQ(e->cursorPosition(), text.size());
    // Once the user has left, the text is shown from its start again.
    window->findChild<QLineEdit*>(QStringLiteral("Edit11"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(e->cursorPosition(), 0);
    e->setText(text + QStringLiteral("!"));
    EXPECT_EQ(e->cursorPosition(), 0);
}

}  // namespace
