// The SWT relay module windows against a simulated module: the relay
// pictures and the waiting instruction from the module's own message, Send,
// and the box table read and edited in the node.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/ListsPart.h"
#include "firmware/dedicated/gui/DedicatedForms.h"
#include "support/FrameBytes.h"
#include "DedicatedFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Exercises relay windows in both directions: module messages set the relay pictures and the
// waiting text, while Send and the box editor change the simulated module. The message tests drop
// the status answers, so only emitted frames can move the display, and send a marker before each
// case so that the text must change again. The box test writes the simulated EEPROM, reads it
// through the window and compares the table, the editor and the stored bytes.
class SwtTest : public DedicatedFixture<RelayDirectWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_2620_2_3_1_4"); }
    int hardwareType() const override { return sim::kSwtModule; }
    Byte hardwareMinor() const override { return 3; }
    Byte appVersion() const override { return 4; }

    // Which pictures show: "on" when only the closed contact of relay n
    // shows, "off" when only the open one, "both" before any message.
    std::string relay(int n)
    {
        // isHidden looks at each picture's own flag, so the answer does not depend on the window
        // or its page being on screen. Relays count from 1, the arrays from 0.
        const bool on = !w->status.on[n - 1]->isHidden(), off = !w->status.off[n - 1]->isHidden();
        return on && off ? "both" : on ? "on" : off ? "off" : "none";
    }
    QString waiting() { return w->status.texts[0]->text(); }
};

// The variant with one relay: same window class and hardware type, but another form, hardware
// minor and firmware version, and a shorter instruction list.
class Swt1Test : public SwtTest {
protected:
    QString windowName() const override { return QStringLiteral("Form_2620_2_2_1_3"); }
    Byte hardwareMinor() const override { return 2; }
    Byte appVersion() const override { return 3; }
};

// d2 names the relay, d3 its state (0xFF on, 0x00 off), d5 the waiting instruction and d7 its
// delay. For example, swt(1, 0xFF, 3, 5) turns K1 on and shows "Turn on K1  in 5s".
Frame swt(Byte d2, Byte d3, Byte d5, Byte d7 = 0, Byte node = kNode, Byte flags = 0x21)
{
    return frameOf({0x26, flags, node, kGroup, 0xFF, 0xFF, d2, d3, 0xFF, d5, 0xFF, d7});
}

// One message and what the window must show after it. k2 is null in the test with one relay and
// must not be compared there, as a std::string cannot be compared with a null pointer.
struct MessageCase {
    const char* what;
    Frame frame;
    const char* k1;
    const char* k2;  // SWT 2.3.1.4 only
    const char* text;
};

}  // namespace

TEST_F(SwtTest, RelayPicturesAndTheWaitingInstructionFollowTheModulesMessage)
{
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Relays status"));
    EXPECT_EQ(w->ListBox1->count(), 9);
    // An answered status request would set pictures and text on its own and blur what each emitted
    // frame did.
    sim.dropAnswers(FrameType::Status, 1000000);
    open();
    EXPECT_EQ(relay(1), "both");
    // Each case follows a marker message that sets a text of its own and
    // changes no picture, so each shows what its own frame did.
    const MessageCase cases[] = {
        {"K2 on, nothing waits", swt(2, 0xFF, 0xFF), "both", "on", ""},
        {"K1 off, Turn on K1 waits", swt(1, 0x00, 3, 0), "off", "on", "Turn on K1  "},
        {"K1 on, Turn on K1 in 5s", swt(1, 0xFF, 3, 5, kNode, 0x20), "on", "on", "Turn on K1  in 5s"},
        {"a code beyond the list", swt(2, 0x00, 9), "on", "off", ""},
        {"a state that is neither", swt(1, 0x55, 0), "on", "off", "Turn off  K1 & K2  "},
        {"a relay without pictures", swt(3, 0x00, 8, 60), "on", "off", "Toggle K2  in 1min"},
        {"another node: read, not the target's", swt(1, 0x00, 1, 0, kNode + 1), "on", "off", ""},
        {"a MULX relay message", frameOf({0x30, 0x21, kNode, kGroup, 0xFF, 0xFF, 1, 0x00, 0xFF, 1, 0xFF, 0}), "on",
         "off", ""},
    };
    // Pictures are not reset between rounds, so the expected states build up: K2 goes on in the
    // first row and stays on until the row with code 9 turns it off. Moving or adding a row
    // changes what the later ones must expect.
    for (const MessageCase& c : cases) {
        // 0x55 is neither on nor off, so the pictures stay. No row may expect the marker's own
        // text, or its wait would end before its frame was read.
        sim.emitFrame(swt(1, 0x55, 7));
        ASSERT_TRUE(waitUntil([&] { return waiting() == QStringLiteral("Toggle K1  "); })) << c.what;
        sim.emitFrame(c.frame);
        EXPECT_TRUE(waitUntil([&] { return waiting() == QLatin1String(c.text); })) << c.what << ": " << waiting().toStdString();
        // Safe to read without another wait, since the text that just appeared came from the same
        // message.
        EXPECT_EQ(relay(1), c.k1) << c.what;
        EXPECT_EQ(relay(2), c.k2) << c.what;
    }
}

