// The real (not scripted) question boxes: icon, caption and buttons.
#include <gtest/gtest.h>

#include <functional>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "core/gui/Dialogs.h"

namespace vaskor {
namespace {

// Holds what the timer callback reads off the open box. The zero button count makes a case fail if
// the callback never filled it in, since the expected counts are 2 and 3.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    int buttons = 0;
};

struct Case {
    const char* caption;
    bool withCancel;
    bool warning;
    QMessageBox::Icon icon;
    const char* title;
    int buttons;
};

TEST(Dialogs, QuestionBoxesShowAnIconOnlyForTheWarning)
{
    // With scripting off, question() opens a real QMessageBox. The switch is static and so
    // outlives this test, which is why it is put back to scripted at the end.
    Dialogs::setScripted(false);
    const Case cases[] = {
        {"VASKOR", true, false, QMessageBox::NoIcon, "VASKOR", 3},   // "Save settings?"
        {"", false, false, QMessageBox::NoIcon, " ", 2},             // "Erase all data in boxes?"
        {"VASKOR Programmer", true, true, QMessageBox::Warning, "VASKOR Programmer", 3},  // "Save project?"
    };
    for (const Case& c : cases) {
        Seen seen;
        // Queued before question(), because that call does not return until the box is answered;
        // the callback runs in the box's own event loop.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.icon = box->icon();
            seen.title = box->windowTitle();
            seen.buttons = int(box->buttons().size());
            // The No button is there with and without Cancel, so one click closes the box in all
            // three cases and must come back as Answer::No.
            box->button(QMessageBox::No)->click();
        });
        const Answer a = Dialogs::question(QStringLiteral("Question?"), QString::fromLatin1(c.caption), c.withCancel, c.warning);
        EXPECT_EQ(a, Answer::No) << c.caption;
        EXPECT_EQ(seen.icon, c.icon) << c.caption;
        EXPECT_EQ(seen.title, QString::fromLatin1(c.title)) << c.caption;
        EXPECT_EQ(seen.buttons, c.buttons) << c.caption;
    }
    Dialogs::setScripted(true);
}

// A plain message carries the program's title; one asked for without a
// caption shows none.
TEST(Dialogs, MessageBoxesShowTheCaptionAskedForOrTheProgramsTitle)
{
    Dialogs::setScripted(false);
    const struct {
        // A callable per row lets the rows differ in the arguments themselves: caption left out,
        // null QString, caption given. The null caption must give the title " ".
        std::function<void()> show;
        const char* title;
    } cases[] = {
        {[] { Dialogs::message(QStringLiteral("Transmission error.")); }, "VASKOR Programmer"},
        {[] { Dialogs::message(QStringLiteral("Configuration has been read."), QString()); }, " "},
        {[] { Dialogs::message(QStringLiteral("Configuration has been read."), QStringLiteral("VASKOR")); }, "VASKOR"},
    };
    for (const auto& c : cases) {
        QString title;
        QTimer::singleShot(0, [&title] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        c.show();
        EXPECT_EQ(title, QString::fromLatin1(c.title));
    }
    Dialogs::setScripted(true);
}

}  // namespace
}  // namespace vaskor
