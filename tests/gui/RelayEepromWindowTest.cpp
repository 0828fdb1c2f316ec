// The EEPROM-image relay windows 1.0.2.2 and 1.0.2.21 against the
// simulator: Read, Save of the whole EEPROM, Erase of the box table, the
// question when the Configure tab is left, the box editor and the status.
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/SelectorPart.h"
#include "firmware/relay/gui/RelayForms.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// SetUp, inherited from WindowFixture, makes the window that windowName() names, gives the
// simulated node the version from appVersion() and casts the window to RelayEepromWindow for w.
// The two overrides therefore have to change together. Each test gets its own simulator and bench,
// so no image or edit passes from one test to the next.
class RelayEepromWindowTest : public WindowFixture<RelayEepromWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_21"); }
    Byte appVersion() const override { return 21; }
    // The image that most tests start from. Box numbers here count from 0, while the texts on
    // screen count from 1. An entry is two address bytes, three data bytes, the instruction and
    // its two parameters: box 2 holds instruction 2 (toggle), selector 1 (K1) and delay 60, shown
    // as "Toggle K1" and "1min". The last argument of box() has one bit for each data byte that is
    // compared. Many expected values below are worked out from these numbers, so a change here
    // reaches them too.
    EepromBytes sample()
    {
        return EepromImage()
            .node(kNode, kGroup)
            .at(45, {0x02, 0x04})  // power-up values
            .boxesOff()
            .enabled({2})
            .masks(0)
            .box(2, {3, 1, 0x0A, 0x0B, 0x0C, 2, 1, 60}, 0b111)
            .box(3, {3, 1, 0x0A, 0x0B, 0x0C, 1, 2, 5}, 0b101)  // data bytes 1 and 3 compared
            .box(4, {0, 5, 0, 0, 0, 0xDD, 4, 2});
    }
    // Counts the requests with this memory command since the last sim.clearReceived(). Each block
    // of 8 bytes has one such request, so the result is also the number of blocks. Without
    // clearing first, the blocks of an earlier Read or Save are counted as well.
    int steps(Byte command)
    {
        return sentCount([&](const Frame& f) {
            return f.type() == FrameType::Address && !f.isResponse() && f.d(5) == command;
        });
    }
};

// Takes over sample(), steps() and w, so the window of this name must also cast to
// RelayEepromWindow. The tests written for the base fixture are not run again for this one.
class Relay2WindowTest : public RelayEepromWindowTest {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_2"); }
    Byte appVersion() const override { return 2; }
};

}  // namespace

