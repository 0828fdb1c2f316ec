/*
 * Turns one received frame into the texts and gauge values of the health display, or into nothing
 * when the frame is not a health answer of the wanted node. The decoder keeps no state and sends
 * nothing, so it can be offered each frame as it arrives.
 */
#include "tools/Health.h"

#include <algorithm>

namespace vaskor {

namespace {

QString levelText(Byte level, int size)
{
    const int shown = std::min<int>(level, size);
    return QString::number(shown) + QLatin1Char('/') + QString::number(size);
}

QString overflowText(Byte level, int size)
{
    // A level equal to the size already counts as overflowed: for size 20, level 19 gives "0" and
    // level 20 gives "20". A level of 25 appears here in full, while levelText caps it to "20/20".
    return level >= size ? QString::number(level) : QStringLiteral("0");
}

}  // namespace

std::optional<HealthUpdate> DecodeHealthAnswer(const Frame& f, Byte targetNode, Byte targetGroup)
{
    if (f.b[0] != 0x11 || (f.b[1] != 0x50 && f.b[1] != 0x51))
        return std::nullopt;
    if (f.b[2] != targetNode || f.b[3] != targetGroup)
        return std::nullopt;
    const Byte kind = f.d(0);
    if (kind != 1 && kind != 2)
        return std::nullopt;
    HealthUpdate u;
    u.sinceRestart = kind == 1;
    const Byte rxNow = f.d(1), txNow = f.d(2), rxMax = f.d(3), txMax = f.d(4);
    // For kind 2 rows 0 and 1 stay empty and the gauges stay 0, so the user of the result must
    // look at sinceRestart first.
    if (u.sinceRestart) {
        // The current levels are shown as reported, without a cap.
        u.rows[0] = QString::number(rxNow) + QStringLiteral("/20");
        u.rows[1] = QString::number(txNow) + QStringLiteral("/11");
        u.gauges = {std::min<int>(rxNow, kHealthRxBufferSize), std::min<int>(txNow, kHealthTxBufferSize),
                    std::min<int>(rxMax, kHealthRxBufferSize), std::min<int>(txMax, kHealthTxBufferSize)};
    }
    u.rows[2] = levelText(rxMax, kHealthRxBufferSize);
    u.rows[3] = levelText(txMax, kHealthTxBufferSize);
    u.rows[4] = overflowText(rxMax, kHealthRxBufferSize);
    u.rows[5] = overflowText(txMax, kHealthTxBufferSize);
    u.rows[6] = QString::number(f.d(5));
    u.rows[7] = QString::number(f.d(6));
    u.rows[8] = QString::number(f.d(7));
    return u;
}

}  // namespace vaskor
