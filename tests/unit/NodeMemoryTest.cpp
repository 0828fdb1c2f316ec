// Node memory routines against the simulator: the steps they send, what
// ends up in the node, retries and transmission errors.

#include <gtest/gtest.h>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::SimFixture;

// A fixture with relay node (3,1) whose memory holds a recognisable image.
class NodeMemoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.sim.addNode(SimFixture::relaySpec(3, 1));
        for (int i = 0; i < kConfigSize; ++i)
            image[size_t(i)] = Byte(i * 7 + 1);
        image[38] = 3;  // keep the identifier
        image[39] = 1;
        f.setSimConfigImage(3, 1, image);
        ASSERT_TRUE(f.connectFast());
        f.setTarget(3, 1);
    }

    // The address frames the node got, in order (A2 A1 A0 and command).
    std::vector<std::array<Byte, 4>> addresses() const
    {
        std::vector<std::array<Byte, 4>> out;
        for (const Frame& fr : f.sim.framesReceived())
            if (fr.is(FrameType::Address, false))
                out.push_back({fr.d(0), fr.d(1), fr.d(2), fr.d(5)});
        return out;
    }
    int count(int type) const
    {
        int n = 0;
        for (const Frame& fr : f.sim.framesReceived())
            n += fr.is(type, false) ? 1 : 0;
        return n;
    }

    SimFixture f;
    ConfigBytes image{};
};

TEST_F(NodeMemoryTest, ReadNodeConfigReadsTheWholeImageIn288Steps)
{
    ASSERT_TRUE(f.core->ReadNodeConfig());
    EXPECT_EQ(f.core->ConfigImage, image);
    const auto a = addresses();
    ASSERT_EQ(a.size(), 288u);
    for (int i = 0; i < 288; ++i) {
        const std::uint32_t want = i < 32 ? 0xF00000u + std::uint32_t(i * 8) : 0x7800u + std::uint32_t((i - 32) * 8);
        EXPECT_EQ(a[size_t(i)], (std::array<Byte, 4>{Byte(want >> 16), Byte(want >> 8), Byte(want), 1})) << i;
    }
    EXPECT_EQ(count(FrameType::Data), 288);
    EXPECT_EQ(count(FrameType::EnterProgramming), 1);
    EXPECT_EQ(f.host.progressMax, 288);
    EXPECT_EQ(f.host.progress, 288);
    EXPECT_TRUE(f.core->ProgrammingModeActive);
    EXPECT_TRUE(f.host.messages.isEmpty());
}

}  // namespace
}  // namespace vaskor
