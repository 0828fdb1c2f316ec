// The dimmer windows over the configuration image against a simulated
// dimmer: the status reports and their texts, the slider that only sends
// the user's moves, Send, the settings block and the box list, and the box
// editor over the edited image.
#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QSlider>

#include "firmware/common/gui/SelectorPart.h"
#include "firmware/dimmer/gui/DimmerForms.h"
#include "gui/RelayFixture.h"
#include "support/ImageBuilder.h"
#include "sim/DimmerModule.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Base for the windows that edit the configuration image. A derived class names its window and
// gives its firmware version, and the simulated node is built from that same version. The base
// class depends on Window, so its members are reached through this->, without which the compiler
// would not find them.
template <class Window> class DimmerFixture : public WindowFixture<Window> {
protected:
    sim::NodeSpec nodeSpec() const override
    {
        return sim::universalNode(kNode, kGroup, 6, this->appVersion(), 0x00160902, QByteArrayLiteral("Dimmer"));
    }
    // A dimmer message of node (n, g) sent to the program.
    void report(Byte n, Byte g, const Data8& d) { this->sim.emitFrame(Frame::make(FrameType::DimmerMessage, true, n, g, d)); }
    int directControls()
    {
        return this->sentCount([](const Frame& f) { return f.type() == FrameType::DirectControl; });
    }
    // Returns copies in the order the simulator received them, so a test can tell the press frame
    // from the release frame.
    std::vector<Frame> directControlFrames()
    {
        std::vector<Frame> out;
        for (const Frame& f : this->sim.framesReceived())
            if (f.type() == FrameType::DirectControl)
                out.push_back(f);
        return out;
    }
    static void choose(QComboBox* c, int i)
    {
        c->setCurrentIndex(i);
        // Qt emits activated() for a user's choice but not for setCurrentIndex(), so the signal is
        // sent by hand; otherwise a handler connected to it would not run.
        emit c->activated(i);
    }
};

class Dimmer1062Test : public DimmerFixture<TForm_3000_1_0_6_2> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_6_2"); }
    Byte appVersion() const override { return 2; }

    // Settings 10, 240, 5 s, power-up byte 255; box 1 ENABLE BOX 5 + 2 on
    // any node of group 3, box 2 "Set to" 200 in 5s on (7,1), both enabled.
    static ConfigBytes sample()
    {
        // settings() fills bytes 40 to 47: minimum, maximum and time first, power-up level in 45,
        // flags in 46, last level in 47. A box is node, group, three more address bytes,
        // instruction, value, delay. Box instructions count from zero: 221 with 4 and 2 reads
        // "ENABLE BOX 5 + 2".
        return ConfigImage()
            .node(kNode, kGroup)
            .settings({10, 240, 5, 0xFF, 0xFF, 255, 0, 77})
            .boxesOff()
            .box(0, {0, 3, 0x11, 0x22, 0x33, 221, 4, 2}, 0b111)
            .box(1, {7, 1, 1, 2, 3, 0, 200, 5}, 0b111)
            .enabled({0, 1})
            .notes({});
    }
};

}  // namespace

// --- Control tab --------------------------------------------------------------

TEST_F(Dimmer1062Test, LevelReportsShowLevelBulbSliderAndLastInstruction)
{
    // A target that does not answer: only the reports sent here are shown.
    core().TargetNode = 7;
    open();
    struct Case {
        Byte level, instruction, value, delay;
        const char* label;
        const char* text;
    };
    // The rows cover how the text is built. "Set to" uses value and delay, Toggle ignores its
    // value 9, a delay of 0 drops the "in" part, and instruction 7 has no text in this version.
    // The labels differ from row to row, so a wait cannot be met by the row before.
    for (const Case& c : {Case{128, 0, 128, 5, "128/255", "Set to  128 in 5s"},
                          Case{0, 1, 9, 0, "0/255", "Toggle  "},
                          Case{255, 6, 40, 0, "255/255", "Set softly to  40 "},
                          Case{17, 7, 0, 3, "17/255", ""}}) {
        // The two 0xFF bytes are the marks the window asks for, and the 1 in D2 says that a level
        // report follows, with the level in D3 and the last instruction in D5 to D7.
        report(7, kGroup, {0xFF, 0xFF, 1, c.level, 0, c.instruction, c.value, c.delay});
        ASSERT_TRUE(waitUntil([&] { return w->control->levelGauge->label->text() == QLatin1String(c.label); })) << c.label;
        EXPECT_EQ(w->control->Edit11->text(), QLatin1String(c.text)) << c.label;
        EXPECT_EQ(w->control->levelGauge->gauge->value(), c.level);
        // The slider is upside down: level 128 puts it at 127 and level 0 at 255.
        EXPECT_EQ(w->control->TrackBar1->value(), 255 - c.level);
        EXPECT_EQ(w->control->levelGauge->lit->isVisibleTo(w), c.level != 0);
        EXPECT_EQ(w->control->levelGauge->unlit->isVisibleTo(w), c.level == 0);
    }
    // Another node's report, or one without the marks, changes nothing; the
    // mains and uptime reports fill their labels.
    report(8, kGroup, {0xFF, 0xFF, 1, 99, 0, 1, 0, 0});
    report(7, kGroup, {0x00, 0xFF, 1, 98, 0, 1, 0, 0});
    // D2 tells the reports apart: 0xFF is the mains frequency, 0xF0 the uptime.
    report(7, kGroup, {0xFF, 0xFF, 0xFF, 0x27, 0x03, 0, 0, 0});
    // The last four bytes are the seconds, high byte first: 0x00015FCD is 90061, or 86400 + 3600 +
    // 60 + 1, which gives one of each unit.
    report(7, kGroup, {0xFF, 0xFF, 0xF0, 0, 0x00, 0x01, 0x5F, 0xCD});
    // The uptime report was sent last, so once it shows, the two reports that must be ignored have
    // gone by as well and the level can be checked for still being 17.
    ASSERT_TRUE(waitUntil([&] { return w->Label9->text() == QLatin1String("Uptime: 1d 1h 1min 1s"); }));
    // Member and object name differ in this window. A lookup of "Label9" by name finds the label
    // with the text "Dimmer" instead.
    EXPECT_EQ(w->Label9->objectName(), QStringLiteral("Label8"));
    EXPECT_EQ(w->control->Label10->text(), QStringLiteral("Mains Frequency: 50.0025 Hz"));
    EXPECT_EQ(w->control->levelGauge->label->text(), QStringLiteral("17/255"));
}

