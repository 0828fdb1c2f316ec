// Node memory routines against the simulator: the steps they send, what
// ends up in the node, retries and transmission errors.

#include <gtest/gtest.h>

#include <functional>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::SimFixture;

// A fixture with relay node (3,1) whose memory holds a recognisable image.
class NodeMemoryTest : public ::testing::TestWithParam<SimFixture::Transport> {
protected:
    // The node and its memory are set up before the link opens, so every test starts from a known
    // content and a target that answers.
    void SetUp() override
    {
        f.sim.addNode(SimFixture::relaySpec(3, 1));
        // The values wrap at 256, and because 7 is odd, any 256 neighbouring offsets all differ:
        // offset 0 holds 1, offset 8 holds 57. A step read from or written to the wrong place
        // shows up.
        for (int i = 0; i < kConfigSize; ++i)
            image[size_t(i)] = Byte(i * 7 + 1);
        // Bytes 38 and 39 hold the node's own numbers and must agree with the (3,1) it was added
        // under.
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
        // Only the requests are taken, not the answers. In the tests below the command is 1 for a
        // read, 2 for a write and 3 for the erasure of a flash block.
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

    SimFixture f{GetParam()};
    ConfigBytes image{};
};

TEST_P(NodeMemoryTest, ReadNodeConfigReadsTheWholeImageIn288Steps)
{
    ASSERT_TRUE(f.core->ReadNodeConfig());
    EXPECT_EQ(f.core->ConfigImage, image);
    const auto a = addresses();
    ASSERT_EQ(a.size(), 288u);
    for (int i = 0; i < 288; ++i) {
        // The image joins two memories: offsets 0 to 255 are the EEPROM from 0xF00000, the rest is
        // flash from 0x7800. Step 31 thus reads 0xF000F8, step 32 reads 0x7800 and the last step,
        // 287, reads 0x7FF8.
        const std::uint32_t want = i < 32 ? 0xF00000u + std::uint32_t(i * 8) : 0x7800u + std::uint32_t((i - 32) * 8);
        EXPECT_EQ(a[size_t(i)], (std::array<Byte, 4>{Byte(want >> 16), Byte(want >> 8), Byte(want), 1})) << i;
    }
    // Each step takes one address frame and one data frame, while programming mode is entered once
    // for the whole read and is still active afterwards.
    EXPECT_EQ(count(FrameType::Data), 288);
    EXPECT_EQ(count(FrameType::EnterProgramming), 1);
    EXPECT_EQ(f.host.progressMax, 288);
    EXPECT_EQ(f.host.progress, 288);
    EXPECT_TRUE(f.core->ProgrammingModeActive);
    EXPECT_TRUE(f.host.messages.isEmpty());
}

}  // namespace
}  // namespace vaskor

