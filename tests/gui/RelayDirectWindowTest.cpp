// The direct-access relay windows 1.0.2.0 and 1.0.2.1 against the
// simulator: Read and Erase frame by frame, the box editor reading and
// writing its box in the node, and the programming-mode rules.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "RelayFixture.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/ListsPart.h"
#include "firmware/relay/gui/RelayForms.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// The window name and the version must agree: the window ending in 1 goes with version 1, the one
// ending in 0 with version 0. A derived fixture overrides both together.
class RelayDirectWindowTest : public WindowFixture<RelayDirectWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_1"); }
    Byte appVersion() const override { return 1; }
    // The tests expect two exit frames each time programming mode is left, so the count goes 0, 2,
    // 4. Entering is expected to cost one frame.
    int exits()
    {
        return sentCount([](const Frame& f) { return f.type() == FrameType::ExitProgramming; });
    }
    // The window shown, its Configure tab chosen and the boxes read.
    void openAndRead()
    {
        open();
        configure();
        w->readButton()->click();
        // Drops the message that reports the read, so that later checks of the texts start with an
        // empty record.
        Dialogs::takeTexts();
    }
    int enters()
    {
        return sentCount([](const Frame& f) { return f.type() == FrameType::EnterProgramming; });
    }
    // The address and data frames sent, in order.
    std::vector<Frame> memoryFrames()
    {
        std::vector<Frame> out;
        for (const Frame& f : sim.framesReceived())
            if (f.type() == FrameType::Address || f.type() == FrameType::Data)
                out.push_back(f);
        return out;
    }
    // One block's exchange as the windows send it: the address frame with
    // the command, then the data frame.
    static void block(std::vector<Frame>& out, int a, Byte command, const Data8& data = kAllFF)
    {
        // The third byte is the offset of the block and the sixth the command. Blocks are 8 bytes
        // long, so offsets go up in steps of 8. The data frame is all 0xFF unless given, which
        // suits a read as well as an erase.
        out.push_back(Frame::make(FrameType::Address, false, kNode, kGroup,
                                  {0xF0, 0x00, Byte(a), 0xFF, 0xFF, command, 0xFF, 0xFF}));
        out.push_back(Frame::make(FrameType::Data, false, kNode, kGroup, data));
    }
};

class Relay0WindowTest : public RelayDirectWindowTest {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_0"); }
    Byte appVersion() const override { return 0; }
};

}  // namespace

