// The relay windows 1.0.2.3 and 1.0.2.4 against the simulator: reading,
// saving and erasing the configuration image, the unsaved-changes
// questions, direct control, the status worker and the box editor.
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/relay/gui/RelayForms.h"
#include "sim/Simulator.h"
#include "tools/gui/Health.h"
#include "support/SimFixture.h"
#include "RelayFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Answers are kept as well as requests, so an empty result means that no memory traffic took place
// in either direction.
std::vector<Frame> memoryFrames(const std::vector<Frame>& frames)
{
    std::vector<Frame> out;
    for (const Frame& f : frames)
        if (f.type() == FrameType::Address || f.type() == FrameType::Data)
            out.push_back(f);
    return out;
}

class RelayWindowTest : public test::WindowFixture<RelayConfigWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_3"); }
    Byte appVersion() const override { return 3; }
    // An image with a few boxes, power-up values and notes.
    ConfigBytes sampleImage()
    {
        // Bytes 45 and 46 give K1 its last state, K2 on and the other relays off. Box 0 turns on
        // K1, K3 and K6, as 0x25 is bits 0, 2 and 5. Box 3 is TOGGLE BOX (223) with box index 9
        // and a count of 3, for node 0, which stands for any node of group 3.
        return ConfigImage()
            .numberedHeader()
            .node(kNode, kGroup)
            .at(45, {0x03, 0x01})  // power-up values
            .boxesOff()
            .enabled({0, 3})
            .box(0, {5, 1, 0x10, 0x20, 0x30, 1, 0x25, 0})
            .box(3, {0, 3, 0x11, 0x22, 0x33, 223, 9, 3})
            // The compare masks as they are, unused top bits too: box 0 data
            // bytes 1 and 3 compared, box 1 all, box 2 none, box 3 all.
            .at(box::kConfigImageLayout.masks, {0xD7, 0x07})
            .notes("line one\r\nline two");
    }

};

}  // namespace

