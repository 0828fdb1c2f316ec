// The infrared transmitter windows 1.0.5.1 (EEPROM image) and 1.0.5.0
// (direct access) with their box editors, against the simulator's
// transmitter nodes: what they send, how they read, erase and store boxes.
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "firmware/infrared_temperature/gui/TransmitterPart.h"
#include "firmware/infrared_temperature/gui/TransmitterWindows.h"
#include "sim/InfraredModule.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// setCurrentIndex() alone does not emit activated(), which Qt sends only for a choice made by the
// user. Emitting it by hand makes the handlers behave as after a real selection.
void choose(QComboBox* c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Runs one transmitter window against a simulated node whose version matches it. The base class
// depends on the template parameter, so its members have to be reached through this->. Tests fill
// the node's EEPROM first and open the window afterwards.
template <class Window, Byte Version> class TransmitterFixture : public WindowFixture<Window> {
protected:
    QString windowName() const override
    {
        // The version is the last part of the name, so Version 1 gives "Form_3000_1_0_5_1"; the
        // box editor's name is built on it too.
        return QStringLiteral("Form_3000_1_0_5_") + QString::number(Version);
    }
    sim::NodeSpec nodeSpec() const override
    {
        // A relay node's description serves as the base, and only the application type is changed.
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.appType = 5;
        return s;
    }
    Byte appVersion() const override { return Version; }
    void SetUp() override
    {
        // The base SetUp() comes first, so that the node whose memory is prepared here is there.
        WindowFixture<Window>::SetUp();
        this->sim.withNode(kNode, kGroup, [](sim::SimNode& n) {
            // Bytes 0 to 15 hold the enable bits and compare flags, and zero means none set. From
            // byte 64 on lie the boxes, 8 bytes each, and 0xFF marks them empty. Bytes 16 to 63
            // are left as the simulator made them.
            std::fill(n.eeprom.begin(), n.eeprom.begin() + 16, Byte(0));
            std::fill(n.eeprom.begin() + 64, n.eeprom.end(), Byte(0xFF));
        });
    }
    // Writes straight into the simulated memory without a frame, so the window knows nothing of it
    // until it reads. The range is not checked: at plus the number of bytes must stay within the
    // EEPROM.
    void setEeprom(int at, std::initializer_list<Byte> bytes)
    {
        this->sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { std::copy(bytes.begin(), bytes.end(), n.eeprom.begin() + at); });
    }
    std::vector<Byte> simBytes(int at, int count)
    {
        // What the node holds, not the window's copy; comparing it shows whether an edit was
        // really sent.
        const EepromBytes e = this->simEeprom();
        return {e.begin() + at, e.begin() + at + count};
    }
    std::vector<sim::InfraredCode> sent(size_t count)
    {
        // The result of the wait is not used: after 2 s the codes there so far are returned, and
        // the caller's comparison shows what is missing or too many.
        waitUntil([&] { return sim::infraredCodesSent(this->sim, kNode, kGroup).size() >= count; }, 2000);
        return sim::infraredCodesSent(this->sim, kNode, kGroup);
    }
    // Shown: the transmitters have no worker.
    void open()
    {
        Dialogs::showModal(this->w);
        ASSERT_TRUE(this->w->isVisible());
        ASSERT_FALSE(this->w->statusRunning());
    }
    // Shown, the Configure tab chosen and read.
    void openAndRead()
    {
        // The order matters: the Configure tab is chosen before Read is clicked. Taking the
        // message here also leaves the list of texts empty for the test that follows.
        open();
        this->configure();
        this->w->readButton()->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    }
    // Null if there is no button of that name; the tests click the result directly, so the name
    // must exist.
    QToolButton* key(const char* name) { return this->w->template findChild<QToolButton*>(QLatin1String(name)); }
    BoxEditor* editor()
    {
        return this->bench->template get<BoxEditor>(windowName() + QStringLiteral("_Box"));
    }
    // The cast is not checked at run time. It holds because the editors of both windows tested
    // here carry a TransmitterPart.
    TransmitterPart& part() { return static_cast<TransmitterPart&>(editor()->part()); }
};