TEST_F(RelayDirectWindowTest, ReadShowsTheBoxesAndLeavingTheTabEndsProgramming)
{
    // Boxes start at 0x40 and take 8 bytes each, so box n lies at 0x40 + 8 * n and 24 of them
    // reach the end at 256. Filling with 0xFF makes them all empty before two are set.
    sim.withNode(kNode, kGroup, [](sim::SimNode& n) { std::fill(n.eeprom.begin() + 0x40, n.eeprom.end(), Byte(0xFF)); });
    // The bytes are node, group, three data bytes, instruction, selector and time. Here that gives
    // (0,3), 0x0A 0x0B 0x0C, instruction 0 with selector 1 as "Turn on K1", and 0s.
    setBox(0, {0, 3, 0x0A, 0x0B, 0x0C, 0, 1, 0});
    setBox(5, {1, 2, 0x0A, 0x0B, 0x0C, 3, 11, 60});
    open();
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->eraseButton()->isEnabled());
    configure();
    sim.clearReceived();
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    EXPECT_TRUE(w->ListView1->isEnabled());
    EXPECT_TRUE(w->eraseButton()->isEnabled());
    EXPECT_EQ(cell(0, 1), QStringLiteral("Turn on K1"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("0s"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("(0,3)"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("0x0A 0x0B 0x0C "));
    EXPECT_EQ(cell(5, 1), QStringLiteral("Turn on and turn off the rest 11"));
    // A box with nothing but 0xFF in it is shown as a dash.
    EXPECT_EQ(cell(1, 1), QStringLiteral("-"));
    EXPECT_EQ(exits(), 0);
    w->PageControl1->setCurrentIndex(0);
    // The frames reach the simulator some time after the tab changes, so the count is waited for
    // and not read at once.
    EXPECT_TRUE(waitUntil([&] { return exits() == 2; }));
    EXPECT_TRUE(w->statusRunning());
}

TEST_F(RelayDirectWindowTest, EraseAcceptsAStepOnlyOnItsWholeEcho)
{
    setBox(2, {1, 1, 1, 1, 1, 1, 1, 1});
    const EepromBytes before = simEeprom();
    open();
    configure();
    w->readButton()->click();
    Dialogs::takeTexts();
    sim.clearReceived();
    sim.corruptNextEcho(FrameType::Data);
    // The question comes up during the click, so its answer has to be queued first.
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Data in boxes have been erased.")}));
    // The corrupted answer was not taken: its step was sent again.
    EXPECT_EQ(sentCount([](const Frame& f) { return f.type() == FrameType::Data && !f.isResponse(); }), 25);
    EepromBytes expected = before;
    // The 0x40 bytes ahead of the boxes are not part of the erase and must keep what they held.
    std::fill(expected.begin() + 0x40, expected.end(), Byte(0xFF));
    EXPECT_EQ(simEeprom(), expected);
    EXPECT_EQ(cell(2, 1), QStringLiteral("-"));
}

TEST_F(RelayDirectWindowTest, BoxEditorWritesItsBoxStraightIntoTheNode)
{
    setBox(3, {5, 1, 0x01, 0xFF, 0x00, 0, 1, 0});
    open();
    configure();
    w->readButton()->click();
    Dialogs::takeTexts();
    auto* editor = bench->get<TForm_3000_1_0_2_1_Box>(QStringLiteral("Form_3000_1_0_2_1_Box"));
    ASSERT_TRUE(editor);
    auto& part = static_cast<ListsPart&>(editor->part());
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(3));
    w->ListView1DblClick();
    ASSERT_TRUE(editor->isVisible());
    // The title counts boxes from one, so the box in row 3 is Box 4.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Box 4"));
    EXPECT_EQ(editor->ComboBox4->currentText(), QStringLiteral("5"));
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("K1"));
    EXPECT_TRUE(editor->okButton()->isEnabled());
    // In these lists the index is the byte value: 60 becomes the time byte, shown as 1min, and 229
    // below becomes the node byte.
    part.ComboBox3->setCurrentIndex(60);
    editor->ComboBox4->setCurrentIndex(229);
    editor->okButton()->click();
    EXPECT_FALSE(editor->isVisible());
    // The memory is compared right after the click without waiting, so OK must have finished
    // writing when it returns.
    EXPECT_EQ(simBox(3), (box::Entry{229, 1, 0x01, 0xFF, 0x00, 0, 1, 60}));
    EXPECT_EQ(cell(3, 1), QStringLiteral("Turn on K1"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("1min"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("(229,1)"));

    // Clear, then OK: the erased state of a box.
    w->ListView1DblClick();
    editor->BitBtn1Click();
    editor->okButton()->click();
    EXPECT_EQ(simBox(3), (box::Entry{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(cell(3, 1), QStringLiteral("-"));
}

TEST_F(RelayDirectWindowTest, AByteTheListsCannotShowIsWrittenBackUnchanged)
{
    setBox(1, {2, 2, 0, 0, 0, 7, 14, 5});  // instruction 7 and selector 14 have no item
    open();
    configure();
    w->readButton()->click();
    Dialogs::takeTexts();
    auto* editor = bench->get<TForm_3000_1_0_2_1_Box>(QStringLiteral("Form_3000_1_0_2_1_Box"));
    auto& part = static_cast<ListsPart&>(editor->part());
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
    w->ListView1DblClick();
    // No selection stands for a value that has no item. On OK such a byte must come from the box
    // as it was read, not from the index -1. Changing the group to 9 proves that the write took
    // place while 7 and 14 stayed.
    EXPECT_EQ(part.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(part.ComboBox2->currentIndex(), -1);
    editor->ComboBox5->setCurrentIndex(9);
    editor->okButton()->click();
    EXPECT_EQ(simBox(1), (box::Entry{2, 9, 0, 0, 0, 7, 14, 5}));
}

TEST_F(RelayDirectWindowTest, AFailedReadOfTheBoxTurnsOkOff)
{
    open();
    configure();
    w->readButton()->click();
    Dialogs::takeTexts();
    auto* editor = bench->get<TForm_3000_1_0_2_1_Box>(QStringLiteral("Form_3000_1_0_2_1_Box"));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    // The number is large so that repeated attempts go unanswered too and the read fails for good.
    sim.dropAnswers(FrameType::Address, 1000);
    w->ListView1DblClick();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(editor->okButton()->isEnabled());
    // Answers are allowed again before the next step, so unchanged memory cannot be put down to a
    // dead connection. The handler is called directly because click() does nothing on a disabled
    // button.
    sim.dropAnswers(FrameType::Address, 0);
    const EepromBytes before = simEeprom();
    editor->BitBtn3Click();
    EXPECT_EQ(simEeprom(), before);
    editor->cancelButton()->click();
}

TEST_F(Relay0WindowTest, SendsCombinedInstructionsAndKeepsTheHiddenParameter)
{
    // This window joins instruction and relay in one list, so value 3 alone means "Turn on K1 ".
    // The selector byte has no use here and holds 0xFF, and 0x3C is 60 seconds, shown as 1min.
    setBox(0, {1, 2, 0x0A, 0x0B, 0x0C, 3, 0xFF, 0x3C});
    open();
    w->ListBox1->setCurrentRow(8);
    sim.clearReceived();
    w->BitBtn2->click();
    ASSERT_TRUE(waitUntil([&] { return sentCount([](const Frame& f) { return f.type() == FrameType::DirectControl; }) == 1; }));
    // The row number is sent as the instruction, 8 for the ninth row, and the selector goes out as
    // 0xFF.
    for (const Frame& f : sim.framesReceived())
        if (f.type() == FrameType::DirectControl)
            EXPECT_EQ(f, directControlFrame(240, 240, kNode, kGroup, 8, 0xFF, 0));
    // Toggle K2: its closed contact (Image2) shows.
    EXPECT_TRUE(waitUntil([&] { return !w->status.on[1]->isHidden() && w->status.off[1]->isHidden(); }));
    EXPECT_EQ(w->status.on[1]->objectName(), QStringLiteral("Image2"));

    configure();
    w->readButton()->click();
    Dialogs::takeTexts();
    EXPECT_EQ(cell(0, 1), QStringLiteral("Turn on K1 "));
    EXPECT_EQ(cell(0, 2), QStringLiteral("1min"));
    EXPECT_EQ(w->ListView1->headerItem()->text(4), QStringLiteral("sent"));
    auto* editor = bench->get<TForm_3000_1_0_2_0_Box>(QStringLiteral("Form_3000_1_0_2_0_Box"));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->ListView1DblClick();
    auto& part = static_cast<ListsPart&>(editor->part());
    EXPECT_TRUE(part.ComboBox2->isHidden());
    EXPECT_EQ(part.ComboBox1->currentText(), QStringLiteral("Turn on K1 "));
    sim.clearReceived();
    editor->okButton()->click();
    // OK without a change must give back the same eight bytes, including the 0xFF whose list is
    // hidden.
    EXPECT_EQ(simBox(0), (box::Entry{1, 2, 0x0A, 0x0B, 0x0C, 3, 0xFF, 0x3C}));
}

TEST_F(RelayDirectWindowTest, ProgrammingModeIsLeftWhenTheConfigureTabIsLeftAndAtClosing)
{
    open();
    // Opening shows the Control tab without leaving programming mode.
    ASSERT_TRUE(sim.waitForFrames(1, 2000));
    QApplication::processEvents();
    EXPECT_EQ(exits(), 0);
    configure();
    EXPECT_EQ(exits(), 0);
    w->readButton()->click();
    Dialogs::takeTexts();
    EXPECT_EQ(enters(), 1);
    EXPECT_TRUE(core().ProgrammingModeActive);

    // A box opened while the node is in programming mode enters nothing
    // more; the editor neither enters nor leaves.
    BoxEditor* editor = openEditor(0);
    ASSERT_TRUE(editor);
    editor->okButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(enters(), 1);
    EXPECT_EQ(exits(), 0);

    w->PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(waitUntil([&] { return exits() == 2; }));
    EXPECT_FALSE(core().ProgrammingModeActive);

    // The box list's double click enters programming mode again; closing
    // from the Configure tab leaves it once.
    configure();
    w->ListView1DblClick();
    // The mode was left with the tab, so this double click has to enter it again and the total
    // rises from 1 to 2.
    EXPECT_EQ(enters(), 2);
    editor->cancelButton()->click();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(waitUntil([&] { return exits() == 4; }));
    // The pause gives surplus exit frames time to arrive. Without it a second leaving during close
    // could go unnoticed.
    QThread::msleep(50);
    EXPECT_EQ(exits(), 4);
}

TEST_F(RelayDirectWindowTest, ReadEraseAndTheEditorSendTheirFramesByteForByte)
{
    setBox(3, {5, 1, 0x01, 0xFF, 0x00, 0, 1, 0});
    open();
    configure();
    sim.clearReceived();
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    std::vector<Frame> expected;
    // Reading covers all 256 bytes in 32 blocks, including the part ahead of the boxes, whereas
    // the erase below starts at 0x40.
    for (int a = 0; a < 256; a += 8)
        block(expected, a, MemoryCommand::Read);
    EXPECT_EQ(memoryFrames(), expected);

    // The editor reads its one box, and OK writes the eight bytes.
    auto* editor = bench->get<TForm_3000_1_0_2_1_Box>(QStringLiteral("Form_3000_1_0_2_1_Box"));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(3));
    sim.clearReceived();
    w->ListView1DblClick();
    editor->ComboBox5->setCurrentIndex(7);
    editor->okButton()->click();
    expected.clear();
    // Box 3 lies at 0x40 + 3 * 8 = 0x58. One byte was changed, but the whole block is written,
    // with the other seven as they were read.
    block(expected, 0x58, MemoryCommand::Read);
    block(expected, 0x58, MemoryCommand::Write, {5, 7, 0x01, 0xFF, 0x00, 0, 1, 0});
    EXPECT_EQ(memoryFrames(), expected);

    sim.clearReceived();
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    const QList<ShownMessage> shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, ShownMessage::Question);
    EXPECT_EQ(shown[0].text, QStringLiteral("Erase all data in boxes?"));
    EXPECT_EQ(shown[0].caption, QString());
    EXPECT_EQ(shown[1].text, QStringLiteral("Data in boxes have been erased."));
    expected.clear();
    // An erase is sent as ordinary writes of 0xFF, one for each of the 24 box blocks. It has no
    // command of its own.
    for (int a = 0x40; a < 256; a += 8)
        block(expected, a, MemoryCommand::Write);
    EXPECT_EQ(memoryFrames(), expected);
    EXPECT_EQ(w->CGauge2->value(), 0);
}

TEST_F(Relay0WindowTest, OpenContactsOnTopAndARelayWithoutPicturesStillShowsItsText)
{
    // Until the first status both pictures show, the open contact on top.
    QWidget* parent = w->status.on[0]->parentWidget();
    // Qt draws sibling widgets in the order of the parent's child list, so the later one lies on
    // top.
    for (int n = 0; n < 2; ++n)
        EXPECT_GT(parent->children().indexOf(w->status.off[n]), parent->children().indexOf(w->status.on[n])) << n;

    relay::RelayReport r;
    // The window has pictures for two relays. A report for channel 3 must not reach for a picture
    // that does not exist, but its text still has to appear.
    r.channel = 3;
    r.on = true;
    r.text = QStringLiteral("Turn off K1  in 5s");
    showRelayReport(w->status, r);
    EXPECT_EQ(w->status.texts[0]->text(), r.text);
}

TEST_F(RelayDirectWindowTest, TabSheet4ExitLeavesProgrammingModeOnceTheConfigureTabIsNoLongerActive)
{
    openAndRead();
    ASSERT_TRUE(core().ProgrammingModeActive);
    // While the Configure tab is the active page it does nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "TabSheet4Exit"));
    EXPECT_TRUE(core().ProgrammingModeActive);
    EXPECT_EQ(exits(), 0);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(waitUntil([&] { return exits() == 2; }));
    EXPECT_FALSE(core().ProgrammingModeActive);
}

TEST_F(RelayDirectWindowTest, OkWithoutAConnectionLeavesTheCatchRunningAndWritesNothing)
{
    setBox(0, {1, 1, 0, 0, 0, 2, 3, 4});
    openAndRead();
    BoxEditor* editor = openEditor(0);
    ASSERT_TRUE(editor);
    editor->catchButton()->click();
    ASSERT_TRUE(waitUntil([&] { return editor->catching(); }));
    // The link goes and a new connection is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The port is left at zero, so bind picks a free one and getsockname tells which it was. A
    // fixed number could be in use by another program.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
    ::close(fd);  // bound, never listening: the port refuses
    // The setting changes before the link is dropped, so the next attempt to connect goes to the
    // refusing port. The port is stored in network byte order and needs ntohs to become the usual
    // number.
    bench->settings().InterfacePort = QString::number(ntohs(a.sin_port));
    core().OfflineClick();
    const EepromBytes before = simEeprom();
    editor->BitBtn3Click();
    Dialogs::takeTexts();
    EXPECT_TRUE(editor->isVisible());
    // OK that fails must leave the editor as it was, with the catch still running, so that the
    // user can try again. Cancel is what ends it.
    EXPECT_TRUE(editor->catching());
    EXPECT_EQ(simEeprom(), before);
    editor->cancelButton()->click();
    EXPECT_FALSE(editor->catching());
}

TEST_F(RelayDirectWindowTest, TheOlderCatchListsEveryFrameAndEndsAtEightRows)
{
    setBox(0, {1, 1, 0, 0, 0, 2, 3, 4});
    openAndRead();
    BoxEditor* editor = openEditor(0);
    ASSERT_TRUE(editor);
    auto& part = static_cast<ListsPart&>(editor->part());
    editor->catchButton()->click();
    EXPECT_TRUE(editor->catchButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] {
        return editor->StatusBar1->currentMessage() == QStringLiteral(" Waiting for a message on the network...");
    }));
    // An answer is listed like any frame.
    sim.emitFrame(Frame::make(0x302, true, 5, 1, {0xFF, 0xFF, 0x01, 0xFF, 0x00, 0, 0, 0}));
    ASSERT_TRUE(waitUntil([&] { return editor->ListView1->topLevelItemCount() == 1; }));
    EXPECT_EQ(editor->StatusBar1->currentMessage(), QStringLiteral(" Caught: 1 message"));
    // With the answer already listed, six more frames make seven rows, one short of the limit. The
    // pause afterwards shows that the catch does not stop early.
    for (int i = 0; i < 6; ++i)
        sim.emitFrame(Frame::make(0x301, false, 12, 3, {0xFF, 0xFF, 0x01, 0x02, Byte(0xA0 + i), 0, 0, 0}));
    ASSERT_TRUE(waitUntil([&] { return editor->ListView1->topLevelItemCount() == 7; }));
    EXPECT_EQ(editor->StatusBar1->currentMessage(), QStringLiteral(" Caught: 7 messages"));
    QThread::msleep(100);
    EXPECT_TRUE(editor->catching());
    // A burst that takes the list past eight rows is listed whole.
    QByteArray burst;
    // All five frames go out in one piece. The eighth row ends the catch, but the rest of the
    // burst is still listed, so the total is 7 + 5 = 12.
    for (int i = 0; i < 5; ++i)
        burst += Frame::make(0x301, false, 12, 3, {0xFF, 0xFF, 0x01, 0x02, Byte(0xB0 + i), 0, 0, 0}).toBytes();
    sim.emitRaw(burst);
    ASSERT_TRUE(waitUntil([&] { return !editor->catching(); }));
    QApplication::processEvents();
    EXPECT_EQ(editor->ListView1->topLevelItemCount(), 12);

    // A click on the caught answer takes node, group and bytes, not the instruction.
    QTreeWidgetItem* row = editor->ListView1->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("(5,1)"));
    const QPoint at = editor->ListView1->visualItemRect(row).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, editor->ListView1->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->ListView1->viewport(), &press);
    EXPECT_EQ(editor->ComboBox4->currentText(), QStringLiteral("5"));
    EXPECT_EQ(editor->ComboBox5->currentText(), QStringLiteral("1"));
    EXPECT_EQ(editor->ComboBox6->currentText(), QStringLiteral("0x01"));
    EXPECT_EQ(editor->ComboBox7->currentText(), QStringLiteral("0xFF"));
    EXPECT_EQ(editor->ComboBox8->currentText(), QStringLiteral("0x00"));
    // The instruction part still shows the box as it was read: instruction 2 is Toggle, selector 3
    // is K3 and time 4 is 4s.
    EXPECT_EQ(part.ComboBox1->currentText(), QStringLiteral("Toggle"));
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("K3"));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("4s"));
    editor->cancelButton()->click();
}
