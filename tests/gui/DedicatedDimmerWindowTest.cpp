// The LUM dimmer module windows against a simulated module: the module's
// own level report, Change only after a good Read, the calibration kept in
// step with what Change writes, and the box editor in the node.
#include <QListWidget>
#include <QProgressBar>

#include "firmware/common/gui/ListsPart.h"
#include "firmware/dedicated/gui/DedicatedForms.h"
#include "gui/DirectDimmerFixture.h"
#include "sim/DedicatedModule.h"
#include "support/FrameBytes.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class Lum4Test : public DirectDimmerFixture<DimmerDirectWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_2610_2_1_1_4"); }
    Byte appVersion() const override { return 4; }
    sim::NodeSpec nodeSpec() const override
    {
        return sim::dedicatedNode(kNode, kGroup, sim::kLumModule, 1, appVersion(), 0x00260005, QByteArrayLiteral("LUM"));
    }
    QString level() { return w->control->levelGauge->label->text(); }
};

class Lum5Test : public Lum4Test {
protected:
    QString windowName() const override { return QStringLiteral("Form_2610_2_1_1_5"); }
    Byte appVersion() const override { return 5; }
};

Frame lum(Byte flags, Byte level, Byte d5, Byte d6, Byte d7, Byte node = kNode)
{
    return frameOf({0x26, flags, node, kGroup, 0xFF, 0xFF, 0xFF, level, 0xFF, d5, d6, d7});
}

}  // namespace

TEST_F(Lum4Test, TheModulesLevelReportOnly)
{
    EXPECT_EQ(w->control->ListBox1->count(), 7);
    sim.dropAnswers(FrameType::Status, 1000000);
    ASSERT_TRUE(waitUntil([&] { return sim.hasClient(); }));
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("LUM 2.1.1.4"));
    const struct {
        const char* what;
        Frame frame;
        const char* level;
        const char* text;
    } shown[] = {
        {"Set softly to 200 in 1min 5s", lum(0x11, 200, 6, 200, 61), "200/255", "Set softly to  200 in 1min 5s"},
        {"Toggle, no delay", lum(0x10, 0, 1, 0, 0), "0/255", "Toggle  "},
        {"nothing waits", lum(0x11, 64, 0xFF, 0, 0), "64/255", ""},
    };
    for (const auto& c : shown) {
        sim.emitFrame(c.frame);
        EXPECT_TRUE(waitUntil([&] {
            return level() == QLatin1String(c.level) && w->control->Edit11->text() == QLatin1String(c.text);
        })) << c.what << ": " << level().toStdString() << " | " << w->control->Edit11->text().toStdString();
    }
    EXPECT_TRUE(w->control->levelGauge->lit->isVisibleTo(w));
    EXPECT_FALSE(w->control->levelGauge->unlit->isVisibleTo(w));

    // Frames that are not the module's report never reach the gauge: a
    // report of level 3 after them shows once they have been read.
    QList<int> levels;
    QObject::connect(w->control->levelGauge->gauge, &QProgressBar::valueChanged, w, [&](int v) { levels << v; });
    const Frame ignored[] = {
        lum(0x11, 90, 1, 0, 0, kNode + 1),
        lum(0x12, 90, 1, 0, 0),
        frameOf({0x30, 0x61, kNode, kGroup, 0xFF, 0xFF, 1, 90, 0xFF, 1, 0, 0}),
    };
    for (const Frame& f : ignored)
        sim.emitFrame(f);
    sim.emitFrame(lum(0x10, 3, 0xFF, 0, 0));
    ASSERT_TRUE(waitUntil([&] { return level() == QLatin1String("3/255"); }));
    EXPECT_EQ(levels, QList<int>{3});
}

