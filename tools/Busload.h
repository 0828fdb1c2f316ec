#pragma once
// The figures the traffic checker shows for one count of half a second.

#include <QString>

namespace vaskor {

// The gauge's maximum: 440 frames in half a second (880 frames per second)
// read 100 %.
constexpr int kTrafficGaugeMaximum = 440;
constexpr int kTrafficTickMs = 500;

struct TrafficFigures {
    QString rateText;      // "200 messages / s"
    QString percentText;   // "22%" (may exceed 100 %)
    int gauge = 0;         // the count, clamped to the gauge's maximum
    bool newMaximum = false;  // the count reached the maximum so far
    int maximum = 0;       // the maximum after this count
};

// count = frames counted in the last half second; maximum = the highest
// count since the window was shown; messagesWord = the translated "messages".
TrafficFigures trafficFigures(int count, int maximum, const QString& messagesWord);

}  // namespace vaskor
