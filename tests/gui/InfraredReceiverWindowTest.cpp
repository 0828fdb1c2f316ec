// The infrared receiver windows 1.0.3.0 and 1.0.3.2 against the simulator:
// they listen only, name each code of the target and log its changes.
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "firmware/infrared_temperature/gui/InfraredReceiverWindows.h"
#include "sim/InfraredModule.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Joins one receiver window to a simulated node. The last two numbers of the window's name repeat
// the node's appType and appVersion(), so a derived fixture changes name and version together.
class ReceiverWindowTest : public WindowFixture<InfraredReceiverWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_3_0"); }
    sim::NodeSpec nodeSpec() const override
    {
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.appType = 3;
        return s;
    }
    Byte appVersion() const override { return 0; }
    // What the node emits is lost until the simulator has taken the
    // program's connection.
    void code(Byte p, Byte a, Byte c)
    {
        ASSERT_TRUE(waitUntil([&] { return sim.hasClient(); }));
        sim::receiveInfraredCode(sim, kNode, kGroup, p, a, c);
    }
    // The code, address and command lines, in that order.
    QStringList shown() const
    {
        QStringList t;
        for (QLabel* l : w->texts)
            t << l->text();
        return t;
    }
    // Compares all three lines at once, for up to 3000 ms, as a frame reaches the window later
    // than the call that emits it.
    bool showsSoon(const QStringList& texts)
    {
        return waitUntil([&] { return shown() == texts; }, 3000);
    }
    // Frames that another node, or the target as another frame type, sends:
    // none of them is taken.
    void strangers()
    {
        // All four carry a code the window would otherwise name, protocol 2, address 0x05, command
        // 0x35, and each differs from a real one in a single thing: node, group, header byte b[1],
        // or frame type.
        sim.emitFrame(Frame::make(FrameType::IrReceiverMessage, false, kNode + 1, kGroup, {0xFF, 0xFF, 2, 5, 0x35}));
        sim.emitFrame(Frame::make(FrameType::IrReceiverMessage, false, kNode, kGroup + 1, {0xFF, 0xFF, 2, 5, 0x35}));
        Frame flags = Frame::make(FrameType::IrReceiverMessage, false, kNode, kGroup, {0xFF, 0xFF, 2, 5, 0x35});
        flags.b[1] = 0x32;
        sim.emitFrame(flags);
        sim.emitFrame(Frame::make(FrameType::RelayMessage, false, kNode, kGroup, {0xFF, 0xFF, 2, 5, 0x35}));
    }
};

class LoggingReceiverWindowTest : public ReceiverWindowTest {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_3_2"); }
    Byte appVersion() const override { return 2; }
    // Column 0 is the running number, 1 to 3 the protocol, address and command in hex, 4 the note.
    QStringList logRow(int i) const
    {
        QStringList t;
        for (int c = 0; c < 5; ++c)
            t << w->ListView1->topLevelItem(i)->text(c);
        return t;
    }
};

}  // namespace