TEST_F(RelayEepromWindowTest, ReadShowsTheBoxesAndPowerUpValues)
{
    const EepromBytes e = sample();
    setSimEeprom(e);
    open();
    EXPECT_EQ(w->PageControl1->count(), 2);
    EXPECT_FALSE(w->healthButton()->isVisibleTo(w));
    configure();
    read();
    EXPECT_EQ(core().EepromImage, e);
    EXPECT_EQ(core().EditedEepromImage, e);
    EXPECT_EQ(cell(2, 1), QStringLiteral("Toggle K1"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("1min"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("(3,1)"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("0x0A 0x0B 0x0C"));
    // Mask 0b101 leaves out the middle data byte: it is stored as 0x0B but shown as 0xXX.
    EXPECT_EQ(cell(3, 4), QStringLiteral("0x0A 0xXX 0x0C"));
    // The first parameter of a box instruction is a box number from 0: the stored 4 is shown as
    // box 5, and the second parameter is the 2 after the plus sign.
    EXPECT_EQ(cell(4, 1), QStringLiteral("ENABLE BOX 5 + 2"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("-"));
    // The entry has 0 in its first address byte and 5 in its second, which reads as any node of
    // group 5.
    EXPECT_EQ(cell(4, 3), QStringLiteral("any in group 5"));
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
    // Byte 45 has one ON bit per relay and byte 46 one "Last state" bit: 0x02 is bit 1, so K2 is
    // ON, and 0x04 is bit 2, so K3 keeps its last state. K1 has neither bit and is OFF.
    EXPECT_EQ(w->powerUp[1]->currentText(), QStringLiteral("ON"));
    EXPECT_EQ(w->powerUp[2]->currentText(), QStringLiteral("Last state"));
    EXPECT_EQ(w->powerUp[0]->currentText(), QStringLiteral("OFF"));
}

TEST_F(RelayEepromWindowTest, SaveWritesAllThirtyTwoBlocks)
{
    openAndRead(sample());
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->powerUp[1]->setCurrentIndex(2);
    // QComboBox sends activated only when the user picks an item, not on setCurrentIndex, so the
    // test sends it by hand for the window to take the new value.
    emit w->powerUp[1]->activated(2);
    sim.clearReceived();
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    // 256 bytes in blocks of 8 make 32 writes, however few bytes were edited.
    EXPECT_EQ(steps(MemoryCommand::Write), 32);
    const EepromBytes node = simEeprom();
    // The enable bits start at byte 1, box 0 in bit 0: box 2 gives 0x04 and the newly ticked box 0
    // adds 0x01.
    EXPECT_EQ(node[1], 0x05);
    EXPECT_EQ(node[45], 0x02);  // "Last state" keeps the ON bit
    EXPECT_EQ(node[46], 0x06);
    EXPECT_EQ(node, core().EepromImage);
}

TEST_F(RelayEepromWindowTest, EraseClearsTheBoxTableOnly)
{
    const EepromBytes e = sample();
    openAndRead(e);
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Data in boxes have been erased.")}));
    // The box table has 24 entries of 8 bytes from offset 64 to the end of the EEPROM, one write
    // for each entry. The enable bits and power-up values lie below it and stay, which is why row
    // 2 is still ticked.
    EXPECT_EQ(steps(MemoryCommand::Write), 24);
    const EepromBytes expected = EepromImage(e).emptyBoxes(0, 24);
    EXPECT_EQ(simEeprom(), expected);
    EXPECT_EQ(core().EepromImage, expected);
    EXPECT_EQ(cell(2, 1), QStringLiteral("-"));
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
}

TEST_F(RelayEepromWindowTest, LeavingTheConfigureTabAsksAndAFailedSaveKeepsTheTab)
{
    openAndRead(sample());
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);

    // The node stops answering: the Save fails, the tab stays and so do the edits.
    sim.dropAnswers(FrameType::Address, 1000);
    // The answer has to be queued before the tab is changed, because the question comes up, and is
    // answered, inside setCurrentIndex.
    Dialogs::pushAnswer(Answer::Yes);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Transmission error.")}));
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    // The status worker belongs to the Control tab, so it must not start when the change of tab is
    // refused.
    EXPECT_FALSE(w->statusRunning());
    EXPECT_TRUE(w->ConfigChanged());

    // No: the edits go and the Control tab comes.
    sim.dropAnswers(FrameType::Address, 0);
    Dialogs::pushAnswer(Answer::No);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(w->statusRunning());
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
}

TEST_F(RelayEepromWindowTest, IncompatibleImageOffersTheEraseFromOffset40)
{
    const EepromBytes e = EepromImage(sample()).boxByte(6, box::Field::Instruction, 3);  // no instruction 3 here
    setSimEeprom(e);
    open();
    configure();
    readNotCompatible(Answer::Yes);
    EXPECT_FALSE(w->saveButton()->isEnabled());
    EXPECT_EQ(simEeprom(), EepromImage(e).erasedAfterIdentifier().bytes());
}

TEST_F(RelayEepromWindowTest, BoxEditorStoresSelectorAndDelayAndKeepsTheMark)
{
    openAndRead(sample());
    auto* editor = bench->get<TForm_3000_1_0_2_21_Box>(QStringLiteral("Form_3000_1_0_2_21_Box"));
    ASSERT_TRUE(editor);
    auto& part = static_cast<SelectorPart&>(editor->part());
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(3));
    w->ListView1DblClick();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(part.ComboBox1->currentText(), QStringLiteral("Turn off "));
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("K2"));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("5s"));
    EXPECT_FALSE(editor->CheckBox2->isChecked());
    EXPECT_FALSE(editor->ComboBox7->isEnabled());
    // TOGGLE BOX 3 + 1.
    part.ComboBox1->setCurrentIndex(5);
    // The choice of instruction refills the other two lists, here with 24 boxes and an offset in
    // place of relays and delays. It must come before their indexes are set.
    emit part.ComboBox1->activated(5);
    EXPECT_EQ(part.ComboBox2->count(), 24);
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("+ 0"));
    part.ComboBox2->setCurrentIndex(2);
    part.ComboBox3->setCurrentIndex(1);
    editor->okButton()->click();
    // Index 5 is the third box instruction after three of the window's own: 221 + 5 - 3 = 223. The
    // list index 2 is stored as it is and shown as box 3. The data byte that is not compared is
    // stored as 0xFF, so the 0x0B it held is gone.
    EXPECT_EQ(box::entryAt(core().EditedEepromImage.data(), box::kEepromImageLayout, 3),
              (box::Entry{3, 1, 0x0A, 0xFF, 0x0C, 223, 2, 1}));
    EXPECT_EQ(cell(3, 1), QStringLiteral("TOGGLE BOX 3 + 1"));
    EXPECT_EQ(w->ListView1->topLevelItem(3)->checkState(0), Qt::Unchecked);

    // Clear, then OK: eight 0xFF; the mark stays.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(2));
    w->ListView1DblClick();
    editor->BitBtn1Click();
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedEepromImage.data(), box::kEepromImageLayout, 2),
              (box::Entry{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(cell(2, 1), QStringLiteral("-"));
}

TEST_F(RelayEepromWindowTest, StatusLinesAndDirectControl)
{
    open();
    sim.clearReceived();
    w->BitBtn2->click();
    w->status.on[3]->clicked();
    // waitUntil keeps the event loop running while it waits, up to 5 seconds. Both frames must
    // have arrived before sent is indexed below.
    ASSERT_TRUE(waitUntil([&] { return sentCount([](const Frame& f) { return f.type() == FrameType::DirectControl; }) == 2; }));
    std::vector<Frame> sent;
    for (const Frame& f : sim.framesReceived())
        if (f.type() == FrameType::DirectControl)
            sent.push_back(f);
    EXPECT_EQ(sent[0], directControlFrame(240, 240, kNode, kGroup, 0, 0, 0));
    // The button at index 3 belongs to K4: instruction 2 (toggle), selector 4, no delay.
    EXPECT_EQ(sent[1], directControlFrame(240, 240, kNode, kGroup, 2, 4, 0));
    // "Turn on" "All": every relay on.
    EXPECT_TRUE(waitUntil([&] { return w->status.off[5]->isHidden() && !w->status.on[5]->isHidden(); }));
    // Turn off K3 in 5s.
    w->ListBox1->setCurrentRow(1);
    w->ListBox2->setCurrentRow(3);
    w->ListBox3->setCurrentRow(5);
    w->BitBtn2->click();
    // The two spaces are meant: the instruction's own text, "Turn off ", already ends in one.
    EXPECT_TRUE(waitUntil([&] { return w->status.texts[2]->text() == QStringLiteral("Turn off  K3 in 5s"); }));
}

TEST_F(Relay2WindowTest, AnImageItCannotShowIsNeverTakenOver)
{
    EepromBytes e = sample();
    box::setEntry(e.data(), box::kEepromImageLayout, 6, {1, 1, 0, 0, 0, 1, 11, 0});  // selector 11
    setSimEeprom(e);
    open();
    EXPECT_EQ(w->status.texts.size(), 1);
    configure();
    // A marker in the working copy: if the Read took over the node's image, byte 0 would no longer
    // be 0x11.
    core().EditedEepromImage.fill(0x11);
    w->readButton()->click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_FALSE(w->imageRead());
    EXPECT_FALSE(w->saveButton()->isEnabled());
    EXPECT_EQ(core().EditedEepromImage[0], 0x11);
    EXPECT_EQ(simEeprom(), e);
    // Nothing counts as read, so closing asks nothing even though the working copy was filled by
    // the test.
    w->close();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
}

TEST_F(Relay2WindowTest, ShowsItsFourthInstruction)
{
    EepromBytes e = sample();
    box::setEntry(e.data(), box::kEepromImageLayout, 6, {1, 1, 0, 0, 0, 3, 0, 0});
    openAndRead(e);
    EXPECT_EQ(cell(6, 1), QStringLiteral("Turn on and turn off the rest All"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("ENABLE BOX 5 + 2"));
}

TEST_F(RelayEepromWindowTest, ReadOfAChangedImageAsksAndYesSavesInstead)
{
    openAndRead(sample());
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::Yes);
    w->readButton()->click();
    const QList<ShownMessage> shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].kind, ShownMessage::Question);
    EXPECT_EQ(shown[0].text, QStringLiteral("Configuration has been changed. Save settings?"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("VASKOR"));
    EXPECT_EQ(shown[1].text, QStringLiteral("Configuration has been saved."));
    EXPECT_EQ(steps(MemoryCommand::Write), 32);
    EXPECT_EQ(steps(MemoryCommand::Read), 0);
    EXPECT_EQ(simEeprom()[1], 0x05);

    // No: the node is read again and its image shown.
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::No);
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), (QStringList{QStringLiteral("Configuration has been changed. Save settings?"),
                                                 QStringLiteral("Configuration has been read.")}));
    EXPECT_EQ(steps(MemoryCommand::Read), 32);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
}

