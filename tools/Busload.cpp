#include "tools/Busload.h"

#include <algorithm>

namespace vaskor {

TrafficFigures trafficFigures(int count, int maximum, const QString& messagesWord)
{
    TrafficFigures t;
    const int c = std::max(count, 0);
    t.rateText = QString::number(qint64(c) * 1000 / kTrafficTickMs) + QLatin1Char(' ') + messagesWord + QStringLiteral(" / s");
    t.percentText = QString::number(qint64(c) * 100 / kTrafficGaugeMaximum) + QLatin1Char('%');
    t.gauge = std::min(c, kTrafficGaugeMaximum);
    t.newMaximum = c >= maximum;
    t.maximum = t.newMaximum ? c : maximum;
    return t;
}

}  // namespace vaskor
