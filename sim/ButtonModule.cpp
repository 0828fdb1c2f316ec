/*
 * Answers frames for a simulated button node and lets hooks press its buttons. The firmware row
 * picked by application version is captured in the node's module callback, which sends a status
 * request to the full report, a direct control to the LEDs or the thermometer, and other frames to
 * the simulated press. Button and LED states are two bit masks in moduleState, shared by the
 * callback and the hooks, while a thermostat version keeps its thermometer in family. Hooks
 * collect frames inside withNode and emit them after it returns.
 */
#include "sim/ButtonModule.h"

#include <memory>

#include "sim/FirmwareTable.h"
#include "sim/ThermometerModule.h"

namespace vaskor::sim {

namespace {

// How a firmware reports: Separate gives a button its own message (D2 = n)
// and an LED its own (D2 = 32 + n), Combined one message per channel with
// the button in D3 and the LED in D4.
enum class Reports { Separate, Combined };

// Neither buttons nor leds may exceed 8, because each state mask is a single byte.
struct ButtonFirmware {
    Byte version;
    int buttons;
    int leds;
    Reports reports;
    bool thermostat;
};

// The button firmware versions the simulator knows; a new version is one row.
constexpr ButtonFirmware kFirmware[] = {
    {0, 6, 0, Reports::Separate, false},  {1, 6, 0, Reports::Separate, false},
    {2, 6, 6, Reports::Separate, false},  {3, 8, 8, Reports::Separate, false},
    {21, 6, 6, Reports::Separate, false}, {31, 8, 8, Reports::Separate, false},
    {33, 8, 8, Reports::Combined, true},
};

const ButtonFirmware* firmwareOf(Byte version)
{
    return firmwareFor(kFirmware, version);
}

// The buttons and LEDs in SimNode::moduleState, so that the hooks reach
// them; the thermometer is a SimThermometer in SimNode::family.
namespace Slot {
constexpr int Pressed = 1, Lit = 2;
}

SimThermometer* thermometerOf(SimNode& n)
{
    // The pointer form of any_cast gives null when family is empty or holds another type, so the
    // result doubles as the test for a thermometer.
    const auto* t = std::any_cast<std::shared_ptr<SimThermometer>>(&n.family);
    return t ? t->get() : nullptr;
}

Byte onOff(bool on)
{
    return on ? 0xFF : 0x00;
}

Frame buttonMessage(const SimNode& n, Byte d2, Byte d3, Byte d4, bool answer)
{
    return Frame::make(FrameType::ButtonMessage, answer, Byte(n.node()), Byte(n.group()),
                       {0xFF, 0xFF, d2, d3, d4, 0xFF, 0xFF, 0xFF});
}

// n counts from 1, as the buttons and LEDs do: bit(0x04, 3) is true.
bool bit(Byte b, int n)
{
    return (b >> (n - 1)) & 1;
}

Frame buttonReport(const SimNode& n, const ButtonFirmware& fw, int channel, bool answer)
{
    const Byte pressed = n.moduleState[Slot::Pressed], lit = n.moduleState[Slot::Lit];
    if (fw.reports == Reports::Combined)
        return buttonMessage(n, Byte(channel), onOff(bit(pressed, channel)), onOff(bit(lit, channel)), answer);
    return buttonMessage(n, Byte(channel), onOff(bit(pressed, channel)), 0xFF, answer);
}

Frame ledReport(const SimNode& n, const ButtonFirmware& fw, int led, bool answer)
{
    // A combined firmware has no LED message, so a changed LED is told by the message of its
    // channel, which repeats the button's state too.
    if (fw.reports == Reports::Combined)
        return buttonReport(n, fw, led, answer);
    return buttonMessage(n, Byte(32 + led), onOff(bit(n.moduleState[Slot::Lit], led)), 0xFF, answer);
}

void statusAnswer(SimNode& n, const ButtonFirmware& fw, std::vector<Frame>& out)
{
    for (int c = 1; c <= fw.buttons; ++c)
        out.push_back(buttonReport(n, fw, c, true));
    // Combined messages already carried the LEDs in D4, so a second round would only repeat them.
    if (fw.reports == Reports::Separate)
        for (int c = 1; c <= fw.leds; ++c)
            out.push_back(ledReport(n, fw, c, true));
    if (SimThermometer* t = thermometerOf(n))
        t->status(n, out);
}

void directControl(SimNode& n, const ButtonFirmware& fw, Byte instr, Byte p1, Byte p2, std::vector<Frame>& out)
{
    auto& s = n.moduleState;
    if (instr <= 2) {
        // Bits beyond the last LED are dropped: with 6 LEDs the limit is 0x3F, so p1 = 0xFF
        // reaches LEDs 1 to 6. With no LEDs the mask is 0, and nothing changes or is reported.
        const Byte mask = Byte(p1 & ((1 << fw.leds) - 1));
        if (instr == 0)
            s[Slot::Lit] &= Byte(~mask);
        else if (instr == 1)
            s[Slot::Lit] |= mask;
        else
            s[Slot::Lit] ^= mask;
        // Each LED named in the mask is reported, even if the instruction left it as it was.
        for (int led = 1; led <= fw.leds; ++led)
            if (bit(mask, led))
                out.push_back(ledReport(n, fw, led, false));
        return;
    }
    // Instructions above 2 belong to the thermometer; a node without one ignores them.
    if (SimThermometer* t = thermometerOf(n))
        t->execute(n, instr, p1, p2, out);
}

// A button message under the node's own identifier (the program's
// simulated press) moves that button.
void simulatedPress(SimNode& n, const ButtonFirmware& fw, const Frame& f)
{
    if (f.type() != FrameType::ButtonMessage || f.node() != n.node() || f.group() != n.group())
        return;
    // The range check also turns away LED messages, whose D2 starts at 33, and keeps the shift
    // below inside the byte.
    const int b = f.d(2);
    if (b < 1 || b > fw.buttons || (f.d(3) != 0xFF && f.d(3) != 0x00))
        return;
    Byte& pressed = n.moduleState[Slot::Pressed];
    pressed = f.d(3) ? Byte(pressed | (1 << (b - 1))) : Byte(pressed & ~(1 << (b - 1)));
}

}  // namespace

void installButtonModule(SimNode& node)
{
    const ButtonFirmware* fw = firmwareOf(node.spec.appVersion);
    // An unknown version gets no module, and pressButton then refuses the node as well.
    if (!fw)
        return;
    const ButtonFirmware firmware = *fw;
    if (firmware.thermostat)
        node.family = std::make_shared<SimThermometer>(kThermostatButtonThermometer);
    node.module = [firmware](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        if (f.is(FrameType::Status, false))
            statusAnswer(n, firmware, out);
        else if (f.is(FrameType::DirectControl, false))
            directControl(n, firmware, f.d(5), f.d(6), f.d(7), out);
        else
            simulatedPress(n, firmware, f);
    };
}

void pressButton(Simulator& sim, int node, int group, int n, bool down)
{
    std::vector<Frame> out;
    sim.withNode(node, group, [&](SimNode& s) {
        const ButtonFirmware* fw = firmwareOf(s.spec.appVersion);
        // Checked before the shift: a button outside 1..buttons changes nothing, and out stays
        // empty so nothing is emitted.
        if (!fw || !s.module || n < 1 || n > fw->buttons)
            return;
        Byte& pressed = s.moduleState[Slot::Pressed];
        pressed = down ? Byte(pressed | (1 << (n - 1))) : Byte(pressed & ~(1 << (n - 1)));
        out.push_back(buttonReport(s, *fw, n, false));
    });
    for (const Frame& f : out)
        sim.emitFrame(f);
}

ButtonNodeState buttonState(Simulator& sim, int node, int group)
{
    // On a node without a thermometer, thermostat and high keep their defaults, 0 and false.
    ButtonNodeState st;
    sim.withNode(node, group, [&](SimNode& s) {
        st.pressed = s.moduleState[Slot::Pressed];
        st.lit = s.moduleState[Slot::Lit];
        if (SimThermometer* t = thermometerOf(s)) {
            st.thermostat = t->value(s);
            st.high = t->high(s);
        }
    });
    return st;
}

}  // namespace vaskor::sim
