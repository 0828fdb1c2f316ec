// The LUM dimmer module windows against a simulated module: the module's
// own level report, Change only after a good Read, the calibration kept in
// step with what Change writes, and the box editor in the node.
#include <QListWidget>
#include <QProgressBar>

#include "firmware/common/gui/ListsPart.h"
#include "firmware/dedicated/gui/DedicatedWindows.h"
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

TEST_F(Lum4Test, ChangeOnlyAfterAGoodReadAndTheEditorOffAfterAFailedRead)
{
    setSimEeprom(sample());
    open();
    configure();
    // Before a Read, Change cannot write lists nobody chose into the node.
    EXPECT_FALSE(w->changeButton->isEnabled());
    EXPECT_FALSE(w->ListView1->isEnabled());
    readNode();
    EXPECT_EQ(cell(2, 1), QStringLiteral("Set to 128/255"));  // one blank in 2.1.1.4's rows
    EXPECT_EQ(cell(1, 1), QStringLiteral("9"));  // no text for the code: its number
    choose(w->settingLists[0], 20);
    w->changeButton->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Settings have been changed.")});
    EXPECT_EQ(nodeBytes(40), (std::array<Byte, 8>{20, 240, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The box cannot be read: OK is off and the node's box stays.
    sim.dropAnswers(FrameType::Data, 1000);
    auto* editor = openEditor(0);
    ASSERT_TRUE(editor);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(editor->BitBtn3->isEnabled());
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

TEST_F(Lum4Test, EraseAsksWithAnEmptyCaptionThenClearsEveryBoxInTheNode) { eraseAsks(QString()); }
TEST_F(Lum5Test, EraseAsksUnderVaskorThenClearsEveryBoxInTheNode) { eraseAsks(QStringLiteral("VASKOR")); }
