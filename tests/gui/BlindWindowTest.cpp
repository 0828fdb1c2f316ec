// The blind controller window MULX 1.0.7.1 and its box editor against the
// simulator: the blinds' status, Send, the running times, Read and the
// images it refuses, the save asked before the Control tab's worker starts,
// and the box editor.
#include <gtest/gtest.h>

#include "firmware/blind_led/gui/BlindWindow.h"
#include "firmware/common/gui/SelectorPart.h"
#include "sim/BlindModule.h"
#include "RelayFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class BlindWindowTest : public WindowFixture<TForm_3000_1_0_7_1> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_7_1"); }
    sim::NodeSpec nodeSpec() const override
    {
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.appType = 7;
        return s;
    }
    Byte appVersion() const override { return 1; }

    // Running times 20 s, 25 s, 0 (not set), 5 min; three boxes.
    ConfigBytes sampleImage()
    {
        return ConfigImage()
            .node(kNode, kGroup)
            .settings({20, 25, 0, 108})
            .boxesOff()
            .enabled({0, 2})
            .box(0, {5, 1, 0x01, 0x20, 0xFF, 3, 0x05, 0}, 0b101)  // bytes 1 and 3 compared
            .box(1, {0, 3, 0x10, 0, 0, 4, 0x0F, 65}, 0b100)       // byte 1
            .box(2, {5, 1, 0x03, 0, 0, 223, 4, 2});
    }
    BoxEditor* editor() { return bench->get<BoxEditor>(QStringLiteral("Form_3000_1_0_7_1_Box")); }
    SelectorPart& part() { return static_cast<SelectorPart&>(editor()->part()); }
    std::vector<Frame> directControls() { return this->sentFrames(FrameType::DirectControl); }
    Frame blindMessage(Byte node, const Data8& d)
    {
        return Frame::make(FrameType::BlindMessage, false, node, kGroup, d);
    }
};

}  // namespace

