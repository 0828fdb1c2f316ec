#pragma once
// The one-wire thermometer with its thermostat, as two firmwares report it:
// the thermostat button (a button node with a thermometer) and the
// temperature sensor. Both send the same kind of answer (30 41) with the
// temperature, the thermostat value and hysteresis, the thermostat state
// with the instruction it executed, and sensor errors; where they differ
// (message codes, how the hysteresis and a positive value read, the delay
// text, the wording of one error) a ThermometerLayout says so.

#include <array>
#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"

namespace vaskor::thermometer {

// --- temperature bytes: whole degrees as a signed byte, -55..125
constexpr int kMinTemperature = -55;
constexpr int kMaxTemperature = 125;
// Power-up value meaning "start with the last saved thermostat value".
constexpr Byte kPowerUpLastSaved = 0x80;

// The 181 texts of the temperature lists, -55 °C .. 125 °C, index =
// temperature + 55: "- 55°C", "-  9°C", "   0°C", " 10°C", "125°C".
const QStringList& temperatureTexts();
// Index of a temperature byte in that list (b + 55 for 0..200, b - 201 for
// 201..255), or -1 for the bytes the list has no text for (126..200).
int temperatureIndex(Byte b);
// The byte of a list index (index - 55 as a signed byte).
Byte temperatureByte(int index);
// The list's text of a byte; a byte the list lacks reads as its signed
// value written the same way ("127°C", "- 100°C").
QString temperatureText(Byte b);

// The 20 texts of the step lists, "1°C" .. "20°C", index = step - 1.
const QStringList& stepTexts();
int stepIndex(Byte b);      // b - 1, or -1 outside 1..20
QString stepText(Byte b);   // "5°C"; also for a step the list lacks ("0°C", "25°C")

// --- the measured temperature: 12-bit two's complement in sixteenths of a
// degree, in the low nibble of hi and in lo; bit 7 of hi is the sign.
struct Reading {
    bool negative = false;  // the minus sign is shown apart from the text
    QString text;           // "25.0625 °C", never with a sign
};
Reading temperatureReading(Byte hi, Byte lo);

// Texts shown when the sensor has failed.
QString noTemperatureText();  // "--.- °C"
QString noValueText();        // "- -"

// --- what differs between the two firmwares
struct ThermometerLayout {
    Byte statusCode;          // D2 of the temperature message
    Byte stateCode;           // D2 of the thermostat-state message
    int hysteresisShift;      // the shown hysteresis is the byte + this
    const char* positivePrefix;  // before a thermostat value of 0 and up
    Byte setInstruction;      // code of "Set thermostat to"; dec and inc follow it
    bool delayText;           // the state text names the instruction's delay
    std::array<const char*, 4> errors;  // sensor errors 1..4, in English
};
extern const ThermometerLayout kThermostatButton;   // MULX 1.0.1.33
extern const ThermometerLayout kTemperatureSensor;  // MULX 1.0.4.0

constexpr Byte kSensorErrorCode = 0xFF;

// "- 20°C" for a negative byte, else the layout's prefix, the value, "°C".
QString thermostatValueText(const ThermometerLayout& l, Byte b);
// The byte plus the layout's shift, then "°C".
QString hysteresisText(const ThermometerLayout& l, Byte b);

// The hysteresis list of the settings: "1".."90", index = shown value - 1.
QStringList hysteresisTexts();
int hysteresisIndex(const ThermometerLayout& l, Byte b);  // -1 when the list lacks it
Byte hysteresisByte(const ThermometerLayout& l, int index);

// Translated texts a decoder needs; a worker copies them when it starts.
struct Texts {
    QStringList instructions;  // the window's instruction list, index = code
    QString in;                // "in", before the delay
    std::array<QString, 4> errors;
};
// The texts of a layout looked up in a window's translation section.
Texts translatedTexts(const ThermometerLayout& l, const QString& section, const QStringList& instructions);

// The text of an executed thermostat instruction: "Set thermostat to" +
// " " + " 21°C" + " " (and "in" + " " + the delay when the layout names it
// and there is one); empty for a code that is no thermostat instruction.
QString instructionText(const ThermometerLayout& l, const Texts& t, Byte code, Byte param1, Byte delay);

enum class State { Keep, Low, High, Unknown };  // Low "TL", High "TH", Unknown "- -"

// What one thermometer message changes; a field without a value is left
// as it is shown.
struct Update {
    std::optional<bool> negative;
    std::optional<QString> temperature;
    std::optional<QString> thermostat;
    std::optional<QString> hysteresis;
    State state = State::Keep;
    // The instruction executed or the sensor error (possibly empty); none
    // for the temperature message.
    std::optional<QString> event;
};

// The thermometer message of node tn,tg; only the answer form (30 41)
// counts. Nothing for any other frame or an unknown D2.
std::optional<Update> decodeMessage(const Frame& f, Byte tn, Byte tg, const ThermometerLayout& l, const Texts& t);

}  // namespace vaskor::thermometer