TEST_F(Dimmer1062Test, SliderSendsTheUsersMovesOnlyNeverAReport)
{
    open();
    // Waits for the node's own first report, level 0, so that it cannot arrive in the middle of
    // the steps below.
    ASSERT_TRUE(waitUntil([&] { return w->control->levelGauge->label->text() == QLatin1String("0/255"); }));
    // The focus is given on purpose: a focused slider that moves because of a report must still be
    // told from one the user moves.
    w->control->TrackBar1->setFocus();
    sim.clearReceived();
    // The node's own change moves the focused slider: nothing goes back.
    sim::setDimmerLevel(sim, kNode, kGroup, 90);
    ASSERT_TRUE(waitUntil([&] { return w->control->TrackBar1->value() == 255 - 90; }));
    // Two more status requests give the window time to send something. Checking straight after the
    // slider moved could miss a frame still on its way.
    ASSERT_TRUE(waitUntil([&] { return sentCount([](const Frame& f) { return f.type() == FrameType::Status; }) >= 2; }));
    EXPECT_EQ(directControls(), 0);
    // The user's move sends "Set to" with its level and no delay.
    w->control->TrackBar1->setValue(255 - 200);
    ASSERT_TRUE(waitUntil([&] { return sim::dimmerState(sim, kNode, kGroup).level == 200; }));
    const auto sent = directControlFrames();
    // Exactly one frame: the level that comes back from the node must not start a second one.
    // Slider position 55 went out as level 200 in D6.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].d(5), 0);
    EXPECT_EQ(sent[0].d(6), 200);
    EXPECT_EQ(sent[0].d(7), 0);
}

TEST_F(Dimmer1062Test, SendPressAndReleaseFollowTheInstruction)
{
    open();
    // The row number is the byte sent, so rows 33 and 4 appear as 33 and 4 in the frames below.
    w->control->ListBox2->setCurrentRow(33);
    w->control->ListBox3->setCurrentRow(4);
    struct Case {
        int instruction;
        std::vector<std::array<Byte, 3>> sent;  // press, then release
        bool valueEnabled, delayEnabled;
    };
    // Toggle and "Set to" send one frame on the press and none on the release. Instruction 5 sends
    // itself on the press and 4, Stop, on the release; instruction 4 sends itself both times. The
    // value 33 goes out even while its list is disabled, but a disabled delay list sends 0.
    for (const Case& c : {Case{1, {{1, 33, 4}}, false, true},
                          Case{0, {{0, 33, 4}}, true, true},
                          Case{5, {{5, 33, 0}, {4, 33, 0}}, false, false},
                          Case{4, {{4, 33, 0}, {4, 33, 0}}, false, false}}) {
        w->control->ListBox1->setCurrentRow(c.instruction);
        EXPECT_EQ(w->control->ListBox2->isEnabled(), c.valueEnabled) << c.instruction;
        EXPECT_EQ(w->control->ListBox3->isEnabled(), c.delayEnabled) << c.instruction;
        // Chosen again after the instruction, so the expected delay 4 does not depend on what
        // choosing "Set to" does to the delay list.
        if (c.instruction == 0)
            w->control->ListBox3->setCurrentRow(4);
        sim.clearReceived();
        // Press and release are emitted separately because the window acts on the two signals, and
        // the second frame of instructions 4 and 5 belongs to the release.
        emit w->control->send->pressed();
        emit w->control->send->released();
        ASSERT_TRUE(waitUntil([&] { return directControlFrames().size() >= c.sent.size(); })) << c.instruction;
        const auto got = directControlFrames();
        ASSERT_EQ(got.size(), c.sent.size()) << c.instruction;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ((std::array<Byte, 3>{got[i].d(5), got[i].d(6), got[i].d(7)}), c.sent[i]) << c.instruction;
    }
}

// --- Configure tab ------------------------------------------------------------