using EepromTransmitterTest = TransmitterFixture<TransmitterEepromWindow, 1>;
using DirectTransmitterTest = TransmitterFixture<TransmitterDirectWindow, 0>;

}  // namespace

TEST_F(EepromTransmitterTest, SendsFromTheListsAndTheKeypadWithoutAWorker)
{
    open();
    TransmitterControls& c = *w->control;
    EXPECT_EQ(c.ListBox2->count(), 32);
    EXPECT_EQ(c.ListBox3->count(), 128);
    // Choosing a protocol refills the address and command lists to its own ranges and puts the
    // address back to row 0.
    c.ListBox1->setCurrentRow(4);  // NEC
    EXPECT_EQ(c.ListBox2->count(), 256);
    EXPECT_EQ(c.ListBox3->count(), 256);
    EXPECT_EQ(c.ListBox2->currentRow(), 0);
    c.ListBox1->setCurrentRow(2);  // PHILIPS RC5X
    EXPECT_EQ(c.ListBox2->count(), 32);
    c.ListBox1->setCurrentRow(0);
    // The last rows of the first protocol, 32 addresses and 128 commands, so the upper ends are
    // sent as they are: 0x1F and 0x7F.
    c.ListBox2->setCurrentRow(0x1F);
    c.ListBox3->setCurrentRow(0x7F);
    c.BitBtn2->click();
    c.ListBox1->setCurrentRow(4);
    key("SpeedButton10")->click();  // "0" with NEC
    c.ListBox1->setCurrentRow(3);
    key("SpeedButton17")->click();  // "-/--" has no SAMSUNG code
    c.ListBox1->setCurrentRow(1);
    key("SpeedButton10")->click();  // SIRC 15 bit: the keypad sends SIRC 12 bit
    EXPECT_EQ(c.ListBox1->currentRow(), 0);
    // Row 1 had filled the list with 256 addresses. The keypad moves the protocol to row 0, which
    // normally has 32, without refilling.
    EXPECT_EQ(c.ListBox2->count(), 256);  // the lists are not refilled
    EXPECT_FALSE(c.Image1->isVisible());
    // Four clicks but three codes, as the key without a SAMSUNG code sends nothing. Each entry is
    // protocol, address and command.
    const std::vector<sim::InfraredCode> expected = {{0, 0x1F, 0x7F}, {4, 64, 10}, {0, 1, 9}};
    EXPECT_EQ(sent(3), expected);
    // A running status worker would have sent Status frames by now.
    for (const Frame& f : sim.framesReceived())
        EXPECT_NE(f.type(), FrameType::Status);
}

