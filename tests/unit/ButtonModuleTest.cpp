// The simulator's button nodes: status answers per button and LED for each
// firmware version, LED instructions reported back, the program's simulated
// presses, and the thermostat of the thermometer firmware.
#include <gtest/gtest.h>

#include "sim/ButtonModule.h"
#include "support/NodeOnBus.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

constexpr Byte kNode = 5, kGroup = 1;

// The node, its group and its description stay fixed, so answers that differ between two such
// nodes come from the version or from the setUp given to Started.
sim::NodeSpec buttonSpec(Byte version)
{
    return sim::universalNode(kNode, kGroup, 1, version, 0x00130501, QByteArrayLiteral("Button"));
}

// A fresh node on the bus for one firmware version. The tests use setUp to write the EEPROM bytes
// that the thermostat starts from.
struct Started : NodeOnBus {
    explicit Started(Byte version, const std::function<void(sim::SimNode&)>& setUp = {})
        : NodeOnBus(buttonSpec(version), setUp)
    {
    }
    // The status answer, up to count frames of it.
    std::vector<Frame> status(int count, int ms = 2000)
    {
        askStatus();
        return frames(count, ms);
    }
};

}  // namespace

TEST(ButtonModule, StatusAnswersOneMessagePerButtonAndPerLed)
{
    // Versions 0 and 1 have no LEDs, so their answer ends after the six button messages.
    const struct {
        Byte version;
        int buttons, leds;
    } versions[] = {{0, 6, 0}, {1, 6, 0}, {2, 6, 6}, {3, 8, 8}, {21, 6, 6}, {31, 8, 8}};
    for (const auto& v : versions) {
        Started s(v.version);
        ASSERT_TRUE(s.f.connectFast());
        // For version 3 this asks for 17 frames and expects 16.
        const auto got = s.status(v.buttons + v.leds + 1, 300);
        ASSERT_EQ(int(got.size()), v.buttons + v.leds) << int(v.version);
        for (int i = 0; i < v.buttons + v.leds; ++i) {
            EXPECT_TRUE(got[i].is(FrameType::ButtonMessage, true));
            // Buttons count from 1 and LEDs from 33. With six buttons, i = 6 gives 32 + 6 - 6 + 1
            // = 33 and i = 11 gives 38.
            EXPECT_EQ(got[i].d(2), i < v.buttons ? i + 1 : 32 + i - v.buttons + 1) << int(v.version);
            EXPECT_EQ(got[i].d(3), 0x00);
        }
    }
}

TEST(ButtonModule, ThermostatFirmwareReportsButtonAndLedTogetherAndItsThermometer)
{
    Started s(33, [](sim::SimNode& n) {
        n.eeprom[40] = 0x80;  // start with the last saved value
        n.eeprom[41] = 0x15;  // 21 degrees
        n.eeprom[42] = 2;     // hysteresis 3 degrees
    });
    ASSERT_TRUE(s.f.connectFast());
    // The second argument is a bit mask with LED 1 in bit 0, so 0x04 is LED 3, found below at c ==
    // 2.
    s.send(1, 0x04, 0);  // LED 3 on
    // The LED's own report has to be taken off first, or it would be counted among the status
    // frames.
    ASSERT_EQ(s.frames(1).size(), 1u);
    // Ten frames are due: eight for the buttons with their LEDs, then two from the thermometer.
    // The temperature in the first of those two counts sixteenths of a degree, high byte first:
    // 0x0158 is 344, and 344 / 16 = 21.5.
    const auto got = s.status(11, 300);
    ASSERT_EQ(got.size(), 10u);
    for (int c = 0; c < 8; ++c) {
        EXPECT_TRUE(got[c].is(FrameType::ButtonMessage, true));
        EXPECT_EQ(got[c].d(2), c + 1);
        EXPECT_EQ(got[c].d(3), 0x00);
        EXPECT_EQ(got[c].d(4), c == 2 ? 0xFF : 0x00);
    }
    // 21.5 degrees, thermostat 21, hysteresis byte 2; TH as 21.5 >= 21.
    EXPECT_EQ(got[8], Frame::make(FrameType::ThermometerMessage, true, kNode, kGroup,
                                  {0xFF, 0xFF, 0x11, 0x01, 0x58, 0x15, 0x02, 0xFF}));
    // The second thermometer message carries the thermostat state in D3, 0xFF for high and 0x00
    // for low.
    EXPECT_TRUE(got[9].is(FrameType::ThermometerMessage, true));
    EXPECT_EQ(got[9].d(2), 0x12);
    EXPECT_EQ(got[9].d(3), 0xFF);
    EXPECT_EQ(got[9].d(5), 0xFF);  // no instruction yet
}

