#include "firmware/dimmer/DimmerRows.h"

#include "firmware/common/DimmerSettings.h"

namespace vaskor::dimmer {

namespace {
// The instruction cell, or nothing when a time code has no text.
std::optional<QString> instructionCell(const OwnInstructions& own, const box::Entry& e)
{
    const Byte code = e[box::Field::Instruction], p1 = e[box::Field::Param1];
    QString text = own.texts[code];
    if (own.levelCodes.contains(code))
        text += own.levelGap + QString::number(p1) + QStringLiteral("/255");
    else if (code == own.timeCode) {
        if (p1 >= kDimmingTimeCodes)
            return std::nullopt;
        text += QLatin1Char(' ') + dimmingTimeTexts()[p1];
    }
    return text;
}
}  // namespace

std::function<std::optional<std::pair<QString, QString>>(const box::Entry&)> ownTexts(const OwnInstructions& own)
{
    return [own](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
        if (e[box::Field::Instruction] >= own.texts.size())
            return std::nullopt;
        const auto cell = instructionCell(own, e);
        if (!cell)
            return std::nullopt;
        return std::make_pair(*cell, box::delayText(e[box::Field::Param2]));
    };
}

std::array<QString, 4> directRowTexts(const OwnInstructions& own, const box::Entry& e)
{
    const QString dash = QStringLiteral("-");
    const Byte code = e[box::Field::Instruction];
    if (code == box::Empty)
        return {dash, dash, dash, dash};
    // A code the list has no text for (another firmware's box, damaged
    // memory) shows its number.
    const QString instr = code < own.texts.size() ? instructionCell(own, e).value_or(QString::number(code))
                                                  : QString::number(code);
    QString sends;
    for (int i = 0; i < 3; ++i)
        sends += box::hexByte(e[box::Field::Data1 + i]) + QLatin1Char(' ');
    return {instr, box::delayText(e[box::Field::Param2]), nodeText(e[box::Field::Node], e[box::Field::Group]), sends};
}

}  // namespace vaskor::dimmer
