// The demo installation's dimmers: the living-room dimmer (MULX 1.0.6.2,
// configuration image) and the hall dimmer (MULX 1.0.6.1, boxes in its
// EEPROM, calibrated), each with a few boxes that react to the demo's door
// button (5,1) and hall relay (3,1); and one dimmer of each other version
// with its settings and a box.
#include "sim/DimmerModule.h"

#include <algorithm>
#include <iterator>

#include "sim/NodeImage.h"

namespace vaskor::sim {

namespace {

constexpr Byte kDimmerApplication = 6;

}  // namespace

// A dimmer over the configuration image with its settings block and one
// box: the door button's key 4 toggles it.
void addImageDimmer(Simulator& sim, int node, Byte version, quint32 serial, const QByteArray& name,
                    std::initializer_list<Byte> block)
{
    sim.addNode(universalNode(node, 3, kDimmerApplication, version, serial, name));
    sim.withNode(node, 3, [&](SimNode& n) {
        setImageBytes(n, 40, block);
        std::fill(n.eeprom.begin() + 64, n.eeprom.begin() + 80, Byte(0));
        setImageBytes(n, 64, {0x01});
        setImageBytes(n, 80, {0x40});
        const Byte box[] = {5, 1, 4, 0xFF, 0, 1, 0xFF, 0};
        std::copy(std::begin(box), std::end(box), n.flash.begin() + 0x7800);
        std::fill(n.flash.begin() + 0x7C00, n.flash.begin() + 0x8000, Byte(0));
    });
}

void addDimmerDemo(Simulator& sim)
{
    sim.addNode(universalNode(12, 3, kDimmerApplication, 2, 0x00180C03, QByteArrayLiteral("Dimmer living")));
    sim.withNode(12, 3, [](SimNode& n) {
        // Minimum 10, maximum 240, 5 s from 0 to 100 %, power up to the
        // last state.
        setImageBytes(n, 40, {10, 240, 5, 0xFF, 0xFF, 126, 0x01, 0});
        // Boxes 1..3 enabled; box 1 compares D2 and D3, boxes 2 and 3 D2 only.
        std::fill(n.eeprom.begin() + 64, n.eeprom.begin() + 80, Byte(0));
        setImageBytes(n, 64, {0x07});
        setImageBytes(n, 80, {0x64, 0x40});
        const Byte boxes[] = {
            5, 1, 2, 0xFF, 0, 1, 0xFF, 0,    // door button 2 pressed: Toggle
            3, 1, 1, 0xFF, 0, 6, 200, 5,     // hall relay K1 on: Set softly to 200 in 5 s
            0, 1, 3, 0xFF, 0, 221, 0, 1,     // button 3 of any node: enable boxes 1 and 2
        };
        std::copy(std::begin(boxes), std::end(boxes), n.flash.begin() + 0x7800);
        const QByteArray notes("Living room ceiling, 2 x 60 W. The door button's second key toggles it.");
        std::fill(n.flash.begin() + 0x7C00, n.flash.begin() + 0x8000, Byte(0));
        std::copy(notes.begin(), notes.end(), n.flash.begin() + 0x7C00);
    });
    setDimmerLevel(sim, 12, 3, 126);

    sim.addNode(universalNode(13, 3, kDimmerApplication, 1, 0x00180D03, QByteArrayLiteral("Dimmer hall")));
    sim.withNode(13, 3, [](SimNode& n) {
        // Minimum 0, maximum 255, 10 s, the band 50..200.
        setImageBytes(n, 40, {0, 255, 10, 21, 108, 0xFF, 0xFF, 0xFF});
        setImageBytes(n, 64, {
                             5, 1, 1, 0xFF, 0xFF, 0, 128, 0,  // door button 1 pressed: Set to 128
                             5, 1, 1, 0x00, 0xFF, 0, 0, 60,   // released: off in a minute
                             3, 1, 1, 0x00, 0x00, 1, 0, 0,    // hall relay K1 off: Toggle
                         });
    });

    // Bedroom (calibrated, band 0..255), kitchen (state memory), terrace
    // (power-up minimum and state last set), cellar (the oldest firmware).
    addImageDimmer(sim, 14, 11, 0x00180E03, QByteArrayLiteral("Dimmer bedroom"), {0, 255, 10, 0, 64, 126, 0, 0});
    addImageDimmer(sim, 15, 21, 0x00180F03, QByteArrayLiteral("Dimmer kitchen"), {20, 250, 3, 0xFF, 0xFF, 189, 0x02, 0});
    addImageDimmer(sim, 16, 22, 0x00181003, QByteArrayLiteral("Dimmer terrace"), {5, 255, 2, 30, 255, 252, 0x05, 90});
    sim.addNode(universalNode(17, 3, kDimmerApplication, 0, 0x00181103, QByteArrayLiteral("Dimmer cellar")));
    sim.withNode(17, 3, [](SimNode& n) {
        setImageBytes(n, 40, {0, 255, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        setImageBytes(n, 64, {5, 1, 4, 0xFF, 0xFF, 0, 200, 0});  // door button 4 pressed: Set to 200
    });
}

}  // namespace vaskor::sim
