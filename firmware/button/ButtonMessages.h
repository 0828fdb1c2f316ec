#pragma once
// What the button windows read from their nodes and send in their place:
// the button message of a channel (which pictures it changes), the frames
// of a simulated press and of an LED toggle, the events on which a button
// sends a message, and the texts of a button box's instruction.

#include <array>
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/SettingCodecs.h"

namespace vaskor::button {

// How a firmware reports its channels in a button message (30 10 / 30 11):
// Separate: D2 = n is button n, D2 = 32 + n is LED n, D3 = FF on / 00 off;
// Combined: D2 = n is channel n, D3 its button and D4 its LED.
enum class Reports { Separate, Combined };

struct Channels {
    int buttons = 8;
    int leds = 8;
    Reports reports = Reports::Separate;
};

// What one button message changes of channel n's pictures; a pair without
// a value stays as it is.
struct PictureChange {
    int channel = 0;
    std::optional<bool> pressed;
    std::optional<bool> lit;
};

// The button message of node tn,tg (either flag); nothing when the frame
// is something else or changes no picture (held and released events, a
// channel the window has no pictures for).
std::optional<PictureChange> decodeButtonMessage(const Frame& f, Byte tn, Byte tg, const Channels& c);

// A press (down) or release of button n as if node tn,tg had sent it:
// 30 10 TN TG FF FF n FF|00 FF FF FF FF.
Frame simulatedPress(Byte tn, Byte tg, int n, bool down);
// The direct instruction "Toggle" of LED n (1..8): mask 1 << (n - 1).
Frame ledToggle(Byte cn, Byte cg, Byte tn, Byte tg, int n);

// --- events on which a button sends a message
// Byte 143 + b of the image holds button b's event bits 0..6; bit 7 is not used.
constexpr int kEventBitsOffset = 144;
constexpr int kEvents = 7;
// The seven event captions in bit order: "pressed" .. "released after 4s".
const QStringList& eventTexts();
constexpr int eventByteOffset(int button) { return kEventBitsOffset + button - 1; }
// The check box of event bit j of button b (1..buttons): ticked by that bit;
// a click writes it and, as the event bytes are taken from the check boxes
// whole, clears the unused bit 7 of every button's byte.
setting::Codec eventSetting(int buttons, int button, int bit);

// --- box instructions
constexpr Byte TurnOff = 0, TurnOn = 1, Toggle = 2;

// The texts of an LED instruction (codes 0..2) of a box: the instruction's
// list text, then " " + diodeWord when that is not empty, then " 1".." n"
// for the set bits 0..n - 1 of parameter 1 in rising order ("Turn On diode
// 1 3"). Codes from 3 on are left to the other texts of the listing.
std::optional<QString> ledInstructionText(const QStringList& own, const QString& diodeWord, int ledBits,
                                          const box::Entry& e);

// The own-instruction texts of a box list with LED instructions only.
std::function<std::optional<std::pair<QString, QString>>(const box::Entry&)> ledTexts(const QStringList& own,
                                                                                     const QString& diodeWord,
                                                                                     int ledBits);

}  // namespace vaskor::button
