#pragma once
// The simulated infrared nodes of the universal module: the receiver
// (application 3), which reports the remote-control codes it receives, and
// the transmitter (application 5), which sends the codes it is told to.

#include <array>
#include <vector>

#include "sim/Simulator.h"

namespace vaskor::sim {

// Gives a universal module of application 3, 4 or 5 its module (the
// temperature sensor's is in sim/ThermometerModule.h); others get none.
void installInfraredTemperatureModule(SimNode& node);

// The demo installation's receiver, temperature sensor and transmitters.
void addInfraredTemperatureDemo(Simulator& sim);
// The demo's remote control, called once a second: the demo receiver
// reports a key of a TV remote, then the end of its transmission.
void demoInfraredTick(Simulator& sim, int tick);

// The receiver node,group receives a code: it reports protocol, address
// and command on the bus.
void receiveInfraredCode(Simulator& sim, int node, int group, Byte protocol, Byte address, Byte command);
// The remote control stops sending: the receiver reports the end of the
// transmission (bit 7 of the protocol set).
void endInfraredTransmission(Simulator& sim, int node, int group);

// The codes the transmitter node,group was told to send and sent, oldest
// first: instruction (protocol), address, command.
using InfraredCode = std::array<Byte, 3>;
std::vector<InfraredCode> infraredCodesSent(Simulator& sim, int node, int group);

}  // namespace vaskor::sim