TEST_F(RelayEepromWindowTest, SaveSendsTheWorkingCopyByteForByte)
{
    openAndRead(sample());
    w->ListView1->topLevelItem(23)->setCheckState(0, Qt::Checked);
    sim.clearReceived();
    w->saveButton()->click();
    Dialogs::takeTexts();
    EepromBytes sent = sample();
    // Box 24 is index 23: byte 1 + 23 / 8 = 3, bit 23 % 8 = 7.
    sent[3] = 0x80;  // box 24's enable bit
    std::vector<Frame> expected, got;
    // Each block is an address frame followed at once by its data frame, from 0xF00000 to
    // 0xF000F8. Comparing the whole list checks the order and the pairing as well as the bytes.
    for (int a = 0; a < 256; a += 8) {
        expected.push_back(addressFrame(kNode, kGroup, 0xF00000u | a, MemoryCommand::Write));
        Data8 d;
        std::copy_n(sent.begin() + a, 8, d.begin());
        expected.push_back(dataFrame(kNode, kGroup, d));
    }
    for (const Frame& f : sim.framesReceived())
        if (f.type() == FrameType::Address || f.type() == FrameType::Data)
            got.push_back(f);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(simEeprom(), sent);
}

TEST_F(RelayEepromWindowTest, AFailedSaveAtClosingKeepsTheWindowAndItsEdits)
{
    openAndRead(sample());
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->powerUp[0]->setCurrentIndex(1);
    emit w->powerUp[0]->activated(1);
    sim.dropAnswers(FrameType::Address, 1000);
    Dialogs::pushAnswer(Answer::Yes);
    w->close();
    const QList<ShownMessage> shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, QStringLiteral("Save settings?"));
    EXPECT_EQ(shown[0].caption, QStringLiteral("VASKOR"));
    EXPECT_EQ(shown[1].text, QStringLiteral("Transmission error."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_FALSE(w->statusRunning());
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
    // K1's ON bit, 0x01, joins K2's 0x02 from the sample.
    EXPECT_EQ(core().EditedEepromImage[45], 0x03);
    EXPECT_TRUE(w->ConfigChanged());

    // No drops the edits and the window closes.
    sim.dropAnswers(FrameType::Address, 0);
    Dialogs::pushAnswer(Answer::No);
    w->close();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_FALSE(w->isVisible());
    // Answering No puts the working copy back to the image last read.
    EXPECT_EQ(core().EditedEepromImage, core().EepromImage);
}

TEST_F(RelayEepromWindowTest, QuestionsOfEraseAndOfAnImageItCannotShowHaveNoCaption)
{
    EepromBytes e = sample();
    openAndRead(e);
    Dialogs::pushAnswer(Answer::No);
    w->eraseButton()->click();
    QList<ShownMessage> shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, ShownMessage::Question);
    EXPECT_EQ(shown[0].text, QStringLiteral("Erase all data in boxes?"));
    EXPECT_EQ(shown[0].caption, QString());
    EXPECT_EQ(simEeprom(), e);

    // The instruction byte of box 6: 64 + 48 + 5 = 117. Code 3 makes the image one that this
    // window cannot show.
    e[64 + 8 * 6 + 5] = 3;
    setSimEeprom(e);
    Dialogs::pushAnswer(Answer::No);
    w->readButton()->click();
    shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, ShownMessage::Question);
    EXPECT_EQ(shown[0].caption, QString());
    EXPECT_EQ(simEeprom(), e);
    // Nothing read: no question when the tab is left.
    w->PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
}

