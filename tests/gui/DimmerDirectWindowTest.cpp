// The direct-access dimmer windows against a simulated dimmer: the level
// report of any form, the rows read from the node, the settings Change,
// the box editor in the node, and the calibration of 1.0.6.1 kept in step
// with the program's EEPROM image.
#include <algorithm>

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>

#include "firmware/common/gui/ListsPart.h"
#include "firmware/dimmer/gui/DimmerForms.h"
#include "gui/DirectDimmerFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class Dimmer1060Test : public DirectDimmerFixture<TForm_3000_1_0_6_0> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_6_0"); }
    Byte appVersion() const override { return 0; }
};
class Dimmer1061Test : public DirectDimmerFixture<TForm_3000_1_0_6_1> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_6_1"); }
    Byte appVersion() const override { return 1; }
};

}  // namespace

TEST_F(Dimmer1060Test, NamesAndEveryMessageOfTheTargetAsALevelReport)
{
    // The report below comes from node 7, so the window has to be pointed at that node before it
    // opens.
    core().TargetNode = 7;
    open();
    // Counts the widgets instead of looking one up, because findChild would return the first match
    // and hide a second widget of the same name.
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "GroupBox5"})
        EXPECT_EQ(w->findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    EXPECT_EQ(w->closeButton()->objectName(), QStringLiteral("BitBtn5"));
    EXPECT_EQ(w->control->send->objectName(), QStringLiteral("BitBtn1"));
    // D3 is the level (99/255), and D5 to D7 are instruction 0, value 99 and delay 5, hence "Set
    // to  99 in 5s". D0 to D2 hold arbitrary bytes here, and the frame must still be taken as a
    // level report.
    sim.emitFrame(Frame::make(FrameType::DimmerMessage, true, 7, kGroup, {0x12, 0x00, 0x44, 99, 0, 0, 99, 5}));
    ASSERT_TRUE(waitUntil([&] { return w->control->levelGauge->label->text() == QLatin1String("99/255"); }));
    EXPECT_EQ(w->control->Edit11->text(), QStringLiteral("Set to  99 in 5s"));
}

