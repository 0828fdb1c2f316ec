// The PSHB button module windows against a simulated module: the pictures
// follow the module's button messages, the simulate buttons send presses
// under the module's identifier, and the window never uses programming mode.
#include <gtest/gtest.h>

#include <QMouseEvent>

#include "core/gui/Dialogs.h"
#include "firmware/dedicated/gui/DedicatedForms.h"
#include "support/FrameBytes.h"
#include "DedicatedFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Drives a push-button module window from both ends. Frames injected through the simulator must
// move the pictures, and mouse events on the speed buttons must come back as frames in the
// simulator's received list. The overridden functions choose the form and the identity of the
// simulated module, so a variant only overrides what differs. Frames and pictures change
// asynchronously, so checks of an arriving change poll with waitUntil first, and checks that
// something did not happen need a later event to wait for.
class PshbTest : public DedicatedFixture<SimulateButtonsWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_2510_2_1_1_3"); }
    int hardwareType() const override { return sim::kPshbModule; }
    Byte hardwareMinor() const override { return 1; }
    Byte appVersion() const override { return 3; }

    // Button n owns two pictures, Image n for released and Image n+6 for pressed: button 3 uses
    // Image3 and Image9. Both are checked, so a state with both or neither showing counts as
    // neither pressed nor released.
    bool pressed(int n) { return shown(QStringLiteral("Image%1").arg(n + 6)) && !shown(QStringLiteral("Image%1").arg(n)); }
    bool released(int n) { return shown(QStringLiteral("Image%1").arg(n)) && !shown(QStringLiteral("Image%1").arg(n + 6)); }
    // Delivers the event synchronously, so the handler has run when this returns. A release
    // reports no button as still held, which is how Qt describes the state after the button goes
    // up.
    static void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton b)
    {
        const QPointF at(5, 5);
        QMouseEvent e(type, at, target->mapToGlobal(at), b,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
};

class Pshb2Test : public PshbTest {
protected:
    QString windowName() const override { return QStringLiteral("Form_2510_2_2_1_3"); }
    Byte hardwareMinor() const override { return 2; }
};

// Builds a button message: d2 is the button number, d3 is 0xFF for pressed and 0x00 for released.
// The defaults give a message from the target module, so a test names only the byte it wants to
// vary.
Frame pshb(Byte d2, Byte d3, Byte node = kNode, Byte group = kGroup, Byte flags = 0x11)
{
    return frameOf({0x25, flags, node, group, 0xFF, 0xFF, d2, d3, 0xFF, 0xFF, 0xFF, 0xFF});
}

}  // namespace

