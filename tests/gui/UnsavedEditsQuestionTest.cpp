// The windows over an image (EEPROM or configuration image), one kind after
// another: the question about unsaved edits with its buttons, what Cancel
// (or Esc) does when the Configure tab is left and when the window closes,
// and the captions of their notices beside those of the direct-access
// windows.
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "firmware/common/gui/BoxImageWindow.h"
#include "firmware/common/gui/DirectAccessWindow.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

struct Window {
    const char* name;
    Byte appType, app;
    bool cancel;  // "Save settings?" offers Cancel
};

void PrintTo(const Window& w, std::ostream* os)
{
    *os << w.name;
}

class ImageWindowFixture : public WindowTableFixture<Window> {
protected:
    BoxImageWindow* image() { return qobject_cast<BoxImageWindow*>(window); }

    // Shown, the Configure tab chosen and a node with no boxes read.
    void openAndRead()
    {
        ConfigBytes img = erasedImage();
        std::fill(img.begin() + 40, img.begin() + 48, Byte(0));  // settings every window can show
        setSimImage(img);
        Dialogs::showModal(frame());
        ASSERT_TRUE(window->isVisible());
        frame()->PageControl1->setCurrentIndex(1);
        image()->readButton()->click();
        const QList<ShownMessage> shown = Dialogs::takeShown();
        ASSERT_EQ(shown.size(), 1);
        ASSERT_EQ(shown[0].text, QStringLiteral("Configuration has been read."));
        EXPECT_EQ(shown[0].caption, QString());
        markRead = image()->ListView1->topLevelItem(0)->checkState(0) == Qt::Checked;
    }
    // An edit: the mark of row 1 turned over.
    void edit()
    {
        QTreeWidgetItem* row = image()->ListView1->topLevelItem(0);
        row->setCheckState(0, row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        ASSERT_TRUE(image()->ConfigChanged());
    }
    // Whether row 1 shows the edit.
    bool edited() { return (image()->ListView1->topLevelItem(0)->checkState(0) == Qt::Checked) != markRead; }
    bool markRead = false;
    // The one question asked since the last look: "Save settings?" under
    // "VASKOR", with Cancel where the window offers it.
    void askedToSave()
    {
        const QList<ShownMessage> shown = Dialogs::takeShown();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].kind, ShownMessage::Question);
        EXPECT_EQ(shown[0].text, QStringLiteral("Save settings?"));
        EXPECT_EQ(shown[0].caption, QStringLiteral("VASKOR"));
        EXPECT_EQ(shown[0].withCancel, GetParam().cancel);
    }
    void escape()
    {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window, &esc);
    }
};

using UnsavedEditsQuestionTest = ImageWindowFixture;
using ImageNoticeTest = ImageWindowFixture;

}  // namespace

// Cancel keeps the edits and the tab changes; closing with Cancel (Esc)
// keeps the window open with them. Without Cancel in the question, Esc
// answers No: the edits are dropped and the window closes.
TEST_P(UnsavedEditsQuestionTest, CancelKeepsTheEditsAndTheWindowOpenWhereOffered)
{
    const bool cancel = GetParam().cancel;
    openAndRead();
    edit();
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::Cancel);
    frame()->PageControl1->setCurrentIndex(0);
    askedToSave();
    EXPECT_EQ(frame()->PageControl1->currentIndex(), 0);
    EXPECT_EQ(image()->ConfigChanged(), cancel);
    EXPECT_EQ(edited(), cancel);
    // Nothing was written.
    EXPECT_EQ(sentCount([](const Frame& f) { return f.type() == FrameType::Data; }), 0);

    frame()->PageControl1->setCurrentIndex(1);
    if (!cancel)
        edit();
    ASSERT_TRUE(image()->ConfigChanged());
    Dialogs::pushAnswer(Answer::Cancel);
    escape();
    askedToSave();
    EXPECT_EQ(window->isVisible(), cancel);
    if (cancel) {
        EXPECT_TRUE(image()->ConfigChanged());
        EXPECT_TRUE(edited());
    }
    EXPECT_EQ(sentCount([](const Frame& f) { return f.type() == FrameType::Data; }), 0);
}

// Read, Save and Erase report in boxes without a caption.
TEST_P(ImageNoticeTest, ReadSaveAndEraseNoticesHaveNoCaption)
{
    openAndRead();
    image()->saveButton()->click();
    QList<ShownMessage> shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, QStringLiteral("Configuration has been saved."));
    EXPECT_EQ(shown[0].caption, QString());
    Dialogs::pushAnswer(Answer::Yes);
    image()->eraseButton()->click();
    shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, QStringLiteral("Erase all data in boxes?"));
    EXPECT_EQ(shown[0].caption, QString());
    EXPECT_EQ(shown[1].text, QStringLiteral("Data in boxes have been erased."));
    EXPECT_EQ(shown[1].caption, QString());
}

const auto kImageWindows = ::testing::Values(
    Window{"Form_3000_1_0_2_2", 2, 2, false}, Window{"Form_3000_1_0_2_21", 2, 21, false},  // EEPROM image, relays
    Window{"Form_3000_1_0_5_1", 5, 1, true},                                               // EEPROM image, transmitter
    Window{"Form_3000_1_0_2_3", 2, 3, true}, Window{"Form_3000_1_0_2_23", 2, 23, true},    // configuration image
    Window{"Form_3000_1_0_1_31", 1, 31, true}, Window{"Form_3000_1_0_1_3", 1, 3, true},
    Window{"Form_3000_1_0_1_33", 1, 33, true}, Window{"Form_3000_1_0_6_2", 6, 2, true},
    Window{"Form_3000_1_0_7_1", 7, 1, true}, Window{"Form_3000_1_0_8_11", 8, 11, true});

INSTANTIATE_TEST_SUITE_P(EachKind, UnsavedEditsQuestionTest, kImageWindows, windowVersion<Window>);
INSTANTIATE_TEST_SUITE_P(EachKind, ImageNoticeTest, kImageWindows, windowVersion<Window>);

namespace {

struct DirectWindow {
    const char* name;
    Byte appType, app;
};

void PrintTo(const DirectWindow& w, std::ostream* os)
{
    *os << w.name;
}

using DirectNoticeTest = WindowTableFixture<DirectWindow>;

}  // namespace

// The direct-access windows report in plain message boxes: the program's
// title is their caption.
TEST_P(DirectNoticeTest, ReadNoticeIsAPlainMessage)
{
    auto* direct = qobject_cast<DirectAccessWindow*>(window);
    ASSERT_TRUE(direct);
    Dialogs::showModal(frame());
    frame()->PageControl1->setCurrentIndex(1);
    direct->readButton()->click();
    const QList<ShownMessage> shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, QStringLiteral("Configuration has been read."));
    EXPECT_EQ(shown[0].caption, QStringLiteral("VASKOR Programmer"));
}

INSTANTIATE_TEST_SUITE_P(EachDirectWindow, DirectNoticeTest,
                         ::testing::Values(DirectWindow{"Form_3000_1_0_4_0", 4, 0}, DirectWindow{"Form_3000_1_0_5_0", 5, 0},
                                           DirectWindow{"Form_3000_1_0_2_1", 2, 1}),
                         windowVersion<DirectWindow>);
