/*
 * Turns blind messages and stored box or running-time bytes into texts and values for display, and
 * list positions back into bytes. Instruction codes double as indexes into the text lists, so the
 * order of those lists must not change.
 */
#include "firmware/blind_led/BlindDecoders.h"

#include "firmware/common/StatusDecoders.h"

namespace vaskor::blind {

const QStringList& instructionTexts()
{
    static const QStringList texts = {QStringLiteral("STOP"), QStringLiteral("UP/STOP"), QStringLiteral("DOWN/STOP"),
                                      QStringLiteral("UP"),   QStringLiteral("DOWN"),    QStringLiteral("START")};
    return texts;
}

const QStringList& boxInstructionTexts()
{
    static const QStringList texts = instructionTexts() + box::boxControlTexts();
    return texts;
}

std::optional<BlindReport> decodeBlindMessage(const Frame& f, Byte tn, Byte tg, const QStringList& instructions,
                                              const QString& blindWord, const QString& inWord)
{
    if (!f.isMessageFrom(FrameType::BlindMessage, tn, tg))
        return std::nullopt;
    const int n = f.d(2);
    if (n < 1 || n > kBlinds)
        return std::nullopt;
    BlindReport r;
    r.blind = n;
    // The gauge runs against the position byte: a position of 55 gives 200.
    r.gauge = 255 - f.d(3);
    switch (f.d(4)) {
    case 0:
        r.motion = Motion::Stopped;
        break;
    case 1:
        r.motion = Motion::Down;
        break;
    case 2:
        r.motion = Motion::Up;
        break;
    // Any other value leaves motion empty, while the rest of the report is still filled in.
    default:
        break;
    }
    const Byte instr = f.d(5);
    // The second test covers a caller's list shorter than six texts; an unknown code leaves the
    // text empty but keeps gauge and motion.
    if (instr < kInstructionCount && instr < instructions.size())
        r.text = status::channelStatusText(instructions[instr], blindWord, QStringLiteral(" "), f.d(6), kBlinds, f.d(7),
                                           inWord);
    return r;
}

box::Listing boxListing(const QStringList& boxInstructions, const QString& blindWord, const QString& anyInGroup)
{
    box::Listing l;
    l.instructions = boxInstructions;
    l.ownCount = kInstructionCount;
    l.boxes = 128;
    l.anyInGroup = anyInGroup;
    // Only the first six texts go in, because the box control texts that follow them are not at
    // positions equal to their codes.
    l.own = box::maskDelayTexts(boxInstructions.mid(0, kInstructionCount), kBlinds, QLatin1Char(' ') + blindWord,
                                QStringLiteral(" "));
    return l;
}

QStringList runningTimeTexts()
{
    // Skips the text of code 0, so position 0 is code 1 and position 107 is code 108.
    return box::delayTexts().mid(1, kRunningTimeCodes);
}

std::optional<int> runningTimeIndex(Byte stored)
{
    if (stored < 1 || stored > kRunningTimeCodes)
        return std::nullopt;
    return stored - 1;
}

Byte runningTimeByte(int index)
{
    // Inverse of runningTimeIndex for positions 0 to 107; the range is not checked here.
    return Byte(index + 1);
}

}  // namespace vaskor::blind
