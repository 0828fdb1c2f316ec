#pragma once
// The dimmer family's simulated module (universal module, application 6):
// one dimmed output with a level 0..255 held between the minimum and the
// maximum of its settings block, the dimmer instructions with their delays,
// ramping between Start and Stop, and the dimmer messages of the version
// (level report, mains and uptime reports).

#include "sim/Simulator.h"

namespace vaskor::sim {

// Sets node.module and node.tick for a dimmer node; the firmware version is
// the node's application version (appVersion). A node whose settings block
// (EEPROM 40..47) is erased gets the factory settings of its version.
void installDimmerModule(SimNode& node);

// The demo installation's dimmer nodes with their configurations.
void addDimmerDemo(Simulator& sim);

// --- test and demo hooks (node, group: the node as it answers now)
// The level changes on the node itself (its own push button): the node
// reports it.
void setDimmerLevel(Simulator& sim, int node, int group, int level);
// The mains count the node measures (period 2N + 25 us); 0: no mains.
void setMains(Simulator& sim, int node, int group, quint16 count);

struct DimmerNodeState {
    int level = 0;
    int minimum = 0;
    int maximum = 255;
    bool ramping = false;
    Byte lastInstruction = 0xFF;  // executed last (0xFF: none yet)
    Byte lastValue = 0;
    Byte waitingInstruction = 0xFF;  // waiting for its delay
};
DimmerNodeState dimmerState(Simulator& sim, int node, int group);

}  // namespace vaskor::sim
