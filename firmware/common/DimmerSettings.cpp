/*
 * Converts between the dimmer's stored bytes and what its windows show, for settings, calibration
 * and status reports. The free functions keep no state beyond constant tables built on first use;
 * a SettingsMeaning selects the firmware's variant where the bytes differ in meaning. Calibration
 * runs from a Band through withinLimits() and calibrationOf() to the two bytes, and back through
 * bandOf(), whose result CalibrationBand::setRead() brings inside the limits again.
 * CalibrationBand alone holds changing state: the band and its changed mark.
 */
#include "firmware/common/DimmerSettings.h"

#include <algorithm>

#include "firmware/common/BoxRecords.h"

namespace vaskor::dimmer {

Block changeBlock(const SettingsMeaning& s, Byte minimum, Byte maximum, Byte dimmingTime, Byte offset, Byte gain)
{
    Block b;
    b.fill(0xFF);
    b[0] = minimum;
    b[1] = maximum;
    b[2] = dimmingTime;
    // Without calibration the offset and gain arguments are ignored and their bytes stay 0xFF.
    if (s.calibration) {
        b[3] = offset;
        b[4] = gain;
    }
    return b;
}

QString secondsText(Byte seconds)
{
    return QString::number(seconds) + QStringLiteral(" s");
}

const QStringList& dimmingTimeTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        // The dereference relies on the loop ending at the same limit that dimmingTimeSeconds()
        // tests.
        for (int code = 0; code < kDimmingTimeCodes; ++code)
            t << QString::number(*dimmingTimeSeconds(Byte(code))) + QLatin1Char('s');
        return t;
    }();
    return texts;
}

std::optional<int> dimmingTimeSeconds(Byte code)
{
    if (code >= kDimmingTimeCodes)
        return std::nullopt;
    return code == 0 ? 1 : 5 * code;
}

int powerUpIndex(Byte stored)
{
    // The division rounds down, so converting there and back can alter a byte: 200 gives index 3,
    // and powerUpByte(3) is 189.
    return stored / kPowerUpStep;
}

Byte powerUpByte(int index)
{
    return Byte(std::clamp(index, 0, 4) * kPowerUpStep);
}

QStringList powerUpTexts(const SettingsMeaning& s)
{
    QStringList t{QStringLiteral("0 %"), QStringLiteral("25 %"), QStringLiteral("50 %"),
                  s.spacedPercent ? QStringLiteral("75 %") : QStringLiteral("75%"), QStringLiteral("100 %")};
    if (s.lastStateChoice)
        t << QStringLiteral("Last state");
    return t;
}

PowerUpShown powerUpShown(const SettingsMeaning& s, Byte level, Byte flags, Byte lastLevel)
{
    if (s.lastStateChoice && (flags & PowerUpFlag::LastState))
        return {kLastStateChoice, lastLevel};
    return {powerUpIndex(level), level};
}

void choosePowerUp(const SettingsMeaning& s, int choice, Byte& level, Byte& flags)
{
    if (choice == kLastStateChoice && s.lastStateChoice) {
        // With wholeFlags the other flag bits are overwritten; otherwise they survive the choice.
        if (s.wholeFlags)
            flags = PowerUpFlag::LastState;
        else
            setFlag(flags, PowerUpFlag::LastState, true);
        return;
    }
    // Also catches "Last state" for a firmware without it, and the -1 of a list with no selection.
    if (choice < 0 || choice > 4)
        return;
    level = powerUpByte(choice);
    if (!s.lastStateChoice)
        return;  // the flags have check boxes of their own
    if (s.wholeFlags)
        flags = 0;
    else
        setFlag(flags, PowerUpFlag::LastState, false);
}

void setFlag(Byte& flags, Byte flag, bool on)
{
    flags = on ? Byte(flags | flag) : Byte(flags & ~flag);
}

const std::array<LastSetSetting, 4>& lastSetSettings()
{
    static const std::array<LastSetSetting, 4> rows{{
        {Setting::Minimum, Setting::LastSetMinimum, PowerUpFlag::LastSetMinimum, LastSetSetting::Level},
        {Setting::Maximum, Setting::LastSetMaximum, PowerUpFlag::LastSetMaximum, LastSetSetting::Level},
        {Setting::DimmingTime, Setting::LastSetDimmingTime, PowerUpFlag::LastSetDimmingTime,
         LastSetSetting::TimeCode},
        {Setting::PowerUpLevel, Setting::LastLevel, PowerUpFlag::LastState, LastSetSetting::PowerUpLevel},
    }};
    return rows;
}