TEST_F(RelayWindowTest, OpeningFillsTheIdentityPanelAndStartsTheWorker)
{
    // The rows are set before the window opens, because the identity panel is filled from them on
    // opening. The row of node (4,1) comes first, so a window that simply took the first row would
    // fail.
    listRows({{QStringLiteral("(4,1)"), QStringLiteral("Other"), QStringLiteral("1h")},
              {QStringLiteral("(5,1)"), QStringLiteral("Relay"), QStringLiteral("00120301h")}});
    open();
    EXPECT_EQ(w->Edit1->text(), QStringLiteral("(5,1)"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("Relay"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("00120301h"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Firmware MULX 1.0.2.3"));
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    // Nothing can be saved before a Read, and the page with index 2 stays hidden until then.
    EXPECT_FALSE(w->saveButton()->isEnabled());
    EXPECT_FALSE(w->PageControl1->isTabVisible(2));
    // Closing without a Read asks nothing and stops the worker.
    w->close();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->statusRunning());
}

TEST_F(RelayWindowTest, ReadShowsTheNodeImageByteForByte)
{
    const ConfigBytes img = sampleImage();
    openAndRead(img);
    // Both copies must equal the node's bytes exactly, unused mask bits included. A value tidied
    // up while loading would later be written back as a change.
    EXPECT_EQ(core().ConfigImage, img);
    EXPECT_EQ(core().EditedConfigImage, img);
    EXPECT_EQ(cell(0, 1), QStringLiteral("Turn on  K1 K3 K6"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("(5,1)"));
    // The upper half of mask byte 0xD7 belongs to box 0: 0xD is 1101, its top bit is unused and
    // 101 leaves the middle data byte uncompared, hence 0xXX.
    EXPECT_EQ(cell(0, 4), QStringLiteral("0x10 0xXX 0x30"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("TOGGLE BOX 10 + 3"));
    EXPECT_EQ(cell(3, 3), QStringLiteral("any in group 3"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("-"));
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->ListView1->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(w->ListView1->topLevelItem(3)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->powerUp[0]->currentText(), QStringLiteral("Last state"));
    EXPECT_EQ(w->powerUp[1]->currentText(), QStringLiteral("ON"));
    EXPECT_EQ(w->powerUp[2]->currentText(), QStringLiteral("OFF"));
    // The node stores line ends as two characters, while the memo gives back a single line feed
    // for each.
    EXPECT_EQ(w->Memo1->toPlainText(), QStringLiteral("line one\nline two"));
    EXPECT_TRUE(w->PageControl1->isTabVisible(2));
    EXPECT_TRUE(w->saveButton()->isEnabled());
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(RelayWindowTest, SaveOfOneChangedBoxErasesItsBlockThenWritesTheChangedSteps)
{
    openAndRead(sampleImage());
    // Box 9 lies in the flash block of boxes 8..15 (0x7840).
    box::setEntry(core().EditedConfigImage.data(), box::kConfigImageLayout, 9, {7, 7, 0, 0, 0, 2, 0x01, 3});
    sim.clearReceived();
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    std::vector<Frame> addresses;
    for (const Frame& f : sim.framesReceived())
        if (f.type() == FrameType::Address && !f.isResponse())
            addresses.push_back(f);
    // The erase has to come before the write and clears all eight boxes of the block. Box 9 is the
    // second one, at 0x7840 + 8 = 0x7848. The others are empty, which is what the erase leaves, so
    // one write is enough to make the node match.
    const std::vector<Frame> expected = {addressFrame(kNode, kGroup, 0x7840, MemoryCommand::Erase),
                                         addressFrame(kNode, kGroup, 0x7848, MemoryCommand::Write)};
    EXPECT_EQ(addresses, expected);
    EXPECT_EQ(simImage(), core().EditedConfigImage);
    EXPECT_EQ(core().ConfigImage, core().EditedConfigImage);
    EXPECT_EQ(cell(9, 1), QStringLiteral("Toggle K1"));
}

TEST_F(RelayWindowTest, SaveWithNoChangeSendsNoMemoryFrame)
{
    openAndRead(sampleImage());
    // The frames of the Read are dropped first, as they are memory frames too.
    sim.clearReceived();
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    // The success message appears even though both images are equal and nothing had to be sent.
    EXPECT_TRUE(memoryFrames(sim.framesReceived()).empty());
}

TEST_F(RelayWindowTest, NotesTheMemoShowsOnlyNearlyStayAsReadUntilEdited)
{
    const struct {
        const char* name;
        QByteArray notes;
    } cases[] = {
        {"a lone carriage return", "one\rtwo"},
        {"a lone line feed", "one\ntwo"},
        {"line ends of every kind", "one\rtwo\nthree\r\nfour\n\rfive"},
        {"bytes without a letter", "\x81\x83\x88\x90\x98"},
        {"1024 bytes without a NUL", QByteArray(1024, 'x')},
        {"erased", QByteArray(1024, '\xFF')},
    };
    open();
    configure();
    // The memo cannot reproduce these notes byte for byte. Taking its text on every save would
    // change bytes nobody edited, so the stored bytes must stay until the memo is edited.
    for (const auto& c : cases) {
        const ConfigBytes img = ConfigImage(sampleImage()).notes(c.notes);
        setSimImage(img);
        read();
        // Saved unchanged, twice: nothing is written, nothing counts as changed.
        for (int save = 0; save < 2; ++save) {
            sim.clearReceived();
            w->saveButton()->click();
            EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")}) << c.name;
            EXPECT_TRUE(memoryFrames(sim.framesReceived()).empty()) << c.name << ", save " << save + 1;
            EXPECT_FALSE(w->ConfigChanged()) << c.name << ", save " << save + 1;
        }
        EXPECT_EQ(simImage(), img) << c.name;
    }

    // An edit writes them.
    w->Memo1->setPlainText(QStringLiteral("edited"));
    EXPECT_TRUE(w->ConfigChanged());
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    const ConfigBytes saved = simImage();
    // The notes start at offset 1280. The length of 7 is given explicitly so that the terminating
    // zero is compared as well.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(saved.data()) + 1280, 7), QByteArray("edited\0", 7));
}

TEST_F(RelayWindowTest, EraseClearsFlagsAndTheBoxTable)
{
    const ConfigBytes img = sampleImage();
    openAndRead(img);
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Erase all data in boxes?"), QStringLiteral("Data in boxes have been erased.")}));
    // This version erases all 128 boxes. Settings and notes are taken from the image before, so
    // they have to survive.
    const ConfigBytes expected = ConfigImage(img).boxesOff().masks(0xFF).emptyBoxes(0, 128);
    EXPECT_EQ(simImage(), expected);
    EXPECT_EQ(core().ConfigImage, expected);
    EXPECT_EQ(cell(0, 1), QStringLiteral("-"));
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(RelayWindowTest, IncompatibleImageOffersTheErase)
{
    // Each answer gets a fresh image and a newly opened window, so nothing is carried over from No
    // to Yes.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        // Instruction 4 is none of the values the window knows from the other tests, 0 to 2 and
        // 221 to 223; one such byte is enough to have the whole image rejected.
        const ConfigBytes img = ConfigImage(sampleImage()).boxByte(2, box::Field::Instruction, 4);
        setSimImage(img);
        open();
        configure();
        readNotCompatible(answer);
        // Neither answer leaves an image in the window. Even after Yes, which erases the node, the
        // buttons stay off and closing asks nothing.
        EXPECT_FALSE(w->imageRead());
        EXPECT_FALSE(w->saveButton()->isEnabled());
        EXPECT_FALSE(w->eraseButton()->isEnabled());
        EXPECT_FALSE(w->ConfigChanged());
        // No must leave the node's bytes as they were, while Yes erases what follows the
        // identifier.
        const ConfigBytes expected =
            answer == Answer::Yes ? ConfigImage(img).erasedAfterIdentifier() : ConfigImage(img);
        EXPECT_EQ(simImage(), expected);
        w->close();
        EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(RelayWindowTest, UnsavedEditsAskWhenTheControlTabIsShown)
{
    openAndRead(sampleImage());
    // Ticking row 1 sets bit 1 of enable byte 64. The sample has 0x09 there for boxes 0 and 3, so
    // a save gives 0x0B.
    const auto tickRow1 = [&] { w->ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked); };

    // Cancel: the edits stay and the tab still changes.
    tickRow1();
    EXPECT_TRUE(w->ConfigChanged());
    // Cancel does not hold the user on the page: the control tab is shown and its worker runs,
    // with the edits still pending.
    Dialogs::pushAnswer(Answer::Cancel);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_TRUE(w->statusRunning());
    EXPECT_TRUE(w->ConfigChanged());

    // No: the image as read comes back.
    configure();
    // The edit kept by Cancel is the one thrown away here, so no new tick is needed. The node's
    // byte stays 0x09.
    Dialogs::pushAnswer(Answer::No);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_FALSE(w->ConfigChanged());
    EXPECT_EQ(w->ListView1->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(simImage()[64], 0x09);

    // Yes: saved.
    configure();
    // No has undone the tick, so it is made again; without a change there would be no question to
    // answer.
    tickRow1();
    Dialogs::pushAnswer(Answer::Yes);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Configuration has been saved.")}));
    EXPECT_EQ(simImage()[64], 0x0B);
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(RelayWindowTest, YesToSaveOnTheControlTabTakesTheNodeOutOfProgrammingOnce)
{
    openAndRead(sampleImage());
    saveAskedOnControlTab();
    EXPECT_EQ(exitsBeforeStatus(), 2);  // one leaving, its frame sent twice
}

TEST_F(RelayWindowTest, ClosingFromTheControlTabStopsTheWorkerBeforeSaving)
{
    openAndRead(sampleImage());
    // Setting the index does not emit activated, so the signal follows by hand. ON for K3 adds bit
    // 2 to the 0x03 of the sample and gives 0x07.
    w->powerUp[2]->setCurrentIndex(1);
    emit w->powerUp[2]->activated(1);
    EXPECT_EQ(core().EditedConfigImage[45], 0x07);
    // Cancel on the change of tab sets up the case under test: unsaved edits while the status
    // worker runs.
    Dialogs::pushAnswer(Answer::Cancel);
    w->PageControl1->setCurrentIndex(0);
    ASSERT_TRUE(w->statusRunning());
    // Drops the question asked by the tab, so the next comparison sees what closing asks.
    Dialogs::takeTexts();

    // Cancel keeps the window open, with its worker.
    Dialogs::pushAnswer(Answer::Cancel);
    w->close();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save settings?")});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->statusRunning());

    // Yes saves with the worker stopped, then the window closes.
    bool runningAtQuestion = true;
    Dialogs::setOnShown([&](const ShownMessage& m) {
        if (m.text == QStringLiteral("Save settings?"))
            runningAtQuestion = w->statusRunning();
    });
    Dialogs::pushAnswer(Answer::Yes);
    w->close();
    // The callback refers to a local variable, so it is removed once the close is done.
    Dialogs::setOnShown({});
    EXPECT_FALSE(runningAtQuestion);
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Configuration has been saved.")}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(simImage()[45], 0x07);
}

TEST_F(RelayWindowTest, AnAllZeroImageIsAnImageAndAFailedReadTurnsEditingOff)
{
    // Zeros are valid content and not an empty node: instruction 0 is "Turn off" without channels,
    // node 0 of group 0 is any node of that group, and clear compare flags show every data byte as
    // 0xXX.
    openAndRead(ConfigBytes{});
    EXPECT_EQ(cell(0, 1), QStringLiteral("Turn off"));
    EXPECT_EQ(cell(0, 3), QStringLiteral("any in group 0"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("0xXX 0xXX 0xXX"));
    w->ListView1->topLevelItem(7)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(w->ConfigChanged());
    w->ListView1->topLevelItem(7)->setCheckState(0, Qt::Unchecked);
    // Unticking restores the bytes, and the window counts as unchanged again. The state follows
    // from comparing the images, not from a mark set by the first edit.
    EXPECT_FALSE(w->ConfigChanged());

    // A Read that fails: nothing can be saved, erased or edited any more.
    sim.dropAnswers(FrameType::Address, 1000);
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(w->imageRead());
    EXPECT_FALSE(w->saveButton()->isEnabled());
    EXPECT_FALSE(w->eraseButton()->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    EXPECT_FALSE(w->powerUp[0]->isEnabled());
    // Ends the dropping before the window closes, so that closing can reach the node again.
    sim.dropAnswers(FrameType::Address, 0);
    w->close();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
}

TEST_F(RelayWindowTest, NotesAreLimitedByTheBytesTheNodeStores)
{
    // The notes fill all 1024 bytes and leave no room for a terminating zero, so the count starts
    // at 0 and one more character is refused.
    openAndRead(ConfigImage(sampleImage()).notes(QByteArray(1024, 'x')));  // no NUL
    ASSERT_EQ(w->Memo1->toPlainText().size(), 1024);
    EXPECT_EQ(w->Label10->text(), QStringLiteral("Remaining chars: 0"));
    QTextCursor c = w->Memo1->textCursor();
    c.movePosition(QTextCursor::End);
    w->Memo1->setTextCursor(c);
    w->Memo1->insertPlainText(QStringLiteral("y"));
    EXPECT_EQ(w->Memo1->toPlainText().size(), 1024);
    w->Memo1->textCursor().deletePreviousChar();
    EXPECT_EQ(w->Memo1->toPlainText().size(), 1023);
    EXPECT_EQ(w->Label10->text(), QStringLiteral("Remaining chars: 1"));
    // The last byte of the notes is 1280 + 1023 = 2303. After the deletion it becomes the
    // terminating zero, and 2302 holds the last character.
    EXPECT_EQ(core().EditedConfigImage[2302], 'x');
    EXPECT_EQ(core().EditedConfigImage[2303], 0);
    // A line break counts two bytes: it does not fit into the last one.
    w->Memo1->insertPlainText(QStringLiteral("\n"));
    EXPECT_EQ(w->Memo1->toPlainText().size(), 1023);
    c = w->Memo1->textCursor();
    c.movePosition(QTextCursor::Start);
    // Removing three characters leaves 1020 bytes, and the line break brings them to 1022, which
    // gives the 2 remaining.
    c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 3);
    c.removeSelectedText();
    w->Memo1->setTextCursor(c);
    w->Memo1->insertPlainText(QStringLiteral("\n"));
    EXPECT_EQ(w->Label10->text(), QStringLiteral("Remaining chars: 2"));
    EXPECT_EQ(core().EditedConfigImage[1280], '\r');
    EXPECT_EQ(core().EditedConfigImage[1281], '\n');
}

TEST_F(RelayWindowTest, SendAndPictureClicksPutTheirBytesIntoDirectControl)
{
    open();
    w->ListBox1->setCurrentRow(1);
    w->channelChecks[0]->setChecked(true);
    w->channelChecks[2]->setChecked(true);
    w->ListBox3->setCurrentRow(5);
    sim.clearReceived();
    w->BitBtn2->click();
    // Clicking a picture sends Toggle whether it shows the relay on or off, so both clicks on K4
    // give the same frame with mask 0x08 and no delay.
    w->onPictures[3]->clicked();
    w->offPictures[3]->clicked();
    ASSERT_TRUE(waitForSent(FrameType::DirectControl, 3));
    const std::vector<Frame> sent = sentFrames(FrameType::DirectControl);
    ASSERT_EQ(sent.size(), 3u);
    // The two leading values are the sender's node and group, 240 and 240, seen as F0 F0 in the
    // hex text. Instruction 1, mask 0x05 for K1 and K3, and delay 5 are its last three bytes.
    EXPECT_EQ(sent[0], directControlFrame(240, 240, kNode, kGroup, 1, 0x05, 5));
    EXPECT_EQ(sent[1], directControlFrame(240, 240, kNode, kGroup, 2, 0x08, 0));
    EXPECT_EQ(sent[2], sent[1]);
    EXPECT_EQ(sent[0].hex(), QStringLiteral("10 A0 F0 F0 FF FF 05 01 FF 01 05 05"));
}

TEST_F(RelayWindowTest, StatusAndUptimeComeFromTheNodesMessages)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return w->Label9->text().startsWith(QStringLiteral("Uptime: 1d 2h 3min")); }));
    // Every channel reports off at first.
    ASSERT_TRUE(waitUntil([&] { return !w->offPictures[1]->isHidden() && w->onPictures[1]->isHidden(); }));
    // K2 on now, K3 on in one minute.
    w->ListBox1->setCurrentRow(1);
    w->channelChecks[1]->setChecked(true);
    w->BitBtn2->click();
    EXPECT_TRUE(waitUntil([&] { return w->offPictures[1]->isHidden() && !w->onPictures[1]->isHidden(); }));
    // K2 is unticked so that the next instruction goes to K3 alone.
    w->channelChecks[1]->setChecked(false);
    w->channelChecks[2]->setChecked(true);
    w->ListBox3->setCurrentRow(60);
    w->BitBtn2->click();
    EXPECT_TRUE(waitUntil([&] { return w->channelTexts[2]->text() == QStringLiteral("Turn on   K3 in 1min"); }));
    // The instruction is still waiting, so K3 must not be shown as on yet.
    EXPECT_TRUE(w->onPictures[2]->isHidden());
}

TEST_F(RelayWindowTest, TheFirstShowingReportsInTheTranslatedTexts)
{
    // The worker starts before the window is translated; what it shows is
    // still in the translated texts.
    useLanguage("[MULX 1.0.2.x]\r\nTurn on =Wlacz\r\nin=za\r\nUptime=Czas pracy\r\n");
    open();
    EXPECT_EQ(w->ListBox1->item(1)->text(), QStringLiteral("Wlacz"));
    w->ListBox1->setCurrentRow(1);
    w->channelChecks[2]->setChecked(true);
    w->ListBox3->setCurrentRow(60);
    w->BitBtn2->click();
    // The translated word has no space at its end, so two spaces stand before K3 here and three in
    // the untranslated report.
    EXPECT_TRUE(waitUntil([&] { return w->channelTexts[2]->text() == QStringLiteral("Wlacz  K3 za 1min"); }))
        << w->channelTexts[2]->text().toStdString();
    EXPECT_TRUE(waitUntil([&] { return w->Label9->text().startsWith(QStringLiteral("Czas pracy: 1d")); }));
}

TEST_F(RelayWindowTest, BoxEditorOkStoresTheBoxInTheEditedImage)
{
    openAndRead(sampleImage());
    auto* editor = bench->get<TForm_3000_1_0_2_3_Box>(QStringLiteral("Form_3000_1_0_2_3_Box"));
    ASSERT_TRUE(editor);
    MaskDelayPart& part = editor->relayPart();

    // Box 4 (odd nibble) holding 05 01 10 20 30 01 05 3C, flags 0101.
    box::setEntry(core().EditedConfigImage.data(), box::kConfigImageLayout, 3, {5, 1, 0x10, 0x20, 0x30, 1, 5, 0x3C});
    // Each mask byte serves two boxes. Byte 81 holds boxes 2 and 3, with box 3 in the lower half,
    // so 0x05 clears the flag of its middle data byte.
    core().EditedConfigImage[81] = 0x05;
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(3));
    w->ListView1DblClick();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Box 4"));
    // The parameters 5 and 0x3C are bits 0 and 2, so K1 and K3, and delay position 60, which is
    // "1min".
    EXPECT_EQ(part.ComboBox1->currentText(), QStringLiteral("Turn on "));
    EXPECT_TRUE(part.channels[0]->isChecked());
    EXPECT_TRUE(part.channels[2]->isChecked());
    EXPECT_FALSE(part.channels[1]->isChecked());
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("1min"));
    EXPECT_EQ(editor->ComboBox6->currentText(), QStringLiteral("0x10"));
    EXPECT_EQ(editor->ComboBox7->currentIndex(), -1);
    EXPECT_FALSE(editor->ComboBox7->isEnabled());
    editor->okButton()->click();
    EXPECT_FALSE(editor->isVisible());
    const box::Entry stored = box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 3);
    // The middle data byte 0x20 is not compared, so OK replaces it by 0xFF while its flags stay
    // 0x05.
    EXPECT_EQ(stored, (box::Entry{5, 1, 0x10, 0xFF, 0x30, 1, 5, 0x3C}));
    EXPECT_EQ(core().EditedConfigImage[81], 0x05);
    EXPECT_EQ(cell(3, 1), QStringLiteral("Turn on  K1 K3"));

    // An empty box: choosing an instruction gives the delay its first item;
    // OK ticks the row.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(5));
    w->ListView1DblClick();
    EXPECT_EQ(part.ComboBox1->currentIndex(), -1);
    editor->BitBtn1Click();
    // The delay list is filled by the handler of activated, which setCurrentIndex does not call,
    // so the signal has to follow.
    part.ComboBox1->setCurrentIndex(2);
    emit part.ComboBox1->activated(2);
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("0s"));
    editor->ComboBox4->setCurrentIndex(0);
    editor->ComboBox5->setCurrentIndex(9);
    editor->okButton()->click();
    // Position 0 of the node list is "any in group" and stores node 0, and position 9 of the group
    // list stores 9. No channel is ticked, so the mask is 0 and not the 0xFF of an empty box.
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 5),
              (box::Entry{0, 9, 0xFF, 0xFF, 0xFF, 2, 0, 0}));
    EXPECT_EQ(w->ListView1->topLevelItem(5)->checkState(0), Qt::Checked);
    EXPECT_EQ(cell(5, 2), QStringLiteral("0s"));
    EXPECT_TRUE(w->ConfigChanged());

    // OK without an instruction stores an empty box and unticks the row.
    w->ListView1DblClick();
    editor->BitBtn1Click();
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 5),
              (box::Entry{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(w->ListView1->topLevelItem(5)->checkState(0), Qt::Unchecked);
}

TEST_F(RelayWindowTest, CatchTakesTheConditionFromACaughtFrame)
{
    openAndRead(sampleImage());
    auto* editor = bench->get<TForm_3000_1_0_2_3_Box>(QStringLiteral("Form_3000_1_0_2_3_Box"));
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
    w->ListView1DblClick();
    ASSERT_TRUE(editor->isVisible());
    editor->catchButton()->click();
    EXPECT_FALSE(editor->catchButton()->isEnabled());
    // The status text shows that the catch is listening. Frames sent before that would count as
    // old and not be listed.
    ASSERT_TRUE(waitUntil([&] { return !editor->StatusBar1->currentMessage().isEmpty(); }));
    // An answer is never listed; ten frames end the catch.
    sim.emitFrame(Frame::make(0x302, true, 7, 7, kAllFF));
    for (int i = 0; i < 10; ++i)
        sim.emitFrame(Frame::make(0x301, false, 12, 3, {0xFF, 0xFF, 0x01, 0x02, Byte(0xA0 + i), 0, 0, 0}));
    ASSERT_TRUE(waitUntil([&] { return editor->catchButton()->isEnabled(); }));
    ASSERT_EQ(editor->ListView1->topLevelItemCount(), 10);
    EXPECT_EQ(editor->StatusBar1->currentMessage(), QStringLiteral(" Caught: 10 messages"));
    QTreeWidgetItem* row = editor->ListView1->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("(12,3)"));
    EXPECT_EQ(row->text(3), QStringLiteral("0xA0"));

    // The tree gets its mouse events through the viewport, and visualItemRect() uses viewport
    // coordinates, so the press is sent there and not to the widget itself.
    const QPoint at = editor->ListView1->visualItemRect(row).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, editor->ListView1->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor->ListView1->viewport(), &press);
    EXPECT_EQ(editor->ComboBox4->currentText(), QStringLiteral("12"));
    EXPECT_EQ(editor->ComboBox5->currentText(), QStringLiteral("3"));
    // Taking a row over turns on the comparison of all three data bytes, so the whole condition
    // matches the caught frame.
    EXPECT_TRUE(editor->CheckBox1->isChecked() && editor->CheckBox2->isChecked() && editor->CheckBox3->isChecked());
    EXPECT_EQ(editor->ComboBox6->currentText(), QStringLiteral("0x01"));
    EXPECT_EQ(editor->ComboBox7->currentText(), QStringLiteral("0x02"));
    EXPECT_EQ(editor->ComboBox8->currentText(), QStringLiteral("0xA0"));
    editor->cancelButton()->click();
    EXPECT_FALSE(editor->isVisible());
}

