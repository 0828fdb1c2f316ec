// The demo installation's infrared and temperature nodes, each with a few
// boxes that react to the demo's door button (5,1), relay (3,1) and
// infrared receiver.
#include "sim/InfraredModule.h"

#include <iterator>

#include "sim/ThermometerModule.h"

namespace vaskor::sim {

namespace {

void setBytes(Simulator& sim, int node, int group, int at, std::initializer_list<Byte> bytes)
{
    sim.withNode(node, group, [&](SimNode& n) {
        int i = at;
        for (Byte b : bytes)
            n.eeprom[i++] = b;
    });
}

}  // namespace

void addInfraredTemperatureDemo(Simulator& sim)
{
    sim.addNode(universalNode(21, 2, 3, 2, 0x00151502, QByteArrayLiteral("IR living room")));  // MULX 1.0.3.2

    sim.addNode(universalNode(22, 2, 4, 0, 0x00161602, QByteArrayLiteral("Temp. bathroom")));  // MULX 1.0.4.0
    // Power up with the last saved value 21 °C, hysteresis 2 °C.
    setBytes(sim, 22, 2, 0x28, {0x80, 0x15, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    setBytes(sim, 22, 2, 0x40,
             {5, 1, 0x01, 0xFF, 0xFF, 2, 1, 0,       // button 1 pressed: inc thermostat by 1 °C
              5, 1, 0x02, 0xFF, 0xFF, 1, 1, 0,       // button 2 pressed: dec thermostat by 1 °C
              3, 1, 0x01, 0x00, 0xFF, 0, 0x12, 60}); // relay K1 off: set thermostat to 18 °C in 1 min
    setTemperature(sim, 22, 2, 21 * 16 + 9);

    // Transmitters: the compare masks at 4..15, the boxes from 64 on.
    sim.addNode(universalNode(23, 2, 5, 0, 0x00171702, QByteArrayLiteral("IR TV")));  // MULX 1.0.5.0
    setBytes(sim, 23, 2, 4, {0x60, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    setBytes(sim, 23, 2, 64,
             {5, 1, 0x01, 0xFF, 0x00, 0, 0x01, 0x15,      // button 1: TV standby
              21, 2, 0x00, 0x01, 0x10, 201, 0xFF, 0xFF,  // the receiver's code: sent on
              0, 1, 0x03, 0xFF, 0xFF, 1, 0x3A, 0x15});   // button 3 of any node: DVD
    sim.addNode(universalNode(24, 2, 5, 1, 0x00171802, QByteArrayLiteral("IR hifi")));  // MULX 1.0.5.1
    setBytes(sim, 24, 2, 1, {0x0F, 0x00, 0x00, 0x66, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    setBytes(sim, 24, 2, 64,
             {5, 1, 0x01, 0xFF, 0x00, 0, 0x01, 0x15,      // button 1: SONY standby
              5, 1, 0x02, 0xFF, 0x00, 2, 0x00, 0x0C,      // button 2: PHILIPS standby
              21, 2, 0x00, 0x01, 0x10, 201, 0xFF, 0xFF,  // the receiver's code: sent on
              5, 1, 0x03, 0xFF, 0x00, 221, 0, 1});       // button 3: enable boxes 1 and 2
}

void demoInfraredTick(Simulator& sim, int tick)
{
    static const InfraredCode keys[] = {{0x00, 0x01, 0x15}, {0x00, 0x01, 0x10}, {0x02, 0x00, 0x0D}, {0x00, 0x01, 0x03}};
    if (tick % 2) {
        endInfraredTransmission(sim, 21, 2);
        return;
    }
    const InfraredCode& k = keys[(tick / 2) % std::size(keys)];
    receiveInfraredCode(sim, 21, 2, k[0], k[1], k[2]);
}

}  // namespace vaskor::sim
