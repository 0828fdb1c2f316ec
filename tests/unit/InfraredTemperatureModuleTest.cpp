// The simulator's infrared receiver, temperature sensor and infrared
// transmitter nodes.
#include <gtest/gtest.h>

#include "sim/InfraredModule.h"
#include "sim/NodeImage.h"
#include "sim/ThermometerModule.h"
#include "support/NodeOnBus.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

constexpr int kNode = 9, kGroup = 2;

struct Node : NodeOnBus {
    explicit Node(Byte app, Byte version)
        : NodeOnBus(sim::universalNode(kNode, kGroup, app, version, 0x00150902, QByteArrayLiteral("IR")))
    {
        EXPECT_TRUE(f.connectFast());
    }
    // Returns once the node has handled every frame sent before.
    void settle()
    {
        f.core->SendFrame(requestFrame(FrameType::Uptime, 240, 240, kNode, kGroup));
        ASSERT_EQ(messages(FrameType::Uptime, 1).size(), 1u);
    }
    void setEeprom(int at, std::initializer_list<Byte> bytes)
    {
        f.sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { sim::setImageBytes(n, at, bytes); });
    }
    Byte eeprom(int at) { return f.simEeprom(kNode, kGroup)[at]; }
};

}  // namespace

TEST(InfraredReceiverModule, ReportsEachCodeAndTheEndOfATransmission)
{
    Node n(3, 2);
    n.askStatus();  // nothing received yet: nothing to tell
    n.settle();
    sim::receiveInfraredCode(n.f.sim, kNode, kGroup, 0x00, 0x01, 0x15);
    sim::endInfraredTransmission(n.f.sim, kNode, kGroup);
    auto got = n.messages(FrameType::IrReceiverMessage, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FALSE(got[0].isResponse());
    EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 0x00, 0x01, 0x15, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(dataOf(got[1]), (Data8{0xFF, 0xFF, 0x80, 0x01, 0x15, 0xFF, 0xFF, 0xFF}));

    sim::receiveInfraredCode(n.f.sim, kNode, kGroup, 0x02, 0x05, 0x35);
    n.askStatus();
    got = n.messages(FrameType::IrReceiverMessage, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1].is(FrameType::IrReceiverMessage, true));
    EXPECT_EQ(dataOf(got[1]), (Data8{0xFF, 0xFF, 0x02, 0x05, 0x35, 0xFF, 0xFF, 0xFF}));
}

TEST(TemperatureModule, StatusTellsTemperatureSettingsAndState)
{
    struct Case {
        Byte powerUp, saved, hysteresis;
        int sixteenths;
        Byte value;  // D5 of the temperature message
        Byte state;  // D3 of the state message
    };
    const Case cases[] = {
        {0x16, 0xFF, 2, 25 * 16 + 1, 0x16, 0xFF},   // 25.0625 °C over 22 °C: high
        {0x80, 0x14, 3, -162, 0x14, 0x00},          // -10.125 °C, the last saved 20 °C: low
        {0xEC, 0x00, 1, -20 * 16, 0xEC, 0xFF},      // at the value: high
    };
    for (const Case& c : cases) {
        Node n(4, 0);
        n.setEeprom(0x28, {c.powerUp, c.saved, c.hysteresis});
        sim::setTemperature(n.f.sim, kNode, kGroup, c.sixteenths);
        n.askStatus();
        const auto got = n.messages(FrameType::ThermometerMessage, 2);
        ASSERT_EQ(got.size(), 2u);
        const auto raw = quint16(qint16(c.sixteenths));
        EXPECT_TRUE(got[0].is(FrameType::ThermometerMessage, true));
        EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 0x01, Byte(raw >> 8), Byte(raw), c.value, c.hysteresis, 0xFF}));
        EXPECT_TRUE(got[1].is(FrameType::ThermometerMessage, true));
        EXPECT_EQ(got[1].d(2), 0x02);
        EXPECT_EQ(got[1].d(3), c.state);
        EXPECT_EQ(got[1].d(5), 0xFF);  // nothing executed yet
    }
}