// Frames that queued while nobody read the link (the editor open a while
// before Catch) are not caught: the list shows what comes after the press,
// and the catch waits for it.
TEST_F(RelayWindowTest, CatchTakesOnlyWhatArrivesAfterThePress)
{
    openAndRead(sampleImage());
    BoxEditor* editor = openEditor(1);
    ASSERT_TRUE(editor);
    // These frames come from node (9,9) and the later ones from (12,3), so the list shows which of
    // them were caught.
    for (int i = 0; i < 120; ++i)
        sim.emitFrame(Frame::make(0x301, false, 9, 9, {0xFF, 0xFF, 0x05, 0x06, Byte(i), 0, 0, 0}));
    // Each frame takes 12 bytes on the link. Waiting for all 1440 makes sure that the backlog is
    // complete before Catch is pressed.
    ASSERT_TRUE(waitUntil([&] { return core().BytesWaiting() == 120 * 12; }));

    editor->BitBtn2->click();
    ASSERT_TRUE(waitUntil([&] { return !editor->StatusBar1->currentMessage().isEmpty(); }));
    // Gives the catch time to deliver old frames by mistake, and processEvents() then runs what it
    // queued for the window. Without both, the empty list below would prove little.
    QThread::msleep(200);
    QApplication::processEvents();
    EXPECT_EQ(editor->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(editor->StatusBar1->currentMessage(), QStringLiteral(" Waiting for a message on the network..."));
    EXPECT_FALSE(editor->BitBtn2->isEnabled()) << "the catch still waits";

    for (int i = 0; i < 10; ++i)
        sim.emitFrame(Frame::make(0x301, false, 12, 3, {0xFF, 0xFF, 0x01, 0x02, Byte(0xA0 + i), 0, 0, 0}));
    ASSERT_TRUE(waitUntil([&] { return editor->BitBtn2->isEnabled(); }));
    ASSERT_EQ(editor->ListView1->topLevelItemCount(), 10);
    // Every row is checked, because a single leftover from the backlog among the ten would be the
    // error.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(editor->ListView1->topLevelItem(i)->text(0), QStringLiteral("(12,3)")) << i;
    editor->BitBtn4->click();
}

namespace {
// Data byte 0 equal to 1 marks the frames counted as requests, which leaves out other health
// frames such as the node's replies.
int healthRequests(const std::vector<Frame>& frames)
{
    int n = 0;
    for (const Frame& f : frames)
        n += f.type() == FrameType::Health && f.d(0) == 1;
    return n;
}

// Used for polling, so it reads the label anew on each call. The name must exist, as the result of
// the lookup is not checked.
QString healthLabel(WindowBench& bench, const char* name)
{
    return bench.make(QStringLiteral("FormHealth"))->findChild<QLabel*>(QString::fromLatin1(name))->text();
}
}  // namespace

TEST_F(RelayWindowTest, HealthIsAskedOnlyWhileTheHealthWindowShowsAndDecodedByTheWindow)
{
    open();
    // The uptime shows that the worker already talks to the node. Without this wait, finding no
    // health request would also hold for a worker that had not started.
    ASSERT_TRUE(waitUntil([&] { return w->Label9->text().startsWith(QStringLiteral("Uptime: 1d")); }));
    EXPECT_EQ(healthRequests(sim.framesReceived()), 0);
    w->healthButton()->click();
    EXPECT_TRUE(w->statusRunning());
    // The labels fill as the node's answers come in, so each is waited for on its own.
    ASSERT_TRUE(waitUntil([&] { return healthLabel(*bench, "Label3") == QStringLiteral("23/20"); }));
    EXPECT_TRUE(waitUntil([&] { return healthLabel(*bench, "Label5") == QStringLiteral("3"); }))
        << healthLabel(*bench, "Label5").toStdString();
    EXPECT_TRUE(waitUntil([&] { return healthLabel(*bench, "Label6") == QStringLiteral("1"); }))
        << healthLabel(*bench, "Label6").toStdString();
    EXPECT_TRUE(waitUntil([&] { return healthLabel(*bench, "Label13") == QStringLiteral("25/20"); }))
        << healthLabel(*bench, "Label13").toStdString();
    // The number of requests depends on how long the waits took, so a lower bound is checked.
    EXPECT_GE(healthRequests(sim.framesReceived()), 1);
    bench->make(QStringLiteral("FormHealth"))->hide();
}

namespace {
class Relay22WindowTest : public RelayWindowTest {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_22"); }
    Byte appVersion() const override { return 22; }
};
}  // namespace

TEST_F(Relay22WindowTest, EraseLeavesTheUnshownBoxesAlone)
{
    // Box 100 gets content because an erase of an empty box could not be told from leaving it
    // alone.
    const ConfigBytes img = ConfigImage(sampleImage()).box(100, {1, 1, 1, 1, 1, 0, 1, 1});
    openAndRead(img);
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::Yes);
    w->eraseButton()->click();
    int erases = 0;
    for (const Frame& f : sim.framesReceived())
        erases += f.type() == FrameType::Address && !f.isResponse() && f.d(5) == MemoryCommand::Erase;
    EXPECT_EQ(erases, 12);
    // Boxes 0 to 95 are emptied in 12 blocks of eight. The enable bits and compare flags are reset
    // for the whole table, past the shown boxes too.
    const ConfigBytes expected = ConfigImage(img).boxesOff().masks(0xFF).emptyBoxes(0, 96);
    EXPECT_EQ(simImage(), expected);
    EXPECT_EQ(core().ConfigImage, expected);
}

