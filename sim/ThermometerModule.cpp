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

int signedValue(Byte b)
{
    return b >= 0x80 ? int(b) - 256 : int(b);
}

Frame message(const SimNode& n, bool answer, const Data8& d)
{
    return Frame::make(FrameType::ThermometerMessage, answer, Byte(n.node()), Byte(n.group()), d);
}

}  // namespace

void SimThermometer::powerUp(SimNode& n)
{
    if (started_)
        return;
    started_ = true;
    const Byte b = n.eeprom[kPowerUpValue] == kLastSaved ? n.eeprom[kSavedValue] : n.eeprom[kPowerUpValue];
    value_ = std::clamp(signedValue(b), kMin, kMax);
    high_ = sixteenths >= value_ * 16;
}

int SimThermometer::value(SimNode& n)
{
    powerUp(n);
    return value_;
}

void SimThermometer::evaluate(SimNode& n)
{
    int hysteresis = n.eeprom[kHysteresis] + spec_.hysteresisShift;
    if (hysteresis < 1 || hysteresis > 90)
        hysteresis = 1;
    if (sixteenths >= value_ * 16)
        high_ = true;
    else if (sixteenths <= (value_ - hysteresis) * 16)
        high_ = false;
}

Frame SimThermometer::stateMessage(const SimNode& n, bool answer) const
{
    const Byte delay = remainingMs_ > 0 ? remainingCode(remainingMs_) : 0;
    return message(n, answer,
                   {0xFF, 0xFF, spec_.stateCode, Byte(high_ ? 0xFF : 0x00), 0xFF, instr_, p1_, instr_ == 0xFF ? Byte(0) : delay});
}

void SimThermometer::status(SimNode& n, std::vector<Frame>& out)
{
    powerUp(n);
    if (error) {
        out.push_back(message(n, true, {0xFF, 0xFF, 0xFF, error, 0xFF, 0xFF, 0xFF, 0xFF}));
        return;
    }
    evaluate(n);
    const auto raw = quint16(qint16(sixteenths));
    out.push_back(message(n, true,
                          {0xFF, 0xFF, spec_.statusCode, Byte(raw >> 8), Byte(raw), Byte(value_), n.eeprom[kHysteresis], 0xFF}));
    out.push_back(stateMessage(n, true));
}

bool SimThermometer::execute(SimNode& n, Byte instr, Byte p1, Byte p2, std::vector<Frame>& out)
{
    powerUp(n);
    const int code = instr - spec_.setInstruction;
    if (code < 0 || code > 2)
        return false;
    if (code == 0 ? signedValue(p1) < kMin || signedValue(p1) > kMax : p1 < 1 || p1 > 20)
        return false;
    instr_ = instr;
    p1_ = p1;
    remainingMs_ = spec_.delays ? delayMs(p2) : 0;
    if (remainingMs_ == 0)
        apply(n, out);
    else
        out.push_back(stateMessage(n, false));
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
    if (value_ != before)
        n.eeprom[kSavedValue] = Byte(value_);
    evaluate(n);
    out.push_back(stateMessage(n, false));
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
        if (const auto* t = std::any_cast<std::shared_ptr<SimThermometer>>(&n.family))
            fn(n, **t);
    });
}

}  // namespace

void setTemperature(Simulator& sim, int node, int group, int sixteenths)
{
    withThermometer(sim, node, group, [&](SimNode&, SimThermometer& t) { t.sixteenths = sixteenths; });
}

void setSensorError(Simulator& sim, int node, int group, Byte error)
{
    withThermometer(sim, node, group, [&](SimNode&, SimThermometer& t) { t.error = error; });
}

int thermostatValue(Simulator& sim, int node, int group)
{
    int v = 0;
    withThermometer(sim, node, group, [&](SimNode& n, SimThermometer& t) { v = t.value(n); });
    return v;
}

}  // namespace vaskor::sim