TEST_F(Dimmer1062Test, ReadShowsSettingsAndBoxRows)
{
    openAndRead(sample());
    EXPECT_EQ(w->settingLists[0]->currentText(), QStringLiteral("10"));
    EXPECT_EQ(w->settingLists[1]->currentText(), QStringLiteral("240"));
    EXPECT_EQ(w->settingLists[2]->currentText(), QStringLiteral("5"));
    // The list shows power-up byte 255 as a percentage, while the label beside it shows the byte
    // itself.
    EXPECT_EQ(w->settingLists[3]->currentText(), QStringLiteral("100 %"));
    QStringList values;
    for (QLabel* l : w->valueLabels)
        values << l->text();
    EXPECT_EQ(values, (QStringList{"10", "240", "5 s", "255"}));
    // Node 0 stands for any node of the group. The last byte of a box instruction is the "+ 2" and
    // no delay, so the delay column holds "-".
    EXPECT_EQ((QStringList{cell(0, 1), cell(0, 2), cell(0, 3), cell(0, 4)}),
              (QStringList{"ENABLE BOX 5 + 2", "-", "any in group 3", "0x11 0x22 0x33"}));
    // For a level instruction the value joins the text of column 1, and the delay byte 5 gets a
    // column of its own.
    EXPECT_EQ((QStringList{cell(1, 1), cell(1, 2), cell(1, 3), cell(1, 4)}),
              (QStringList{"Set to  200/255", "5s", "(7,1)", "0x01 0x02 0x03"}));
    EXPECT_EQ(cell(2, 1), QStringLiteral("-"));
    EXPECT_EQ(w->ListView1->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Unchecked);
    // The Notes page and its counter carry the dimmer's names.
    EXPECT_EQ(w->TabSheet1->objectName(), QStringLiteral("TabSheet6"));
    EXPECT_EQ(w->control->Label10->objectName(), QStringLiteral("Label10"));
    EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("Label7"))->text().startsWith(QStringLiteral("Remaining chars")));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label9"))->text(), QStringLiteral("Dimmer"));
}

TEST_F(Dimmer1062Test, PowerUpChoiceWritesTheFlagsByteWhole)
{
    ConfigBytes image = sample();
    image[46] = 0x01;  // "Last state", last level 77
    openAndRead(image);
    QComboBox* powerUp = w->settingLists[3];
    EXPECT_EQ(powerUp->currentText(), QStringLiteral("Last state"));
    EXPECT_EQ(w->valueLabels[3]->text(), QStringLiteral("77"));
    // Choice 3 stores 189 and choice 2 would store 126, steps of 63. The flags byte goes from 1 to
    // 0, as no "Last state" is wanted now.
    choose(powerUp, 3);
    EXPECT_EQ(core().EditedConfigImage[45], 189);
    EXPECT_EQ(core().EditedConfigImage[46], 0);
    // "Last state" sets the flag and leaves byte 45 alone, so the earlier 189 stays in the image
    // although it is not in use.
    choose(powerUp, 5);
    EXPECT_EQ(core().EditedConfigImage[45], 189);
    EXPECT_EQ(core().EditedConfigImage[46], 1);
    // The save writes the block, the node keeps it.
    choose(w->settingLists[0], 20);
    // Empties the recorded texts, so that the comparison below sees those of the save and nothing
    // older.
    Dialogs::takeTexts();
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    const ConfigBytes node = simImage();
    // Byte 47, the last level 77, comes through the edits and the save unchanged.
    EXPECT_EQ((std::array<Byte, 4>{node[40], node[45], node[46], node[47]}), (std::array<Byte, 4>{20, 189, 1, 77}));
}

TEST_F(Dimmer1062Test, AnInstructionTheListsCannotShowOffersTheErase)
{
    // Box 2 is not among the enabled ones, yet its instruction 224 is enough to refuse the image:
    // a box counts whether it is switched on or not.
    setSimImage(ConfigImage(sample()).boxByte(2, box::Field::Instruction, 224));
    open();
    configure();
    // Answering No declines the erase. With nothing loaded, Save and the setting lists have to
    // stay off.
    readNotCompatible(Answer::No);
    EXPECT_FALSE(w->saveButton()->isEnabled());
    EXPECT_FALSE(w->settingLists[0]->isEnabled());
}

// --- box editor -----------------------------------------------------------------

TEST_F(Dimmer1062Test, BoxEditorKeepsABoxInstructionAndClearsWhatAnInstructionDoesNotUse)
{
    openAndRead(sample());
    BoxEditor* editor = openEditor(0);
    ASSERT_TRUE(editor);
    // The same part is used for the three openings below, so the test relies on the editor keeping
    // its content object.
    auto& part = static_cast<SelectorPart&>(editor->part());
    EXPECT_EQ(part.ComboBox1->currentText(), QStringLiteral("ENABLE BOX"));
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("5"));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("+ 2"));
    EXPECT_FALSE(part.Label5->isVisibleTo(editor));
    // OK without a change must give back the same eight bytes, including the zero-based 4 shown as
    // "5".
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 0),
              (box::Entry{0, 3, 0x11, 0x22, 0x33, 221, 4, 2}));

    editor = openEditor(1);
    ASSERT_TRUE(editor);
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("200"));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("5s"));
    choose(part.ComboBox1, 1);  // Toggle: no value, the delay at 0s
    EXPECT_FALSE(part.ComboBox2->isEnabled());
    editor->okButton()->click();
    // From 200 and 5 the entry goes to 0xFF and 0: in this version an instruction without a value
    // clears the old one instead of keeping it.
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1),
              (box::Entry{7, 1, 1, 2, 3, 1, 0xFF, 0}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Toggle "));
    EXPECT_EQ(cell(1, 2), QStringLiteral("0s"));

    // A box instruction chosen on an empty box starts at the first box.
    editor = openEditor(2);
    ASSERT_TRUE(editor);
    // The seven plain instructions 0 to 6 come first in the list and the box instructions after
    // them, so entry 9 is TOGGLE BOX.
    choose(part.ComboBox1, 9);
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("1"));
    editor->okButton()->click();
    EXPECT_EQ(cell(2, 1), QStringLiteral("TOGGLE BOX 1 + 0"));
    // Box 2 was unticked after the Read; storing an instruction in it ticks it.
    EXPECT_EQ(w->ListView1->topLevelItem(2)->checkState(0), Qt::Checked);
}

