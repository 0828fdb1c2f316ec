#pragma once
// What the infrared transmitter windows (MULX 1.0.5.0 and 1.0.5.1) send
// and show: their protocols with the address and command ranges, the TV
// keypad's codes, and the rows of the 1.0.5.0 box table.

#include <array>
#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/BoxRecords.h"

namespace vaskor::irtemp {

// Instruction codes of the transmitters.
constexpr Byte SendSirc12 = 0, SendSirc15 = 1, SendRc5x = 2, SendSamsung = 3, SendNec = 4;
constexpr Byte SendReceivedCode = 201;

// How many addresses and commands a protocol takes (0x00 up).
struct Ranges {
    int addresses, commands;
};
Ranges protocolRanges(Byte code);

// One key of the TV keypad: its button, its caption, and the address and
// command it sends with each protocol of 1.0.5.1 (none: the key does
// nothing with it). The SIRC 12 bit codes are 1.0.5.0's, whose first key
// reads "ON/OFF".
struct KeyCode {
    Byte address, command;
};
struct Key {
    const char* button;
    const char* caption;
    std::optional<KeyCode> sirc12, rc5x, samsung, nec;
};
const std::array<Key, 22>& keypad();
std::optional<KeyCode> keyCode(const Key& key, Byte protocol);

// The three cells of a 1.0.5.0 box row ("Execute instruction", "when
// node", "sends"). instructions: "Send SIRC 12bit", "Send SIRC 15bit",
// "Send received code", translated. A code the window has no text for
// shows its number.
std::array<QString, 3> transmitterRowTexts(const QStringList& instructions, const QString& anyInGroup,
                                           const box::Entry& e, Byte compareFlags);

}  // namespace vaskor::irtemp