TEST_F(ReceiverWindowTest, NamesTheTargetsCodesAndSendsNothing)
{
    // The window finds its name and serial number by the target's (5,1); the first row must not be
    // taken.
    listRows({{QStringLiteral("(1,1)"), QStringLiteral("other"), QStringLiteral("1")},
              {QStringLiteral("(5,1)"), QStringLiteral("IR hall"), QStringLiteral("00150501")}});
    // Cleared before the window opens, so the empty list checked after closing covers opening,
    // listening and closing.
    sim.clearReceived();
    open();
    EXPECT_EQ(shown(), (QStringList{"Code: ", "Address: ", "Command: "}));
    EXPECT_EQ(w->Edit2->text(), QStringLiteral("IR hall"));
    EXPECT_EQ(w->Edit3->text(), QStringLiteral("00150501"));
    // The identity captions take names of their own beside Label1..Label3.
    EXPECT_EQ(w->Label1->objectName(), QStringLiteral("Label4"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1")), w->texts[0]);
    EXPECT_FALSE(w->PageControl1->tabBar()->isVisible());

    code(0x00, 0x01, 0x10);
    EXPECT_TRUE(showsSoon({"Code: SIRC 12bit (SONY)", "Address: 0x01 - TV", "Command: 0x10 - CHANNEL +"}));
    strangers();
    code(0x03, 0x07, 0x02);  // a protocol without names
    // A protocol without names leaves the code line empty, but address and command keep their hex
    // value and the dash.
    EXPECT_TRUE(showsSoon({"Code: ", "Address: 0x07 - ", "Command: 0x02 - "}));
    sim::endInfraredTransmission(sim, kNode, kGroup);
    EXPECT_TRUE(showsSoon({"Code: end of transmission", "Address: end of transmission", "Command: end of transmission"}));

    w->closeButton()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->statusRunning());
    EXPECT_TRUE(sim.framesReceived().empty());  // no request, no programming mode, no exit

    // The next showing starts with empty texts again.
    open();
    EXPECT_EQ(shown(), (QStringList{"Code: ", "Address: ", "Command: "}));
}

TEST_F(ReceiverWindowTest, WordsAndEndOfTransmissionInTheWindowsSection)
{
    // Of the words in the three lines only Code is translated, so Address and Command stay
    // English; the serial number's caption comes from the NodeSettings section.
    useLanguage("[MULX 1.0.3.0]\r\nCode=Kod\r\nInfrared receiver status=Stav prijimace\r\n"
                "end of transmission=konec\r\nClose=Zavrit\r\n"
                "[NodeSettings]\r\nSerial number:=Vyrobni cislo:\r\n");
    open();
    EXPECT_EQ(shown(), (QStringList{"Kod: ", "Address: ", "Command: "}));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Stav prijimace"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("Vyrobni cislo:"));
    EXPECT_EQ(w->closeButton()->text(), QStringLiteral("Close"));  // never translated here
    sim::endInfraredTransmission(sim, kNode, kGroup);
    // The top bit of the protocol byte marks the end: 0x80 is protocol 0 ended, so all three lines
    // show the word.
    code(0x80, 0, 0);
    EXPECT_TRUE(showsSoon({"Kod: konec", "Address: konec", "Command: konec"}));
}

TEST_F(LoggingReceiverWindowTest, LogsEveryChangeOfTheCode)
{
    open();
    EXPECT_EQ(shown(), (QStringList{"...", "...", "..."}));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    ASSERT_TRUE(w->Label4 && w->Label4->isVisible());

    // The first code is logged whatever it is; repeats are not.
    code(0x00, 0x00, 0x00);
    code(0x00, 0x00, 0x00);
    code(0x02, 0x05, 0x35);
    strangers();
    sim::endInfraredTransmission(sim, kNode, kGroup);
    code(0x02, 0x05, 0x35);
    // Five emissions make four rows: the repeated zeros add none, the end is a row of its own with
    // 0x02 turned into 0x82, and the same code after it counts as a change.
    ASSERT_TRUE(waitUntil([&] { return w->ListView1->topLevelItemCount() == 4; }));
    EXPECT_EQ(logRow(0).mid(0, 4), (QStringList{"1", "0x00", "0x00", "0x00"}));
    EXPECT_EQ(logRow(1).mid(0, 4), (QStringList{"2", "0x02", "0x05", "0x35"}));
    EXPECT_EQ(logRow(2).mid(0, 4), (QStringList{"3", "0x82", "0x05", "0x35"}));
    EXPECT_EQ(logRow(3).mid(0, 4), (QStringList{"4", "0x02", "0x05", "0x35"}));
    EXPECT_TRUE(logRow(1)[4].contains(QStringLiteral("IR receiver"))) << logRow(1)[4].toStdString();
    EXPECT_TRUE(showsSoon({"RC5 (PHILIPS)", "0x05 - VCR1", "0x35 - PLAY"}));

    // Closing and showing again: an empty log numbered from 1.
    w->close();
    open();
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(shown(), (QStringList{"...", "...", "..."}));
    // The same code as the last one logged before closing: it gets a row because a new showing
    // forgets the previous code.
    code(0x02, 0x05, 0x35);
    ASSERT_TRUE(waitUntil([&] { return w->ListView1->topLevelItemCount() == 1; }));
    EXPECT_EQ(logRow(0)[0], QStringLiteral("1"));
}

TEST_F(LoggingReceiverWindowTest, LogColumnsNoAndNoteAreTranslated)
{
    // D2=WRONG is bait: that heading must stay as it is although the section has a word for it.
    // The caption's key here includes the colon, Code:, unlike the other window's Code.
    useLanguage("[MULX 1.0.3.2]\r\nNo=Cislo\r\nNote=Poznamka\r\nD2=WRONG\r\nCode:=Kod:\r\n"
                "Infrared Receiver=Prijimac\r\n");
    open();
    QTreeWidgetItem* h = w->ListView1->headerItem();
    EXPECT_EQ(h->text(0), QStringLiteral("Cislo"));
    EXPECT_EQ(h->text(1), QStringLiteral("D2"));
    EXPECT_EQ(h->text(4), QStringLiteral("Poznamka"));
    EXPECT_EQ(w->captions[0]->text(), QStringLiteral("Kod:"));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("Prijimac"));
}