namespace vaskor {
namespace {

// Builds an entry in the form that addresses() returns: at(0x7840, 3) is 00 78 40 with command 3.
std::array<Byte, 4> at(std::uint32_t a, Byte cmd)
{
    return {Byte(a >> 16), Byte(a >> 8), Byte(a), cmd};
}

TEST_P(NodeMemoryTest, WriteNodeConfigChangesErasesAndRewritesAChangedFlashBlock)
{
    ASSERT_TRUE(f.core->ReadNodeConfig());
    f.sim.clearReceived();
    f.core->EditedConfigImage = f.core->ConfigImage;
    // Offset 300 is byte 44 of the flash, so it lies in the first block of 64. Flash is erased by
    // the block, so this one changed byte makes the whole block be written again.
    f.core->EditedConfigImage[300] ^= 0xFF;
    // Offsets 264 to 271 are the step at 0x7808. They are to be FF, which the erasure already
    // leaves behind, so no write is sent for them.
    std::fill_n(f.core->EditedConfigImage.begin() + 264, 8, Byte(0xFF));  // left erased
    ASSERT_TRUE(f.core->WriteNodeConfigChanges(0, kConfigSize));
    const auto a = addresses();
    std::vector<std::array<Byte, 4>> want = {at(0x7800, 3)};
    for (std::uint32_t p = 0x7800; p < 0x7840; p += 8)
        if (p != 0x7808)
            want.push_back(at(p, 2));
    EXPECT_EQ(a, want);
    // The progress counts one erasure and eight steps, although the step that stays FF sends no
    // frame.
    EXPECT_EQ(f.host.progressMax, 9);
    EXPECT_EQ(f.simConfigImage(3, 1), f.core->EditedConfigImage);
    EXPECT_TRUE(f.host.messages.isEmpty());
}

TEST_P(NodeMemoryTest, WriteNodeConfigChangesWritesOneEepromStep)
{
    ASSERT_TRUE(f.core->ReadNodeConfig());
    f.sim.clearReceived();
    f.core->EditedConfigImage = f.core->ConfigImage;
    // Offset 10 lies in the step of offsets 8 to 15, hence the address 0xF00008. The EEPROM needs
    // no erasure first, so one write is enough.
    f.core->EditedConfigImage[10] = 0x42;
    ASSERT_TRUE(f.core->WriteNodeConfigChanges(0, kConfigSize));
    EXPECT_EQ(addresses(), (std::vector<std::array<Byte, 4>>{at(0xF00008, 2)}));
    EXPECT_EQ(f.host.progressMax, 1);
    EXPECT_EQ(f.simEeprom(3, 1)[10], 0x42);

    // Nothing changed: no memory frame at all.
    f.sim.clearReceived();
    // Changes are found by comparing the edited image with ConfigImage. Without this copy the step
    // just written would still count as changed.
    f.core->ConfigImage = f.core->EditedConfigImage;
    ASSERT_TRUE(f.core->WriteNodeConfigChanges(0, kConfigSize));
    EXPECT_TRUE(addresses().empty());
}

TEST_P(NodeMemoryTest, EraseNodeConfigRangeKeepsTheIdentifierBytes)
{
    ASSERT_TRUE(f.core->EraseNodeConfigRange(40, kConfigSize, true));
    // The EEPROM part from 40 to 255 is 216 bytes or 27 steps, and the 2048 bytes of flash are 32
    // blocks, 59 in all. Starting at 40 spares the identifier at 38 and 39.
    EXPECT_EQ(f.host.progressMax, 59);
    const auto a = addresses();
    ASSERT_EQ(a.size(), 59u);
    for (int i = 0; i < 27; ++i)
        EXPECT_EQ(a[size_t(i)], at(0xF00000u + 40u + std::uint32_t(i) * 8, 2)) << i;
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(a[size_t(27 + i)], at(0x7800u + std::uint32_t(i) * 64, 3)) << i;
    const ConfigBytes node = f.simConfigImage(3, 1);
    for (int i = 0; i < kConfigSize; ++i)
        ASSERT_EQ(node[size_t(i)], i < 40 ? image[size_t(i)] : 0xFF) << i;
}

// The erases of the box table and of the notes: flash blocks only, and no
// progress window.
TEST_P(NodeMemoryTest, EraseNodeConfigRangeOfFlashOnly)
{
    for (const auto [from, to] : {std::pair{256, 1280}, std::pair{256, 1024}}) {
        // The image is put back for each range, since the erasure before it has left FF where this
        // one must show what it changes and what it keeps.
        f.setSimConfigImage(3, 1, image);
        f.sim.clearReceived();
        f.host.events.clear();
        ASSERT_TRUE(f.core->EraseNodeConfigRange(from, to, false));
        const auto a = addresses();
        // The ranges give 16 and 12 blocks; the end is exclusive, so the block that starts there
        // must survive.
        ASSERT_EQ(int(a.size()), (to - from) / 64);
        for (size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i], at(0x7800u + std::uint32_t(i) * 64, 3));
        const ConfigBytes node = f.simConfigImage(3, 1);
        for (int i = 0; i < kConfigSize; ++i)
            ASSERT_EQ(node[size_t(i)], i >= from && i < to ? 0xFF : image[size_t(i)]) << i;
        EXPECT_TRUE(f.host.events.filter(QStringLiteral("progress")).isEmpty());
    }
}

TEST_P(NodeMemoryTest, ClearNodeEepromRangeIn24Steps)
{
    // Here the end is inclusive, unlike in EraseNodeConfigRange: 64 to 255 is 192 bytes or 24
    // steps.
    ASSERT_TRUE(f.core->ClearNodeEepromRange(64, 255));
    const auto a = addresses();
    ASSERT_EQ(a.size(), 24u);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(a[size_t(i)], at(0xF00040u + std::uint32_t(i) * 8, 2));
    const EepromBytes e = f.simEeprom(3, 1);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(e[size_t(i)], i < 64 ? image[size_t(i)] : 0xFF) << i;
}

TEST_P(NodeMemoryTest, EchoWithheldThreeTimesIsTriedAgain)
{
    for (int type : {FrameType::Address, FrameType::Data}) {
        f.sim.clearReceived();
        f.sim.dropAnswers(type, 3);
        ASSERT_TRUE(f.core->ReadNodeEeprom()) << type;
        EXPECT_EQ(f.core->EepromImage, f.simEeprom(3, 1));
        // Only the frame whose echo is missing is sent again. Three lost address echoes make 35
        // address frames but still 32 data frames, since data follows only after the address is
        // confirmed.
        EXPECT_EQ(count(FrameType::Address), 32 + (type == FrameType::Address ? 3 : 0));
        EXPECT_EQ(count(FrameType::Data), 32 + (type == FrameType::Data ? 3 : 0));
        EXPECT_TRUE(f.host.messages.isEmpty());
    }
}

TEST_P(NodeMemoryTest, EchoWithheldAlwaysIsATransmissionError)
{
    for (int type : {FrameType::Address, FrameType::Data}) {
        f.sim.clearReceived();
        f.sim.dropAnswers(type, 1000);
        EXPECT_FALSE(f.core->ReadNodeConfig());
        // A step gets ten tries, then the whole read is given up: no second step follows, and the
        // progress is still at 0.
        EXPECT_EQ(count(type), 10) << type;
        EXPECT_EQ(f.host.takeMessages(), QStringList{QStringLiteral("Transmission error.")});
        EXPECT_EQ(f.host.progress, 0);
        EXPECT_EQ(f.host.events.last(), QStringLiteral("progressClose"));
        EXPECT_TRUE(f.core->ProgrammingModeActive);  // left to the caller
        f.sim.dropAnswers(type, 0);
    }
}

// An echo that differs in the command, the address or the node is none.
TEST_P(NodeMemoryTest, WrongEchoCountsAsNone)
{
    // The index counts from the start of the frame, whose data begin at byte 4. Index 9 is
    // therefore data byte 5, the command, and index 6 is the low address byte.
    const struct {
        int type;
        int byteIndex;
        Byte mask;
    } cases[] = {
        {FrameType::Address, 9, 0x03},  // command
        {FrameType::Address, 6, 0x08},  // address
        {FrameType::Address, 2, 0x01},  // node
        {FrameType::Data, 3, 0x01},     // group of the data echo
        {FrameType::Data, 7, 0x10},     // a byte written
    };
    for (const auto& c : cases) {
        f.sim.clearReceived();
        f.sim.corruptNextEcho(c.type, c.byteIndex, c.mask);
        f.core->EditedConfigImage.fill(0x21);
        // The range 64 to 72 is a single step, one address and one data frame. The spoilt echo
        // makes its own kind go out twice and leaves the other at one.
        ASSERT_TRUE(f.core->WriteNodeConfigRange(64, 72, false));
        EXPECT_EQ(count(c.type), 2) << c.type << " " << c.byteIndex;
        EXPECT_EQ(count(c.type == FrameType::Address ? FrameType::Data : FrameType::Address), 1);
        EXPECT_TRUE(f.host.messages.isEmpty());
    }
}

// A node that does not enter programming mode: only its message, no
// progress window, nothing else sent.
TEST_P(NodeMemoryTest, EveryRoutineStopsWhenTheNodeDoesNotEnter)
{
    f.setTarget(8, 8);
    const std::function<bool()> routines[] = {
        [&] { return f.core->ReadNodeEeprom(); },
        [&] { return f.core->ReadNodeConfig(); },
        [&] { return f.core->WriteNodeEeprom(f.core->EditedEepromImage, 0, 255); },
        [&] { return f.core->ClearNodeEepromRange(40, 255); },
        [&] { return f.core->WriteNodeConfigRange(64, 144, true); },
        [&] { return f.core->EraseNodeConfigRange(40, kConfigSize, true); },
        [&] { return f.core->WriteNodeConfigChanges(0, kConfigSize); },
    };
    // WriteNodeConfigChanges sends nothing when the images agree, so it needs a difference before
    // it tries to enter programming mode at all.
    f.core->EditedConfigImage[5] = 1;
    for (const auto& routine : routines) {
        f.sim.clearReceived();
        f.host.events.clear();
        EXPECT_FALSE(routine());
        EXPECT_EQ(f.host.takeMessages(), QStringList{QStringLiteral("Node does not respond.")});
        EXPECT_TRUE(f.host.events.filter(QStringLiteral("progress")).isEmpty());
        // The one frame is the request to enter programming mode. No address frame may follow when
        // it stays unanswered.
        EXPECT_EQ(f.sim.framesReceived().size(), 1u);
        EXPECT_FALSE(f.core->ProgrammingModeActive);
    }
}

// Ranges that do not end on a step boundary never reach past the EEPROM,
// and bytes of the node outside the range keep their values.
TEST_P(NodeMemoryTest, UnalignedEepromRangesStayInside)
{
    EepromBytes buf;
    buf.fill(0x33);
    // The write starts inside a step, so the step at 248 goes out whole and bytes 248 and 249 are
    // changed as well. The clears act on exactly the bytes named.
    ASSERT_TRUE(f.core->WriteNodeEeprom(buf, 250, 255));
    ASSERT_TRUE(f.core->ClearNodeEepromRange(241, 245));
    ASSERT_TRUE(f.core->ClearNodeEepromRange(253, 255));
    for (const auto& a : addresses()) {
        EXPECT_EQ(a[0], 0xF0);
        // A step covers eight bytes, so 248 is the highest start that still ends at 255.
        EXPECT_LE(a[2], 248);
    }
    const EepromBytes e = f.simEeprom(3, 1);
    for (int i = 0; i < 256; ++i) {
        Byte want = image[size_t(i)];
        if (i >= 248)
            want = 0x33;  // the last step writes the buffer's 248..255
        // This check comes second because the clears ran after the write: 253 to 255 were first
        // 0x33 and end as FF.
        if ((i >= 241 && i <= 245) || i >= 253)
            want = 0xFF;
        EXPECT_EQ(e[size_t(i)], want) << i;
    }
    EXPECT_TRUE(f.host.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Links, NodeMemoryTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty),
                         test::TransportName());

}  // namespace
}  // namespace vaskor
