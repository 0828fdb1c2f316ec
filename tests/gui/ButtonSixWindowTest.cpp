// The six-button windows without boxes: 1.0.1.0 (no tabs, no node memory)
// and 1.0.1.1 (the events on which each button sends a message, notes).
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"
#include "firmware/button/gui/ButtonForms.h"
#include "support/FrameBytes.h"
#include "ButtonFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class Button0Test : public ButtonFixture<TForm_3000_1_0_1_0> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_0"); }
    Byte appVersion() const override { return 0; }
};

class Button1Test : public ButtonFixture<TForm_3000_1_0_1_1> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_1_1"); }
    Byte appVersion() const override { return 1; }
    QCheckBox* event(int button, int bit) { return w->eventChecks[button - 1][bit]; }
};

}  // namespace

TEST_F(Button0Test, NoTabsAndOnlyStatusRequestsAndPresses)
{
    listRows({{QStringLiteral("(5,1)"), QStringLiteral("Door"), QStringLiteral("00120301h")}});
    sim.clearReceived();
    open();
    EXPECT_TRUE(w->PageControl1->tabBar()->isHidden());
    EXPECT_EQ(w->PageControl1->count(), 1);
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("Door"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Button"));
    ASSERT_TRUE(waitUntil([&] { return !sim.framesReceived().empty(); }));
    EXPECT_EQ(sim.framesReceived()[0], requestFrame(FrameType::Status, 240, 240, kNode, kGroup));

    // Pictures from the node's messages; held and released events and other
    // channels change nothing.
    sim::pressButton(sim, kNode, kGroup, 4, true);
    ASSERT_TRUE(waitUntil([&] { return shown(10) && !shown(4); }));
    mouse(child(QStringLiteral("SpeedButton4")), QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(child(QStringLiteral("SpeedButton4")), QEvent::MouseButtonRelease, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return windowFrames().size() == 2; }));
    EXPECT_EQ(windowFrames(), (std::vector<Frame>{
                                  frameOf({0x30, 0x10, kNode, kGroup, 0xFF, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                                  frameOf({0x30, 0x10, kNode, kGroup, 0xFF, 0xFF, 4, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
                              }));
    // The node's status shows button 4 up again after the simulated release.
    ASSERT_TRUE(waitUntil([&] { return !shown(10) && shown(4); }));

    // Closing sends nothing: no programming frames at all.
    w->close();
    EXPECT_FALSE(w->statusRunning());
    for (const Frame& f : sim.framesReceived())
        EXPECT_TRUE(f.type() == FrameType::Status || f.type() == FrameType::ButtonMessage) << f.hex().toStdString();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());

    // Showing it again asks for the status at once.
    sim.clearReceived();
    open();
    ASSERT_TRUE(waitUntil([&] { return !sim.framesReceived().empty(); }));
    EXPECT_EQ(sim.framesReceived()[0].type(), FrameType::Status);
}

TEST_F(Button1Test, EventCheckBoxesShowAndWriteTheirBits)
{
    ConfigBytes img = erasedImage();
    img[144] = 0xFF;  // button 1: every event, and the unused bit 7
    std::fill(img.begin() + 145, img.begin() + 150, Byte(0x00));
    std::fill(img.begin() + 1280, img.end(), Byte(0));
    setSimImage(img);
    open();
    configure();
    EXPECT_FALSE(w->saveButton()->isEnabled());  // before a Read
    EXPECT_FALSE(event(1, 0)->isEnabled());
    readImage();
    EXPECT_FALSE(w->ListView1->isVisible());
    EXPECT_FALSE(w->healthButton()->isVisibleTo(w->TabSheet4));  // on the Control tab
    for (int j = 0; j < 7; ++j) {
        EXPECT_TRUE(event(1, j)->isChecked()) << j;
        EXPECT_FALSE(event(2, j)->isChecked()) << j;
        EXPECT_TRUE(event(1, j)->isEnabled());
    }
    // "pressed and held for 4s" of button 6: bit 2 of byte 149; the click
    // takes every event byte from its check boxes, so bit 7 of byte 144 goes.
    event(6, 2)->click();
    EXPECT_EQ(core().EditedConfigImage[149], 0x04);
    EXPECT_EQ(core().EditedConfigImage[144], 0x7F);
    EXPECT_TRUE(w->ConfigChanged());
    event(6, 2)->click();
    EXPECT_EQ(core().EditedConfigImage[149], 0x00);
    EXPECT_TRUE(w->ConfigChanged());  // byte 144 lost its bit 7

    // Save writes them; the node keeps what the window showed.
    w->saveButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been saved.")});
    EXPECT_EQ(simImage()[144], 0x7F);
    EXPECT_FALSE(w->ConfigChanged());
    EXPECT_TRUE(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->TabSheet1)));
}

TEST_F(Button1Test, ControlTabShowsSixButtonsAndTheUptime)
{
    open();
    EXPECT_TRUE(w->healthButton()->isVisible());
    EXPECT_EQ(w->healthButton()->objectName(), QStringLiteral("BitBtn4"));
    ASSERT_TRUE(waitUntil([&] { return w->Label9->text().startsWith(QStringLiteral("Uptime: 1d 2h 3min")); }));
    silenceStatus();
    emitThenUptime(buttonFrame(7, 0xFF), 1);
    emitThenUptime(buttonFrame(6, 0xFF), 2);
    EXPECT_TRUE(shown(12));
    EXPECT_FALSE(shown(6));
}
