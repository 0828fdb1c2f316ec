#pragma once
// What the temperature sensor window (MULX 1.0.4.0) reads of its node's
// EEPROM: the thermostat settings at 0x28..0x2A and the rows of its box
// table. The thermometer messages are firmware/common/Thermometer's.

#include <array>
#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/BoxRecords.h"

namespace vaskor::irtemp {

constexpr int kSensorSettings = 0x28;  // power-up value, last saved value, hysteresis
constexpr int kSensorBoxes = 0x40;     // 24 boxes

// The thermostat settings as the Configure tab shows them.
struct SensorSettings {
    bool lastSaved = false;          // "last saved" ticked: power up with the saved value
    Byte value = 0;                  // the value shown in the temperature list
    int valueIndex = -1;             // its place there (-1: the list has no text for it)
    QString valueText;               // the power-up value beside the list (empty when last saved)
    Byte hysteresis = 0;
    int hysteresisIndex = -1;        // -1: the list "1".."90" has no entry for it
    QString hysteresisText;          // the byte in decimal
};
// From EEPROM bytes 0x28, 0x29 and 0x2A.
SensorSettings sensorSettings(Byte powerUp, Byte saved, Byte hysteresis);

// The settings block Change writes at 0x28: with "last saved" 0x80, the
// value, the hysteresis; else the value, 0x00, the hysteresis; then 0xFF.
Data8 sensorSettingsBlock(bool lastSaved, Byte value, Byte hysteresis);

// The four cells of a box row: the instruction with its parameter, the
// delay, the sender "(node,group)" and the three bytes it sends, each with
// a blank behind. A code the list has no text for shows its number.
// instructions: the window's instruction list (index = code).
std::array<QString, 4> sensorRowTexts(const QStringList& instructions, const box::Entry& e);

// The parameter text of a thermostat instruction (the temperature of code
// 0, the step of codes 1 and 2).
QString sensorParameterText(Byte code, Byte p1);

}  // namespace vaskor::irtemp
