#pragma once
// The dedicated modules (hardware 2.x): the PSHB six-button module and the
// OPRC infrared receiver here; the SWT relay and the LUM dimmer run the
// relay and dimmer modules (sim/RelayModule.h, sim/DimmerModule.h) with
// their own message types.

#include "sim/Simulator.h"

namespace vaskor::sim {

constexpr int kPshbModule = 0x2510;
constexpr int kOprcModule = 0x2520;
constexpr int kLumModule = 0x2610;
constexpr int kSwtModule = 0x2620;

// The description (NodeSpec) of a dedicated module's node: hardware major 2
// with the given minor, application 1 and the firmware version; the
// two-relay SWT module with hardware minor 3 and firmware 4 is
// dedicatedNode(..., kSwtModule, 3, 4, ...).
NodeSpec dedicatedNode(int node, int group, int hardwareType, Byte hwMinor, Byte version, quint32 serial,
                       const QByteArray& description);

// Gives a PSHB or OPRC node its module; others get none.
void installDedicatedModule(SimNode& node);

// The demo installation's PSHB, OPRC, SWT and LUM nodes.
void addDedicatedDemo(Simulator& sim);
// The demo's stairs buttons and bedroom remote, called once a second: a
// button of the PSHB goes down and up, the OPRC reports a code and its end.
void demoDedicatedTick(Simulator& sim, int tick);

// --- test and demo hooks (node, group: the node as it answers now)
// Button 1..6 of the PSHB node is pressed or released: the node reports it.
void setPshbButton(Simulator& sim, int node, int group, int button, bool pressed);
// The OPRC node receives a code (protocol, address, command), or the
// remote control stops sending (bit 7 of the protocol set).
void receiveOprcCode(Simulator& sim, int node, int group, Byte protocol, Byte address, Byte command);
void endOprcTransmission(Simulator& sim, int node, int group);

}  // namespace vaskor::sim