TEST_F(SwtTest, TheWaitingInstructionLiesAcrossTheFootOfTheStatusGroup)
{
    open();
    QLineEdit* line = w->status.texts[0];
    const QRect g = w->GroupBox1->contentsRect();
    // Maps the line into the group's coordinates, because it need not be a direct child of the
    // group; only then can the two rectangles be compared.
    const QRect at(line->mapTo(w->GroupBox1, QPoint(0, 0)), line->size());
    // As wide as the group leaves room for, under the pictures.
    EXPECT_LE(at.left() - g.left(), 12);
    EXPECT_LE(g.right() - at.right(), 12);
    // The lower edge of each picture, in the same coordinates, must not reach below the top of the
    // line.
    for (QLabel* p : w->status.on)
        EXPECT_GE(at.top(), p->mapTo(w->GroupBox1, QPoint(0, p->height())).y());
}

TEST_F(Swt1Test, OneRelayWhateverTheMessageNames)
{
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Relay status"));
    EXPECT_EQ(w->status.on[0]->objectName(), QStringLiteral("Image1"));
    EXPECT_EQ(w->status.off[0]->objectName(), QStringLiteral("Image2"));
    sim.dropAnswers(FrameType::Status, 1000000);
    open();
    // The codes differ from the window with two relays: here 0 to 2 are off, on and toggle of K1,
    // so 3 is already beyond the list. Delay 62 reads 1min 10s, two steps of 5s past 60, which is
    // 1min.
    const MessageCase cases[] = {
        {"relay 2 named, on", swt(2, 0xFF, 1), "on", nullptr, "Turn on K1  "},
        {"relay 0 named, off, Toggle in 2min", swt(0, 0x00, 2, 62), "off", nullptr, "Toggle K1  in 1min 10s"},
        {"a code beyond the list", swt(1, 0xFF, 3), "on", nullptr, ""},
    };
    for (const MessageCase& c : cases) {
        // Code 0 serves as the marker here, so no row may use it.
        sim.emitFrame(swt(1, 0x55, 0));
        ASSERT_TRUE(waitUntil([&] { return waiting() == QStringLiteral("Turn off K1  "); })) << c.what;
        sim.emitFrame(c.frame);
        EXPECT_TRUE(waitUntil([&] { return waiting() == QLatin1String(c.text); })) << c.what << ": " << waiting().toStdString();
        EXPECT_EQ(relay(1), c.k1) << c.what;
    }
}

