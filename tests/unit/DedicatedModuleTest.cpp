// The simulator's dedicated modules: their identity answers, the PSHB's
// button reports, the OPRC's codes, the SWT's relays with the waiting
// instruction and the LUM dimmer, each in its own message type.
#include <gtest/gtest.h>

#include "core/Note.h"
#include "sim/DedicatedModule.h"
#include "sim/DimmerModule.h"
#include "support/NodeOnBus.h"
#include "tools/NodeInfo.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

constexpr int kNode = 40, kGroup = 3;

// Puts one dedicated node on the simulated bus and connects, so a test can talk to it at once. The
// optional callback is handed on to the base class.
struct Fixture : NodeOnBus {
    Fixture(int hardwareType, Byte hwMinor, Byte version, const std::function<void(sim::SimNode&)>& setUp = {})
        : NodeOnBus(sim::dedicatedNode(kNode, kGroup, hardwareType, hwMinor, version, 0x00250000 + kNode,
                                       QByteArrayLiteral("Dedicated")),
                    setUp)
    {
        // ASSERT_TRUE cannot be used in a constructor, so a failed connection is recorded and the
        // test body still runs.
        EXPECT_TRUE(f.connectFast());
    }
};

}  // namespace

TEST(DedicatedModule, IdentityNamesTheWindowOfEachModule)
{
    // The window name ends in the minor hardware number, a 1 and the firmware version: minor 3 and
    // version 4 give "_3_1_4". Two versions of the same module therefore get different windows.
    struct Case {
        int type;
        Byte minor, version;
        const char* window;
    } cases[] = {
        {sim::kPshbModule, 1, 3, "Form_2510_2_1_1_3"}, {sim::kPshbModule, 2, 3, "Form_2510_2_2_1_3"},
        {sim::kOprcModule, 2, 3, "Form_2520_2_2_1_3"}, {sim::kSwtModule, 3, 4, "Form_2620_2_3_1_4"},
        {sim::kSwtModule, 2, 3, "Form_2620_2_2_1_3"}, {sim::kLumModule, 1, 4, "Form_2610_2_1_1_4"},
        {sim::kLumModule, 1, 5, "Form_2610_2_1_1_5"},
    };
    for (const Case& c : cases) {
        Fixture x(c.type, c.minor, c.version);
        x.f.core->SendFrame(requestFrame(FrameType::FirmwareVersion, 240, 240, kNode, kGroup));
        const auto got = x.messages(FrameType::FirmwareVersion, 1);
        ASSERT_EQ(got.size(), 1u) << c.window;
        // The name is built from the first six data bytes of the answer, so this checks the answer
        // and the name together.
        const Byte d[6] = {got[0].d(0), got[0].d(1), got[0].d(2), got[0].d(3), got[0].d(4), got[0].d(5)};
        EXPECT_EQ(firmwareWindowName(d).toStdString(), c.window);
    }
}

TEST(DedicatedModule, PshbReportsItsSixButtons)
{
    Fixture x(sim::kPshbModule, 1, 3);
    sim::setPshbButton(x.f.sim, kNode, kGroup, 3, true);
    auto got = x.messages(FrameType::PshbButtonMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    // The answer bit tells the two sources apart: clear for a report caused by the button, set for
    // the replies to a status request further down.
    EXPECT_TRUE(got[0].is(FrameType::PshbButtonMessage, false));
    EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(DescribeFrame(got[0]), QStringLiteral("button - pressed button 3"));

    // The status answer gives every button, 3 still down.
    x.askStatus();
    // The press report was already taken by the call above, so these six are the status answer
    // alone.
    got = x.messages(FrameType::PshbButtonMessage, 6);
    ASSERT_EQ(got.size(), 6u);
    for (int b = 1; b <= 6; ++b) {
        EXPECT_TRUE(got[b - 1].is(FrameType::PshbButtonMessage, true));
        EXPECT_EQ(got[b - 1].d(2), b);
        EXPECT_EQ(got[b - 1].d(3), b == 3 ? 0xFF : 0x00);
    }
    sim::setPshbButton(x.f.sim, kNode, kGroup, 3, false);
    sim::setPshbButton(x.f.sim, kNode, kGroup, 7, true);  // no such button
    // Two messages are asked for and one is expected, so a report for button 7 would show up as a
    // second one.
    got = x.messages(FrameType::PshbButtonMessage, 2, 300);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(3), 0x00);
}