TEST_F(PshbTest, PicturesFollowTheModulesButtonMessagesOnly)
{
    // The module answers no status request: only the frames below move the
    // pictures.
    sim.dropAnswers(FrameType::Status, 1000000);
    open();
    // Button 3 pressed, then each ignored message, then button 1 as a
    // marker: once the marker shows, the ignored message has been read.
    sim.emitFrame(pshb(3, 0xFF));
    // Button 3 has to be pressed before the table runs: most rows carry a release for it, which
    // would show at once if the window took them.
    ASSERT_TRUE(waitUntil([&] { return pressed(3); }));
    struct Case {
        const char* what;
        Frame frame;
    } ignored[] = {
        {"another node", pshb(3, 0x00, kNode + 1)},
        {"another group", pshb(3, 0x00, kNode, kGroup + 1)},
        {"a held button", pshb(3, 0xFE)},
        {"button 0", pshb(0, 0x00)},
        {"button 7", pshb(7, 0x00)},
        {"a MULX button message", frameOf({0x30, 0x11, kNode, kGroup, 0xFF, 0xFF, 3, 0x00, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"an infrared code of the module family", pshb(3, 0x00, kNode, kGroup, 0x21)},
    };
    bool marker = false;
    for (const Case& c : ignored) {
        sim.emitFrame(c.frame);
        // The marker flips each round, pressed then released, because repeating a state would
        // satisfy the wait with the old picture before the new frame was read.
        marker = !marker;
        sim.emitFrame(pshb(1, marker ? 0xFF : 0x00));
        // Stops the test on failure, since the check of button 3 proves nothing until the marker
        // has been seen.
        ASSERT_TRUE(waitUntil([&] { return marker ? pressed(1) : released(1); })) << c.what;
        EXPECT_TRUE(pressed(3)) << c.what;
    }
    // Either flag nibble is taken.
    sim.emitFrame(pshb(3, 0x00, kNode, kGroup, 0x10));
    EXPECT_TRUE(waitUntil([&] { return released(3); }));
    // 6 is the highest button number, so this covers the upper end of the range with Image6 and
    // Image12.
    sim.emitFrame(pshb(6, 0xFF));
    EXPECT_TRUE(waitUntil([&] { return pressed(6); }));
}

TEST_F(PshbTest, SimulateButtonsSendUnderTheModulesIdentifierAndClosingSendsNothing)
{
    listRows({{QStringLiteral("(5,1)"), QStringLiteral("Stairs"), QStringLiteral("00250005h")}});
    // Cleared before opening, so that the first frame found below is the first one the window
    // sent.
    sim.clearReceived();
    open();
    EXPECT_TRUE(w->PageControl1->tabBar()->isHidden());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PSHB 2.1.1.3"));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("Stairs"));
    ASSERT_TRUE(waitUntil([&] { return !sim.framesReceived().empty(); }));
    EXPECT_EQ(sim.framesReceived()[0], requestFrame(FrameType::Status, 240, 240, kNode, kGroup));
    // The module answers the status with all six buttons.
    ASSERT_TRUE(waitUntil([&] { return released(1) && released(6); }));

    mouse(child(QStringLiteral("SpeedButton4")), QEvent::MouseButtonPress, Qt::RightButton);
    mouse(child(QStringLiteral("SpeedButton4")), QEvent::MouseButtonRelease, Qt::RightButton);
    // One frame is due for the press and one for the release. Status requests are left out by
    // windowFrames, so polling cannot disturb the count.
    ASSERT_TRUE(waitUntil([&] { return windowFrames().size() == 2; }));
    // The address bytes hold the module's own node and group, not the 240, 240 of the status
    // request. Byte 4 is the button number, followed by 0xFF for the press and 0x00 for the
    // release.
    EXPECT_EQ(windowFrames(), (std::vector<Frame>{
                                  frameOf({0x25, 0x10, kNode, kGroup, 0xFF, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
                                  frameOf({0x25, 0x10, kNode, kGroup, 0xFF, 0xFF, 4, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
                              }));

    // Closing sends nothing; the pictures stay as they were until the
    // module answers again.
    sim::setPshbButton(sim, kNode, kGroup, 2, true);
    ASSERT_TRUE(waitUntil([&] { return pressed(2); }));
    w->close();
    EXPECT_FALSE(w->statusRunning());
    // The order matters: with status answers dropped before the module's button 2 is released, the
    // reopened window has no answer to refresh from and must still show the old pressed picture.
    sim.clearReceived();
    sim.dropAnswers(FrameType::Status, 1000000);
    sim::setPshbButton(sim, kNode, kGroup, 2, false);
    open();
    EXPECT_TRUE(pressed(2));
    // Waits for at least one frame, as the loop below would pass without checking anything on an
    // empty list.
    ASSERT_TRUE(waitUntil([&] { return !sim.framesReceived().empty(); }));
    w->close();
    for (const Frame& f : sim.framesReceived())
        EXPECT_EQ(f.type(), FrameType::Status) << f.hex().toStdString();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
}

TEST_F(Pshb2Test, TranslatesItsGroupsAndCloseButtonInItsOwnSection)
{
    // The key Simulate also stands in the section of the sister window, so a lookup in the wrong
    // section would show as "Wrong section" in GroupBox2. The serial number label takes its text
    // from the shared NodeSettings section.
    useLanguage("[PSHB 2.2.1.3]\r\nButtons status=Stan\r\nSimulate=Symulacja\r\nClose=Zamknij\r\n"
                "[NodeSettings]\r\nSerial number:=Numer:\r\n"
                "[PSHB 2.1.1.3]\r\nSimulate=Wrong section\r\n");
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("PSHB 2.2.1.3"));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Stan"));
    EXPECT_EQ(w->GroupBox2->title(), QStringLiteral("Symulacja"));
    EXPECT_EQ(w->closeButton()->text(), QStringLiteral("Zamknij"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Numer:"));
    EXPECT_EQ(child<QAbstractButton>(QStringLiteral("SpeedButton5"))->text(), QStringLiteral("5"));
}
