#pragma once
// The blind controller's simulated module (universal module, application 7):
// four blinds that move for their running times, blind instructions with a
// blind mask and a delay, a blind message for each blind on a status request
// and while a blind moves.

#include "sim/Simulator.h"

namespace vaskor::sim {

// Sets node.module and node.tick for a blind node of a known firmware
// version (the node's application version).
void installBlindModule(SimNode& node);

// What blind 1..4 of a simulated blind node does now.
struct BlindNow {
    Byte position = 0;    // 255 = fully up, 0 = fully down
    Byte motion = 0;      // 0 stopped, 1 moving down, 2 moving up
    Byte instruction = 0; // the instruction last executed (0xFF: none yet)
};
BlindNow blindNow(Simulator& sim, int node, int group, int blind);
void setBlindPosition(Simulator& sim, int node, int group, int blind, Byte position);

// The demo's blind node: running times and a few boxes.
void writeBlindDemoConfiguration(SimNode& node);

}  // namespace vaskor::sim