TEST_F(SwtTest, SendRunsTheModulesInstructionWithItsDelay)
{
    open();
    // The row numbers go out as they are: row 8 becomes the instruction byte 8 and row 60 the
    // delay byte 60 in the frame checked below.
    w->ListBox1->setCurrentRow(8);   // Toggle K2
    w->ListBox3->setCurrentRow(60);  // 1min
    sim.clearReceived();
    w->BitBtn2->click();
    ASSERT_TRUE(waitUntil([&] { return sentCount([](const Frame& f) { return f.type() == FrameType::DirectControl; }) == 1; }));
    // The program's 240, 240 stand in the address bytes, and the module to act is named in the
    // data, unlike the module's own messages.
    EXPECT_EQ(windowFrames(), std::vector<Frame>{frameOf({0x10, 0xA0, 240, 240, 0xFF, 0xFF, kNode, kGroup, 0xFF, 8, 0xFF, 60})});
    // The module reports the instruction waiting with its delay.
    EXPECT_TRUE(waitUntil([&] { return waiting().startsWith(QStringLiteral("Toggle K2  in ")); })) << waiting().toStdString();
}

TEST_F(SwtTest, BoxRowsUnknownCodesAndTheEditorInTheNode)
{
    // Wipes the EEPROM from 0x40 up before the boxes are set, so that rows not set below hold no
    // leftovers.
    sim.withNode(kNode, kGroup, [](sim::SimNode& n) { std::fill(n.eeprom.begin() + 0x40, n.eeprom.end(), Byte(0xFF)); });
    // The bytes are node, group, three data bytes, instruction, one byte the table does not show,
    // and delay. This one reads as (0,3), 0x01 0xFF 0x0A, code 7 (Toggle K1), 5s.
    setBox(0, {0, 3, 0x01, 0xFF, 0x0A, 7, 0xFF, 5});
    setBox(1, {5, 1, 0, 0, 0, 12, 40, 0});  // a code the module's list has no text for
    // Instruction 0xFF marks the box as empty: its row shows dashes although the other bytes are
    // filled.
    setBox(2, {9, 9, 9, 9, 9, 0xFF, 1, 2});
    open();
    configure();
    w->readButton()->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    const struct {
        int row;
        const char *instruction, *delay, *node, *sent;
    } rows[] = {
        {0, "Toggle K1 ", "5s", "(0,3)", "0x01 0xFF 0x0A "},
        {1, "12", "0s", "(5,1)", "0x00 0x00 0x00 "},
        {2, "-", "-", "-", "-"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(cell(r.row, 1), QLatin1String(r.instruction)) << r.row;
        EXPECT_EQ(cell(r.row, 2), QLatin1String(r.delay)) << r.row;
        EXPECT_EQ(cell(r.row, 3), QLatin1String(r.node)) << r.row;
        EXPECT_EQ(cell(r.row, 4), QLatin1String(r.sent)) << r.row;
    }

    // The unknown code opens without an instruction and OK keeps it.
    auto* editor = bench->get<TForm_2620_2_3_1_4_Box>(QStringLiteral("Form_2620_2_3_1_4_Box"));
    ASSERT_TRUE(editor);
    auto& part = static_cast<ListsPart&>(editor->part());
    // The double click is simulated by calling its handler, so the row to edit must be made
    // current first.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
    w->ListView1DblClick();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_EQ(part.ComboBox1->count(), 9);
    EXPECT_EQ(part.ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(part.ComboBox2->isHidden());
    // Index 2 selects group 2, the only byte that may change: code 12 and the 40 behind it must be
    // written back as they were.
    editor->ComboBox5->setCurrentIndex(2);
    editor->okButton()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(simBox(1), (box::Entry{5, 2, 0, 0, 0, 12, 40, 0}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("12"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("(5,2)"));

    // A box that could not be read is not overwritten by OK.
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    sim.dropAnswers(FrameType::Data, 1000);
    w->ListView1DblClick();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Transmission error.")});
    EXPECT_FALSE(editor->okButton()->isEnabled());
    sim.dropAnswers(FrameType::Data, 0);
    // Calls the OK handler directly, because click() does nothing on a disabled button; the
    // handler itself must refuse to write.
    editor->BitBtn3Click();
    EXPECT_EQ(simBox(0), (box::Entry{0, 3, 0x01, 0xFF, 0x0A, 7, 0xFF, 5}));
    editor->cancelButton()->click();
}
