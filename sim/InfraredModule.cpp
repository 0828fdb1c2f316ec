/*
 * Gives universal nodes of applications 3 to 5 their behaviour and lets callers feed codes to a
 * receiver or read what a transmitter sent. Receiver and transmitter each keep their state in a
 * shared pointer held by both node.family and the module's lambda, so the hooks and the bus
 * handler work on the same object. The hooks find it by its exact type, and a node of another kind
 * is left alone. A received code is stored first, then emitted as a frame, and a later status
 * request repeats the stored code.
 */
#include "sim/InfraredModule.h"

#include <memory>
#include <optional>

#include "sim/FirmwareTable.h"
#include "sim/ThermometerModule.h"

namespace vaskor::sim {

namespace {

constexpr Byte kEndOfTransmission = 0x80;

struct ReceiverState {
    InfraredCode last{0xFF, 0xFF, 0xFF};
    // False until the first code arrives; until then a status request gets no answer.
    bool any = false;
};

Frame receiverMessage(const SimNode& n, bool answer, const InfraredCode& c)
{
    return Frame::make(FrameType::IrReceiverMessage, answer, Byte(n.node()), Byte(n.group()),
                       {0xFF, 0xFF, c[0], c[1], c[2], 0xFF, 0xFF, 0xFF});
}

// The protocols a transmitter firmware sends and their ranges.
struct Protocol {
    Byte code;
    // Counts, not highest values: 32 admits addresses 0..31. They are int because 256 does not fit
    // a Byte.
    int addresses, commands;
};
struct TransmitterFirmware {
    Byte version;
    std::vector<Protocol> protocols;
};
const TransmitterFirmware kTransmitters[] = {
    {0, {{0, 32, 128}, {1, 256, 128}}},
    {1, {{0, 32, 128}, {1, 256, 128}, {2, 32, 128}, {3, 256, 256}, {4, 256, 256}}},
};

struct TransmitterState {
    const TransmitterFirmware* fw = nullptr;
    std::vector<InfraredCode> sent;
};

// Version 0 refuses protocol 2 altogether; version 1 takes it with address 31 and command 127, but
// not with address 32.
bool sends(const TransmitterFirmware& fw, Byte instr, Byte address, Byte command)
{
    for (const Protocol& p : fw.protocols)
        if (p.code == instr)
            return address < p.addresses && command < p.commands;
    return false;
}

// The result stays empty when the node holds no receiver state, and the callers then emit nothing.
std::optional<Frame> report(Simulator& sim, int node, int group, bool end, const InfraredCode& code)
{
    std::optional<Frame> f;
    sim.withNode(node, group, [&](SimNode& n) {
        auto* s = std::any_cast<std::shared_ptr<ReceiverState>>(&n.family);
        if (!s)
            return;
        ReceiverState& r = **s;
        if (end) {
            // Address and command stay as last received, so 00 01 15 ends as 80 01 15; the code
            // argument is not used here.
            r.last[0] |= kEndOfTransmission;
        } else {
            r.last = code;
            r.any = true;
        }
        f = receiverMessage(n, false, r.last);
    });
    return f;
}

void installReceiver(SimNode& node)
{
    auto state = std::make_shared<ReceiverState>();
    node.family = state;
    node.module = [state](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        if (f.is(FrameType::Status, false) && state->any)
            out.push_back(receiverMessage(n, true, state->last));
    };
}

void installTransmitter(SimNode& node)
{
    const TransmitterFirmware* fw = firmwareFor(kTransmitters, node.spec.appVersion);
    if (!fw)
        return;
    auto state = std::make_shared<TransmitterState>();
    state->fw = fw;
    node.family = state;
    node.module = [state](SimNode&, const Frame& f, std::vector<Frame>&) {
        // A code outside the firmware's ranges is dropped without an answer and does not appear in
        // the sent list.
        if (f.is(FrameType::DirectControl, false) && sends(*state->fw, f.d(5), f.d(6), f.d(7)))
            state->sent.push_back({f.d(5), f.d(6), f.d(7)});
    };
}

}  // namespace

void installInfraredTemperatureModule(SimNode& node)
{
    switch (node.spec.appType) {
    case 3:
        installReceiver(node);
        break;
    case 4:
        if (node.spec.appVersion == 0)
            installThermometerModule(node);
        break;
    case 5:
        installTransmitter(node);
        break;
    default:
        break;
    }
}

void receiveInfraredCode(Simulator& sim, int node, int group, Byte protocol, Byte address, Byte command)
{
    if (const auto f = report(sim, node, group, false, {protocol, address, command}))
        sim.emitFrame(*f);
}

void endInfraredTransmission(Simulator& sim, int node, int group)
{
    if (const auto f = report(sim, node, group, true, {}))
        sim.emitFrame(*f);
}

std::vector<InfraredCode> infraredCodesSent(Simulator& sim, int node, int group)
{
    std::vector<InfraredCode> codes;
    sim.withNode(node, group, [&](SimNode& n) {
        // Any node that is not a transmitter yields an empty list.
        if (const auto* s = std::any_cast<std::shared_ptr<TransmitterState>>(&n.family))
            codes = (*s)->sent;
    });
    return codes;
}

}  // namespace vaskor::sim