TEST_F(EepromTransmitterTest, ReadShowsTheRowsAndAnImageItCannotShowLeavesEditingOff)
{
    // Byte 1 holds the enable bits of the first boxes: 0x0B is binary 1011, so boxes 0, 1 and 3.
    // From byte 4 on there are two boxes to a byte, the even one in the high half, with 4 for D2,
    // 2 for D3 and 1 for D4. 0x60 gives box 0 the flags 6, D2 and D3; the 4 in byte 5 gives box 3
    // only D2.
    setEeprom(1, {0x0B, 0x00, 0x00, 0x60, 0x04});
    // In a box come node, group, D2, D3, D4, the instruction and its two parameters.
    setEeprom(64, {5, 1, 0x01, 0xFF, 0x00, 0, 0x01, 0x15,     // SONY standby, D2 and D3 compared
                   0, 3, 0x02, 0xFF, 0x00, 2, 0x00, 0x0C,     // PHILIPS standby, nothing compared
                   21, 2, 0x00, 0x01, 0x10, 201, 0xFF, 0xFF,  // the received code sent on
                   5, 1, 0x03, 0xFF, 0x00, 221, 2, 2,         // enable boxes 3 to 5; D2 compared
                   5, 1, 0x03, 0xFF, 0x00, 7, 2, 2});         // a code the window does not know
    open();
    configure();
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_EQ(w->ListView1->columnCount(), 4);
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    EXPECT_EQ(cell(0, 1), QStringLiteral("SONY SIRC 12bit - [adr: 0x01 cmd: 0x15]"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("(5,1)"));
    // D4 is not among the compared bytes, so it reads 0xXX whatever the box stores there, while
    // the compared 0xFF of D3 is shown as a value.
    EXPECT_EQ(cell(0, 3), QStringLiteral("0x01 0xFF 0xXX"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("PHILIPS RC5X - [adr: 0x00 cmd: 0x0C]"));
    // A node number of 0 stands for every node of the group.
    EXPECT_EQ(cell(1, 2), QStringLiteral("any in group 3"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("0xXX 0xXX 0xXX"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Send received code"));
    // The stored box index 2 counts from 0 and is shown as box 3; the second parameter is the
    // number of further boxes.
    EXPECT_EQ(cell(3, 1), QStringLiteral("ENABLE BOX 3 + 2"));
    // An unknown code below 224 is shown as its bare number and does not stop the reading.
    EXPECT_EQ(cell(4, 1), QStringLiteral("7"));
    const std::vector<bool> marks = {true, true, false, true, false};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w->ListView1->topLevelItem(k)->checkState(0) == Qt::Checked, marks[size_t(k)]) << k;
    EXPECT_TRUE(w->eraseButton()->isEnabled());

    // A code from 224 on: the question; rows before it shown, Erase and Save off.
    setEeprom(64 + 8 * 5, {5, 1, 0, 0, 0, 224, 0, 0});
    this->readNotCompatible(Answer::No);
    EXPECT_EQ(cell(4, 1), QStringLiteral("7"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("-"));
    EXPECT_FALSE(w->eraseButton()->isEnabled());
    EXPECT_FALSE(w->saveButton()->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    const std::vector<Byte> before = simBytes(0, 256);
    // click() on a disabled button does nothing in Qt, so neither a question nor a write may
    // follow.
    w->eraseButton()->click();  // nothing happens
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_EQ(simBytes(0, 256), before);
}

TEST_F(EepromTransmitterTest, EraseDisablesEveryBoxFirstAndKeepsTheMasks)
{
    // Bytes 1 to 3 are enable bits, the following ones compare flags. All are filled with
    // recognisable values to tell apart what Erase clears and what it keeps.
    setEeprom(1, {0xFF, 0x0F, 0x01, 0x66, 0x04, 0x12, 0x34, 0x56});
    setEeprom(64, {5, 1, 0x01, 0xFF, 0x00, 0, 0x01, 0x15});
    openAndRead();
    // The answer is queued ahead of the click, as the question is asked and answered within it.
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Data in boxes have been erased.")}));
    // Only the three enable bytes went to 0; the flags from 0x66 on are untouched.
    EXPECT_EQ(simBytes(1, 8), (std::vector<Byte>{0, 0, 0, 0x66, 0x04, 0x12, 0x34, 0x56}));
    // 24 boxes of 8 bytes fill bytes 64 to 255.
    EXPECT_EQ(simBytes(64, 192), std::vector<Byte>(192, 0xFF));
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(cell(k, 1), QStringLiteral("-")) << k;
        EXPECT_EQ(w->ListView1->topLevelItem(k)->checkState(0), Qt::Unchecked) << k;
    }
    // Erase writes to the node at once, so nothing is left to be saved.
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(EepromTransmitterTest, BoxEditorStoresProtocolsBoxInstructionsAndTheReceivedCode)
{
    setEeprom(1, {0x01, 0x00, 0x00, 0x50});  // box 0 enabled, D2 and D4 compared
    setEeprom(64, {3, 1, 0x01, 0x02, 0x03, 2, 0x05, 0x0C});
    openAndRead();
    BoxEditor* e = openEditor(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("PHILIPS RC5X"));
    EXPECT_EQ(part().ComboBox2->currentText(), QStringLiteral("0x05"));
    EXPECT_EQ(part().ComboBox2->count(), 32);
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("0x0C"));
    EXPECT_EQ(e->ComboBox4->currentText(), QStringLiteral("3"));
    EXPECT_EQ(e->ComboBox6->currentText(), QStringLiteral("0x01"));
    // D3 is not compared, so its list is off and shows no value, although the box stores 0x02
    // there.
    EXPECT_FALSE(e->CheckBox2->isChecked());
    EXPECT_FALSE(e->ComboBox7->isEnabled());
    EXPECT_EQ(e->ComboBox7->currentIndex(), -1);
    EXPECT_EQ(e->ComboBox8->currentText(), QStringLiteral("0x03"));
    // The instruction part's captions keep their names beside the condition's.
    EXPECT_EQ(part().addressLabel->objectName(), QStringLiteral("Label3"));
    EXPECT_EQ(e->Label2->objectName(), QStringLiteral("Label6"));

    // A box instruction: boxes "1".."24" and "+ 0".."+ 23", no address words.
    choose(part().ComboBox1, 6);
    EXPECT_EQ(part().ComboBox2->count(), 24);
    EXPECT_EQ(part().ComboBox2->currentText(), QStringLiteral("1"));
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("+ 0"));
    EXPECT_FALSE(part().addressLabel->isVisibleTo(e));
    EXPECT_TRUE(e->CheckBox2->isChecked());  // another instruction compares all three again
    choose(part().ComboBox2, 2);
    choose(part().ComboBox3, 2);
    choose(e->ComboBox7, 0x22);
    e->okButton()->click();
    EXPECT_FALSE(e->isVisible());
    // OK changes only this image in memory; the node gets it with Save. The reference is kept and
    // also shows the later edits of this test.
    const EepromBytes& edited = core().EditedEepromImage;
    EXPECT_EQ(std::vector<Byte>(edited.begin() + 64, edited.begin() + 72),
              (std::vector<Byte>{3, 1, 0x01, 0x22, 0x03, 221, 2, 2}));
    // Box 0 has the high half of byte 4. It went from 5 to 7, since the new instruction ticked D3
    // as well.
    EXPECT_EQ(edited[4] >> 4, 0x7);
    EXPECT_EQ(cell(0, 1), QStringLiteral("ENABLE BOX 3 + 2"));

    // "Send received code": no address, no command, nothing compared.
    e = openEditor(0);
    ASSERT_TRUE(e);
    choose(part().ComboBox1, 5);
    EXPECT_FALSE(part().ComboBox2->isEnabled());
    EXPECT_FALSE(e->CheckBox1->isEnabled());
    EXPECT_FALSE(e->ComboBox6->isEnabled());
    e->okButton()->click();
    EXPECT_EQ(std::vector<Byte>(edited.begin() + 64, edited.begin() + 72),
              (std::vector<Byte>{3, 1, 0xFF, 0xFF, 0xFF, 201, 0xFF, 0xFF}));
    // All three flags went back to 0 together with the 0xFF bytes, so no incoming byte is
    // compared.
    EXPECT_EQ(edited[4] >> 4, 0x0);
    EXPECT_EQ(cell(0, 3), QStringLiteral("0xXX 0xXX 0xXX"));

    // Cleared: an empty box, unticked; Save writes the image to the node.
    e = openEditor(0);
    ASSERT_TRUE(e);
    e->clearButton()->click();
    e->okButton()->click();
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    EXPECT_EQ(simBytes(64, 8), std::vector<Byte>(8, 0xFF));
    // Clearing the box also took its enable bit away: byte 1 was 0x01 before.
    EXPECT_EQ(simBytes(1, 1), std::vector<Byte>{0x00});
}

// "Send received code" takes no address, no command and no compared byte:
// a box stored with other bytes there is written with 0xFF.
TEST_F(EepromTransmitterTest, EditorWritesTheReceivedCodeWithoutBytesOfItsOwn)
{
    setEeprom(1, {0x01, 0x00, 0x00, 0x70});  // box 0 enabled, all three compared
    setEeprom(64, {3, 1, 0x01, 0x02, 0x03, 201, 0x12, 0x34});
    openAndRead();
    BoxEditor* e = openEditor(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("Send received code"));
    // The stored bytes 0x12 and 0x34 and the three condition bytes are not shown, since this
    // instruction uses none of them.
    for (QComboBox* c : {part().ComboBox2, part().ComboBox3, e->ComboBox6, e->ComboBox7, e->ComboBox8})
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    EXPECT_EQ(e->ComboBox4->currentText(), QStringLiteral("3"));
    // OK without a change is enough: the box is written anew from the empty lists.
    e->okButton()->click();
    EXPECT_FALSE(e->isVisible());
    const EepromBytes& edited = core().EditedEepromImage;
    EXPECT_EQ(std::vector<Byte>(edited.begin() + 64, edited.begin() + 72),
              (std::vector<Byte>{3, 1, 0xFF, 0xFF, 0xFF, 201, 0xFF, 0xFF}));
}

// A double click on the box list puts the node into programming mode first.
TEST_F(EepromTransmitterTest, DoubleClickEntersProgrammingModeBeforeTheEditor)
{
    openAndRead();
    // Programming mode is left and the record of frames emptied, so the single EnterProgramming
    // frame counted below can only come from opening the editor.
    core().ExitNodeProgramming(kNode, kGroup);
    sim.clearReceived();
    BoxEditor* e = openEditor(0);
    ASSERT_TRUE(e);
    EXPECT_TRUE(core().ProgrammingModeActive);
    EXPECT_EQ(sentCount([](const Frame& f) { return f.type() == FrameType::EnterProgramming; }), 1);
    e->cancelButton()->click();
}

// Yes whose Save fails when the Configure tab is left: the tab changes, the
// edits stay and closing asks again.
TEST_F(EepromTransmitterTest, AFailedSaveOnLeavingTheTabLetsTheTabChangeAndKeepsTheEdits)
{
    openAndRead();
    // Ticking a box is enough to make the configuration count as changed.
    w->ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    // With the answers to Data frames held back, the save cannot succeed. A later call with 0 lets
    // them through again.
    sim.dropAnswers(FrameType::Data, 1000);
    Dialogs::pushAnswer(Answer::Yes);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Transmission error.")}));
    sim.dropAnswers(FrameType::Data, 0);
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(w->ConfigChanged());
    // Cancel is the answer that keeps the window open, so the edit can still be looked at after
    // close().
    Dialogs::pushAnswer(Answer::Cancel);
    w->close();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
}

TEST_F(DirectTransmitterTest, SendsSircCodesAndTheKeypadsTvCodes)
{
    open();
    EXPECT_FALSE(w->statusRunning());
    TransmitterControls& c = *w->control;
    EXPECT_EQ(c.keys[0]->text(), QStringLiteral("ON/OFF"));
    // SIRC 15 bit has 256 addresses, so 0xC8 can be chosen, which the 32 of SIRC 12 bit would not
    // allow.
    c.ListBox1->setCurrentRow(1);
    EXPECT_EQ(c.ListBox2->count(), 256);
    EXPECT_EQ(c.ListBox3->count(), 128);
    c.ListBox2->setCurrentRow(0xC8);
    c.ListBox3->setCurrentRow(0x2A);
    c.BitBtn2->click();
    key("SpeedButton10")->click();  // "0"
    key("SpeedButton20")->click();  // blue "TXT"
    // The two keys go out with protocol 0 and address 1, although the lists stand at protocol 1
    // and address 0xC8.
    const std::vector<sim::InfraredCode> expected = {{1, 0xC8, 0x2A}, {0, 1, 9}, {0, 1, 0x4F}};
    EXPECT_EQ(sent(3), expected);
}

TEST_F(DirectTransmitterTest, ReadShowsMaskedBytesAndAFailedReadTurnsEditingOff)
{
    setEeprom(4, {0x05});  // box 0: none compared; box 1: D2 and D4
    setEeprom(64, {12, 3, 0x01, 0x02, 0x03, 1, 0xC8, 0x2A,     // box 0
                   0, 5, 0x11, 0x22, 0x33, 0, 0x01, 0x15,     // box 1
                   12, 3, 0xFF, 0xFF, 0xFF, 201, 0xFF, 0xFF,  // box 2
                   12, 3, 0x01, 0x02, 0x03, 9, 0x01, 0x15});  // box 3: unknown to the window
    open();
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->eraseButton()->isEnabled());
    configure();
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    // The protocol is named after the instruction code, 1 here and 0 in the next box, with address
    // and command as stored.
    EXPECT_EQ(cell(0, 1), QStringLiteral("Send SIRC 15bit: [0xC8 0x2A]"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("0xXX 0xXX 0xXX"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Send SIRC 12bit: [0x01 0x15]"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("any in group 5"));
    // The flags 5 are 4 for D2 and 1 for D4, so only the middle byte is hidden.
    EXPECT_EQ(cell(1, 3), QStringLiteral("0x11 0xXX 0x33"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Send received code"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("9"));
    // The unknown code 9 in box 3 does not turn editing off.
    EXPECT_TRUE(w->ListView1->isEnabled());
    EXPECT_TRUE(w->eraseButton()->isEnabled());

    // The failure comes after a good read, so the list and Erase have to be turned off again and
    // do not just stay off.
    sim.dropAnswers(FrameType::Data, 1000);
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    sim.dropAnswers(FrameType::Data, 0);
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->eraseButton()->isEnabled());

    // Erase's texts come from the older relay window's section.
    useLanguage("[MULX 1.0.2.1]\r\nErase all data in boxes?=Smazat?\r\n");
    // A good read is needed first, because the failed one left Erase disabled.
    w->readButton()->click();
    Dialogs::takeTexts();
    Dialogs::pushAnswer(Answer::No);
    sim.clearReceived();
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Smazat?")});
    // No ends it before a single frame reaches the node.
    EXPECT_TRUE(sim.framesReceived().empty());
}

TEST_F(DirectTransmitterTest, BoxEditorWritesTheBoxThenTheFlagBlocksFromTheCopy)
{
    // Marker values in the four bytes ahead of the flags: they share the first block with them and
    // must come back unchanged.
    setEeprom(0, {0xA1, 0xA2, 0xA3, 0xA4});
    // Two boxes share a byte, so boxes 4 and 5 lie in byte 4 + 2 = 6: the high half 5 belongs to
    // box 4, the low half 7 to box 5.
    setEeprom(4 + 2, {0x57});  // box 4 (even): D2 and D4; box 5 (odd): all three
    setEeprom(64 + 8 * 4, {12, 3, 0x01, 0xFF, 0x05, 1, 0xC8, 0x2A});
    openAndRead();
    BoxEditor* e = openEditor(4);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("Send SIRC 15bit"));
    EXPECT_EQ(part().ComboBox2->currentText(), QStringLiteral("0xC8"));
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("0x2A"));
    EXPECT_EQ(e->ComboBox4->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(e->CheckBox1->isChecked());
    EXPECT_FALSE(e->CheckBox2->isChecked());
    EXPECT_FALSE(e->ComboBox7->isEnabled());
    EXPECT_TRUE(e->CheckBox3->isChecked());
    EXPECT_EQ(e->ComboBox8->currentText(), QStringLiteral("0x05"));

    // SIRC 12 bit: the address list cut to 32 and at 0x00.
    choose(part().ComboBox1, 0);
    // The former address 0xC8 is 200 and does not fit into 32 entries, so the choice falls back to
    // the first one.
    EXPECT_EQ(part().ComboBox2->count(), 32);
    EXPECT_EQ(part().ComboBox2->currentText(), QStringLiteral("0x00"));
    // The flags go from 5 over 7, as the new instruction ticks all three, to 6 when D4 is taken
    // out.
    e->CheckBox3->setChecked(false);
    sim.clearReceived();
    e->okButton()->click();
    EXPECT_FALSE(e->isVisible());
    // The node has the box as soon as OK is clicked, without a Save. D4 is stored as 0xFF because
    // it is no longer compared.
    EXPECT_EQ(simBytes(64 + 8 * 4, 8), (std::vector<Byte>{12, 3, 0x01, 0xFF, 0xFF, 0, 0x00, 0x00}));
    // The flags of box 4 changed, box 5's and bytes 0..3 went back as they were.
    EXPECT_EQ(simBytes(0, 8), (std::vector<Byte>{0xA1, 0xA2, 0xA3, 0xA4, 0, 0, 0x67, 0}));
    EXPECT_EQ(cell(4, 3), QStringLiteral("0x01 0xFF 0xXX"));
    // Counts the requests, not the answers, whose third data byte lies below 16, the area of the
    // flags. The box itself starts at 96 and is not among them.
    int blocks = 0;
    for (const Frame& f : sim.framesReceived())
        blocks += f.type() == FrameType::Address && !f.isResponse() && f.d(2) < 16;
    EXPECT_EQ(blocks, 2);
}

TEST_F(DirectTransmitterTest, AFailedBoxWriteLeavesTheCopyAndTheNodeAsTheyWere)
{
    setEeprom(4 + 2, {0x57});
    setEeprom(64 + 8 * 4, {12, 3, 0x01, 0xFF, 0x05, 1, 0xC8, 0x2A});
    setEeprom(64 + 8 * 5, {12, 3, 0x01, 0x02, 0x03, 0, 0x01, 0x15});
    openAndRead();
    BoxEditor* e = openEditor(4);
    ASSERT_TRUE(e);
    // D2 counts 4, so the flags of box 4 would go from 5 to 1 if the write succeeded.
    e->CheckBox1->setChecked(false);  // a flag change for box 4
    sim.dropAnswers(FrameType::Address, 1000);
    e->okButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_TRUE(e->isVisible());
    sim.dropAnswers(FrameType::Address, 0);
    e->cancelButton()->click();
    // Still 5: the copy takes over a change only when the node has accepted it. Otherwise the next
    // write of the shared byte would carry it along.
    EXPECT_EQ(box::compareFlags(w->TransmitterEepromCopy.data(), box::kEepromImageLayout, 4), 5);

    // The next box written carries only its own change.
    e = openEditor(5);
    ASSERT_TRUE(e);
    e->CheckBox2->setChecked(false);
    e->okButton()->click();
    EXPECT_FALSE(e->isVisible());
    // Box 5 went from 7 to 5 and box 4 kept its 5. A left-over change of box 4 would have made
    // this 0x15.
    EXPECT_EQ(simBytes(6, 1), std::vector<Byte>{0x55});

    // After a box could not be read, OK is off.
    sim.dropAnswers(FrameType::Address, 1000);
    // Opening the editor reads the box from the node, which fails while Address frames go
    // unanswered. With OK off, contents that were never read cannot be written back.
    e = openEditor(4);
    ASSERT_TRUE(e);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(e->okButton()->isEnabled());
    sim.dropAnswers(FrameType::Address, 0);
    e->cancelButton()->click();
}

TEST_F(DirectTransmitterTest, EditorWritesTheReceivedCodeWithoutAnAddressOrACommand)
{
    setEeprom(64, {12, 3, 0xFF, 0xFF, 0xFF, 201, 0x12, 0x34});
    openAndRead();
    BoxEditor* e = openEditor(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("Send received code"));
    EXPECT_EQ(part().ComboBox2->currentIndex(), -1);
    EXPECT_EQ(part().ComboBox3->currentIndex(), -1);
    // The old parameters 0x12 and 0x34 are replaced by 0xFF in the node itself, without a Save.
    e->okButton()->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(simBytes(64, 8), (std::vector<Byte>{12, 3, 0xFF, 0xFF, 0xFF, 201, 0xFF, 0xFF}));
}

// The 1.0.5.0 editor's compare boxes read "compare", and its "any in group"
// is not translated; 1.0.5.1's compare boxes have no caption.
TEST_F(DirectTransmitterTest, EditorCaptionsItsCompareBoxesAndKeepsAnyInGroup)
{
    // Both sections translate "any in group", so the English text found below means that the
    // editor does not look it up, not that an entry is lacking.
    useLanguage("[MULX 1.0.5.0]\r\ncompare=porovnat\r\nany in group=kdokoli\r\n"
                "[MULX 1.0.5.1]\r\nany in group=kdokoli\r\n");
    openAndRead();
    BoxEditor* e = openEditor(0);
    ASSERT_TRUE(e);
    for (QCheckBox* c : {e->CheckBox1, e->CheckBox2, e->CheckBox3})
        EXPECT_EQ(c->text(), QStringLiteral("porovnat"));
    EXPECT_EQ(e->ComboBox4->itemText(0), QStringLiteral("any in group"));
    e->cancelButton()->click();

    // The editor of the other version is taken from the same bench, under its full name, to
    // compare its captions while the same language is in use.
    auto* other = bench->get<BoxEditor>(QStringLiteral("Form_3000_1_0_5_1_Box"));
    ASSERT_TRUE(other);
    EXPECT_EQ(other->CheckBox1->text(), QString());
}