// --- MULX 1.0.6.21: set min/max, state memory, the uptime asked for ------------

namespace {
class Dimmer10621Test : public DimmerFixture<TForm_3000_1_0_6_21> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_6_21"); }
    Byte appVersion() const override { return 21; }
    // Box 1 "Set max to" 200, box 2 DISABLE BOX 2 + 0; power-up flags
    // "Last state" and state memory.
    static ConfigBytes sample()
    {
        return ConfigImage()
            .node(kNode, kGroup)
            .settings({0, 255, 3, 0xFF, 0xFF, 63, 0x03, 40})
            .boxesOff()
            .box(0, {4, 1, 1, 2, 3, 8, 200, 0})
            .box(1, {4, 1, 1, 2, 3, 222, 1, 0})
            .notes({});
    }
};
}  // namespace

TEST_F(Dimmer10621Test, UptimeIsAskedForAndTheDimmersOwnUptimeIsNotRead)
{
    open();
    // Only the start is compared, since the text may go on with seconds that depend on when the
    // answer came.
    ASSERT_TRUE(waitUntil([&] { return w->Label9->text().startsWith(QStringLiteral("Uptime: 1d 2h 3min")); }));
    // Responses are left out of the count, so it proves that the program asked and did not merely
    // hear an uptime.
    EXPECT_GT(sentCount([](const Frame& f) { return f.type() == FrameType::Uptime && !f.isResponse(); }), 0);
    EXPECT_FALSE(w->healthButton()->isVisible());
}

TEST_F(Dimmer10621Test, LastInstructionTextsOfTheNineInstructions)
{
    core().TargetNode = 7;
    open();
    struct Case {
        Byte instruction, value, delay;
        const char* text;
    };
    // Code 9 is past the nine instructions and gives no text. "Fade up 1 step" takes no value, so
    // its 2 does not show up in the text.
    for (const Case& c : {Case{7, 50, 0, "Set min to 50 "}, Case{8, 9, 2, "Set max to 9 in 2s"}, Case{9, 1, 0, ""},
                          Case{3, 2, 0, "Fade up 1 step  "}}) {
        // The value doubles as the level. The four values 50, 9, 1 and 2 differ, so the gauge
        // shows which report has arrived even when the text is empty.
        report(7, kGroup, {0xFF, 0xFF, 1, c.value, 0, c.instruction, c.value, c.delay});
        ASSERT_TRUE(waitUntil([&] { return w->control->levelGauge->gauge->value() == c.value; })) << c.text;
        EXPECT_EQ(w->control->Edit11->text(), QLatin1String(c.text));
    }
    // The dimmer's own uptime message is not this firmware's.
    report(7, kGroup, {0xFF, 0xFF, 0xF0, 0, 0, 0, 0, 5});
    // Marker report: once level 66 shows, the uptime message sent before it has been handled too,
    // and its 5 seconds must have left no trace in the label.
    report(7, kGroup, {0xFF, 0xFF, 1, 66, 0, 1, 0, 0});
    ASSERT_TRUE(waitUntil([&] { return w->control->levelGauge->gauge->value() == 66; }));
    EXPECT_FALSE(w->Label9->text().contains(QStringLiteral("0min 5s")));
}

TEST_F(Dimmer10621Test, SettingsKeepTheOtherFlagBitsAndRowsShowSetMaxAlone)
{
    openAndRead(sample());
    EXPECT_EQ(w->settingLists[3]->currentText(), QStringLiteral("Last state"));
    // With "Last state" chosen the label shows byte 47, the last level, and not the 63 stored as
    // power-up level.
    EXPECT_EQ(w->valueLabels[3]->text(), QStringLiteral("40"));
    EXPECT_EQ(w->settingLists[4]->currentText(), QStringLiteral("Yes"));
    EXPECT_EQ(w->settingCaptions[2]->text(), QStringLiteral("Dimming time"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("Set max to"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("DISABLE BOX 2 + 0"));
    choose(w->settingLists[3], 2);
    EXPECT_EQ(core().EditedConfigImage[45], 126);
    EXPECT_EQ(core().EditedConfigImage[46], 0x02);
    // Entry 0 of this list is Yes and entry 1 is No, so No clears bit 1 and Yes sets it again.
    choose(w->settingLists[4], 1);
    EXPECT_EQ(core().EditedConfigImage[46], 0x00);
    choose(w->settingLists[4], 0);
    // Bit 0 joins bit 1 again, 0x02 to 0x03, and the level 126 stays as it was.
    choose(w->settingLists[3], 5);
    EXPECT_EQ(core().EditedConfigImage[46], 0x03);
    EXPECT_EQ(core().EditedConfigImage[45], 126);
}

TEST_F(Dimmer10621Test, EditorSetMinTakesAValueAndBoxInstructionsFollowTheNine)
{
    ConfigBytes image = sample();
    openAndRead(image);
    BoxEditor* editor = openEditor(1);
    ASSERT_TRUE(editor);
    auto& part = static_cast<SelectorPart&>(editor->part());
    // The list position is not the stored code: after positions 0 to 8 come the box instructions,
    // 221 at 9 and 222 at 10.
    EXPECT_EQ(part.ComboBox1->currentIndex(), 10);
    choose(part.ComboBox1, 7);
    EXPECT_TRUE(part.ComboBox2->isEnabled());
    // No activated() signal is sent here; OK has to read the position from the list itself.
    part.ComboBox2->setCurrentIndex(30);
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1)[5], 7);
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1)[6], 30);
    editor = openEditor(2);
    ASSERT_TRUE(editor);
    choose(part.ComboBox1, 9);
    editor->okButton()->click();
    // Position 9 must be stored as 221. Writing the position itself would give code 9, which this
    // firmware's lists cannot show, as the next step proves.
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 2)[5], 221);
    // Code 9 is not this firmware's: the image cannot be shown.
    setSimImage(ConfigImage(image).boxByte(0, box::Field::Instruction, 9));
    // The answer is queued before the click, because the Read asks its question before the click
    // returns.
    Dialogs::pushAnswer(Answer::No);
    w->readButton()->click();
    EXPECT_TRUE(Dialogs::takeTexts().join(' ').contains(QStringLiteral("not compatible")));
}

