#pragma once
// An in-process bus simulator wired to a Core, for headless tests:
//
//   vaskor::test::SimFixture f;             // simulator on a free TCP port
//   f.sim.addNode(SimFixture::relaySpec(3, 1));  // any time, also after connecting
//   ASSERT_TRUE(f.connect());               // the full connect procedure (about 3 s)
//   // or f.connectFast(): the link up and a project open, no procedure
//   f.setTarget(3, 1);
//   ASSERT_TRUE(f.core->ReadNodeConfig());
//   EXPECT_EQ(f.simConfigImage(3, 1), f.core->ConfigImage);
//
// SimFixture f(SimFixture::Pty) goes over a pseudo-terminal instead (COM1
// mapped to the terminal's device). Settings: ResponseTimeout 50, the
// computer ID 240,240; change f.settings before connecting. f.host records
// messages, status panels and the frames the core sent and read; f.nodes is
// the node list the core lists the interface in, open as while a project
// window is.
// Each fixture has its own simulator, port and terminal: tests may run in
// parallel.

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "core/Functions.h"
#include "core/NodeList.h"
#include "sim/Simulator.h"
#include "support/RecordingHost.h"

// Readable failures: frames print as hex.
namespace vaskor {
void PrintTo(const Frame& f, std::ostream* os);
}

namespace vaskor::test {

class SimFixture {
public:
    enum Transport { Tcp, Pty };
    explicit SimFixture(Transport transport = Tcp);
    ~SimFixture();

    sim::Simulator sim;
    Settings settings;
    RecordingHost host;
    NodeList nodes{settings};
    std::unique_ptr<Core> core;
    quint16 port = 0;  // TCP port of the simulator (Tcp)
    QString ptyPath;   // its terminal device (Pty)

    // EnsureConnected: the connect procedure with its pauses.
    bool connect();
    // The link opened without the connect procedure (a project window is
    // open, nothing was exchanged): EnsureConnected then answers true at once.
    // Both return once the simulator has taken the connection, so that what
    // it emits (emitFrame, emitRaw; lost while no program is connected)
    // reaches the core.
    bool connectFast();
    bool waitForClient();
    void setTarget(int node, int group);

    // The cells 0..6 of the row found by its node text (none without a row),
    // the interface entry's text (empty while there is none), and whether
    // the tree entry of a node shows programming mode.
    QStringList row(const QString& nodeText) const;
    QString interfaceTree() const;
    bool treeIcon(const QString& nodeText) const;

    // What the simulator has received once every frame the core has sent
    // (since clearReceived()) has arrived; one that never comes is missing
    // after a few seconds.
    std::vector<Frame> framesArrived();
    // Forgets what the simulator has received once all of it has come, so
    // that no frame still on its way counts for the next step.
    void clearReceived();

    // Waits until the core has n bytes waiting (false after timeoutMs).
    bool waitForBytes(int n, int timeoutMs = 2000);
    // Reads frames for up to ms and answers those that keep takes, ending
    // early once there are count of them.
    std::vector<Frame> readFrames(int count, int ms, const std::function<bool(const Frame&)>& keep);

    // The simulated node's memory (node and group as it answers now).
    EepromBytes simEeprom(int node, int group);
    std::vector<Byte> simFlash(int node, int group);
    // EEPROM followed by flash 0x7800..0x7FFF, as ConfigImage maps it.
    ConfigBytes simConfigImage(int node, int group);
    void setSimConfigImage(int node, int group, const ConfigBytes& image);

    // A universal-module relay node 1.0.2.3 (hardware 0x3000 1.0, serial
    // 0x00120301) under node, group.
    static sim::NodeSpec relaySpec(int node, int group);

private:
    size_t sentMark_ = 0;  // host.sent's size at the last clearReceived()
};

// "AA 10 40 50 A5" -> those bytes.
QByteArray hexBytes(const char* text);

// Polls cond every millisecond until it holds (true) or timeoutMs passed
// (false); far longer than any wait the tests expect to end.
template <typename F>
bool eventually(F cond, int timeoutMs = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Names the cases of a test run over both links:
//   INSTANTIATE_TEST_SUITE_P(Links, MyTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty),
//                            test::TransportName());
struct TransportName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return info.param == SimFixture::Tcp ? "Tcp" : "Pty";
    }
};

}  // namespace vaskor::test