TEST(TemperatureModule, ThermostatInstructionsNowAndAfterTheirDelay)
{
    Node n(4, 0);
    n.setEeprom(0x28, {0x16, 0xFF, 2});
    sim::setTemperature(n.f.sim, kNode, kGroup, 25 * 16);
    EXPECT_EQ(sim::thermostatState(n.f.sim, kNode, kGroup).value, 22);

    n.send(0, 0x1E, 0);  // set to 30 °C now: 25 °C is low
    auto got = n.messages(FrameType::ThermometerMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].isResponse());  // the thermometer reports as it answers
    EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 0x02, 0x00, 0xFF, 0x00, 0x1E, 0x00}));
    EXPECT_EQ(sim::thermostatState(n.f.sim, kNode, kGroup).value, 30);
    EXPECT_EQ(n.eeprom(0x29), 0x1E);  // saved for a power-up with the last value

    n.send(1, 7, 0);  // dec by 7: 23 °C, high
    got = n.messages(FrameType::ThermometerMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(3), 0xFF);
    EXPECT_EQ(sim::thermostatState(n.f.sim, kNode, kGroup).value, 23);

    n.send(2, 3, 1);  // inc by 3 in 1 s: told as waiting, done later
    got = n.messages(FrameType::ThermometerMessage, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 0x02, 0xFF, 0xFF, 0x02, 0x03, 0x01}));
    EXPECT_EQ(sim::thermostatState(n.f.sim, kNode, kGroup).value, 23);
    got = n.messages(FrameType::ThermometerMessage, 1, 3000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(7), 0x00);
    EXPECT_EQ(sim::thermostatState(n.f.sim, kNode, kGroup).value, 26);

    // Values no thermostat takes change nothing.
    n.send(0, 0x7E, 0);
    n.send(2, 21, 0);
    n.send(3, 1, 0);
    n.settle();
    EXPECT_EQ(sim::thermostatState(n.f.sim, kNode, kGroup).value, 26);
}

TEST(TemperatureModule, ASensorErrorReplacesTheStatus)
{
    Node n(4, 0);
    sim::setSensorError(n.f.sim, kNode, kGroup, 2);
    n.askStatus();
    auto got = n.messages(FrameType::ThermometerMessage, 2, 300);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(dataOf(got[0]), (Data8{0xFF, 0xFF, 0xFF, 0x02, 0xFF, 0xFF, 0xFF, 0xFF}));
    sim::setSensorError(n.f.sim, kNode, kGroup, 0);
    n.askStatus();
    got = n.messages(FrameType::ThermometerMessage, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].d(2), 0x01);
}

TEST(InfraredTransmitterModule, RecordsTheCodesItsFirmwareSends)
{
    struct Case {
        Byte version;
        std::vector<sim::InfraredCode> sent;  // asked for, in order
        std::vector<sim::InfraredCode> recorded;
    };
    const Case cases[] = {
        {0,
         {{0, 0x1F, 0x7F}, {1, 0xC8, 0x2A}, {0, 0x20, 0x00}, {1, 0x00, 0x80}, {2, 0x00, 0x0C}},
         {{0, 0x1F, 0x7F}, {1, 0xC8, 0x2A}}},
        {1,
         {{2, 0x00, 0x0C}, {2, 0x20, 0x00}, {3, 0x07, 0xFF}, {4, 0x40, 0x01}, {201, 0xFF, 0xFF}, {5, 0, 0}},
         {{2, 0x00, 0x0C}, {3, 0x07, 0xFF}, {4, 0x40, 0x01}}},
    };
    for (const Case& c : cases) {
        Node n(5, c.version);
        for (const auto& code : c.sent)
            n.send(code[0], code[1], code[2]);
        n.settle();
        EXPECT_EQ(sim::infraredCodesSent(n.f.sim, kNode, kGroup), c.recorded) << int(c.version);
    }
}
