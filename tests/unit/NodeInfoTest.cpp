/*
 * Checks how answers of nodes become texts and how the program waits for a firmware answer. The
 * first tests call the text, tree and range functions directly on fixed bytes and strings. The
 * TargetFirmware tests run AskTargetFirmware over a link to the simulator, where they put frames
 * in its way before or during the wait. There the order matters: frames must have arrived before
 * the request goes out, or they would not test what is passed over.
 */
#include <gtest/gtest.h>

#include "core/Settings.h"
#include "support/SimFixture.h"
#include "tools/NodeInfo.h"
#include "tools/Searchnet.h"

using namespace vaskor;

TEST(NodeInfoTexts, HardwareAnswerGivesTypeSerialAndVersionCells)
{
    // The serial number is the last four bytes with the high byte first: 00 00 12 3A becomes
    // 0000123Ah.
    const Byte d[8] = {0x30, 0x00, 0x01, 0x00, 0x00, 0x00, 0x12, 0x3A};
    const HardwareCells c = hardwareCells(d);
    EXPECT_EQ(c.type, QStringLiteral("MULX 1.0 - universal node"));
    EXPECT_EQ(c.serial, QStringLiteral("0000123Ah"));
    EXPECT_EQ(c.hardwareVersion, QStringLiteral("1.0 rev.0"));
}

TEST(NodeInfoTexts, FirmwareAnswerAndErrorCells)
{
    const Byte relay[8] = {0x30, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x04};
    EXPECT_EQ(firmwareCell(relay), QStringLiteral("1.0.2.3 - relay"));
    EXPECT_EQ(errorFirmwareCell(3), QStringLiteral("blank node"));
    EXPECT_EQ(errorFirmwareCell(1), QStringLiteral("firmware error"));
}

TEST(NodeInfoTexts, FirmwareWindowNameFromTheAnswer)
{
    // The first two bytes stay together as four hex digits. The fourth byte is divided by ten
    // without rounding, so 0x1F, which is 31, gives 3 and 0xFF gives 25; the others are plain
    // decimal.
    struct Case {
        Byte d[6];
        const char* name;
    } cases[] = {
        {{0x30, 0x00, 0x01, 0x05, 0x02, 0x03}, "Form_3000_1_0_2_3"},  // D3 = 5 gives 0
        {{0x26, 0x20, 0x02, 0x1F, 0x01, 0x04}, "Form_2620_2_3_1_4"},
        {{0x30, 0x00, 0x01, 0x00, 0x06, 0x16}, "Form_3000_1_0_6_22"},
        {{0x2A, 0xBC, 0x0C, 0xFF, 0xFF, 0x00}, "Form_2ABC_12_25_255_0"},  // upper-case hex, decimal rest
    };
    for (const auto& c : cases)
        EXPECT_EQ(firmwareWindowName(c.d).toStdString(), c.name);
}

TEST(NodeInfoTexts, FindTreeNodeIndexIsExactAndSkipsCountsInParentheses)
{
    // The entry (3,1) stands here twice and the first one, index 5, is found. (3,10) before it
    // must not match, although it begins with the same characters.
    const QStringList tree = {QStringLiteral("Project"), QStringLiteral("Interface"), QStringLiteral("Ethernet - NAVO 1.0"),
                              QStringLiteral("Nodes (3)"), QStringLiteral("(3,10)"), QStringLiteral("(3,1)"),
                              QStringLiteral("(3,1)")};
    EXPECT_EQ(FindTreeNodeIndex(tree, QStringLiteral("(3,1)")), 5);
    EXPECT_EQ(FindTreeNodeIndex(tree, QStringLiteral("(3,10)")), 4);
    EXPECT_EQ(FindTreeNodeIndex(tree, QStringLiteral("(3,2)")), -1);
    EXPECT_EQ(FindTreeNodeIndex(tree, QStringLiteral("Nodes")), 3);
    EXPECT_EQ(FindTreeNodeIndex(tree, QStringLiteral("nodes")), -1);  // letter case counts
}

