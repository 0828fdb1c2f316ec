/*
 * Keeps a thermostat value for a simulated node and compares it with a measured temperature in
 * sixteenths of a degree, which gives a two-state output with hysteresis. Status requests and
 * direct control reach it through the node's module callback; a delayed instruction waits in tick
 * until its time is up, then goes through the same apply as an immediate one. The power-up value
 * is read from EEPROM at first use, so bytes written after installation but before that still
 * count. The test hooks find the shared object in the node's family field.
 */
#include "sim/ThermometerModule.h"

#include <algorithm>

#include "sim/DelayCodes.h"

namespace vaskor::sim {

const ThermometerSpec kTemperatureSensorThermometer{0x01, 0x02, 0, 0, true};
const ThermometerSpec kThermostatButtonThermometer{0x11, 0x12, 3, 1, false};

namespace {

constexpr int kPowerUpValue = 0x28, kSavedValue = 0x29, kHysteresis = 0x2A;
constexpr Byte kLastSaved = 0x80;
constexpr int kMin = -55, kMax = 125;
constexpr int kDefaultValue = 21;  // when the power-up byte is no temperature

int signedValue(Byte b)
{
    return b >= 0x80 ? int(b) - 256 : int(b);
}

// Passes 0x00 to 0x7D (0 to 125) and 0xC9 to 0xFF (-55 to -1). 0x80 would be -128 and fails, so it
// is free to mark the last saved value.
bool isTemperature(Byte b)
{
    return signedValue(b) >= kMin && signedValue(b) <= kMax;
}

// The thermometer's messages, its own reports included, go out as answers
// (30 41).
Frame message(const SimNode& n, const Data8& d)
{
    return Frame::make(FrameType::ThermometerMessage, true, Byte(n.node()), Byte(n.group()), d);
}

}  // namespace

void SimThermometer::powerUp(SimNode& n)
{
    // Once this has run, later writes to EEPROM 0x28 and 0x29 no longer move the value; the
    // hysteresis byte is read afresh at each evaluation.
    if (started_)
        return;
    started_ = true;
    const Byte b = n.eeprom[kPowerUpValue] == kLastSaved ? n.eeprom[kSavedValue] : n.eeprom[kPowerUpValue];
    value_ = isTemperature(b) ? signedValue(b) : kDefaultValue;
    evaluate(n);
}

int SimThermometer::value(SimNode& n)
{
    powerUp(n);
    return value_;
}

bool SimThermometer::high(SimNode& n)
{
    powerUp(n);
    return high_;
}

Byte SimThermometer::hysteresisByte(const SimNode& n) const
{
    const int degrees = n.eeprom[kHysteresis] + spec_.hysteresisShift;
    // The fallback is 1 degree in the firmware's own coding: byte 1 with shift 0, byte 0 with
    // shift 1.
    return degrees >= 1 && degrees <= 90 ? n.eeprom[kHysteresis] : Byte(1 - spec_.hysteresisShift);
}

// TH from the value up, TL again below the value less the hysteresis.
void SimThermometer::evaluate(SimNode& n)
{
    // With value 21 and hysteresis 1, TH starts at 336 sixteenths and TL below 320; from 320 to
    // 335 the state stays as it was.
    const int hysteresis = hysteresisByte(n) + spec_.hysteresisShift;
    if (sixteenths_ >= value_ * 16)
        high_ = true;
    else if (sixteenths_ < (value_ - hysteresis) * 16)
        high_ = false;
}

Frame SimThermometer::stateMessage(const SimNode& n) const
{
    const Byte delay = !spec_.delays ? Byte(0xFF) : remainingMs_ > 0 ? remainingCode(remainingMs_) : Byte(0);
    return message(n, {0xFF, 0xFF, spec_.stateCode, Byte(high_ ? 0xFF : 0x00), 0xFF, instr_, p1_, delay});
}

void SimThermometer::status(SimNode& n, std::vector<Frame>& out)
{
    powerUp(n);
    if (error) {
        out.push_back(message(n, {0xFF, 0xFF, 0xFF, error, 0xFF, 0xFF, 0xFF, 0xFF}));
        return;
    }
    evaluate(n);
    // Signed 16-bit sixteenths, high byte first: 21.5 degrees is 344, sent as 0x01 0x58.
    const auto raw = quint16(qint16(sixteenths_));
    out.push_back(message(n, {0xFF, 0xFF, spec_.statusCode, Byte(raw >> 8), Byte(raw), Byte(value_), hysteresisByte(n), 0xFF}));
    out.push_back(stateMessage(n));
}

bool SimThermometer::execute(SimNode& n, Byte instr, Byte p1, Byte p2, std::vector<Frame>& out)
{
    powerUp(n);
    const int code = instr - spec_.setInstruction;
    if (code < 0 || code > 2)
        return false;
    // Refused before anything is stored, so a bad parameter leaves a waiting instruction running;
    // an accepted one replaces it.
    if (code == 0 ? !isTemperature(p1) : p1 < 1 || p1 > 20)
        return false;
    instr_ = instr;
    p1_ = p1;
    remainingMs_ = spec_.delays ? delayMs(p2) : 0;
    if (remainingMs_ == 0)
        apply(n, out);
    else
        out.push_back(stateMessage(n));
    return true;
}

void SimThermometer::tick(SimNode& n, int elapsedMs, std::vector<Frame>& out)
{
    if (remainingMs_ <= 0)
        return;
    remainingMs_ -= elapsedMs;
    if (remainingMs_ <= 0) {
        remainingMs_ = 0;
        apply(n, out);
    }
}

void SimThermometer::apply(SimNode& n, std::vector<Frame>& out)
{
    const int code = instr_ - spec_.setInstruction;
    const int before = value_;
    if (code == 0)
        value_ = signedValue(p1_);
    else
        value_ = std::clamp(value_ + (code == 1 ? -p1_ : p1_), kMin, kMax);
    // Stored as a signed byte, -10 as 0xF6, which powerUp can read back.
    if (value_ != before)
        n.eeprom[kSavedValue] = Byte(value_);
    evaluate(n);
    out.push_back(stateMessage(n));
}

void installThermometerModule(SimNode& node)
{
    auto t = std::make_shared<SimThermometer>(kTemperatureSensorThermometer);
    node.family = t;
    node.module = [t](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        if (f.is(FrameType::Status, false))
            t->status(n, out);
        else if (f.is(FrameType::DirectControl, false))
            t->execute(n, f.d(5), f.d(6), f.d(7), out);
    };
    node.tick = [t](SimNode& n, int elapsedMs, std::vector<Frame>& out) { t->tick(n, elapsedMs, out); };
}

namespace {

template <typename Fn>
auto withThermometer(Simulator& sim, int node, int group, Fn fn)
{
    sim.withNode(node, group, [&](SimNode& n) {
        // The cast gives null when family holds another type; fn is then not called, and
        // thermostatState returns its defaults.
        if (const auto* t = std::any_cast<std::shared_ptr<SimThermometer>>(&n.family))
            fn(n, **t);
    });
}

}  // namespace

void SimThermometer::setTemperature(SimNode& n, int sixteenths)
{
    powerUp(n);
    sixteenths_ = std::clamp(sixteenths, kMin * 16, kMax * 16);
    evaluate(n);
}

void setTemperature(Simulator& sim, int node, int group, int sixteenths)
{
    withThermometer(sim, node, group, [&](SimNode& n, SimThermometer& t) { t.setTemperature(n, sixteenths); });
}

void setSensorError(Simulator& sim, int node, int group, Byte error)
{
    withThermometer(sim, node, group, [&](SimNode&, SimThermometer& t) { t.error = error; });
}

ThermostatState thermostatState(Simulator& sim, int node, int group)
{
    ThermostatState st;
    withThermometer(sim, node, group, [&](SimNode& n, SimThermometer& t) { st = {t.value(n), t.high(n)}; });
    return st;
}

}  // namespace vaskor::sim
