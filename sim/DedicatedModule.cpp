/*
 * Builds the description of dedicated nodes and simulates the six-button module and the infrared
 * receiver. installDedicatedModule chooses by hardware type: the button node answers status
 * requests from its stored states, while the receiver ignores incoming frames and speaks only
 * through its hooks. Each hook checks the node with isDedicated inside withNode and emits the
 * collected frames afterwards.
 */
#include "sim/DedicatedModule.h"

#include <iterator>
#include <memory>

namespace vaskor::sim {

namespace {

constexpr int kButtons = 6;
constexpr Byte kPressed = 0xFF, kReleased = 0x00;

struct PshbState {
    Byte state[kButtons] = {kReleased, kReleased, kReleased, kReleased, kReleased, kReleased};
};

Frame pshbReport(const SimNode& n, int button, Byte state, bool answer)
{
    return Frame::make(FrameType::PshbButtonMessage, answer, Byte(n.node()), Byte(n.group()),
                       {0xFF, 0xFF, Byte(button), state, 0xFF, 0xFF, 0xFF, 0xFF});
}

void installPshb(SimNode& node)
{
    auto state = std::make_shared<PshbState>();
    // family and the callback share one object, so a press made through setPshbButton shows up in
    // the next status answer.
    node.family = state;
    node.module = [state](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        if (!f.is(FrameType::Status, false))
            return;
        for (int b = 1; b <= kButtons; ++b)
            out.push_back(pshbReport(n, b, state->state[b - 1], true));
    };
}

// The OPRC node sends by itself only; it answers no status request.
void installOprc(SimNode& node)
{
    // The callback is empty but must exist: isDedicated tests n.module, and without it emitOprc
    // would send nothing.
    node.module = [](SimNode&, const Frame&, std::vector<Frame>&) {};
}

bool isDedicated(const SimNode& n, int hardwareType)
{
    return n.spec.hardwareType == hardwareType && n.spec.hwMajor == 2 && n.spec.hasFirmware && n.module;
}

void emitOprc(Simulator& sim, int node, int group, const Data8& d)
{
    std::vector<Frame> out;
    sim.withNode(node, group, [&](SimNode& n) {
        if (isDedicated(n, kOprcModule))
            out.push_back(Frame::make(FrameType::OprcIrMessage, false, Byte(n.node()), Byte(n.group()), d));
    });
    for (const Frame& f : out)
        sim.emitFrame(f);
}

}  // namespace

NodeSpec dedicatedNode(int node, int group, int hardwareType, Byte hwMinor, Byte version, quint32 serial,
                       const QByteArray& description)
{
    NodeSpec s;
    s.node = node;
    s.group = group;
    s.hardwareType = hardwareType;
    s.hwMajor = 2;
    // The minor takes the tens: minor 3 is stored as 30.
    s.hwMinorRev = Byte(hwMinor * 10);
    s.serial = serial;
    s.appType = 1;
    s.appVersion = version;
    s.description = description;
    return s;
}

void installDedicatedModule(SimNode& node)
{
    if (node.spec.hwMajor != 2)
        return;
    if (node.spec.hardwareType == kPshbModule)
        installPshb(node);
    else if (node.spec.hardwareType == kOprcModule)
        installOprc(node);
}

void setPshbButton(Simulator& sim, int node, int group, int button, bool pressed)
{
    std::vector<Frame> out;
    sim.withNode(node, group, [&](SimNode& n) {
        // This check must precede the cast below, which throws if family holds another type;
        // installPshb sets family and module together.
        if (!isDedicated(n, kPshbModule) || button < 1 || button > kButtons)
            return;
        auto& s = *std::any_cast<std::shared_ptr<PshbState>&>(n.family);
        s.state[button - 1] = pressed ? kPressed : kReleased;
        out.push_back(pshbReport(n, button, s.state[button - 1], false));
    });
    for (const Frame& f : out)
        sim.emitFrame(f);
}

void receiveOprcCode(Simulator& sim, int node, int group, Byte protocol, Byte address, Byte command)
{
    // The code travels in D2 to D4; the bytes not used stay 0xFF.
    emitOprc(sim, node, group, {0xFF, 0xFF, protocol, address, command, 0xFF, 0xFF, 0xFF});
}

void endOprcTransmission(Simulator& sim, int node, int group)
{
    emitOprc(sim, node, group, {0xFF, 0xFF, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

}  // namespace vaskor::sim
