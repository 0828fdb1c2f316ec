#pragma once
// Family behaviour of simulated nodes: installFamilyModule gives a node the
// module of its hardware type and firmware (status answers, direct
// control, module messages); nodes of other families get none.

#include "sim/Simulator.h"

namespace vaskor::sim {

void installFamilyModule(SimNode& node);

}  // namespace vaskor::sim