int listIndexOf(LastSetSetting::Kind kind, Byte b)
{
    switch (kind) {
    case LastSetSetting::TimeCode:
        return b < kDimmingTimeCodes ? b : -1;
    case LastSetSetting::PowerUpLevel:
        return powerUpIndex(b);
    case LastSetSetting::Level:
        break;
    }
    return b;
}

int lastSetShownIndex(const LastSetSetting& s, const Byte* image)
{
    // With flag 0x04 set, for example, the minimum comes from byte 43 and not from byte 40.
    const bool last = image[Setting::PowerUpFlags] & s.flag;
    return listIndexOf(s.kind, image[last ? s.lastSet : s.configured]);
}

Band withinLimits(Band b)
{
    // The bottom has to be held first: at 191 or less, bottom + 64 cannot pass 255, and std::clamp
    // needs its lower bound not to exceed the upper. A band of 250..10 becomes 191..255.
    b.bottom = std::clamp(b.bottom, 0, kBottomMax);
    b.top = std::clamp(b.top, b.bottom + kMinSpan, kLevelMax);
    return b;
}

Calibration calibrationOf(Band b)
{
    b = withinLimits(b);
    const int span = b.top - b.bottom;  // 64..255
    // The smallest span, 64, gives the largest gain, 255, and an offset of at most 192, so both
    // fit a byte. The divisions round down: 50..200 has span 150 and gives offset 21 and gain 108,
    // which bandOf() reads back as 49..200.
    return {Byte((b.bottom + 1) * 64 / span), Byte(kLevelMax * 64 / span)};
}

Band bandOf(Calibration c)
{
    const int gain = c.gain == 0 ? 1 : c.gain;
    Band b;
    b.bottom = c.offset * kLevelMax / gain;
    b.top = b.bottom + kLevelMax * 64 / gain;
    return b;
}

Block calibrationBlock(Calibration c)
{
    return {0x00, 0xFF, 0x0A, c.offset, c.gain, 0xFF, 0xFF, 0xFF};
}

void CalibrationBand::moveBottom(int value)
{
    changed_ = true;
    // With the top at 100, moving the bottom to 60 leaves only 40 between them, so the top goes to
    // 124.
    band_.bottom = std::clamp(value, 0, kBottomMax);
    // The top is pushed along to stay 64 above (as far as 255 allows).
    if (band_.top - band_.bottom < kMinSpan)
        band_.top = std::min(band_.bottom + kMinSpan, kLevelMax);
}

void CalibrationBand::moveTop(int value)
{
    changed_ = true;
    value = std::clamp(value, 0, kLevelMax);
    // The comparison is strict: with the bottom at 100, 164 is refused and 165 taken. A refused
    // move has still set changed_.
    if (value - band_.bottom > kMinSpan)
        band_.top = value;
}

void CalibrationBand::setRead(Band b)
{
    // changed_ is left as it is, so an earlier move stays marked until clearChanged() is called.
    band_ = withinLimits(b);
}

void CalibrationBand::reset()
{
    // With the bottom at 0 first, the move of the top to 255 meets the distance rule in moveTop().
    moveBottom(0);
    moveTop(kLevelMax);
}

QString levelText(int level)
{
    return QString::number(level) + QStringLiteral("/255");
}

QString instructionText(const QStringList& instructions, const QList<int>& valueCodes, Byte instruction,
                        Byte value, Byte delay, const QString& inWord)
{
    if (instruction >= instructions.size())
        return QString();
    QString t = instructions[instruction] + QLatin1Char(' ');
    if (valueCodes.contains(instruction))
        t += QString::number(value) + QLatin1Char(' ');
    // Delay code 0 adds nothing, though delayText() has "0s" for it. With inWord "in", value 128
    // and delay code 65 (85 s), the text ends in "128 in 1min 25s".
    if (delay != 0)
        t += inWord + QLatin1Char(' ') + box::delayText(delay);
    return t;
}

QString mainsText(Byte d3, Byte d4, const QString& word)
{
    if (d3 == 0)
        return word + QStringLiteral(": 0 Hz");
    // A count of 9987 (D3 39, D4 3) gives a period of 19999 us: 1000000 / 19999 is 50 with
    // remainder 50, and 500000 / 19999 is 25, padded to "0025". The largest period is 131095, so
    // the remainder times 10000 still fits 32 bits.
    const quint32 p = (quint32(d3) * 256 + d4) * 2 + 25;
    const quint32 whole = 1000000 / p;
    const quint32 fraction = (1000000 % p) * 10000 / p;
    return word + QStringLiteral(": ") + QString::number(whole) + QLatin1Char('.') +
           QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0')) + QStringLiteral(" Hz");
}

}  // namespace vaskor::dimmer
