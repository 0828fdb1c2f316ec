#pragma once
// The relay family's simulated module (universal module, application 2).

#include "sim/Simulator.h"

namespace vaskor::sim {

// Sets node.module (and node.tick when needed) for a relay node; the
// firmware version is the node's application version (appVersion).
void installRelayModule(SimNode& node);

}  // namespace vaskor::sim