TEST_F(Dimmer1060Test, ReadShowsRowsAndAnUnknownCodeAsItsNumberThenChangeWritesTheBlock)
{
    setSimEeprom(sample());
    open();
    configure();
    // Until a Read there are no node values to write back, so Change is off and the value labels
    // hold dashes.
    EXPECT_FALSE(w->changeButton->isEnabled());
    EXPECT_EQ(w->valueLabels[0]->text(), QStringLiteral("---"));
    readNode();
    EXPECT_EQ((QStringList{cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
              (QStringList{"Set softly to  255/255", "1min", "(3,1)", "0x01 0x1A 0xFF "}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("9"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("-"));
    EXPECT_EQ(w->valueLabels[2]->text(), QStringLiteral("5 s"));
    choose(w->settingLists[1], 200);
    w->changeButton->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    // Change writes the whole block at 40 to 47. The chosen 200 goes to byte 1, between the 10 and
    // the 5 s the sample already had.
    EXPECT_EQ(nodeBytes(40), (std::array<Byte, 8>{10, 200, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(w->valueLabels[1]->text(), QStringLiteral("200"));
}

TEST_F(Dimmer1060Test, EditorKeepsAnUnknownCodeAndIsOffAfterAFailedRead)
{
    setSimEeprom(sample());
    open();
    configure();
    readNode();
    auto* editor = openEditor(1);
    ASSERT_TRUE(editor);
    // The part is fetched once and used through the later openings too, so the test relies on
    // openEditor() giving the same editor content again.
    auto& part = static_cast<ListsPart&>(editor->part());
    // Code 9 has no entry in the list, so nothing is selected. OK must then leave the stored 9
    // alone and not turn index -1 into an instruction.
    EXPECT_EQ(part.ComboBox1->currentIndex(), -1);
    editor->okButton()->click();
    // A box takes 8 bytes, and box 1 starts at 72, box 2 at 80. The instruction is byte 5, the
    // value byte 6, the delay byte 7.
    EXPECT_EQ(nodeBytes(72), (std::array<Byte, 8>{3, 1, 1, 2, 3, 9, 7, 0}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("9"));

    // Stop: value and delay hidden, the delay at 0s, the value as it was.
    editor = openEditor(2);
    ASSERT_TRUE(editor);
    choose(part.ComboBox1, 4);
    EXPECT_FALSE(part.ComboBox2->isVisibleTo(editor));
    EXPECT_FALSE(part.ComboBox3->isVisibleTo(editor));
    editor->okButton()->click();
    EXPECT_EQ(nodeBytes(80), (std::array<Byte, 8>{3, 1, 1, 2, 3, 4, 128, 0}));
    EXPECT_EQ(cell(2, 1), QStringLiteral("Stop "));

    // A level box the editor stores reads with the instruction's own blank
    // only (the rows a Read shows have two).
    editor = openEditor(2);
    ASSERT_TRUE(editor);
    choose(part.ComboBox1, 0);
    choose(part.ComboBox2, 128);
    editor->okButton()->click();
    EXPECT_EQ(nodeBytes(80)[5], 0);
    EXPECT_EQ(nodeBytes(80)[6], 128);
    EXPECT_EQ(cell(2, 1), QStringLiteral("Set to 128/255"));

    // The box cannot be read: OK is off, nothing is written over it.
    sim.dropAnswers(FrameType::Address, 1000);
    editor = openEditor(0);
    ASSERT_TRUE(editor);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(editor->okButton()->isEnabled());
    editor->close();
}

TEST_F(Dimmer1061Test, ChangeAfterACalibrationSaveKeepsTheNewBand)
{
    setSimEeprom(sample());
    open();
    configure();
    EXPECT_FALSE(w->settingLists[0]->isEnabled());
    EXPECT_EQ(w->valueLabels[0]->text(), QStringLiteral("--"));
    readNode();
    w->PageControl1->setCurrentWidget(w->TabSheet5);
    w->calibration->BitBtn7->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    // The band is a pair of bottom and top levels; the later save changes the bottom and keeps
    // 200.
    EXPECT_EQ(w->calibration->band->band(), (dimmer::Band{49, 200}));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label4")), w->calibration->band->bottomValue);
    // The slider runs upside down, its position being 255 minus the level. Bottom level 100 is
    // therefore position 155.
    w->calibration->band->TrackBar2->setValue(255 - 100);
    w->calibration->BitBtn6->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    const dimmer::Block written = dimmer::calibrationBlock(dimmer::calibrationOf({100, 200}));
    // The program's image must follow the node's write at once. If it kept the old bytes, the
    // Change further down would write the old band back.
    EXPECT_TRUE(std::equal(written.begin(), written.end(), core().EepromImage.begin() + 40));
    EXPECT_EQ(w->settingLists[2]->currentText(), QStringLiteral("10"));
    // Change of the maximum: the calibration bytes are the new ones.
    configure();
    choose(w->settingLists[1], 222);
    w->changeButton->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    // Bytes 3 and 4 carry the band. The leading 0 and the 10 come from the block the calibration
    // wrote, so 222 is the one byte this Change alters.
    EXPECT_EQ(nodeBytes(40), (std::array<Byte, 8>{0, 222, 10, written[3], written[4], 0xFF, 0xFF, 0xFF}));
}

TEST_F(Dimmer1061Test, ProgrammingModeEndsWhenTheControlTabIsShownNotWhenConfigureIsLeft)
{
    open();
    configure();
    readNode();
    // Drops the frames of the opening and the Read, so the count below covers the change of tab
    // alone.
    sim.clearReceived();
    w->PageControl1->setCurrentWidget(w->TabSheet5);
    EXPECT_EQ(sentCount([](const Frame& f) { return f.type() == FrameType::ExitProgramming; }), 0);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_GT(exitsBeforeStatus(), 0);
}

// Only the calibrated firmware captions its Erase question.
TEST_F(Dimmer1060Test, EraseAsksWithAnEmptyCaptionThenClearsEveryBoxInTheNode) { eraseAsks(QString()); }
TEST_F(Dimmer1061Test, EraseAsksUnderVaskorThenClearsEveryBoxInTheNode) { eraseAsks(QStringLiteral("VASKOR")); }