// --- MULX 1.0.6.11: the Calibration tab ---------------------------------------------

namespace {
// Adds the Calibration tab to the image window. The tab writes straight to the node, so the tests
// compare three copies of the settings block: the node's own, the image as read and the edited
// image.
class Dimmer10611Test : public DimmerFixture<TForm_3000_1_0_6_11> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_6_11"); }
    Byte appVersion() const override { return 11; }
    // Settings 10, 240, 5 s, the band 49..200 (offset 21, gain 108),
    // power-up 50 %.
    static ConfigBytes sample()
    {
        return ConfigImage().node(kNode, kGroup).settings({10, 240, 5, 21, 108, 126, 0, 0}).boxesOff().notes({});
    }
    CalibrationTab& tab() { return *w->calibration; }
    void calibrationPage() { w->PageControl1->setCurrentWidget(w->TabSheet5); }
    // Also takes the recorded texts, so a test that calls it can compare the texts of its next
    // step alone. The tab must be the current page first, which calibrationPage() sees to.
    void readBand()
    {
        tab().BitBtn7->click();
        ASSERT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    }
    // Reads bytes 40 to 47 from the node's EEPROM and not from the program's images, so it shows
    // what was really written.
    dimmer::Block nodeBlock()
    {
        dimmer::Block b{};
        const EepromBytes e = simEeprom();
        std::copy_n(e.begin() + 40, 8, b.begin());
        return b;
    }
};
}  // namespace

