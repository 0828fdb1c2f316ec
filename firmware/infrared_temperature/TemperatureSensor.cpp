#include "firmware/infrared_temperature/TemperatureSensor.h"

#include "firmware/common/Thermometer.h"

namespace vaskor::irtemp {

SensorSettings sensorSettings(Byte powerUp, Byte saved, Byte hysteresis)
{
    using namespace thermometer;
    SensorSettings s;
    s.lastSaved = powerUp == kPowerUpLastSaved;
    s.value = s.lastSaved ? saved : powerUp;
    s.valueIndex = temperatureIndex(s.value);
    s.valueText = s.lastSaved ? QString() : temperatureText(s.value);
    s.hysteresis = hysteresis;
    s.hysteresisIndex = hysteresisIndex(kTemperatureSensor, hysteresis);
    s.hysteresisText = QString::number(hysteresis);
    return s;
}

Data8 sensorSettingsBlock(bool lastSaved, Byte value, Byte hysteresis)
{
    Data8 d = kAllFF;
    d[0] = lastSaved ? thermometer::kPowerUpLastSaved : value;
    d[1] = lastSaved ? value : Byte(0x00);
    d[2] = hysteresis;
    return d;
}

QString sensorParameterText(Byte code, Byte p1)
{
    return code == 0 ? thermometer::temperatureText(p1) : thermometer::stepText(p1);
}

std::array<QString, 4> sensorRowTexts(const QStringList& instructions, const box::Entry& e)
{
    using namespace box;
    const QString dash = QStringLiteral("-");
    const Byte code = e[Field::Instruction];
    if (code == Empty)
        return {dash, dash, dash, dash};
    const QString instruction = code < instructions.size()
                                    ? instructions[code] + QLatin1Char(' ') + sensorParameterText(code, e[Field::Param1])
                                    : QString::number(code);
    QString sent;
    for (int i = 0; i < 3; ++i)
        sent += (i ? QStringLiteral(" ") : QString()) + hexByte(e[Field::Data1 + i]);
    return {instruction, delayText(e[Field::Param2]), nodeText(e[Field::Node], e[Field::Group]), sent + QLatin1Char(' ')};
}

}  // namespace vaskor::irtemp
