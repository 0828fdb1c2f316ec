#pragma once
// One simulated node on a simulator a core is linked to, and the exchanges
// the simulator module tests have with it (the program is computer 240,240):
//
//   struct Node : test::NodeOnBus {
//       explicit Node(Byte version) : NodeOnBus(dimmerSpec(version)) {}
//   };
//   Node x(2);
//   ASSERT_TRUE(x.f.connectFast());
//   x.askStatus();
//   const auto got = x.messages(FrameType::DimmerMessage, 2);

#include <functional>
#include <vector>

#include "support/SimFixture.h"

namespace vaskor::test {

struct NodeOnBus {
    SimFixture f;
    const int node, group;

    // The node added; setUp, when given, prepares its memory before anything
    // connects.
    explicit NodeOnBus(const sim::NodeSpec& spec, const std::function<void(sim::SimNode&)>& setUp = {})
        : node(spec.node), group(spec.group)
    {
        f.sim.addNode(spec);
        if (setUp)
            f.sim.withNode(node, group, setUp);
    }
    void askStatus() { f.core->SendFrame(requestFrame(FrameType::Status, 240, 240, node, group)); }
    void send(Byte instr, Byte p1, Byte p2) { f.core->SendFrame(directControlFrame(240, 240, node, group, instr, p1, p2)); }
    // The frames of a type from the node read within ms, until count came.
    std::vector<Frame> messages(int type, int count, int ms = 2000)
    {
        return f.readFrames(count, ms, [this, type](const Frame& fr) {
            return fr.type() == type && fr.node() == node && fr.group() == group;
        });
    }
    // The frames of any type from the node read within ms, until count came.
    std::vector<Frame> frames(int count, int ms = 2000)
    {
        return f.readFrames(count, ms, [this](const Frame& fr) { return fr.node() == node && fr.group() == group; });
    }
};

// A frame's eight data bytes.
inline Data8 dataOf(const Frame& fr)
{
    Data8 d;
    for (int i = 0; i < 8; ++i)
        d[i] = fr.d(i);
    return d;
}

}  // namespace vaskor::test
