/*
 * Translates thermometer bytes into the texts and list indexes the windows show, and list choices
 * back into bytes. decodeMessage is the entry for received frames: it picks a branch by D2 and
 * fills an Update through the smaller text functions. The layout passed along supplies the message
 * codes, shifts and prefixes, so both firmwares share one path. Translated texts are gathered
 * beforehand by translatedTexts, which leaves decoding free of lookups.
 */
#include "firmware/common/Thermometer.h"

#include "core/Language.h"
#include "firmware/common/BoxRecords.h"

namespace vaskor::thermometer {

namespace {

const QString kDegrees = QStringLiteral("°C");

int signedValue(Byte b)
{
    return b >= 0x80 ? int(b) - 256 : int(b);
}

// The temperature lists' way of writing a value: the minus apart from the
// digits, two blanks before a single digit below zero, three before a
// single digit from zero on, one before two digits, none before three.
QString listText(int v)
{
    const QString digits = QString::number(v < 0 ? -v : v);
    if (v < 0)
        return (digits.size() == 1 ? QStringLiteral("-  ") : QStringLiteral("- ")) + digits + kDegrees;
    const char* blanks = digits.size() == 1 ? "   " : digits.size() == 2 ? " " : "";
    return QLatin1String(blanks) + digits + kDegrees;
}

}  // namespace

// The values follow the member order of ThermometerLayout. Here set, decrease and increase are
// codes 3, 4 and 5, and hysteresis byte 0 shows as 1.
const ThermometerLayout kThermostatButton{
    0x11, 0x12, 1, "", 3, false,
    {"There is no sensor connected.", "There are more than 1 sensor connected or wrong sensor.",
     "Wrong type of sensor.", "Transmission problem on 1-wire bus."}};

// Here the three instructions are codes 0, 1 and 2, and the hysteresis is shown unshifted.
const ThermometerLayout kTemperatureSensor{
    0x01, 0x02, 0, "  ", 0, true,
    {"There is no sensor connected.", "There are two or more sensors connected or wrong sensor.",
     "Wrong type of sensor.", "Transmission problem on 1-wire bus."}};

const QStringList& temperatureTexts()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList texts = [] {
        QStringList t;
        for (int v = kMinTemperature; v <= kMaxTemperature; ++v)
            t << listText(v);
        return t;
    }();
    return texts;
}

int temperatureIndex(Byte b)
{
    const int v = signedValue(b);
    // Byte 0xC9 is -55 and gives index 0; 0x7D is 125 and gives 180. kPowerUpLastSaved (0x80)
    // reads as -128 and so gives -1, never a temperature item.
    return v < kMinTemperature || v > kMaxTemperature ? -1 : v - kMinTemperature;
}

Byte temperatureByte(int index)
{
    return Byte(index + kMinTemperature);
}

QString temperatureText(Byte b)
{
    return listText(signedValue(b));
}

const QStringList& stepTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        for (int s = 1; s <= 20; ++s)
            t << QString::number(s) + kDegrees;
        return t;
    }();
    return texts;
}

int stepIndex(Byte b)
{
    return b >= 1 && b <= 20 ? b - 1 : -1;
}

QString stepText(Byte b)
{
    return QString::number(b) + kDegrees;
}