TEST_F(Dimmer10611Test, PagesNamesAndTheLevelReportAlone)
{
    core().TargetNode = 7;
    open();
    // The Calibration page sits before the notes, which moves Note to index 3.
    EXPECT_EQ(w->PageControl1->indexOf(w->TabSheet5), 2);
    EXPECT_EQ(w->PageControl1->tabText(2), QStringLiteral("Calibration"));
    EXPECT_EQ(w->PageControl1->tabText(3), QStringLiteral("Note"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label8"))->text(), QStringLiteral("Dimmer"));
    // Only the calibration tab's controls carry these names.
    for (const char* name : {"Label9", "Label10", "BitBtn6"})
        EXPECT_EQ(w->findChildren<QWidget*>(QLatin1String(name)).size(), 1) << name;
    // D0 and D1 are not looked at; the mains report is not this window's.
    report(7, kGroup, {0x00, 0x12, 1, 77, 0, 3, 0, 0});
    ASSERT_TRUE(waitUntil([&] { return w->control->levelGauge->label->text() == QLatin1String("77/255"); }));
    EXPECT_EQ(w->control->Edit11->text(), QStringLiteral("Fade up 1 step  "));
    report(7, kGroup, {0xFF, 0xFF, 0xFF, 0x27, 0x03, 0, 0, 0});
    // The level report after the mains report is the marker: when 78 shows, the mains report has
    // been passed over.
    report(7, kGroup, {0xFF, 0xFF, 1, 78, 0, 3, 0, 0});
    ASSERT_TRUE(waitUntil([&] { return w->control->levelGauge->label->text() == QLatin1String("78/255"); }));
    // This window has no mains label at all, so a mains report has nowhere to go.
    EXPECT_EQ(w->control->Label10, nullptr);
}

TEST_F(Dimmer10611Test, CalibrationWriteKeepsTheImagesInStepSoASaveNeverRevertsTheBand)
{
    openAndRead(sample());
    calibrationPage();
    // A band cannot be moved or saved before it has been read from the node.
    EXPECT_FALSE(tab().band->TrackBar2->isEnabled());
    EXPECT_FALSE(tab().BitBtn6->isEnabled());
    readBand();
    EXPECT_EQ(tab().band->band(), (dimmer::Band{49, 200}));
    tab().band->TrackBar2->setValue(255 - 100);  // bottom 100
    tab().BitBtn6->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    // The expected bytes come from the same calibration functions the program uses, so this checks
    // where and when they are written and not the arithmetic.
    const dimmer::Block written = dimmer::calibrationBlock(dimmer::calibrationOf({100, 200}));
    EXPECT_EQ(nodeBlock(), written);
    // Both images need the new block. If just one had it, the window would see a difference and
    // take the configuration for changed.
    for (const ConfigBytes* image : {&core().ConfigImage, &core().EditedConfigImage})
        EXPECT_TRUE(std::equal(written.begin(), written.end(), image->begin() + 40));
    EXPECT_FALSE(w->ConfigChanged());
    // A calibration save replaces the whole block, not just the band: the sample's 10, 240, 5 s
    // and 50 % turn into 0, 255, 10 s and "Last state", and the lists must follow.
    EXPECT_EQ(w->settingLists[0]->currentText(), QStringLiteral("0"));
    EXPECT_EQ(w->settingLists[1]->currentText(), QStringLiteral("255"));
    EXPECT_EQ(w->settingLists[2]->currentText(), QStringLiteral("10"));
    EXPECT_EQ(w->valueLabels[2]->text(), QStringLiteral("10 s"));
    EXPECT_EQ(w->settingLists[3]->currentText(), QStringLiteral("Last state"));
    // A later settings edit and Save writes the block with the new band.
    w->PageControl1->setCurrentIndex(1);
    // Leaving the Calibration page asks nothing now, as the moved band has already been saved.
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    choose(w->settingLists[1], 250);
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    // Expected is the calibration's block with a single byte changed, the maximum at offset 1. An
    // old image would bring back the band 49 to 200 here.
    dimmer::Block expected = written;
    expected[1] = 250;
    EXPECT_EQ(nodeBlock(), expected);
}

TEST_F(Dimmer10611Test, CalibrationBeforeAReadLeavesTheImagesAlone)
{
    open();
    core().EditedConfigImage[40] = 33;  // another window's edits
    calibrationPage();
    readBand();
    // The reset asks first, so its Yes has to be queued before the click.
    Dialogs::pushAnswer(Answer::Yes);
    tab().BitBtn8->click();  // Reset: 0..255
    EXPECT_EQ(Dialogs::takeTexts(),
              (QStringList{QStringLiteral("Reset calibration?"), QStringLiteral("Configuration has been saved.")}));
    // The full band 0 to 255 is stored as 0x00 and 0x40 in bytes 3 and 4; the block starts with
    // minimum 0, maximum 255 and time 10.
    EXPECT_EQ(nodeBlock(), (dimmer::Block{0x00, 0xFF, 0x0A, 0x00, 0x40, 0xFF, 0xFF, 0xFF}));
    // No Read was done in this window, so the images may hold another window's work. The 33 stays,
    // and byte 41 of the read image is still 0 and not the 255 sent to the node.
    EXPECT_EQ(core().EditedConfigImage[40], 33);
    EXPECT_EQ(core().ConfigImage[41], 0);
    // The lists still show the node's new block, although the images were left alone.
    EXPECT_EQ(w->settingLists[1]->currentText(), QStringLiteral("255"));
    readBand();
    EXPECT_EQ(tab().band->band(), (dimmer::Band{0, 255}));
}

TEST_F(Dimmer10611Test, LeavingTheTabAsksOnceForAChangedBandAndTheTabMustBeReadAgain)
{
    open();
    calibrationPage();
    readBand();
    // TrackBar3 moves the top of the band, upside down like the other slider: level 230 is
    // position 25.
    tab().band->TrackBar3->setValue(255 - 230);
    Dialogs::pushAnswer(Answer::No);
    // The change of page triggers the question, so the No must already be queued. It lets the page
    // change go ahead without writing the band.
    w->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Save calibration?")});
    calibrationPage();
    // Coming back starts afresh: the band is hidden and Reset is off until the next read.
    EXPECT_FALSE(tab().band->CGauge4->isVisibleTo(w));
    EXPECT_FALSE(tab().BitBtn8->isEnabled());
    // Leaving a second time asks nothing, because there is no longer a changed band to save.
    w->PageControl1->setCurrentIndex(1);
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    // No echo: the read reports the transmission error and shows nothing.
    calibrationPage();
    sim.dropAnswers(FrameType::Address, 1000);
    tab().BitBtn7->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(tab().band->TrackBar2->isEnabled());
}

// --- MULX 1.0.6.22: dimming time, "Last set", 96 boxes, the frame's cycle ------------

namespace {
class Dimmer10622Test : public DimmerFixture<TForm_3000_1_0_6_22> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_6_22"); }
    Byte appVersion() const override { return 22; }
    // Configured 10, 240, code 2 (10s), 50 %; last set 20, 230, code 3 in
    // 144, last level 200; all four "Last set" bits on, no state memory.
    // Box 1 "Set dimming time to" 15s, box 2 "Set to" 200 in 5s.
    static ConfigBytes sample()
    {
        // The flags 0x1D are 1 + 4 + 8 + 16, the four "Last set" bits; the missing 2 is the state
        // memory. Minimum and maximum last set are 20 and 230 in bytes 43 and 44, next to the
        // configured 10 and 240 in 40 and 41.
        return ConfigImage()
            .node(kNode, kGroup)
            .settings({10, 240, 2, 20, 230, 126, 0x1D, 200})
            .at(144, {3})  // the last set dimming time
            .boxesOff()
            .box(0, {4, 1, 1, 2, 3, 9, 3, 0})
            .box(1, {4, 1, 1, 2, 3, 0, 200, 5})
            .enabled({0, 1})
            .notes({});
    }
};
}  // namespace

TEST_F(Dimmer10622Test, LastSetBoxesShowTheValuesLastSetAndWriteOnlyTheirBits)
{
    openAndRead(sample());
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(w->lastSetChecks[i]->isChecked()) << i;
        // A ticked box locks its list: what it shows comes from the node's last setting and is not
        // for editing.
        EXPECT_FALSE(w->settingLists[i]->isEnabled()) << i;
        shown << w->settingLists[i]->currentText();
    }
    // Time code 3 from byte 144 reads "15s". The last level 200 is about 78 % of 255 and shows as
    // the 75 % entry.
    EXPECT_EQ(shown, (QStringList{"20", "230", "15s", "75 %"}));
    EXPECT_EQ(w->settingLists[4]->currentText(), QStringLiteral("No"));
    EXPECT_EQ((QStringList{cell(0, 1), cell(1, 1)}), (QStringList{"Set dimming time to 15s", "Set to  200/255"}));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 96);
    // Unticking the minimum's box: the configured value, the list on, bit 2
    // cleared; byte 40 and the last-set bytes untouched.
    w->lastSetChecks[0]->click();
    EXPECT_EQ(w->settingLists[0]->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(w->settingLists[0]->isEnabled());
    // 0x1D less bit 2, which is 0x04, leaves 0x19.
    EXPECT_EQ(core().EditedConfigImage[46], 0x19);
    choose(w->settingLists[0], 12);
    choose(w->settingLists[4], 0);
    // The state memory adds 0x02, giving 0x1B; the "Last set" bits are kept.
    EXPECT_EQ(core().EditedConfigImage[46], 0x1B);
    w->lastSetChecks[0]->click();
    EXPECT_EQ(w->settingLists[0]->currentText(), QStringLiteral("20"));
    // Ticking again adds 0x04, for 0x1F. The configured 12 stays in byte 40 and the last set 20 in
    // byte 43, since the tick chooses between the two bytes and copies neither.
    EXPECT_EQ((std::array<Byte, 3>{core().EditedConfigImage[40], core().EditedConfigImage[43], core().EditedConfigImage[46]}),
              (std::array<Byte, 3>{12, 20, 0x1F}));
    // A time code the list has no text for leaves it empty; Read goes on.
    ConfigBytes image = sample();
    // With the "Last set" bits off the lists show the configured bytes, so the code in byte 42 is
    // the one that counts and not the one at 144.
    image[46] = 0;
    // The list has 13 texts for the codes 0 to 12, so 13 is the first code without one.
    image[42] = 13;
    setSimImage(image);
    w->readButton()->click();
    EXPECT_TRUE(Dialogs::takeTexts().contains(QStringLiteral("Configuration has been read.")));
    EXPECT_EQ(w->settingLists[2]->currentIndex(), -1);
    // The list stays enabled with nothing selected, so the user can still choose a time.
    EXPECT_TRUE(w->settingLists[2]->isEnabled());
}