TEST_F(RelayEepromWindowTest, YesWhenTheControlTabIsPickedSavesBeforeProgrammingModeIsLeft)
{
    openAndRead(sample());
    w->ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::Yes);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Configuration has been saved.")}));
    ASSERT_TRUE(waitUntil([&] { return sentCount([](const Frame& f) { return f.type() == FrameType::Status; }) > 0; }));
    // One copy of the list, so that all the positions compared below refer to the same frames.
    const std::vector<Frame> sent = sim.framesReceived();
    // Gives the position of the first frame of a type, or the size of the list if there is none. A
    // missing ExitProgramming frame would pass the first comparison below but fail the second,
    // since a Status frame is known to be there.
    const auto first = [&](int type) {
        return std::find_if(sent.begin(), sent.end(), [&](const Frame& f) { return f.type() == type; }) - sent.begin();
    };
    const auto lastWrite = std::find_if(sent.rbegin(), sent.rend(), [](const Frame& f) {
        return f.type() == FrameType::Data;
    });
    ASSERT_NE(lastWrite, sent.rend());
    // Turns the reverse iterator into a position from the front: with 10 frames and the match at
    // the very end, 10 - 0 - 1 = 9.
    const auto lastWriteAt = sent.rend() - lastWrite - 1;
    EXPECT_LT(lastWriteAt, first(FrameType::ExitProgramming));
    EXPECT_LT(first(FrameType::ExitProgramming), first(FrameType::Status));
    EXPECT_EQ(simEeprom()[1], 0x05);
}