TEST_F(Relay22WindowTest, BoxEditorSharesItsSecondListBetweenDelayAndFurtherBoxes)
{
    openAndRead(sampleImage());
    auto* editor = bench->get<TForm_3000_1_0_2_22_Box>(QStringLiteral("Form_3000_1_0_2_22_Box"));
    ASSERT_TRUE(editor);
    MaskDelayPart& part = editor->relayPart();
    // Box 4 holds TOGGLE BOX 10 + 3.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(3));
    w->ListView1DblClick();
    EXPECT_EQ(part.ComboBox1->currentIndex(), 5);
    EXPECT_FALSE(part.ComboBox2->isHidden());
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("10"));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("+ 3"));
    EXPECT_TRUE(part.channels[0]->isHidden());
    // Another instruction refills the second list; its first item is taken.
    part.ComboBox1->setCurrentIndex(1);
    emit part.ComboBox1->activated(1);
    EXPECT_TRUE(part.ComboBox2->isHidden());
    EXPECT_EQ(part.ComboBox3->count(), 256);
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("0s"));
    part.channels[1]->setChecked(true);
    // Position 61 is the first past one minute, where the steps become five seconds: 60 + 5 = 65
    // seconds, shown as "1min 5s".
    part.ComboBox3->setCurrentIndex(61);
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 3),
              (box::Entry{0, 3, 0x11, 0x22, 0x33, 1, 0x02, 61}));
    EXPECT_EQ(cell(3, 1), QStringLiteral("Turn on  K2"));
    EXPECT_EQ(cell(3, 2), QStringLiteral("1min 5s"));
}