TEST_F(Dimmer10622Test, SendNeverSendsAValueNobodySees)
{
    open();
    w->control->ListBox1->setCurrentRow(9);  // Set dimming time to
    // This instruction swaps the 256 levels for the 13 dimming times.
    EXPECT_EQ(w->control->ListBox2->count(), 13);
    // After the swap a row must be selected at once; otherwise Send would have to send a value
    // that is not on the screen.
    EXPECT_EQ(w->control->ListBox2->currentRow(), 0);
    EXPECT_FALSE(w->control->ListBox3->isEnabled());
    w->control->ListBox2->setCurrentRow(2);
    sim.clearReceived();
    emit w->control->send->pressed();
    ASSERT_TRUE(waitUntil([&] { return !directControlFrames().empty(); }));
    // Row 2 goes out as time code 2, and the delay is 0 because its list is disabled.
    EXPECT_EQ((std::array<Byte, 3>{directControlFrames()[0].d(5), directControlFrames()[0].d(6), directControlFrames()[0].d(7)}),
              (std::array<Byte, 3>{9, 2, 0}));
    // Back to the levels: the first one is chosen.
    w->control->ListBox1->setCurrentRow(0);
    // The levels are filled in again, and the selection starts at 0 instead of carrying over row 2
    // from the times.
    EXPECT_EQ(w->control->ListBox2->count(), 256);
    EXPECT_EQ(w->control->ListBox2->currentRow(), 0);
    w->control->ListBox1->setCurrentRow(7);  // Set min to: no delay
    EXPECT_TRUE(w->control->ListBox2->isEnabled());
    EXPECT_FALSE(w->control->ListBox3->isEnabled());
    // The frame's cycle: uptime asked for, shown in Label9, Health Check there.
    ASSERT_TRUE(waitUntil([&] { return w->Label9->text().startsWith(QStringLiteral("Uptime: 1d 2h 3min")); }));
    EXPECT_EQ(w->Label9->objectName(), QStringLiteral("Label9"));
    EXPECT_TRUE(w->healthButton()->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("1 channel 230V/300W"));
}

