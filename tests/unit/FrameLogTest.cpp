// The queue between the link's readers and the monitor: bounded while
// nobody takes from it, the newest frames kept and the others counted.

#include <gtest/gtest.h>

#include "core/FrameLog.h"

using namespace vaskor;

namespace {
Frame numbered(int n)
{
    return Frame::make(FrameType::RelayMessage, true, 5, 2, {0xFF, 0xFF, Byte(n >> 8), Byte(n), 0xFF, 0xFF, 0xFF, 0xFF});
}
int numberOf(const LoggedFrame& l)
{
    return l.frame.d(2) << 8 | l.frame.d(3);
}
}  // namespace

TEST(FrameLog, WhileNobodyTakesTheNewestFramesAreKeptAndTheOthersCounted)
{
    FrameLog log;
    log.setLimit(100);
    log.setListening(true);
    for (int n = 0; n < 250; ++n)
        log.add(numbered(n), n % 2 == 0);
    const std::vector<LoggedFrame> kept = log.takeAll();
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(numberOf(kept.front()), 150);
    EXPECT_EQ(numberOf(kept.back()), 249);
    EXPECT_EQ(log.takeDropped(), 150u);
    EXPECT_EQ(log.takeDropped(), 0u);

    // Taken in time, nothing is dropped.
    for (int n = 0; n < 100; ++n)
        log.add(numbered(n), true);
    EXPECT_EQ(log.takeAll().size(), 100u);
    EXPECT_EQ(log.takeDropped(), 0u);
}

TEST(FrameLog, OnlyTheFramesTheListenerKeepsAreQueuedOrCounted)
{
    FrameLog log;
    log.setLimit(3);
    log.setListening(true, [](const Frame& f) { return f.b[0] >= 0x10; });
    for (int n = 0; n < 10; ++n) {
        log.add(addressFrame(3, 1, 0xF00000, MemoryCommand::Read), true);
        log.add(numbered(n), false);
    }
    const std::vector<LoggedFrame> kept = log.takeAll();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(numberOf(kept.front()), 7);
    EXPECT_EQ(log.takeDropped(), 7u);

    // Listening ends: nothing is kept, nothing counted.
    log.add(numbered(1), false);
    log.setListening(false);
    log.add(numbered(2), false);
    EXPECT_TRUE(log.takeAll().empty());
    EXPECT_EQ(log.takeDropped(), 0u);
}
