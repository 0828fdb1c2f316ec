#pragma once
// The LED controller's simulated module (universal module, application 8):
// three colour channels and a master channel with their limits and dimming
// times, the 33 LED instructions (levels, soft dimming, start and stop,
// colour, colour speed and the colour program), and a LED message for each
// channel on a status request and whenever a channel changes.

#include "sim/Simulator.h"

namespace vaskor::sim {

// Sets node.module and node.tick for a LED node of a known firmware version
// (the node's application version).
void installLedModule(SimNode& node);

// What channel 1..4 (LED1 (R), LED2 (G), LED3 (B), MASTER) shows now.
struct LedNow {
    Byte level = 0;
    Byte instruction = 0xFF;  // the instruction last executed on it
    Byte value = 0;           // its first parameter
};
LedNow ledNow(Simulator& sim, int node, int group, int channel);
// The colour program's speed (0..12) and number (0 = none).
Byte ledSpeed(Simulator& sim, int node, int group);
Byte ledProgram(Simulator& sim, int node, int group);

// The demo's LED node: limits, dimming times, power-up values, a few boxes
// and a note.
void writeLedDemoConfiguration(SimNode& node);

}  // namespace vaskor::sim
