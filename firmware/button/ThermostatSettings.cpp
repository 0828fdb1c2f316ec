/*
 * Reads and writes the power-up choice in a settings image and words the thermostat's own box
 * instructions. Byte 40 decides what shows: at 0x80 the value comes from byte 41, otherwise from
 * byte 40 itself. lastSavedToggled reads one image and writes another, so unticking can bring back
 * the value as read even after edits.
 */
#include "firmware/button/ThermostatSettings.h"

#include "firmware/button/ButtonMessages.h"
#include "firmware/common/Thermometer.h"

namespace vaskor::button {

PowerUpShown powerUpShown(const Byte* image)
{
    const Byte v = image[kPowerUpOffset];
    if (v == thermometer::kPowerUpLastSaved)
        return {thermometer::temperatureIndex(image[kLastSavedOffset]), true};
    return {thermometer::temperatureIndex(v), false};
}

int lastSavedToggled(bool ticked, const Byte* read, Byte* edited)
{
    if (ticked) {
        edited[kPowerUpOffset] = thermometer::kPowerUpLastSaved;
        return thermometer::temperatureIndex(read[kLastSavedOffset]);
    }
    const Byte v = read[kPowerUpOffset];
    edited[kPowerUpOffset] = v;
    // The -1 keeps the 0x80 mark from being looked up as a temperature.
    return v == thermometer::kPowerUpLastSaved ? -1 : thermometer::temperatureIndex(v);
}

setting::Codec powerUpSetting()
{
    // A pick replaces whatever byte 40 held, the 0x80 mark included.
    return {[](const Byte* img) { return powerUpShown(img).index; },
            [](Byte* img, int choice) { img[kPowerUpOffset] = thermometer::temperatureByte(choice); }};
}

std::function<std::optional<std::pair<QString, QString>>(const box::Entry&)> thermostatTexts(const QStringList& own)
{
    return [own](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
        const Byte code = e[box::Field::Instruction], p1 = e[box::Field::Param1];
        if (code <= Toggle) {
            const auto text = ledInstructionText(own, QString(), 8, e);
            if (!text)
                return std::nullopt;
            return std::make_pair(*text, QString());
        }
        if (code >= own.size() || code > IncThermostat)
            return std::nullopt;
        // Code 3 looks its parameter up among the temperatures, 4 and 5 among the steps. The text
        // list below must be chosen by the same test, as the index fits only its own list.
        const int index = code == SetThermostat ? thermometer::temperatureIndex(p1) : thermometer::stepIndex(p1);
        if (index < 0)
            return std::nullopt;
        const QStringList& list = code == SetThermostat ? thermometer::temperatureTexts() : thermometer::stepTexts();
        return std::make_pair(own[code] + QLatin1Char(' ') + list[index], QString());
    };
}

}  // namespace vaskor::button