TEST(NodeInfoTexts, NumbersReadFromEntryTexts)
{
    // The two numbers are read independently, so a bad one gives -1 without spoiling the other:
    // (256,1) yields -1 and 1, as 256 does not fit a byte. A missing delimiter, as in "Nodes (5)",
    // also gives -1.
    struct Case {
        const char* text;
        int node, group;
    } cases[] = {
        {"(12,7)", 12, 7},     {"(0,255)", 0, 255},   {"(256,1)", -1, 1},  {"Nodes (5)", -1, -1},
        {"Project", -1, -1},   {"(a,1)", -1, 1},      {"(3,)", 3, -1},     {"(,3)", -1, 3},
        {"(-1,2)", -1, 2},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromLatin1(c.text);
        EXPECT_EQ(nodeTextNumber(t, QLatin1Char('('), QLatin1Char(',')), c.node) << c.text;
        EXPECT_EQ(nodeTextNumber(t, QLatin1Char(','), QLatin1Char(')')), c.group) << c.text;
    }
}

// The result tells whether a swap was made. A second call on the ordered range returns false, and
// so does a range of one group.
TEST(SearchRange, ReversedRangeIsSwappedInTheSettings)
{
    Settings s;
    s.SearchGroupFrom = 10;
    s.SearchGroupTo = 3;
    EXPECT_TRUE(orderSearchRange(s));
    EXPECT_EQ(s.SearchGroupFrom, 3);
    EXPECT_EQ(s.SearchGroupTo, 10);
    EXPECT_FALSE(orderSearchRange(s));
    s.SearchGroupFrom = s.SearchGroupTo = 255;
    EXPECT_FALSE(orderSearchRange(s));
    EXPECT_EQ(s.SearchGroupFrom, 255);
}

// The firmware answer that a double click on a node waits for.
namespace {

Frame firmwareAnswerFrom(Byte node, Byte group)
{
    return Frame::make(FrameType::FirmwareVersion, true, node, group, {0x30, 0x00, 0x01, 0x00, 0x02, 0x03, 0x01, 0x00});
}

}  // namespace

TEST(TargetFirmware, AnAnswerReadBeforeTheRequestIsNotTaken)
{
    test::SimFixture f;
    ASSERT_TRUE(f.connectFast());
    // A late answer of the target (6,1), read before the request: RxFrame
    // still holds it while the target stays silent.
    f.sim.emitFrame(firmwareAnswerFrom(6, 1));
    ASSERT_TRUE(f.waitForBytes(12));
    ASSERT_TRUE(f.core->ReceiveFrame());
    f.setTarget(6, 1);
    EXPECT_EQ(AskTargetFirmware(*f.core).kind, FirmwareAnswer::None);
}

TEST(TargetFirmware, FramesOfOthersBeforeTheAnswerArePassedOver)
{
    test::SimFixture f;
    f.sim.addNode(test::SimFixture::relaySpec(3, 1));
    ASSERT_TRUE(f.connectFast());
    // Waiting before the request: an answer of another node and another
    // answer of the target.
    f.sim.emitFrame(firmwareAnswerFrom(4, 1));
    f.sim.emitFrame(Frame::make(FrameType::HardwareType, true, 3, 1, kAllFF));
    // Both frames, 24 bytes, must be in the queue before the request. One fails by its sender and
    // the other by its type.
    ASSERT_TRUE(f.waitForBytes(24));
    f.setTarget(3, 1);
    const FirmwareAnswer a = AskTargetFirmware(*f.core);
    EXPECT_EQ(a.kind, FirmwareAnswer::Version);
    EXPECT_EQ(a.windowName, QStringLiteral("Form_3000_1_0_2_3"));
}

TEST(TargetFirmware, ABusThatNeverFallsSilentEndsTheWait)
{
    test::SimFixture f;
    ASSERT_TRUE(f.connectFast());
    // Every streamed frame comes from (9,9), so none can be the answer. A wait that began anew
    // with each arrival would never end.
    f.sim.startStream(Frame::make(FrameType::RelayMessage, false, 9, 9, kAllFF), 500);
    ASSERT_TRUE(f.waitForBytes(12));
    f.setTarget(6, 1);  // nobody
    EXPECT_EQ(AskTargetFirmware(*f.core).kind, FirmwareAnswer::None);
    f.sim.stopStream();
}