TEST_F(Relay2WindowTest, ItsEditorPutsTheBoxInstructionsAfterItsFourInstructions)
{
    EepromBytes e = sample();
    box::setEntry(e.data(), box::kEepromImageLayout, 6, {1, 1, 0, 0, 0, 3, 7, 0});
    openAndRead(e);
    BoxEditor* editor = openEditor(6);
    ASSERT_TRUE(editor);
    auto& part = static_cast<SelectorPart&>(editor->part());
    EXPECT_EQ(part.ComboBox1->count(), 7);
    EXPECT_EQ(part.ComboBox1->currentIndex(), 3);
    EXPECT_EQ(part.ComboBox1->currentText(), QStringLiteral("Turn on and turn off the rest"));
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("K1+K2"));
    EXPECT_EQ(part.ComboBox1->itemText(4), QStringLiteral("ENABLE BOX"));
    part.ComboBox1->setCurrentIndex(4);
    // The new instruction also resets both parameters: the old selector 7 (K1+K2) does not become
    // a box number, and the entry ends in 0, 0.
    emit part.ComboBox1->activated(4);
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedEepromImage.data(), box::kEepromImageLayout, 6),
              (box::Entry{1, 1, 0xFF, 0xFF, 0xFF, 221, 0, 0}));  // its data bytes are not compared
    EXPECT_EQ(cell(6, 1), QStringLiteral("ENABLE BOX 1 + 0"));
}

TEST_F(Relay2WindowTest, ItsEditorSelectsNoInstructionForACodeBetweenItsOwnAndTheBoxInstructions)
{
    openAndRead(sample());
    // Own codes 0..3, box instructions from 221: index = code, none, or code - 221 + 4.
    const std::vector<std::pair<Byte, int>> cases = {{3, 3}, {4, -1}, {100, -1}, {220, -1}, {221, 4}, {223, 6}};
    for (const auto& [code, index] : cases) {
        // Written straight into the working copy, which the editor loads its entry from, so the
        // node need not be read again for each code.
        box::setEntry(core().EditedEepromImage.data(), box::kEepromImageLayout, 6, {1, 1, 0, 0, 0, code, 0, 0});
        BoxEditor* editor = openEditor(6);
        ASSERT_TRUE(editor) << int(code);
        EXPECT_EQ(static_cast<SelectorPart&>(editor->part()).ComboBox1->currentIndex(), index) << int(code);
        // The editor is closed without storing, so the next code starts from a fresh opening. The
        // working copy still differs from the image at the end, and TearDown queues a No for the
        // question that closing may ask.
        editor->cancelButton()->click();
    }
}
