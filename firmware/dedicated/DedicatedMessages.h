#pragma once
// What the dedicated module windows read from their modules' messages: the
// PSHB's button reports and the SWT's relay reports. The OPRC's infrared
// codes are read by the infrared receiver window (its message type 0x252),
// the LUM dimmer's level report is the dimmer family's
// (firmware/dimmer/DimmerMessages.h, frame type 0x261).

#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"

namespace vaskor::dedicated {

// A PSHB button message of node tn,tg (25 10 / 25 11) for button 1..6 that
// says pressed (D3 = 0xFF) or released (D3 = 0x00); nothing for any other
// frame, button or state.
struct ButtonReport {
    int button = 0;
    bool pressed = false;
};
std::optional<ButtonReport> decodePshbButton(const Frame& f, Byte tn, Byte tg);

// The simulated press or release of button n under the module's own
// identifier: 25 10 TN TG FF FF n FF|00 FF FF FF FF.
Frame pshbSimulatedFrame(Byte tn, Byte tg, int button, bool pressed);

// An SWT relay message of node tn,tg (26 20 / 26 21). relay: the relay the
// message names (D2; always 1 for a module whose window has one relay and
// does not look at D2); on: nothing when D3 is neither 0x00 nor 0xFF; text:
// the waiting instruction D5's list text and a blank, then, while a delay
// D7 runs, the word "in", a blank and the delay text; empty for a code
// beyond the list.
struct SwtReport {
    int relay = 0;
    std::optional<bool> on;
    QString text;
};
std::optional<SwtReport> decodeSwtRelay(const Frame& f, Byte tn, Byte tg, bool relayFromD2,
                                        const QStringList& instructions, const QString& inWord);

// The instruction lists (code = index, each text ending in a blank): the
// SWT with K1 and K2 (nine codes) or K1 alone (three), the LUM dimmer (seven).
const QStringList& swtInstructions(bool twoRelays);
const QStringList& lumInstructions();

}  // namespace vaskor::dedicated