TEST(ButtonModule, LedInstructionsWithAMaskAreReportedPerLed)
{
    Started s(31);
    ASSERT_TRUE(s.f.connectFast());
    s.send(1, 0x05, 0);  // on: LEDs 1 and 3
    // Three frames are asked for and two expected, since LED 2 lies outside the mask and must stay
    // silent.
    auto got = s.frames(3, 300);
    ASSERT_EQ(got.size(), 2u);
    // A report caused by an instruction is no response, hence false here where the status answers
    // have true.
    EXPECT_EQ(got[0], Frame::make(FrameType::ButtonMessage, false, kNode, kGroup,
                                  {0xFF, 0xFF, 33, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(got[1].d(2), 35);
    EXPECT_EQ(got[1].d(3), 0xFF);
    // LED 1 was lit and goes dark, LED 2 was dark and lights up. LED 3 is outside the mask and
    // keeps its light.
    s.send(2, 0x03, 0);  // toggle 1 and 2
    got = s.frames(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].d(3), 0x00);
    EXPECT_EQ(got[1].d(3), 0xFF);
    s.send(0, 0x02, 0);  // off: LED 2
    got = s.frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(3), 0x00);
    // The mask of lit LEDs went from 0x05 through 0x06 (0x05 with bits 0 and 1 flipped) to 0x04
    // once LED 2 was put out.
    EXPECT_EQ(sim::buttonState(s.f.sim, kNode, kGroup).lit, 0x04);

    // A firmware without LEDs and a code that is no LED instruction report nothing.
    Started none(0);
    ASSERT_TRUE(none.f.connectFast());
    none.send(1, 0xFF, 0);
    none.send(3, 0x15, 0xFF);
    EXPECT_TRUE(none.frames(1, 300).empty());
}

TEST(ButtonModule, ASimulatedPressUnderTheNodesOwnIdentifierMovesItsButton)
{
    Started s(2);
    ASSERT_TRUE(s.f.connectFast());
    // D2 names the button and D3 its state, 0xFF for pressed. The frame bears the node's own
    // number and group, which is what lets it move the button.
    s.f.core->SendFrame(Frame::make(FrameType::ButtonMessage, false, kNode, kGroup,
                                    {0xFF, 0xFF, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // The same press from another node moves nothing.
    s.f.core->SendFrame(Frame::make(FrameType::ButtonMessage, false, 6, kGroup,
                                    {0xFF, 0xFF, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Version 2 answers with six button messages followed by six LED messages, so button b is
    // found at index b - 1.
    auto got = s.status(12);
    ASSERT_EQ(got.size(), 12u);
    for (int b = 1; b <= 6; ++b)
        EXPECT_EQ(got[b - 1].d(3), b == 4 ? 0xFF : 0x00) << b;
    // The same message with 0x00 in D3 lets the button go again.
    s.f.core->SendFrame(Frame::make(FrameType::ButtonMessage, false, kNode, kGroup,
                                    {0xFF, 0xFF, 4, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    got = s.status(12);
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[3].d(3), 0x00);
}

TEST(ButtonModule, PressHookSendsTheNodesButtonMessage)
{
    Started s(33);
    ASSERT_TRUE(s.f.connectFast());
    sim::pressButton(s.f.sim, kNode, kGroup, 2, true);
    auto got = s.frames(1);
    ASSERT_EQ(got.size(), 1u);
    // This firmware puts the LED's state beside the button's, so D4 is 0x00 for the dark LED 2.
    EXPECT_EQ(got[0], Frame::make(FrameType::ButtonMessage, false, kNode, kGroup,
                                  {0xFF, 0xFF, 2, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}));
    // Button 2 is bit 1 of the mask, hence 0x02.
    EXPECT_EQ(sim::buttonState(s.f.sim, kNode, kGroup).pressed, 0x02);
    sim::pressButton(s.f.sim, kNode, kGroup, 2, false);
    got = s.frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].d(3), 0x00);
    EXPECT_EQ(sim::buttonState(s.f.sim, kNode, kGroup).pressed, 0x00);
}

TEST(ButtonModule, ThermostatInstructionsChangeTheValueAndReportTheEvent)
{
    Started s(33, [](sim::SimNode& n) {
        // Unlike 0x80, which calls for the saved value, this byte is itself the starting
        // temperature.
        n.eeprom[40] = 0x14;  // 20 degrees at power-up
        n.eeprom[42] = 0;
    });
    ASSERT_TRUE(s.f.connectFast());
    struct Case {
        Byte instr, p1;
        bool executed;
        int value;
    };
    // The cases run in order on one node and each starts from the value the one before left, so
    // they can't be reordered. The parameter of instruction 3 is a signed byte: 0xF6 is 246 - 256
    // = -10. Steps are clamped rather than refused at the ends: -50 - 20 would be -70 and becomes
    // -55.
    const Case cases[] = {
        {3, 0xF6, true, -10},   // set to -10
        {5, 5, true, -5},       // inc by 5
        {4, 20, true, -25},     // dec by 20
        {3, 0xCE, true, -50},   // set to -50
        {4, 20, true, -55},     // dec stops at -55
        {3, 0x90, false, -55},  // 144 is no temperature
        {5, 0, false, -55},     // steps are 1..20
        {5, 21, false, -55},
        {3, 0x7D, true, 125},   // set to 125
        {5, 3, true, 125},      // inc stops at 125
    };
    for (const Case& c : cases) {
        s.send(c.instr, c.p1, 0xFF);
        // A refused instruction is shown by silence, which takes the whole wait, so that wait is
        // kept short.
        const auto got = s.frames(1, c.executed ? 2000 : 200);
        if (c.executed) {
            ASSERT_EQ(got.size(), 1u) << int(c.instr) << " " << int(c.p1);
            EXPECT_TRUE(got[0].is(FrameType::ThermometerMessage, true));
            EXPECT_EQ(got[0].d(2), 0x12);
            // D5 and D6 repeat the instruction and its parameter as they were sent, even when the
            // value was clamped.
            EXPECT_EQ(got[0].d(5), c.instr);
            EXPECT_EQ(got[0].d(6), c.p1);
        } else {
            EXPECT_TRUE(got.empty()) << int(c.instr) << " " << int(c.p1);
        }
        // Checked after a refusal as well: the value must not have moved.
        EXPECT_EQ(sim::buttonState(s.f.sim, kNode, kGroup).thermostat, c.value) << int(c.instr) << " " << int(c.p1);
    }
    // The node keeps the value as its last saved one.
    EXPECT_EQ(s.f.simEeprom(kNode, kGroup)[41], 0x7D);
}

TEST(ButtonModule, ThermostatStateFollowsTheTemperatureWithItsHysteresis)
{
    Started s(33, [](sim::SimNode& n) {
        n.eeprom[40] = 22;
        n.eeprom[42] = 1;  // 2 degrees
    });
    ASSERT_TRUE(s.f.connectFast());
    // The state goes high at 22 degrees and falls back below 22 - 2 = 20. So 21 degrees is low on
    // the way up but still high on the way down, 20 itself is still high, and 19 * 16 + 15 = 319
    // sixteenths (19.9375) is the first low one.
    const struct {
        int sixteenths;
        bool high;
    } steps[] = {{21 * 16, false}, {22 * 16, true}, {21 * 16, true}, {20 * 16, true}, {19 * 16 + 15, false}};
    for (const auto& st : steps) {
        sim::setTemperature(s.f.sim, kNode, kGroup, st.sixteenths);
        EXPECT_EQ(sim::buttonState(s.f.sim, kNode, kGroup).high, st.high) << st.sixteenths;
    }
    // A negative temperature travels as a 16-bit two's complement.
    sim::setTemperature(s.f.sim, kNode, kGroup, -162);  // -10.125
    // -162 is 65536 - 162 = 65374 = 0xFF5E, split over D3 and D4 of the first thermometer message.
    const auto got = s.status(10);
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[8].d(2), 0x11);
    EXPECT_EQ(got[8].d(3), 0xFF);
    EXPECT_EQ(got[8].d(4), 0x5E);
    EXPECT_EQ(got[9].d(3), 0x00);  // TL
}

TEST(ButtonModule, SensorErrorReplacesTheThermometerStatusUntilMended)
{
    Started s(33);
    ASSERT_TRUE(s.f.connectFast());
    sim::setSensorError(s.f.sim, kNode, kGroup, 2);
    // With the sensor in error a single thermometer message follows the eight button messages,
    // with 0xFF in D2 and the error number in D3. The thermostat message is left out too, so
    // asking for ten must yield nine.
    auto got = s.status(10, 300);
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[8], Frame::make(FrameType::ThermometerMessage, true, kNode, kGroup,
                                  {0xFF, 0xFF, 0xFF, 0x02, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Error number 0 mends the sensor, and both thermometer messages return.
    sim::setSensorError(s.f.sim, kNode, kGroup, 0);
    got = s.status(10);
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[8].d(2), 0x11);
}
