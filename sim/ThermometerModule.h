#pragma once
// The simulated one-wire thermometer with its thermostat: the temperature
// sensor node (universal module, application 4), and a part that another
// family's module can hold for a node with a thermometer of its own (the
// thermostat button).

#include <memory>
#include <vector>

#include "sim/Simulator.h"

namespace vaskor::sim {

// What differs between the firmwares with a thermometer.
struct ThermometerSpec {
    Byte statusCode;      // D2 of the temperature message
    Byte stateCode;       // D2 of the thermostat-state message
    Byte setInstruction;  // code of "set thermostat to"; dec and inc follow it
    int hysteresisShift;  // degrees = the hysteresis byte + this
    bool delays;          // the instructions wait for their delay code
};
extern const ThermometerSpec kTemperatureSensorThermometer;  // 1.0.4.0
extern const ThermometerSpec kThermostatButtonThermometer;   // 1.0.1.33

// The thermometer and thermostat of one node. Its settings are the node's
// EEPROM bytes 0x28 (power-up value, 0x80 = the last saved one), 0x29 (the
// last saved value, rewritten whenever the value changes) and 0x2A
// (hysteresis; a byte outside 1..90 degrees counts as 1 degree). A module
// with a thermometer keeps it in node.family as a
// std::shared_ptr<SimThermometer>, so that the hooks below reach it.
class SimThermometer {
public:
    explicit SimThermometer(const ThermometerSpec& spec) : spec_(spec) {}

    // The answers to a status request: the temperature message and the
    // thermostat state, or the sensor error while there is one.
    void status(SimNode& n, std::vector<Frame>& out);
    // A thermostat instruction (direct control or a box): true when it is
    // one the thermostat takes; its state message goes into out.
    bool execute(SimNode& n, Byte instr, Byte p1, Byte p2, std::vector<Frame>& out);
    void tick(SimNode& n, int elapsedMs, std::vector<Frame>& out);

    // The measured temperature, kept to -55..125 degrees.
    void setTemperature(SimNode& n, int sixteenths);
    Byte error = 0;      // sensor error 1..4, 0 = none
    int value(SimNode& n);  // the thermostat value in degrees
    bool high(SimNode& n);  // TH (TL when false)

private:
    void powerUp(SimNode& n);
    Byte hysteresisByte(const SimNode& n) const;
    void evaluate(SimNode& n);
    void apply(SimNode& n, std::vector<Frame>& out);
    Frame stateMessage(const SimNode& n) const;

    ThermometerSpec spec_;
    int sixteenths_ = 21 * 16 + 8;  // 21.5 degrees
    bool started_ = false;
    int value_ = 0;
    bool high_ = false;
    // The last instruction, reported until the next one; while it waits
    // remainingMs_ counts down.
    Byte instr_ = 0xFF, p1_ = 0xFF;
    int remainingMs_ = 0;
};

// Sets node.module, node.tick and node.family (a shared SimThermometer)
// for a temperature sensor node.
void installThermometerModule(SimNode& node);

// --- test and demo hooks for a node with a thermometer (node, group: the
// node as it answers now)
// The thermometer reads this many sixteenths of a degree (-880..2000).
void setTemperature(Simulator& sim, int node, int group, int sixteenths);
// The thermometer fails: 1 no sensor, 2 more than one or a wrong sensor,
// 3 wrong type, 4 a transmission problem; 0 mends it.
void setSensorError(Simulator& sim, int node, int group, Byte error);
struct ThermostatState {
    int value = 0;      // whole degrees
    bool high = false;  // TH (TL when false)
};
ThermostatState thermostatState(Simulator& sim, int node, int group);

}  // namespace vaskor::sim
