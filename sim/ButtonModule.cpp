#include "sim/ButtonModule.h"

#include <algorithm>

namespace vaskor::sim {

namespace {

// How a firmware reports: Separate gives a button its own message (D2 = n)
// and an LED its own (D2 = 32 + n), Combined one message per channel with
// the button in D3 and the LED in D4.
enum class Reports { Separate, Combined };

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
    for (const ButtonFirmware& f : kFirmware)
        if (f.version == version)
            return &f;
    return nullptr;
}

// The node's state in SimNode::moduleState, so that the hooks reach it.
namespace Slot {
constexpr int Ready = 0, Pressed = 1, Lit = 2, Thermostat = 3, High = 4, SensorError = 5, TempHi = 6, TempLo = 7,
              LastInstr = 8, LastParam = 9;
}

// Thermostat settings in the node's EEPROM.
constexpr int kPowerUpValue = 40, kLastSaved = 41, kHysteresis = 42;
constexpr Byte kStartWithLastSaved = 0x80;
constexpr int kMinDegrees = -55, kMaxDegrees = 125;
constexpr int kRoomTemperature = 21 * 16 + 8;  // 21.5 degrees

bool isTemperature(Byte b)
{
    const int t = int(qint8(b));
    return t >= kMinDegrees && t <= kMaxDegrees;
}

int temperature(const SimNode& n)
{
    return int(qint16(quint16(n.moduleState[Slot::TempHi] << 8 | n.moduleState[Slot::TempLo])));
}

int hysteresis(const SimNode& n)
{
    const Byte h = n.eeprom[kHysteresis];
    return h < 90 ? h : 0;
}

// The thermostat switches to TH at its value and back to TL one hysteresis
// below it.
void updateThermostatState(SimNode& n)
{
    const int t = temperature(n), v = int(qint8(n.moduleState[Slot::Thermostat]));
    if (t >= v * 16)
        n.moduleState[Slot::High] = 1;
    else if (t < (v - hysteresis(n) - 1) * 16)
        n.moduleState[Slot::High] = 0;
}

// A node starts with its LEDs dark, its buttons up and its thermostat at
// the power-up value of its EEPROM (or the last saved one).
void ensureStarted(SimNode& n)
{
    auto& s = n.moduleState;
    if (s[Slot::Ready])
        return;
    s[Slot::Ready] = 1;
    s[Slot::LastInstr] = 0xFF;
    s[Slot::LastParam] = 0xFF;
    s[Slot::TempHi] = Byte(kRoomTemperature >> 8);
    s[Slot::TempLo] = Byte(kRoomTemperature & 0xFF);
    Byte v = n.eeprom[kPowerUpValue];
    if (v == kStartWithLastSaved)
        v = n.eeprom[kLastSaved];
    s[Slot::Thermostat] = isTemperature(v) ? v : Byte(21);
    updateThermostatState(n);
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
    if (fw.reports == Reports::Combined)
        return buttonReport(n, fw, led, answer);
    return buttonMessage(n, Byte(32 + led), onOff(bit(n.moduleState[Slot::Lit], led)), 0xFF, answer);
}

// Thermometer messages go out as answers (30 41): the status (0x11), the
// thermostat's state with the last instruction it executed (0x12), or the
// sensor error (0xFF).
Frame thermometerMessage(const SimNode& n, const Data8& d)
{
    return Frame::make(FrameType::ThermometerMessage, true, Byte(n.node()), Byte(n.group()), d);
}

Frame thermometerStatus(const SimNode& n)
{
    const auto& s = n.moduleState;
    return thermometerMessage(n, {0xFF, 0xFF, 0x11, s[Slot::TempHi], s[Slot::TempLo], s[Slot::Thermostat],
                                  Byte(hysteresis(n)), 0xFF});
}

Frame thermostatState(const SimNode& n)
{
    const auto& s = n.moduleState;
    return thermometerMessage(n, {0xFF, 0xFF, 0x12, onOff(s[Slot::High]), 0xFF, s[Slot::LastInstr], s[Slot::LastParam],
                                  0xFF});
}

Frame sensorError(const SimNode& n)
{
    return thermometerMessage(n, {0xFF, 0xFF, 0xFF, n.moduleState[Slot::SensorError], 0xFF, 0xFF, 0xFF, 0xFF});
}

void statusAnswer(const SimNode& n, const ButtonFirmware& fw, std::vector<Frame>& out)
{
    for (int c = 1; c <= fw.buttons; ++c)
        out.push_back(buttonReport(n, fw, c, true));
    if (fw.reports == Reports::Separate)
        for (int c = 1; c <= fw.leds; ++c)
            out.push_back(ledReport(n, fw, c, true));
    if (!fw.thermostat)
        return;
    if (n.moduleState[Slot::SensorError]) {
        out.push_back(sensorError(n));
        return;
    }
    out.push_back(thermometerStatus(n));
    out.push_back(thermostatState(n));
}

constexpr Byte kSetThermostat = 3, kDecThermostat = 4, kIncThermostat = 5;
constexpr int kMaxStep = 20;

void directControl(SimNode& n, const ButtonFirmware& fw, Byte instr, Byte p1, std::vector<Frame>& out)
{
    auto& s = n.moduleState;
    if (instr <= 2) {
        const Byte mask = Byte(p1 & ((1 << fw.leds) - 1));
        if (instr == 0)
            s[Slot::Lit] &= Byte(~mask);
        else if (instr == 1)
            s[Slot::Lit] |= mask;
        else
            s[Slot::Lit] ^= mask;
        for (int led = 1; led <= fw.leds; ++led)
            if (bit(mask, led))
                out.push_back(ledReport(n, fw, led, false));
        return;
    }
    if (!fw.thermostat)
        return;
    int v = int(qint8(s[Slot::Thermostat]));
    if (instr == kSetThermostat && isTemperature(p1))
        v = int(qint8(p1));
    else if ((instr == kDecThermostat || instr == kIncThermostat) && p1 >= 1 && p1 <= kMaxStep)
        v = std::clamp(instr == kIncThermostat ? v + p1 : v - p1, kMinDegrees, kMaxDegrees);
    else
        return;
    s[Slot::Thermostat] = Byte(qint8(v));
    s[Slot::LastInstr] = instr;
    s[Slot::LastParam] = p1;
    n.eeprom[kLastSaved] = s[Slot::Thermostat];
    updateThermostatState(n);
    out.push_back(thermostatState(n));
}

// A button message under the node's own identifier (the program's
// simulated press) moves that button.
void simulatedPress(SimNode& n, const ButtonFirmware& fw, const Frame& f)
{
    if (f.type() != FrameType::ButtonMessage || f.node() != n.node() || f.group() != n.group())
        return;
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
    if (!fw)
        return;
    const ButtonFirmware firmware = *fw;
    node.module = [firmware](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        ensureStarted(n);
        if (f.is(FrameType::Status, false))
            statusAnswer(n, firmware, out);
        else if (f.is(FrameType::DirectControl, false))
            directControl(n, firmware, f.d(5), f.d(6), out);
        else
            simulatedPress(n, firmware, f);
    };
}

void pressButton(Simulator& sim, int node, int group, int n, bool down)
{
    std::vector<Frame> out;
    sim.withNode(node, group, [&](SimNode& s) {
        const ButtonFirmware* fw = firmwareOf(s.spec.appVersion);
        if (!fw || !s.module || n < 1 || n > fw->buttons)
            return;
        ensureStarted(s);
        Byte& pressed = s.moduleState[Slot::Pressed];
        pressed = down ? Byte(pressed | (1 << (n - 1))) : Byte(pressed & ~(1 << (n - 1)));
        out.push_back(buttonReport(s, *fw, n, false));
    });
    for (const Frame& f : out)
        sim.emitFrame(f);
}

void setTemperature(Simulator& sim, int node, int group, int sixteenths)
{
    sim.withNode(node, group, [&](SimNode& s) {
        ensureStarted(s);
        const quint16 raw = quint16(qint16(std::clamp(sixteenths, kMinDegrees * 16, kMaxDegrees * 16)));
        s.moduleState[Slot::TempHi] = Byte(raw >> 8);
        s.moduleState[Slot::TempLo] = Byte(raw & 0xFF);
        updateThermostatState(s);
    });
}

void setSensorError(Simulator& sim, int node, int group, Byte code)
{
    sim.withNode(node, group, [&](SimNode& s) {
        ensureStarted(s);
        s.moduleState[Slot::SensorError] = code;
    });
}

ButtonNodeState buttonState(Simulator& sim, int node, int group)
{
    ButtonNodeState st;
    sim.withNode(node, group, [&](SimNode& s) {
        ensureStarted(s);
        st.pressed = s.moduleState[Slot::Pressed];
        st.lit = s.moduleState[Slot::Lit];
        st.thermostat = int(qint8(s.moduleState[Slot::Thermostat]));
        st.high = s.moduleState[Slot::High];
    });
    return st;
}

}  // namespace vaskor::sim
