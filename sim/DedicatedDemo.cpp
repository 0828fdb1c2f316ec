// The demo installation's dedicated modules in group 3: a six-button PSHB
// by the stairs, an OPRC receiver, two SWT relays and two LUM dimmers whose
// boxes react to the PSHB, the OPRC and the door button (5,1).
#include "sim/DedicatedModule.h"

#include <algorithm>

#include "sim/DimmerModule.h"
#include "sim/InfraredModule.h"

namespace vaskor::sim {

namespace {

void setEeprom(SimNode& n, int at, std::initializer_list<Byte> bytes)
{
    std::copy(bytes.begin(), bytes.end(), n.eeprom.begin() + at);
}

}  // namespace

void addDedicatedDemo(Simulator& sim)
{
    sim.addNode(dedicatedNode(40, 3, kPshbModule, 1, 3, 0x00254003, QByteArrayLiteral("Buttons stairs")));
    sim.addNode(dedicatedNode(41, 3, kOprcModule, 2, 3, 0x00254103, QByteArrayLiteral("IR bedroom")));
    sim.addNode(dedicatedNode(42, 3, kSwtModule, 3, 4, 0x00264203, QByteArrayLiteral("Relays stairs")));
    sim.withNode(42, 3, [](SimNode& n) {
        setEeprom(n, 0x40, {
                               40, 3, 0x01, 0xFF, 0xFF, 7, 0xFF, 0,   // stairs button 1 pressed: toggle K1
                               40, 3, 0x02, 0xFF, 0xFF, 1, 0xFF, 0,   // button 2: both on
                               40, 3, 0x02, 0x00, 0xFF, 0, 0xFF, 120, // released: both off in 17 min
                               5, 1, 0x01, 0xFF, 0xFF, 8, 0xFF, 5,    // door button 1: toggle K2 in 5 s
                           });
    });
    sim.addNode(dedicatedNode(44, 3, kSwtModule, 2, 3, 0x00264403, QByteArrayLiteral("Relay porch")));
    sim.withNode(44, 3, [](SimNode& n) {
        setEeprom(n, 0x40, {40, 3, 0x06, 0xFF, 0xFF, 2, 0xFF, 0});  // stairs button 6: toggle K1
    });

    sim.addNode(dedicatedNode(43, 3, kLumModule, 1, 5, 0x00264303, QByteArrayLiteral("Dimmer bedroom")));
    sim.withNode(43, 3, [](SimNode& n) {
        // Minimum 10, maximum 240, 5 s from 0 to 100 %, the band 20..230.
        setEeprom(n, 0x28, {10, 240, 5, 6, 77, 0xFF, 0xFF, 0xFF});
        setEeprom(n, 0x40, {
                               40, 3, 0x03, 0xFF, 0xFF, 1, 0xFF, 0,   // stairs button 3: toggle
                               40, 3, 0x04, 0xFF, 0xFF, 0, 128, 0,    // button 4: set to 128
                               41, 3, 0x00, 0x01, 0x10, 6, 200, 5,    // TV channel +: softly to 200 in 5 s
                           });
    });
    setDimmerLevel(sim, 43, 3, 128);
    sim.addNode(dedicatedNode(45, 3, kLumModule, 1, 4, 0x00264503, QByteArrayLiteral("Dimmer study")));
    sim.withNode(45, 3, [](SimNode& n) {
        setEeprom(n, 0x28, {0, 255, 10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        setEeprom(n, 0x40, {5, 1, 0x02, 0xFF, 0xFF, 5, 0xFF, 0,  // door button 2 pressed: start
                            5, 1, 0x02, 0x00, 0xFF, 4, 0xFF, 0}); // released: stop
    });
}

void demoDedicatedTick(Simulator& sim, int tick)
{
    setPshbButton(sim, 40, 3, 1 + (tick / 2) % 6, tick % 2 == 0);
    if (tick % 2)
        endOprcTransmission(sim, 41, 3);
    else
        receiveOprcCode(sim, 41, 3, 0x00, 0x01, Byte(0x10 + (tick / 2) % 2));
}

}  // namespace vaskor::sim