TEST_F(Lum4Test, ChangeOnceEachListHasAChoiceAndTheEditorOffAfterAFailedRead)
{
    setSimEeprom(sample());
    open();
    configure();
    // No Read needed for the boxes: the editor reads its own from the node.
    EXPECT_TRUE(w->ListView1->isEnabled());
    EXPECT_TRUE(w->eraseButton()->isEnabled());
    // Change writes nothing nobody chose: it waits for a choice in each list.
    EXPECT_FALSE(w->changeButton->isEnabled());
    choose(w->settingLists[0], 20);
    choose(w->settingLists[1], 230);
    EXPECT_FALSE(w->changeButton->isEnabled());
    choose(w->settingLists[2], 7);
    ASSERT_TRUE(w->changeButton->isEnabled());
    w->changeButton->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    EXPECT_EQ(nodeBytes(40), (std::array<Byte, 8>{20, 230, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(w->valueLabels[2]->text(), QStringLiteral("7 s"));

    readNode();
    EXPECT_EQ(cell(2, 1), QStringLiteral("Set to 128/255"));  // one blank in 2.1.1.4's rows
    EXPECT_EQ(cell(1, 1), QStringLiteral("9"));  // no text for the code: its number
    choose(w->settingLists[1], 240);
    w->changeButton->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    EXPECT_EQ(nodeBytes(40), (std::array<Byte, 8>{20, 240, 7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The value labels keep what the last Read or Change showed; the lists
    // start without a choice at the next showing.
    w->close();
    open();
    configure();
    EXPECT_EQ(w->valueLabels[1]->text(), QStringLiteral("240"));
    EXPECT_EQ(w->settingLists[1]->currentIndex(), -1);
    EXPECT_FALSE(w->changeButton->isEnabled());

    // The box cannot be read: OK is off and the node's box stays.
    sim.dropAnswers(FrameType::Data, 1000);
    auto* editor = openEditor(0);
    ASSERT_TRUE(editor);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(editor->okButton()->isEnabled());
    sim.dropAnswers(FrameType::Data, 0);
    editor->BitBtn3Click();
    EXPECT_EQ(nodeBytes(64), (std::array<Byte, 8>{3, 1, 1, 26, 255, 6, 255, 60}));
    editor->close();
}

TEST_F(Lum5Test, ChangeAfterACalibrationSaveWritesTheNewBand)
{
    setSimEeprom(sample());
    open();
    configure();
    EXPECT_FALSE(w->changeButton->isEnabled());
    readNode();
    EXPECT_EQ(cell(2, 1), QStringLiteral("Set to  128/255"));  // a blank more than 2.1.1.4's
    w->PageControl1->setCurrentWidget(w->TabSheet5);
    w->calibration->BitBtn7->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    EXPECT_EQ(w->calibration->band->band(), (dimmer::Band{49, 200}));
    w->calibration->band->TrackBar3->setValue(255 - 150);
    w->calibration->BitBtn6->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    const dimmer::Block written = dimmer::calibrationBlock(dimmer::calibrationOf({49, 150}));
    EXPECT_EQ(nodeBytes(40), written);
    configure();
    choose(w->settingLists[1], 222);
    w->changeButton->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    EXPECT_EQ(nodeBytes(40), (std::array<Byte, 8>{0, 222, 10, written[3], written[4], 0xFF, 0xFF, 0xFF}));
}

TEST_F(Lum4Test, EditorHeadingsShowWithTheirListsOnly)
{
    setSimEeprom(sample());
    open();
    configure();
    auto* editor = openEditor(0);
    ASSERT_TRUE(editor);
    auto* part = dynamic_cast<ListsPart*>(&editor->part());
    ASSERT_TRUE(part);
    struct Case {
        int instruction;
        bool value, delay;
    };
    for (const Case c : {Case{4, false, false}, Case{0, true, true}, Case{1, false, true}, Case{5, false, false}}) {
        part->ComboBox1->setCurrentIndex(c.instruction);
        emit part->ComboBox1->activated(c.instruction);
        EXPECT_EQ(part->ComboBox2->isVisibleTo(editor), c.value) << c.instruction;
        EXPECT_EQ(part->StaticText5->isVisibleTo(editor), c.value) << c.instruction;
        EXPECT_EQ(part->ComboBox3->isVisibleTo(editor), c.delay) << c.instruction;
        EXPECT_EQ(part->StaticText4->isVisibleTo(editor), c.delay) << c.instruction;
        EXPECT_TRUE(part->StaticText6->isVisibleTo(editor)) << c.instruction;
    }
    editor->close();
}

TEST_F(Lum4Test, EraseAsksWithAnEmptyCaptionThenClearsEveryBoxInTheNode) { eraseAsks(QString()); }
TEST_F(Lum5Test, EraseAsksUnderVaskorThenClearsEveryBoxInTheNode) { eraseAsks(QStringLiteral("VASKOR")); }
