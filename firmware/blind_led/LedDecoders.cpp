/*
 * Holds the LED instruction texts, the rules for their parameters and the packing of colours into
 * two bytes, and uses them to word channel messages and box rows. An instruction's code is its
 * index in the text list, and paramsOf decides by code what the parameters mean. The message
 * decoder and the box list both rely on it, so texts, code constants and paramsOf must change
 * together.
 */
#include "firmware/blind_led/LedDecoders.h"

#include "firmware/common/DimmerSettings.h"

namespace vaskor::led {

const QStringList& instructionTexts()
{
    static const QStringList texts = [] {
        const QStringList channels = {QStringLiteral("LED1 (R)"), QStringLiteral("LED2 (G)"),
                                      QStringLiteral("LED3 (B)"), QStringLiteral("MASTER")};
        QStringList t;
        for (const QString& c : channels)
            t << QStringLiteral("Set %1 to ").arg(c);
        // The verb is the outer loop, so the four channels of one verb stay adjacent: Toggle takes
        // codes 4 to 7, Step down 8 to 11 and Step up 12 to 15.
        for (const char* verb : {"Toggle", "Step down", "Step up"})
            for (const QString& c : channels)
                t << QLatin1String(verb) + QLatin1Char(' ') + c;
        for (const QString& c : channels)
            t << QStringLiteral("Set %1 softly to").arg(c);
        for (const char* verb : {"Stop", "Start"})
            for (const QString& c : channels)
                t << QLatin1String(verb) + QLatin1Char(' ') + c;
        // These five take codes 28 to 32 and have no channel.
        t << QStringLiteral("Set RGB to") << QStringLiteral("Set RGB speed to") << QStringLiteral("RGB speed  up")
          << QStringLiteral("RGB speed  down") << QStringLiteral("Program");
        return t;
    }();
    return texts;
}

const QStringList& boxInstructionTexts()
{
    static const QStringList texts = instructionTexts() + box::boxControlTexts();
    return texts;
}

InstructionParams paramsOf(int code)
{
    if (code < 0 || code >= kInstructionCount)
        return {};
    if (code == Code::SetRgb)
        return {Param::Colour, false};
    if (code == Code::SetRgbSpeed)
        return {Param::Speed, false};
    // Levels belong to the Set codes 0 to 3, the soft Set codes 16 to 19 and Program. The delay
    // depends on the code alone: Toggle LED2 (G), code 5, has a delay but no level, and Program a
    // level but no delay.
    const bool level = code < 4 || (code >= 16 && code < 20) || code == Code::Program;
    return {level ? Param::Value : Param::None, code < Code::FirstStop};
}

std::optional<Byte> stopOnRelease(int code)
{
    // Start and Stop list the channels in the same order, so code 25 gives 21.
    if (code >= Code::FirstStart && code < Code::FirstStart + kChannels)
        return Byte(code - Code::FirstStart + Code::FirstStop);
    return std::nullopt;
}

const QStringList& colourLevelTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        for (int i = 0; i < 32; ++i)
            t << QString::number(8 * i);
        return t;
    }();
    return texts;
}

RgbCode rgbCode(const Rgb5& c)
{
    // Red fills the top five bits of p1 and green's upper three bits the rest; green's lower two
    // bits lead p2, then blue, with bit 0 left at zero. Red 31, green 5, blue 3 gives p1 = 249 and
    // p2 = 70.
    return {Byte(c.r * 8 + c.g / 4), Byte(((c.g % 4) * 64 + c.b * 2) & 0xFF)};
}

RgbCode pixelCode(int r, int g, int b)
{
    // The division drops the lowest three bits, so a level of 255 comes back from levelsOf as 248.
    return rgbCode({r / 8, g / 8, b / 8});
}

Rgb5 colourOf(const RgbCode& code)
{
    // Undoes rgbCode: for 249 and 70, green is 4 from p1 plus 1 from p2. Bit 0 of p2 is ignored.
    return {code.p1 / 8, (code.p1 * 4) % 32 + code.p2 / 64, (code.p2 / 2) % 32};
}

std::array<int, 3> levelsOf(const RgbCode& code)
{
    const Rgb5 c = colourOf(code);
    return {c.r * 8, c.g * 8, c.b * 8};
}

std::pair<QString, QString> codeLabels(const RgbCode& code)
{
    // Pads to two digits, so 8 reads 08; only the digits are put in upper case, not the x of the
    // prefix.
    const auto hex = [](Byte v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    return {QStringLiteral("INSTR2= 0x") + hex(code.p1), QStringLiteral("INSTR3= 0x") + hex(code.p2)};
}

std::optional<LedReport> decodeLedMessage(const Frame& f, Byte tn, Byte tg, const QStringList& instructions,
                                          const QString& inWord)
{
    if (!f.isMessageFrom(FrameType::LedMessage, tn, tg))
        return std::nullopt;
    if (f.d(0) != 0xFF || f.d(1) != 0xFF || f.d(2) < 1 || f.d(2) > kChannels)
        return std::nullopt;
    LedReport r;
    r.channel = f.d(2);
    r.level = f.d(3);
    // Collected from paramsOf once, so the status text and the box rows agree on which codes carry
    // a level.
    static const QList<int> valueCodes = [] {
        QList<int> codes;
        for (int code = 0; code < kInstructionCount; ++code)
            if (paramsOf(code).first == Param::Value)
                codes << code;
        return codes;
    }();
    const Byte instr = f.d(5);
    if (instr < kInstructionCount && instr < instructions.size())
        r.text = dimmer::instructionText(instructions, valueCodes, instr, f.d(6), f.d(7), inWord);
    else if (f.d(7) != 0)  // no instruction text, only the delay
        r.text = inWord + QLatin1Char(' ') + box::delayText(f.d(7));
    return r;
}

box::Listing boxListing(const QStringList& boxInstructions, const QString& anyInGroup)
{
    box::Listing l;
    l.instructions = boxInstructions;
    l.ownCount = kInstructionCount;
    l.boxes = 128;
    l.anyInGroup = anyInGroup;
    l.unknownCodesAsNumbers = true;  // codes 33..220: newer firmware's, kept as the node holds them
    const QStringList own = boxInstructions.mid(0, kInstructionCount);
    // The list is captured by value because the function object is used after this call has
    // returned.
    l.own = [own](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
        const Byte code = e[box::Field::Instruction];
        if (code >= own.size())
            return std::nullopt;
        const InstructionParams p = paramsOf(code);
        QString text = own[code];
        if (p.first == Param::Value) {
            text += QLatin1Char(' ') + QString::number(e[box::Field::Param1]);
        } else if (p.first == Param::Colour) {
            const auto rgb = levelsOf({e[box::Field::Param1], e[box::Field::Param2]});
            text += QStringLiteral(" R:%1 G:%2 B:%3").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]);
        }
        // For Set RGB to, parameter 2 holds part of the colour, so it must not be read as a delay;
        // codes from 20 on show a dash.
        return std::make_pair(text, p.delay ? box::delayText(e[box::Field::Param2]) : QStringLiteral("-"));
    };
    return l;
}

}  // namespace vaskor::led