Reading temperatureReading(Byte hi, Byte lo)
{
    Reading r;
    int whole, sixteenths;
    if (hi & 0x80) {
        r.negative = true;
        // Subtracting the 12-bit value from 0x1000 gives the magnitude: FF 5E holds 0xF5E, so
        // 0x0A2 remains, which is 10 whole degrees and 2 sixteenths, shown as 10.1250.
        const int magnitude = 0x1000 - (((hi << 8) | lo) & 0x0FFF);  // 1..4096
        whole = (magnitude >> 4) & 0xFF;
        sixteenths = magnitude & 0x0F;
    } else {
        whole = ((hi & 0x0F) << 4) | (lo >> 4);
        sixteenths = lo & 0x0F;
    }
    // One sixteenth is 0.0625, so the product is the exact four-digit fraction. Padding to four
    // digits matters: 1 must read 0625, not 625.
    r.text = QString::number(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(sixteenths * 625, 4, 10, QLatin1Char('0')) +
             QStringLiteral(" °C");
    return r;
}

QString noTemperatureText()
{
    return QStringLiteral("--.- °C");
}

QString noValueText()
{
    return QStringLiteral("- -");
}

QString thermostatValueText(const ThermometerLayout& l, Byte b)
{
    // Written with one blank after the minus whatever the digit count, unlike listText: 0xFB reads
    // "- 5°C" here and "-  5°C" in the lists.
    if (b & 0x80)
        return QStringLiteral("- ") + QString::number(256 - b) + kDegrees;
    return QLatin1String(l.positivePrefix) + QString::number(b) + kDegrees;
}

QString hysteresisText(const ThermometerLayout& l, Byte b)
{
    return QString::number(b + l.hysteresisShift) + kDegrees;
}

QStringList hysteresisTexts()
{
    return box::numberList(1, 90);
}

int hysteresisIndex(const ThermometerLayout& l, Byte b)
{
    // The list is indexed by the shown value, not the byte. With shift 1, byte 0 shows 1 at index
    // 0; with shift 0, byte 0 has no item and gives -1.
    const int shown = b + l.hysteresisShift;
    return shown >= 1 && shown <= 90 ? shown - 1 : -1;
}

Byte hysteresisByte(const ThermometerLayout& l, int index)
{
    // Inverse of hysteresisIndex for listed values: index 4 shows 5 and is stored as 4 with shift
    // 1, or as 5 with shift 0.
    return Byte(index + 1 - l.hysteresisShift);
}

Texts translatedTexts(const ThermometerLayout& l, const QString& section, const QStringList& instructions)
{
    Texts t;
    t.instructions = instructions;
    t.in = Translate(section, QStringLiteral("in"));
    for (int i = 0; i < 4; ++i)
        t.errors[i] = Translate(section, QString::fromLatin1(l.errors[i]));
    return t;
}

QString instructionText(const ThermometerLayout& l, const Texts& t, Byte code, Byte param1, Byte delay)
{
    if (code < l.setInstruction || code > l.setInstruction + 2)
        return QString();
    // Only the first of the three codes carries a temperature; the next two carry a step. A code
    // beyond the end of the instruction list is written as its number.
    QString text = t.instructions.value(code, QString::number(code)) + QLatin1Char(' ') +
                   (code == l.setInstruction ? temperatureText(param1) : stepText(param1)) + QLatin1Char(' ');
    if (l.delayText && delay != 0)
        text += t.in + QLatin1Char(' ') + box::delayText(delay);
    return text;
}

std::optional<Update> decodeMessage(const Frame& f, Byte tn, Byte tg, const ThermometerLayout& l, const Texts& t)
{
    if (!f.isFrom(FrameType::ThermometerMessage, true, tn, tg))
        return std::nullopt;
    Update u;
    const Byte kind = f.d(2);
    if (kind == l.statusCode) {
        const Reading r = temperatureReading(f.d(3), f.d(4));
        u.negative = r.negative;
        u.temperature = r.text;
        u.thermostat = thermostatValueText(l, f.d(5));
        u.hysteresis = hysteresisText(l, f.d(6));
    } else if (kind == l.stateCode) {
        // Any other value leaves u.state at Keep, so the shown state stays while the event is
        // still reported.
        if (f.d(3) == 0x00)
            u.state = State::Low;
        else if (f.d(3) == 0xFF)
            u.state = State::High;
        u.event = instructionText(l, t, f.d(5), f.d(6), f.d(7));
    } else if (kind == kSensorErrorCode) {
        const Byte error = f.d(3);
        // Error codes start at 1, the array at 0. An unlisted code still sets event, to an empty
        // text, which differs from having no event.
        u.event = error >= 1 && error <= 4 ? t.errors[error - 1] : QString();
        // A failed sensor replaces all the readings, so no old value stays on show; negative is
        // left without a value.
        u.temperature = noTemperatureText();
        u.thermostat = noValueText();
        u.hysteresis = noValueText();
        u.state = State::Unknown;
    } else {
        return std::nullopt;
    }
    return u;
}

}  // namespace vaskor::thermometer
