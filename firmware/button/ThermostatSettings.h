#pragma once
// The thermostat button's own settings bytes and box texts: the power-up
// value with its "last saved" choice, the hysteresis, and the row texts of
// its nine box instructions (LED, thermostat and box instructions).

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/SettingCodecs.h"

namespace vaskor::button {

// Image bytes of the thermostat settings.
constexpr int kPowerUpOffset = 40;    // temperature byte, or 0x80: the last saved value
constexpr int kLastSavedOffset = 41;  // the value the node saved last; never written here
constexpr int kHysteresisOffset = 42; // 0..89, shown as 1..90

// Instruction codes of the thermostat.
constexpr Byte SetThermostat = 3, DecThermostat = 4, IncThermostat = 5;
constexpr int kThermostatInstructions = 6;  // own instructions before the box instructions

// How the power-up value shows: the temperature-list index (-1: none) and
// whether "last saved" is ticked.
struct PowerUpShown {
    int index = -1;
    bool lastSaved = false;
};
PowerUpShown powerUpShown(const Byte* image);

// The user ticks or unticks "last saved": byte 40 of the edited image is
// written and the list index to show is answered. Ticked: 0x80, showing the
// last saved value as read. Unticked: the power-up value as read; when that
// was 0x80 no value is shown (-1) and the byte stays 0x80 until the user
// picks one: a value nobody chose is never stored.
int lastSavedToggled(bool ticked, const Byte* read, Byte* edited);
// The power-up list as a bound setting: it shows powerUpShown's index, a
// pick writes byte 40.
setting::Codec powerUpSetting();

// The texts of an own instruction in the box list: LED instructions as the
// list text (ending in the word for diode) and the LEDs, "Set thermostat
// to" with the temperature text, "Dec/Inc thermostat by" with the step;
// nothing for a parameter without a list text.
std::function<std::optional<std::pair<QString, QString>>(const box::Entry&)> thermostatTexts(const QStringList& own);

}  // namespace vaskor::button