TEST_F(Relay22WindowTest, BoxEditorTextsAreTranslatedInItsOwnSection)
{
    // Each text marked "Wrong" in the common section also has an entry in the editor's own
    // section, which has to win.
    useLanguage("[MULX 1.0.2.x]\r\nCatch=Wrong\r\nwhen node=Wrong\r\nSet condition=Wrong\r\nany in group=Wrong\r\n"
                "[MULX 1.0.2.22]\r\nCatch=Lap\r\nwhen node=gdy wezel\r\nSet condition=Warunek\r\n"
                "any in group=dowolny\r\nwith delay=z opoznieniem\r\n");
    openAndRead(sampleImage());
    auto* editor = bench->get<TForm_3000_1_0_2_22_Box>(QStringLiteral("Form_3000_1_0_2_22_Box"));
    ASSERT_TRUE(editor);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->ListView1DblClick();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->catchButton()->text(), QStringLiteral("Lap"));
    EXPECT_EQ(editor->Label2->text(), QStringLiteral("gdy wezel"));
    EXPECT_EQ(editor->Panel2->text(), QStringLiteral(" Warunek"));
    EXPECT_EQ(editor->ComboBox4->itemText(0), QStringLiteral("dowolny"));
    EXPECT_EQ(editor->relayPart().Label5->text(), QStringLiteral("z opoznieniem"));
    editor->cancelButton()->click();
}

