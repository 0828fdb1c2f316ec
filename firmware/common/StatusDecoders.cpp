/*
 * Turns frame fields into display text and catch-list rows without keeping any state. The frame
 * form of uptimeText checks the sender and the marker bytes, assembles the seconds and leaves the
 * formatting to the other overload. Translated words arrive as parameters.
 */
#include "firmware/common/StatusDecoders.h"

#include "firmware/common/BoxRecords.h"

namespace vaskor::status {

QString uptimeText(quint32 s, const QString& word)
{
    // Each remainder drops the larger units: 93784 s gives 1d, then 7384 / 3600 = 2h, 184 / 60 =
    // 3min and 4s.
    return word + QStringLiteral(": ") + QString::number(s / 86400) + QStringLiteral("d ") +
           QString::number(s % 86400 / 3600) + QStringLiteral("h ") + QString::number(s % 3600 / 60) +
           QStringLiteral("min ") + QString::number(s % 60) + QLatin1Char('s');
}

std::optional<QString> uptimeText(const Frame& f, Byte tn, Byte tg, const QString& word)
{
    if (!f.isMessageFrom(FrameType::Uptime, tn, tg))
        return std::nullopt;
    for (int i = 0; i < 4; ++i)
        if (f.d(i) != 0xFF)
            return std::nullopt;
    // The high byte comes first, so 00 01 6E 58 is 93784; the cast before the shift by 24 keeps a
    // top byte of 0x80 or more out of signed int.
    const quint32 s = quint32(f.d(4)) << 24 | quint32(f.d(5)) << 16 | quint32(f.d(6)) << 8 | f.d(7);
    return uptimeText(s, word);
}

QString channelStatusText(const QString& instruction, const QString& lead, const QString& channelPrefix,
                          Byte channelBit, int channels, Byte delay, const QString& inWord)
{
    QString text = instruction + QLatin1Char(' ') + lead;
    // Compared for equality, not tested as a mask: 0x04 names channel 3, while 0x05 names none.
    for (int n = 1; n <= channels; ++n)
        if (channelBit == (1 << (n - 1)))
            text += channelPrefix + QString::number(n);
    text += QLatin1Char(' ');
    if (delay != 0)
        text += inWord + QLatin1Char(' ') + box::delayText(delay);
    return text;
}

CatchRow catchRow(const Frame& f)
{
    return {nodeText(f.node(), f.group()), {box::hexByte(f.d(2)), box::hexByte(f.d(3)), box::hexByte(f.d(4))}};
}

bool catchLists(const CatchVariant& v, const Frame& f)
{
    return !(v.skipAnswers && f.isResponse());
}

QString caughtText(int rows, const QString& caught, const QString& message, const QString& messages)
{
    return QStringLiteral(" ") + caught + QStringLiteral(": ") + QString::number(rows) + QLatin1Char(' ') +
           (rows == 1 ? message : messages);
}

}  // namespace vaskor::status
