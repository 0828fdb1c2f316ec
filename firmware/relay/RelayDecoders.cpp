#include "firmware/relay/RelayDecoders.h"

#include <algorithm>

#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"

namespace vaskor::relay {

std::optional<RelayReport> decodeRelayMessage(const Frame& f, Byte tn, Byte tg, int channels,
                                              const QStringList& instructions, const QString& inWord,
                                              int maskChannels)
{
    if (!f.isMessageFrom(FrameType::RelayMessage, tn, tg))
        return std::nullopt;
    if (f.d(0) != 0xFF || f.d(1) != 0xFF || f.d(2) < 1 || f.d(2) > channels)
        return std::nullopt;
    RelayReport r;
    r.channel = f.d(2);
    if (f.d(3) == 0xFF)
        r.on = true;
    else if (f.d(3) == 0x00)
        r.on = false;
    const Byte instr = f.d(5);
    if (instr < instructions.size())
        r.text = status::channelStatusText(instructions[instr], QString(), QStringLiteral(" K"), f.d(6),
                                           maskChannels > 0 ? maskChannels : channels, f.d(7), inWord);
    return r;
}

std::optional<HealthUpdate> decodeRelayHealth(const Frame& f, Byte tn, Byte tg)
{
    if (!f.isMessageFrom(FrameType::Health, tn, tg))
        return std::nullopt;
    const auto n = [](int v) { return QString::number(v); };
    const int d3 = f.d(3), d4 = f.d(4);
    const QString rxOver = d3 >= 20 ? n(d3 - 20) : QStringLiteral("0");
    const QString txOver = d4 >= 11 ? n(d4 - 11) : QStringLiteral("0");
    HealthUpdate u;
    if (f.d(0) == 1) {
        u.labels = {{QStringLiteral("Label1"), n(f.d(1)) + QStringLiteral("/20")},
                    {QStringLiteral("Label2"), n(f.d(2)) + QStringLiteral("/11")},
                    {QStringLiteral("Label3"), n(d3) + QStringLiteral("/20")},
                    {QStringLiteral("Label4"), n(d4) + QStringLiteral("/11")},
                    {QStringLiteral("Label5"), rxOver},
                    {QStringLiteral("Label6"), txOver},
                    {QStringLiteral("Label7"), n(f.d(5))},
                    {QStringLiteral("Label8"), n(f.d(6))},
                    {QStringLiteral("Label9"), n(f.d(7))}};
        u.gauges = {{QStringLiteral("CGauge1"), std::min<int>(f.d(1), 20)},
                    {QStringLiteral("CGauge2"), std::min<int>(f.d(2), 11)},
                    {QStringLiteral("CGauge3"), std::min(d3, 20)},
                    {QStringLiteral("CGauge4"), std::min(d4, 11)}};
        return u;
    }
    if (f.d(0) == 2) {
        u.labels = {{QStringLiteral("Label13"), n(d3) + QStringLiteral("/20")},
                    {QStringLiteral("Label14"), n(d4) + QStringLiteral("/11")},
                    {QStringLiteral("Label15"), rxOver},
                    {QStringLiteral("Label16"), txOver},
                    {QStringLiteral("Label17"), n(f.d(5))},
                    {QStringLiteral("Label18"), n(f.d(6))},
                    {QStringLiteral("Label19"), n(f.d(7))}};
        return u;
    }
    return std::nullopt;
}

}  // namespace vaskor::relay

namespace vaskor::relay {

const QStringList& channelSelectorTexts()
{
    static const QStringList texts = [] {
        QStringList t{QStringLiteral("All")};
        for (int n = 1; n <= 6; ++n)
            t << QStringLiteral("K") + QString::number(n);
        QString upTo = QStringLiteral("K1");
        for (int n = 2; n <= 5; ++n)
            t << (upTo += QStringLiteral("+K") + QString::number(n));
        return t;
    }();
    return texts;
}

int powerUpChoice(Byte on, Byte last, int n)
{
    const Byte bit = Byte(1 << (n - 1));
    return last & bit ? 2 : on & bit ? 1 : 0;
}

void setPowerUpChoice(Byte& on, Byte& last, int n, int choice)
{
    const Byte bit = Byte(1 << (n - 1));
    switch (choice) {
    case 2:
        last |= bit;
        break;
    case 1:
        last &= Byte(~bit);
        on |= bit;
        break;
    case 0:
        last &= Byte(~bit);
        on &= Byte(~bit);
        break;
    default:
        last &= Byte(~bit);
        break;
    }
}

setting::Codec powerUpSetting(int n)
{
    constexpr int on = 45, last = 46;
    return {[n](const Byte* img) { return powerUpChoice(img[on], img[last], n); },
            [n](Byte* img, int choice) { setPowerUpChoice(img[on], img[last], n, choice); }};
}

std::optional<RelayReport> decodeSelectorRelayMessage(const Frame& f, Byte tn, Byte tg, int channels,
                                                      const QStringList& instructions, const QStringList& selectors,
                                                      const QString& inWord, bool anyRelay)
{
    if (!f.isMessageFrom(FrameType::RelayMessage, tn, tg))
        return std::nullopt;
    const bool pictures = f.d(2) >= 1 && f.d(2) <= channels;
    if (!pictures && !anyRelay)
        return std::nullopt;
    RelayReport r;
    r.channel = f.d(2);
    if (pictures && f.d(3) == 0xFF)
        r.on = true;
    else if (pictures && f.d(3) == 0x00)
        r.on = false;
    const Byte instr = f.d(5);
    if (instr < instructions.size()) {
        r.text = instructions[instr] + QLatin1Char(' ');
        if (!selectors.isEmpty())
            r.text += selectors.value(f.d(6)) + QLatin1Char(' ');
        if (f.d(7) != 0)
            r.text += inWord + QLatin1Char(' ') + box::delayText(f.d(7));
    }
    return r;
}

}  // namespace vaskor::relay