TEST_F(Relay22WindowTest, HealthAnswersGoToTheHealthWindowsDecoder)
{
    open();
    w->healthButton()->click();
    ASSERT_TRUE(waitUntil([&] { return healthLabel(*bench, "Label3") == QStringLiteral("20/20"); }));
    bench->make(QStringLiteral("FormHealth"))->hide();
}

// Needs a bench but no node: the windows are looked up by name and never opened. get() gives the
// typed window, so a name registered for another class would not pass.
TEST(RelayWindows, TheVersionsAreRegisteredUnderTheirInstanceNames)
{
    WindowBench bench;
    auto* w4 = bench.get<TForm_3000_1_0_2_4>(QStringLiteral("Form_3000_1_0_2_4"));
    ASSERT_TRUE(w4);
    EXPECT_EQ(w4->windowTitle(), QStringLiteral("Firmware MULX 1.0.2.4"));
    EXPECT_EQ(w4->Label7->text(), QStringLiteral("Bistable Relay"));
    EXPECT_EQ(w4->StaticText13->text(), QStringLiteral("MULX 1.0.2.4"));
    EXPECT_TRUE(bench.get<TForm_3000_1_0_2_4_Box>(QStringLiteral("Form_3000_1_0_2_4_Box")));
    EXPECT_TRUE(bench.get<TForm_3000_1_0_2_3_Box>(QStringLiteral("Form_3000_1_0_2_3_Box")));
    EXPECT_TRUE(bench.get<TForm_3000_1_0_2_11>(QStringLiteral("Form_3000_1_0_2_11")));
    EXPECT_TRUE(bench.get<TForm_3000_1_0_2_11_Box>(QStringLiteral("Form_3000_1_0_2_11_Box")));
    // The controls are looked up by their object names, which have to stay as they are for
    // anything that finds them this way.
    for (const char* name : {"ListView1", "BitBtn3", "BitBtn4", "BitBtn5", "Memo1", "Label10", "ListBox1", "ListBox3",
                             "ListBox4", "ListBox5", "ListBox6", "Edit11", "Edit16", "Image1", "Image12", "CheckBox4",
                             "CheckBox9", "ComboBox1", "ComboBox6", "GroupBox3", "StaticText12", "PageControl1",
                             "TabSheet1", "TabSheet3", "TabSheet4"})
        EXPECT_TRUE(w4->findChild<QWidget*>(QString::fromLatin1(name))) << name;
}

TEST_F(RelayWindowTest, FormCloseQueryAndFormCloseAreTheWindowsClosingSteps)
{
    open();
    bool mayClose = false;
    // The steps are called by name through Qt's meta-object system, so they must stay invokable
    // with these signatures. A renamed method makes invokeMethod return false and ends the test
    // here.
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "FormCloseQuery", Q_RETURN_ARG(bool, mayClose)));
    EXPECT_TRUE(mayClose);
    // Asking whether the window may close already stops the worker, before FormClose runs.
    EXPECT_FALSE(w->statusRunning());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    // Cleared between the two steps, so the exit frame found below must have come after
    // FormCloseQuery returned.
    sim.clearReceived();
    ASSERT_TRUE(QMetaObject::invokeMethod(w, "FormClose"));
    EXPECT_TRUE(waitUntil([&] {
        for (const Frame& f : sim.framesReceived())
            if (f.type() == FrameType::ExitProgramming)
                return true;
        return false;
    }));
    // Closing for real runs after both steps were called by hand, so they have to stand being
    // repeated.
    w->close();
    EXPECT_FALSE(w->isVisible());
}
