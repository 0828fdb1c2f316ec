// The OPRC infrared receiver window against a simulated module: it shows
// the module's own codes only, in its own section, and sends nothing.
#include <gtest/gtest.h>

#include "core/gui/Dialogs.h"
#include "firmware/dedicated/gui/DedicatedForms.h"
#include "DedicatedFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// Checks a window that only listens: codes received by the simulated module arrive as frames and
// end up in three labels, which the tests compare as one list. Because the labels change some time
// after a frame is emitted, the tests poll for the expected list. The received list of the
// simulator is cleared before opening and must still be empty after closing.
class OprcTest : public DedicatedFixture<InfraredReceiverWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_2520_2_2_1_3"); }
    int hardwareType() const override { return sim::kOprcModule; }
    Byte hardwareMinor() const override { return 2; }
    Byte appVersion() const override { return 3; }
    // Hides the fixture's shown(name) within this class. The texts come in the order of the
    // window's label list: code, address, command.
    QStringList shown() const
    {
        QStringList t;
        for (QLabel* l : w->texts)
            t << l->text();
        return t;
    }
    bool showsSoon(const QStringList& texts) { return waitUntil([&] { return shown() == texts; }, 3000); }
};

}  // namespace

TEST_F(OprcTest, ShowsTheModulesCodesOnlyAndSendsNothing)
{
    // Anything sent from opening onwards counts against the window, status requests included,
    // because the final check reads the raw frame list and not windowFrames.
    sim.clearReceived();
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("OPRC 2.2.1.3"));
    EXPECT_EQ(shown(), (QStringList{"Code: ", "Address: ", "Command: "}));
    sim::receiveOprcCode(sim, kNode, kGroup, 0x00, 0x01, 0x10);
    EXPECT_TRUE(showsSoon({"Code: SIRC 12bit (SONY)", "Address: 0x01 - TV", "Command: 0x10 - CHANNEL +"}))
        << shown().join(QLatin1Char('|')).toStdString();
    // A MULX receiver's message of the target and the module's message of
    // another node are not taken; the end of the transmission is.
    sim.emitFrame(Frame::make(FrameType::IrReceiverMessage, false, kNode, kGroup, {0xFF, 0xFF, 0x80, 0, 0}));
    sim.emitFrame(Frame::make(FrameType::OprcIrMessage, false, kNode + 1, kGroup, {0xFF, 0xFF, 0x80, 0, 0}));
    sim::endOprcTransmission(sim, kNode, kGroup);
    EXPECT_TRUE(showsSoon({"Code: end of transmission", "Address: end of transmission", "Command: end of transmission"}))
        << shown().join(QLatin1Char('|')).toStdString();
    w->close();
    EXPECT_TRUE(sim.framesReceived().empty());
}

TEST_F(OprcTest, TranslatesItsWordsAndCloseButtonInItsOwnSection)
{
    // The keys hold the bare words; the window adds the colon and blank, so Kod becomes "Kod: ".
    // The Code key in the other section would show up as "Wrong section" if it were used.
    useLanguage("[OPRC 2.2.1.3]\r\nCode=Kod\r\nAddress=Adres\r\nCommand=Rozkaz\r\nClose=Zamknij\r\n"
                "end of transmission=koniec\r\nInfrared receiver status=Odbiornik\r\n"
                "[MULX 1.0.3.0]\r\nCode=Wrong section\r\n");
    open();
    EXPECT_EQ(w->closeButton()->text(), QStringLiteral("Zamknij"));
    EXPECT_EQ(w->GroupBox1->title(), QStringLiteral("Odbiornik"));
    EXPECT_TRUE(showsSoon({"Kod: ", "Adres: ", "Rozkaz: "})) << shown().join(QLatin1Char('|')).toStdString();
    // A single translated phrase fills all three labels.
    sim::endOprcTransmission(sim, kNode, kGroup);
    EXPECT_TRUE(showsSoon({"Kod: koniec", "Adres: koniec", "Rozkaz: koniec"})) << shown().join(QLatin1Char('|')).toStdString();
}