TEST_F(BlindWindowTest, OpensOnItsControlTabWithTheTexts)
{
    listRows({{QStringLiteral("(5,1)"), QStringLiteral("Blinds"), QStringLiteral("00120301h")}});
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("MULX 1.0.7.1"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("Blinds"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Blind Controller"));
    EXPECT_EQ(w->PageControl1->count(), 2);  // no Notes tab
    EXPECT_EQ(w->ListBox1->currentItem()->text(), QStringLiteral("STOP"));
    EXPECT_EQ(w->ListBox3->currentItem()->text(), QStringLiteral("0s"));
    EXPECT_EQ(w->blindChecks[2]->text(), QStringLiteral("Blind 3"));
    for (QComboBox* c : w->runningTimes) {
        EXPECT_FALSE(c->isEnabled());
        EXPECT_EQ(c->currentIndex(), -1);
    }
    // One control of each name: the frame keeps no uptime label or notes
    // label of its own under the window's names.
    for (const char* name : {"Label9", "Label10", "Label11", "CGauge1", "Image5", "Image12", "Edit14"})
        EXPECT_EQ(w->findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Instructions"));

    useLanguage("[MULX 1.0.7.1]\r\nBlind=Roleta\r\nUP=GORA\r\nin=za\r\n");
    w->close();
    open();
    EXPECT_EQ(w->blindChecks[0]->text(), QStringLiteral("Roleta 1"));
    EXPECT_EQ(w->ListBox1->item(3)->text(), QStringLiteral("GORA"));
}

TEST_F(BlindWindowTest, SendTakesTheInstructionTheTickedBlindsAndTheDelay)
{
    open();
    sim.clearReceived();
    w->BitBtn2->click();  // STOP, no blind ticked: sent all the same
    w->ListBox1->setCurrentRow(4);
    w->blindChecks[0]->setChecked(true);
    w->blindChecks[3]->setChecked(true);
    w->ListBox3->setCurrentRow(65);
    w->BitBtn2->click();
    ASSERT_TRUE(waitUntil([&] { return directControls().size() == 2; }));
    EXPECT_EQ(directControls()[0], directControlFrame(240, 240, kNode, kGroup, 0, 0x00, 0));
    EXPECT_EQ(directControls()[1].hex(), QStringLiteral("10 A0 F0 F0 FF FF 05 01 FF 04 09 41"));
}

TEST_F(BlindWindowTest, TheBlindsMessagesMoveGaugesPicturesAndTexts)
{
    sim.withNode(kNode, kGroup, [](sim::SimNode& n) { n.eeprom[40] = 2; });  // blind 1: 2 s
    sim::setBlindPosition(sim, kNode, kGroup, 1, 255);
    open();
    // DOWN blind 1 now: the gauge fills while the moving-down picture shows.
    w->ListBox1->setCurrentRow(4);
    w->blindChecks[0]->setChecked(true);
    w->BitBtn2->click();
    ASSERT_TRUE(waitUntil([&] { return w->downPictures[0]->isVisible() && w->gauges[0]->value() > 0; }));
    EXPECT_FALSE(w->upPictures[0]->isVisible());
    EXPECT_EQ(w->statusTexts[0]->text(), QStringLiteral("DOWN Blind 1 "));
    ASSERT_TRUE(waitUntil([&] { return w->gauges[0]->value() == 255 && !w->downPictures[0]->isVisible(); }));
    EXPECT_FALSE(w->upPictures[0]->isVisible());
    // UP blind 3 in 1 min 25 s: waiting, its delay in the text.
    w->blindChecks[0]->setChecked(false);
    w->blindChecks[2]->setChecked(true);
    w->ListBox1->setCurrentRow(3);
    w->ListBox3->setCurrentRow(65);
    w->BitBtn2->click();
    ASSERT_TRUE(waitUntil([&] { return w->statusTexts[2]->text() == QStringLiteral("UP Blind 3 in 1min 25s"); }));

    // What is not a blind message of the target changes nothing; a blind
    // number beyond the four shows nowhere.
    const QString text = w->statusTexts[1]->text();
    sim.emitFrame(blindMessage(kNode + 1, {0xFF, 0xFF, 2, 0, 1, 3, 2, 0}));
    sim.emitFrame(Frame::make(FrameType::LedMessage, false, kNode, kGroup, {0xFF, 0xFF, 2, 0, 1, 3, 2, 0}));
    sim.emitFrame(blindMessage(kNode, {0xFF, 0xFF, 5, 0, 1, 3, 8, 0}));
    // A motion code it does not know leaves the pictures; code 6 clears the text.
    sim.emitFrame(blindMessage(kNode, {0xFF, 0xFF, 4, 0, 2, 1, 8, 0}));
    ASSERT_TRUE(waitUntil([&] { return w->upPictures[3]->isVisible(); }));
    sim.emitFrame(blindMessage(kNode, {0xFF, 0xFF, 4, 10, 9, 6, 8, 0}));
    ASSERT_TRUE(waitUntil([&] { return w->gauges[3]->value() == 245; }));
    EXPECT_TRUE(w->upPictures[3]->isVisible());
    EXPECT_EQ(w->statusTexts[3]->text(), QString());
    EXPECT_EQ(w->statusTexts[1]->text(), text);
    EXPECT_EQ(w->gauges[1]->value(), 0);
}

TEST_F(BlindWindowTest, ReadShowsTheBoxesAndTheRunningTimes)
{
    openAndRead(sampleImage());
    EXPECT_EQ(cell(0, 1), QStringLiteral("UP Blind 1 3"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("0s"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("0x01 0xXX 0xFF"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("DOWN Blind 1 2 3 4"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("1min 25s"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("any in group 3"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("TOGGLE BOX 5 + 2"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("-"));
    EXPECT_EQ(cell(127, 1), QStringLiteral("-"));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 128);
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->runningTimes[0]->currentText(), QStringLiteral("20s"));
    EXPECT_EQ(w->runningTimes[2]->currentIndex(), -1);  // 0: not set
    EXPECT_EQ(w->runningTimes[3]->currentText(), QStringLiteral("5min"));
    EXPECT_TRUE(w->runningTimes[0]->isEnabled());

    // Choosing "2s" stores 2; Save writes it to the node.
    w->runningTimes[2]->setCurrentIndex(1);
    emit w->runningTimes[2]->activated(1);
    EXPECT_EQ(core().EditedConfigImage[42], 2);
    EXPECT_TRUE(w->ConfigChanged());
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    EXPECT_EQ(simImage()[42], 2);
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(BlindWindowTest, BoxesTheListsCannotShowMakeReadAskTheNotCompatibleQuestion)
{
    struct Case {
        int field;
        Byte value;
    };
    // Instruction 7, instruction 224, ENABLE BOX with first box 200.
    const Case cases[] = {
        {box::Field::Instruction, 7}, {box::Field::Instruction, 224}, {box::Field::Param1, 200}};
    for (const Case& c : cases) {
        for (const Answer answer : {Answer::No, Answer::Yes}) {
            SCOPED_TRACE(int(c.value));
            const ConfigBytes img =
                ConfigImage(sampleImage()).boxByte(2, box::Field::Instruction, 221).boxByte(2, c.field, c.value);
            setSimImage(img);
            open();
            configure();
            readNotCompatible(answer);
            EXPECT_FALSE(w->saveButton()->isEnabled());
            EXPECT_FALSE(w->runningTimes[0]->isEnabled());
            const ConfigBytes expected =
                answer == Answer::Yes ? ConfigImage(img).erasedAfterIdentifier() : ConfigImage(img);
            EXPECT_EQ(simImage(), expected) << int(c.value);
            w->close();
            EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
        }
    }
}

TEST_F(BlindWindowTest, TheSaveAskedOnTheControlTabRunsBeforeTheWorkerStarts)
{
    openAndRead(sampleImage());
    saveAskedOnControlTab();
    // The save's memory frames all come before the worker's first status
    // request, and the node leaves programming mode after the save and
    // again on the Control tab (each time with two frames).
    EXPECT_EQ(exitsBeforeStatus(), 4);
    const std::vector<Frame> got = sim.framesReceived();
    int firstStatus = -1, lastMemory = -1;
    for (int i = 0; i < int(got.size()); ++i) {
        if (got[i].type() == FrameType::Status && firstStatus < 0)
            firstStatus = i;
        if (got[i].type() == FrameType::Address || got[i].type() == FrameType::Data)
            lastMemory = i;
    }
    EXPECT_GE(lastMemory, 0);
    EXPECT_LT(lastMemory, firstStatus);
    EXPECT_EQ(simImage()[64], 0x07);
    EXPECT_TRUE(w->statusRunning());
    EXPECT_FALSE(w->ConfigChanged());
}

TEST_F(BlindWindowTest, ClosingWithUnsavedEditsAsks)
{
    openAndRead(sampleImage());
    w->ListView1->topLevelItem(5)->setCheckState(0, Qt::Checked);
    Dialogs::pushAnswer(Answer::Cancel);
    w->close();
    EXPECT_TRUE(w->isVisible());
    // Yes with a failed write keeps the window open.
    sim.dropAnswers(FrameType::Address, 100);
    Dialogs::pushAnswer(Answer::Yes);
    w->close();
    EXPECT_TRUE(w->isVisible());
    sim.dropAnswers(FrameType::Address, 0);
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Save settings?"),
                           QStringLiteral("Transmission error.")}));
    EXPECT_TRUE(w->ConfigChanged());
    // No closes and takes the node out of programming mode.
    sim.clearReceived();
    Dialogs::pushAnswer(Answer::No);
    w->close();
    EXPECT_FALSE(w->isVisible());
    const auto exits = [&] { return sentCount([](const Frame& f) { return f.type() == FrameType::ExitProgramming; }); };
    EXPECT_TRUE(waitUntil([&] { return exits() == 2; }));
    EXPECT_EQ(simImage()[64], 0x05);
}

TEST_F(BlindWindowTest, BoxEditorLoadsAndStoresBlindAndBoxInstructions)
{
    openAndRead(sampleImage());
    ASSERT_TRUE(openEditor(2));
    EXPECT_EQ(editor()->windowTitle(), QStringLiteral("Box 3"));
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("TOGGLE BOX"));
    EXPECT_TRUE(part().ComboBox2->isVisible());
    EXPECT_EQ(part().ComboBox2->currentText(), QStringLiteral("5"));
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("+ 2"));
    EXPECT_FALSE(part().Label5->isVisible());
    EXPECT_FALSE(part().channels[0]->isVisible());
    // DISABLE BOX stores 222; a new instruction starts at the first box and
    // count.
    part().ComboBox1->setCurrentIndex(7);
    emit part().ComboBox1->activated(7);
    editor()->okButton()->click();
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 2),
              (box::Entry{5, 1, 0x03, 0, 0, 222, 0, 0}));
    EXPECT_EQ(cell(2, 1), QStringLiteral("DISABLE BOX 1 + 0"));

    // Box 1: DOWN for all four blinds in 1min 25s; a new instruction starts
    // at the first delay, and no blind ticked is mask 0.
    ASSERT_TRUE(openEditor(1));
    EXPECT_EQ(part().ComboBox1->currentText(), QStringLiteral("DOWN"));
    for (QCheckBox* c : part().channels)
        EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("1min 25s"));
    EXPECT_EQ(part().channels[3]->text(), QStringLiteral("Blind 4"));
    part().ComboBox1->setCurrentIndex(0);
    emit part().ComboBox1->activated(0);
    EXPECT_EQ(part().ComboBox3->currentText(), QStringLiteral("0s"));
    for (QCheckBox* c : part().channels)
        c->setChecked(false);
    editor()->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1)[5], 0);
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1)[6], 0);
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1)[7], 0);
    EXPECT_EQ(cell(1, 1), QStringLiteral("STOP Blind"));
    EXPECT_EQ(w->ListView1->topLevelItem(1)->checkState(0), Qt::Checked);

    // An empty box: no instruction, the blind lay-out; OK without one
    // stores eight 0xFF and unticks the row.
    ASSERT_TRUE(openEditor(5));
    EXPECT_EQ(part().ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(part().channels[0]->isVisible());
    EXPECT_FALSE(part().ComboBox2->isVisible());
    EXPECT_TRUE(part().Label5->isVisible());
    editor()->okButton()->click();
    box::Entry empty;
    empty.fill(0xFF);
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 5), empty);
    ASSERT_TRUE(openEditor(0));
    editor()->clearButton()->click();
    editor()->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 0), empty);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(cell(0, 1), QStringLiteral("-"));
}

