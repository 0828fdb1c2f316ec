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
// (hysteresis).
class SimThermometer {
public:
    explicit SimThermometer(const ThermometerSpec& spec) : spec_(spec) {}

    // The answers to a status request: the temperature message and the
    // thermostat state, or the sensor error while there is one.
    void status(SimNode& n, std::vector<Frame>& out);
    // A thermostat instruction (direct control or a box): true when it is
    // one; the changed state is reported in out.
    bool execute(SimNode& n, Byte instr, Byte p1, Byte p2, std::vector<Frame>& out);
    void tick(SimNode& n, int elapsedMs, std::vector<Frame>& out);

    // Test and demo knobs.
    int sixteenths = 21 * 16 + 4;  // the measured temperature in 1/16 degree
    Byte error = 0;                // sensor error 1..4, 0 = none
    int value(SimNode& n);         // the thermostat value in degrees

private:
    void powerUp(SimNode& n);
    void evaluate(SimNode& n);
    void apply(SimNode& n, std::vector<Frame>& out);
    Frame stateMessage(const SimNode& n, bool answer) const;

    ThermometerSpec spec_;
    bool started_ = false;
    int value_ = 0;
    bool high_ = false;
    // The last instruction, reported until the next one; while it waits
    // remainingMs counts down.
    Byte instr_ = 0xFF, p1_ = 0;
    int remainingMs_ = 0;
};

// Sets node.module, node.tick and node.family (a shared SimThermometer)
// for a temperature sensor node.
void installThermometerModule(SimNode& node);

// Test hooks for a node whose node.family holds a std::shared_ptr<SimThermometer>.
void setTemperature(Simulator& sim, int node, int group, int sixteenths);
void setSensorError(Simulator& sim, int node, int group, Byte error);  // 0 ends it
int thermostatValue(Simulator& sim, int node, int group);              // degrees

}  // namespace vaskor::sim
