/*
 * Checks how the message count of one half second becomes the figures of the traffic display. The
 * count is doubled for the rate, measured against 440 as full load, and compared with the highest
 * count so far.
 */
#include <gtest/gtest.h>

#include "tools/Busload.h"

using namespace vaskor;

TEST(TrafficFigures, OneHalfSecondCount)
{
    struct Case {
        int count;
        int maximumBefore;
        const char* rate;
        const char* percent;
        int gauge;
        bool newMaximum;
        int maximumAfter;
    };
    // 439 of 440 is 99.7%, cut to 99. At 500 the percentage runs on to 113 while the gauge stops
    // at 440. A count equal to the maximum so far is reported as new.
    const Case cases[] = {
        {0, 0, "0 messages / s", "0%", 0, true, 0},
        {100, 0, "200 messages / s", "22%", 100, true, 100},
        {439, 0, "878 messages / s", "99%", 439, true, 439},
        {440, 100, "880 messages / s", "100%", 440, true, 440},
        {500, 0, "1000 messages / s", "113%", 440, true, 500},
        {50, 100, "100 messages / s", "11%", 50, false, 100},
        {100, 100, "200 messages / s", "22%", 100, true, 100},
        {0, 7, "0 messages / s", "0%", 0, false, 7},
    };
    for (const Case& c : cases) {
        const TrafficFigures t = trafficFigures(c.count, c.maximumBefore, QStringLiteral("messages"));
        EXPECT_EQ(t.rateText, QString::fromLatin1(c.rate)) << c.count;
        EXPECT_EQ(t.percentText, QString::fromLatin1(c.percent)) << c.count;
        EXPECT_EQ(t.gauge, c.gauge) << c.count;
        EXPECT_EQ(t.newMaximum, c.newMaximum) << c.count;
        EXPECT_EQ(t.maximum, c.maximumAfter) << c.count;
    }
}

TEST(TrafficFigures, RateUsesTheTranslatedWord)
{
    EXPECT_EQ(trafficFigures(3, 0, QStringLiteral("wiadomości")).rateText, QStringLiteral("6 wiadomości / s"));
}
