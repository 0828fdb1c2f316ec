#pragma once
// The button family's simulated module (universal module, application 1):
// buttons and LEDs reported in button messages, LED instructions, and for
// the thermostat firmware a thermometer with its thermostat.

#include "sim/Simulator.h"
#include "sim/ThermometerModule.h"

namespace vaskor::sim {

// Sets node.module for a button node; the firmware version is the node's
// application version (appVersion).
void installButtonModule(SimNode& node);

// --- test and demo hooks (node, group: the node as it answers now)
// Button n (1..) goes down or up on the node: its state changes and the
// node sends its button message.
void pressButton(Simulator& sim, int node, int group, int n, bool down);
// The thermometer: setTemperature and setSensorError of
// sim/ThermometerModule.h.

// What a button node holds now.
struct ButtonNodeState {
    Byte pressed = 0;        // bit n - 1: button n down
    Byte lit = 0;            // bit n - 1: LED n on
    int thermostat = 0;      // whole degrees
    bool high = false;       // thermostat state TH (TL when false)
};
ButtonNodeState buttonState(Simulator& sim, int node, int group);

}  // namespace vaskor::sim