TEST_F(Dimmer10622Test, EditorKeepsHiddenValuesAndNeverBringsBackALostSelection)
{
    openAndRead(sample());
    BoxEditor* editor = openEditor(1);
    ASSERT_TRUE(editor);
    auto& part = static_cast<SelectorPart&>(editor->part());
    EXPECT_EQ(part.ComboBox2->currentText(), QStringLiteral("200"));
    choose(part.ComboBox1, 1);  // Toggle: the value hidden and kept
    EXPECT_FALSE(part.ComboBox2->isVisibleTo(editor));
    EXPECT_EQ(part.ComboBox3->currentText(), QStringLiteral("5s"));
    editor->okButton()->click();
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1),
              (box::Entry{4, 1, 1, 2, 3, 1, 200, 5}));

    // "Set dimming time to" with 10s; then Clear and a level instruction:
    // the lists do not come back as "255" and "20h".
    editor = openEditor(1);
    ASSERT_TRUE(editor);
    choose(part.ComboBox1, 9);
    EXPECT_EQ(part.ComboBox2->count(), 13);
    choose(part.ComboBox2, 2);
    editor->okButton()->click();
    // The time code 2 takes the place of the 200, and the delay goes from 5 to 0 because this
    // instruction has none.
    EXPECT_EQ(box::entryAt(core().EditedConfigImage.data(), box::kConfigImageLayout, 1),
              (box::Entry{4, 1, 1, 2, 3, 9, 2, 0}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("Set dimming time to 10s"));
    editor = openEditor(1);
    ASSERT_TRUE(editor);
    // Clear takes the selections away, and the instruction chosen next has to cope with lists in
    // which nothing is selected.
    editor->clearButton()->click();
    choose(part.ComboBox1, 0);
    // No selection is index -1, which cut to a byte is 255. Such a byte must not be taken for a
    // chosen level when the lists are filled again.
    EXPECT_NE(part.ComboBox2->currentText(), QStringLiteral("255"));
    EXPECT_NE(part.ComboBox3->currentText(), QStringLiteral("20h"));
    // A box instruction: "1" .. "96".
    choose(part.ComboBox1, 10);
    // The ten plain instructions take positions 0 to 9, so position 10 is the first box
    // instruction, and its list holds box numbers instead of levels.
    EXPECT_EQ(part.ComboBox2->count(), 96);
    EXPECT_GE(part.ComboBox2->currentIndex(), 0);
}

TEST_F(Dimmer10622Test, BoxesTheListsCannotShowOfferTheErase)
{
    namespace Field = box::Field;
    // Box 1: a dimming time code without a text, then instruction 10; box
    // 2: ENABLE BOX 97 of 96.
    const ConfigBytes images[] = {
        ConfigImage(sample()).boxByte(0, Field::Param1, 13),
        ConfigImage(sample()).boxByte(0, Field::Instruction, 10).boxByte(0, Field::Param1, 0),
        ConfigImage(sample()).boxByte(1, Field::Instruction, 221).boxByte(1, Field::Param1, 96),
    };
    // The three images fail for different reasons: a time code past 12, a code between the plain
    // and the box instructions, and box number 96, which counts from zero and so means box 97.
    for (const ConfigBytes& image : images) {
        setSimImage(image);
        // The window is opened for the first image and kept; the later images are read over a
        // refused one, which must not change the outcome.
        if (!w->isVisible()) {
            open();
            configure();
        }
        Dialogs::pushAnswer(Answer::No);
        w->readButton()->click();
        // The pointer difference is the position of the failing image in the array, 0 to 2.
        EXPECT_TRUE(Dialogs::takeTexts().join(' ').contains(QStringLiteral("not compatible"))) << &image - images;
    }
}

namespace {

// One row of the parameterized test: a window and the level text it must show while no report has
// come in.
struct LevelText {
    const char* window;
    const char* text;  // Label100 before the first level report
};

// GoogleTest finds this by argument lookup and prints the window's name for a failing parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const LevelText& l, std::ostream* os)
{
    *os << l.window;
}

// One fixture serves windows of several classes by taking the name from the parameter, so it finds
// widgets by object name and has no typed window member to use.
class DimmerLevelTextTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<LevelText> {
protected:
    QString windowName() const override { return QString::fromLatin1(GetParam().window); }
    Byte appVersion() const override { return 0; }
};

// Before the first report the level text reads as the window gives it,
// and it is never translated.
TEST_P(DimmerLevelTextTest, LevelTextBeforeTheFirstReport)
{
    // The language text offers a translation for both starting texts, "Set Value" and "255".
    // Either would change if the label were translated, so the test has force for all the windows.
    useLanguage("[" + frame()->section().toLatin1() + "]\r\nSet Value=Ustaw\r\n255=x\r\n");
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label100"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QString::fromLatin1(GetParam().text));
    // Without answers to the status requests no level report replaces the text, and the second
    // comparison sees what the window shows by itself.
    sim.dropAnswers(FrameType::Status, 1000000);
    Dialogs::showModal(frame());
    EXPECT_EQ(label->text(), QString::fromLatin1(GetParam().text));
}

// The name function cuts the five characters "Form_", so a case is called for example
// 3000_1_0_6_2. The two 2610 windows are tested here for their starting text alone.
INSTANTIATE_TEST_SUITE_P(EachDimmer, DimmerLevelTextTest,
                         ::testing::Values(LevelText{"Form_3000_1_0_6_2", "Set Value"},
                                           LevelText{"Form_3000_1_0_6_21", "Set Value"},
                                           LevelText{"Form_3000_1_0_6_22", "Set Value"},
                                           LevelText{"Form_3000_1_0_6_11", "255"},
                                           LevelText{"Form_2610_2_1_1_4", "255"},
                                           LevelText{"Form_2610_2_1_1_5", "255"}),
                         [](const auto& info) { return std::string(info.param.window).substr(5); });

}  // namespace
