#include <gtest/gtest.h>

#include "tools/Health.h"

using namespace vaskor;

namespace {

Frame health(Byte b1, Byte node, Byte group, std::array<Byte, 8> d)
{
    Frame f;
    f.b[0] = 0x11;
    f.b[1] = b1;
    f.b[2] = node;
    f.b[3] = group;
    for (int i = 0; i < 8; ++i)
        f.b[size_t(4 + i)] = d[size_t(i)];
    return f;
}

}  // namespace

TEST(HealthDecoder, ValuesSinceRestart)
{
    struct Case {
        std::array<Byte, 8> d;
        std::array<const char*, 9> rows;
        std::array<int, 4> gauges;
    };
    const Case cases[] = {
        // A known answer: levels below the sizes, no overflow.
        {{1, 5, 2, 12, 4, 1, 17, 200}, {"5/20", "2/11", "12/20", "4/11", "0", "0", "1", "17", "200"}, {5, 2, 12, 4}},
        // The receive buffer reached its size: full and overflowed.
        {{1, 0, 0, 20, 0, 0, 0, 0}, {"0/20", "0/11", "20/20", "0/11", "20", "0", "0", "0", "0"}, {0, 0, 20, 0}},
        // Above the size: capped, the gauge full, the overflow row tells the level.
        {{1, 0, 0, 0, 13, 0, 0, 0}, {"0/20", "0/11", "0/20", "11/11", "0", "13", "0", "0", "0"}, {0, 0, 0, 11}},
        // Just below / at the sizes.
        {{1, 0, 0, 19, 11, 0, 0, 0}, {"0/20", "0/11", "19/20", "11/11", "0", "11", "0", "0", "0"}, {0, 0, 19, 11}},
        // Current levels are shown uncapped, their gauges clamped.
        {{1, 25, 30, 0, 0, 255, 255, 255}, {"25/20", "30/11", "0/20", "0/11", "0", "0", "255", "255", "255"}, {20, 11, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto u = DecodeHealthAnswer(health(0x51, 3, 1, c.d), 3, 1);
        ASSERT_TRUE(u.has_value());
        EXPECT_TRUE(u->sinceRestart);
        for (int r = 0; r < 9; ++r)
            EXPECT_EQ(u->rows[size_t(r)], QString::fromLatin1(c.rows[size_t(r)])) << "row " << r << " D3=" << int(c.d[3]);
        EXPECT_EQ(u->gauges, c.gauges);
    }
}

TEST(HealthDecoder, MaximumEverValuesLeaveTheFirstRowsAndGauges)
{
    const auto u = DecodeHealthAnswer(health(0x51, 3, 1, {2, 9, 9, 20, 13, 4, 5, 6}), 3, 1);
    ASSERT_TRUE(u.has_value());
    EXPECT_FALSE(u->sinceRestart);
    EXPECT_TRUE(u->rows[0].isEmpty());
    EXPECT_TRUE(u->rows[1].isEmpty());
    const char* expected[] = {"20/20", "11/11", "20", "13", "4", "5", "6"};
    for (int r = 2; r < 9; ++r)
        EXPECT_EQ(u->rows[size_t(r)], QString::fromLatin1(expected[r - 2]));
}

TEST(HealthDecoder, OnlyAHealthAnswerOfTheTargetCounts)
{
    const std::array<Byte, 8> d = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_TRUE(DecodeHealthAnswer(health(0x50, 3, 1, d), 3, 1).has_value()) << "11 50 is accepted too";
    EXPECT_FALSE(DecodeHealthAnswer(health(0x51, 4, 1, d), 3, 1).has_value()) << "another node";
    EXPECT_FALSE(DecodeHealthAnswer(health(0x51, 3, 2, d), 3, 1).has_value()) << "another group";
    EXPECT_FALSE(DecodeHealthAnswer(health(0x41, 3, 1, d), 3, 1).has_value()) << "group health answer";
    Frame status = health(0x91, 3, 1, d);
    status.b[0] = 0x10;
    EXPECT_FALSE(DecodeHealthAnswer(status, 3, 1).has_value()) << "status answer";
    EXPECT_FALSE(DecodeHealthAnswer(health(0x51, 3, 1, {0, 1, 1, 1, 1, 1, 1, 1}), 3, 1).has_value()) << "D0 = 0";
    EXPECT_FALSE(DecodeHealthAnswer(health(0x51, 3, 1, {3, 1, 1, 1, 1, 1, 1, 1}), 3, 1).has_value()) << "D0 = 3";
}