TEST(DedicatedModule, OprcReportsCodesAndTheEndOfTransmission)
{
    Fixture x(sim::kOprcModule, 2, 3);
    x.askStatus();  // answered by nothing
    sim::receiveOprcCode(x.f.sim, kNode, kGroup, 0x00, 0x01, 0x10);
    sim::endOprcTransmission(x.f.sim, kNode, kGroup);
    // Asks for three where two are due: a reply to the status request would raise the count.
    const auto got = x.messages(FrameType::OprcIrMessage, 3, 500);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 0x00, 0x01, 0x10, 0xFF, 0xFF, 0xFF}));
    // Bit 7 of D2 marks the end of a transmission; the low bits are left unchecked.
    EXPECT_EQ(got[1].d(2) & 0x80, 0x80);
}

TEST(DedicatedModule, SwtSwitchesItsRelaysWithTheWaitingInstruction)
{
    // Two relays, nine codes: 3 = on K1, 8 = toggle K2.
    Fixture x(sim::kSwtModule, 3, 4);
    // The three arguments are the instruction code, its parameter and the delay; a waiting
    // instruction shows them in D5, D6 and D7.
    x.send(3, 0xFF, 0);
    auto got = x.messages(FrameType::SwtRelayMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    // With delay 0 the relay switches at once, so nothing is waiting: D5 is 0xFF and D6 and D7 are
    // 0.
    EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 1, 0xFF, 0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(DescribeFrame(got[0]), QStringLiteral("relay - channel 1 turned on"));

    x.send(8, 0xFF, 5);  // in 5 s
    x.askStatus();
    // One message reports the instruction taken, and the status answer adds one for each of the
    // two relays, K2's last.
    got = x.messages(FrameType::SwtRelayMessage, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].d(2), 2);  // the instruction taken
    EXPECT_EQ(got[0].d(5), 8);
    EXPECT_EQ(got[0].d(7), 5);
    EXPECT_TRUE(got[2].is(FrameType::SwtRelayMessage, true));
    EXPECT_EQ(got[2].d(2), 2);
    // K2 is still off, because its toggle is waiting.
    EXPECT_EQ(got[2].d(3), 0x00);
    EXPECT_EQ(got[2].d(5), 8);
    // The countdown may have moved on before the status was read, so 5 is an upper limit.
    EXPECT_LE(got[2].d(7), 5);

    // One relay, three codes: 2 toggles K1; code 3 is none of its own.
    Fixture one(sim::kSwtModule, 2, 3);
    one.send(3, 0xFF, 0);
    one.send(2, 0xFF, 0);
    got = one.messages(FrameType::SwtRelayMessage, 2, 500);
    // One report for two instructions shows that code 3 was ignored and code 2 switched K1 on.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(2), 1);
    EXPECT_EQ(got[0].d(3), 0xFF);
}

TEST(DedicatedModule, LumDimsAndKeepsItsSettingsBlock)
{
    // The two versions differ in the fourth and fifth bytes of the block: version 4 leaves them
    // 0xFF, version 5 starts with 0 and 64.
    struct Case {
        Byte version;
        Data8 factory;  // EEPROM 0x28..0x2F of a fresh node
    } cases[] = {
        {4, {0, 255, 10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {5, {0, 255, 10, 0, 64, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        Fixture x(sim::kLumModule, 1, c.version);
        const EepromBytes e = x.f.simEeprom(kNode, kGroup);
        EXPECT_TRUE(std::equal(c.factory.begin(), c.factory.end(), e.begin() + 0x28)) << int(c.version);

        x.send(6, 200, 61);  // softly to 200 in 1 min 5 s: waits
        x.askStatus();
        auto got = x.messages(FrameType::LumDimmerMessage, 2);
        ASSERT_EQ(got.size(), 2u);
        // The level in D3 is still 0 while the instruction waits, with its code, target and delay
        // in D5 to D7.
        EXPECT_EQ(dataOf(got[1]), (Data8{0xFF, 0xFF, 1, 0, 0xFF, 6, 200, 61}));
        EXPECT_TRUE(got[1].is(FrameType::LumDimmerMessage, true));

        x.send(0, 128, 0);
        got = x.messages(FrameType::LumDimmerMessage, 1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].d(3), 128);
        EXPECT_EQ(DescribeFrame(got[0]), QStringLiteral("dimmer - channel 1 set to 128/255"));
        // Reads the level from the simulated node itself, so the report and the node's own state
        // must agree.
        EXPECT_EQ(sim::dimmerState(x.f.sim, kNode, kGroup).level, 128);
    }
}