TEST_F(BlindWindowTest, BoxEditorKeepsACodeItHasNoInstructionFor)
{
    openAndRead(sampleImage());
    // A code between the blind and the box instructions selects none (it is
    // not taken for a box instruction); OK stays off while the box list
    // could not show what it would store, until an instruction is chosen.
    for (const Byte code : {Byte(6), Byte(7), Byte(8), Byte(100)}) {
        box::setEntry(core().EditedConfigImage.data(), box::kConfigImageLayout, 4, {5, 1, 0, 0, 0, code, 3, 2});
        ASSERT_TRUE(openEditor(4));
        EXPECT_EQ(part().ComboBox1->currentIndex(), -1) << int(code);
        EXPECT_FALSE(editor()->okButton()->isEnabled()) << int(code);
        editor()->cancelButton()->click();
        EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 4)[5], code);
    }
    ASSERT_TRUE(openEditor(4));
    part().ComboBox1->setCurrentIndex(3);
    emit part().ComboBox1->activated(3);
    EXPECT_TRUE(editor()->okButton()->isEnabled());
    editor()->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 4),
              (box::Entry{5, 1, 0, 0, 0, 3, 0x03, 0}));
    EXPECT_EQ(cell(4, 1), QStringLiteral("UP Blind 1 2"));
}
