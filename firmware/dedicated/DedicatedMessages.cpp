#include "firmware/dedicated/DedicatedMessages.h"

#include "firmware/common/BoxRecords.h"

namespace vaskor::dedicated {

std::optional<ButtonReport> decodePshbButton(const Frame& f, Byte tn, Byte tg)
{
    if (!f.isMessageFrom(FrameType::PshbButtonMessage, tn, tg) || f.d(2) < 1 || f.d(2) > 6)
        return std::nullopt;
    if (f.d(3) != 0xFF && f.d(3) != 0x00)
        return std::nullopt;
    return ButtonReport{f.d(2), f.d(3) == 0xFF};
}

Frame pshbSimulatedFrame(Byte tn, Byte tg, int button, bool pressed)
{
    return Frame::make(FrameType::PshbButtonMessage, false, tn, tg,
                       {0xFF, 0xFF, Byte(button), Byte(pressed ? 0xFF : 0x00), 0xFF, 0xFF, 0xFF, 0xFF});
}

std::optional<SwtReport> decodeSwtRelay(const Frame& f, Byte tn, Byte tg, bool relayFromD2,
                                        const QStringList& instructions, const QString& inWord)
{
    if (!f.isMessageFrom(FrameType::SwtRelayMessage, tn, tg))
        return std::nullopt;
    SwtReport r;
    r.relay = relayFromD2 ? f.d(2) : 1;
    if (f.d(3) == 0xFF)
        r.on = true;
    else if (f.d(3) == 0x00)
        r.on = false;
    const Byte code = f.d(5);
    if (code < instructions.size()) {
        r.text = instructions[code] + QLatin1Char(' ');
        if (f.d(7) != 0)
            r.text += inWord + QLatin1Char(' ') + box::delayText(f.d(7));
    }
    return r;
}

const QStringList& swtInstructions(bool twoRelays)
{
    static const QStringList two = {
        QStringLiteral("Turn off  K1 & K2 "), QStringLiteral("Turn on K1 & K2 "), QStringLiteral("Turn off K1 "),
        QStringLiteral("Turn on K1 "),        QStringLiteral("Turn off K2 "),     QStringLiteral("Turn on K2 "),
        QStringLiteral("Toggle K1 & K2 "),    QStringLiteral("Toggle K1 "),       QStringLiteral("Toggle K2 "),
    };
    static const QStringList one = {QStringLiteral("Turn off K1 "), QStringLiteral("Turn on K1 "),
                                    QStringLiteral("Toggle K1 ")};
    return twoRelays ? two : one;
}

const QStringList& lumInstructions()
{
    static const QStringList texts = {
        QStringLiteral("Set to "), QStringLiteral("Toggle "), QStringLiteral("Fade down 1 step "),
        QStringLiteral("Fade up 1 step "), QStringLiteral("Stop "), QStringLiteral("Start "),
        QStringLiteral("Set softly to "),
    };
    return texts;
}

}  // namespace vaskor::dedicated
