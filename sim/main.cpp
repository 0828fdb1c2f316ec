// vaskor-sim: a simulated bus interface with its nodes.
//
//   vaskor-sim [--tcp PORT] [--pty] [--config FILE] [--presses]
//
// --tcp PORT listens on 127.0.0.1 (0 = a free port) and prints "tcp: <port>";
// --pty opens a pseudo-terminal and prints "pty: <device path>" (map it to a
// COM number in the program's settings). Without either it listens on a
// free TCP port. --config FILE loads a JSON installation (see sim/Json.cpp);
// without it the demo installation is used, whose buttons and remote
// controls --presses works by itself. Runs until interrupted.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>

#include "sim/BlindModule.h"
#include "sim/ButtonModule.h"
#include "sim/DedicatedModule.h"
#include "sim/DimmerModule.h"
#include "sim/InfraredModule.h"
#include "sim/LedModule.h"
#include "sim/Simulator.h"

using namespace vaskor;
using namespace vaskor::sim;

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// A box in a node's memory as the configuration image places it: the
// table in flash from 0x7800, enable bits and compare masks in EEPROM.
struct DemoBox {
    int k;
    Data8 entry;
    Byte flags;  // bit 2: D2 compared .. bit 0: D4
};

void setDemoBoxes(SimNode& n, std::initializer_list<DemoBox> boxes)
{
    std::fill(n.eeprom.begin() + 64, n.eeprom.begin() + 80, Byte(0));
    for (const DemoBox& b : boxes) {
        std::copy(b.entry.begin(), b.entry.end(), n.flash.begin() + 0x7800 + 8 * b.k);
        n.eeprom[64 + b.k / 8] |= Byte(1 << (b.k % 8));
        Byte& mask = n.eeprom[80 + b.k / 2];
        const int shift = b.k % 2 == 0 ? 4 : 0;
        mask = Byte((mask & ~(7 << shift)) | (b.flags << shift));
    }
}

// The same in a node whose table lies in EEPROM from 64 (24 boxes): enable
// bits in bytes 1..3, compare masks in 4..15; without them (a direct-access
// node) the boxes alone.
void setDemoEepromBoxes(SimNode& n, std::initializer_list<DemoBox> boxes, bool flags = true)
{
    if (flags)
        std::fill(n.eeprom.begin() + 1, n.eeprom.begin() + 4, Byte(0));
    for (const DemoBox& b : boxes) {
        std::copy(b.entry.begin(), b.entry.end(), n.eeprom.begin() + 64 + 8 * b.k);
        if (!flags)
            continue;
        n.eeprom[1 + b.k / 8] |= Byte(1 << (b.k % 8));
        Byte& mask = n.eeprom[4 + b.k / 2];
        const int shift = b.k % 2 == 0 ? 4 : 0;
        mask = Byte((mask & ~(7 << shift)) | (b.flags << shift));
    }
}

void setDemoNotes(SimNode& n, const QByteArray& notes)
{
    std::fill(n.flash.begin() + 0x7C00, n.flash.begin() + 0x8000, Byte(0));
    std::copy(notes.begin(), notes.end(), n.flash.begin() + 0x7C00);
}

// The relays answer the door button (5,1) and the thermostat's spare
// buttons (11,2): a press is D2 = button, D3 = 0xFF.
void demoRelayConfigurations(Simulator& sim)
{
    sim.withNode(3, 1, [](SimNode& n) {  // six relays, configuration image
        setDemoBoxes(n, {{0, {5, 1, 3, 0xFF, 0, 2, 0x01, 0}, 6},      // toggle the hall light
                         {1, {5, 1, 4, 0xFF, 0, 1, 0x02, 0}, 6},      // stairs light on
                         {2, {5, 1, 4, 0xFF, 0, 0, 0x02, 108}, 6},    // and off again after 5 min
                         {3, {0, 2, 7, 0xFF, 0, 1, 0x0C, 30}, 6},     // porch lights on 30 s after button 7 in group 2
                         {4, {5, 1, 5, 0xFF, 0, 222, 1, 1}, 6}});     // button 5 disables boxes 2 and 3
        n.eeprom[45] = 0x00;  // at power up K1 and K2 as they were, the others off
        n.eeprom[46] = 0x03;
        setDemoNotes(n, "Hall distribution board. K1 ceiling light, K2 stairs (off after 5 minutes), "
                        "K3 and K4 porch lights.");
    });
    sim.withNode(4, 3, [](SimNode& n) {  // two monostable relays
        setDemoBoxes(n, {{0, {5, 1, 6, 0xFF, 0, 2, 0x01, 0}, 6},     // garage light
                         {1, {11, 2, 8, 0xFF, 0, 1, 0x02, 0}, 6},    // gate opener pulse
                         {2, {11, 2, 8, 0xFF, 0, 0, 0x02, 2}, 6}});
        setDemoNotes(n, "Garage. K1 light, K2 gate opener (pulse of 2 s).");
    });
    sim.withNode(6, 3, [](SimNode& n) {  // six relays, EEPROM image
        setDemoEepromBoxes(n, {{0, {5, 1, 7, 0xFF, 0, 2, 1, 0}, 6},      // toggle K1
                               {1, {0, 1, 8, 0xFF, 0, 3, 2, 0}, 6},      // K2 on, the rest off
                               {2, {11, 2, 6, 0xFF, 0, 1, 0, 120}, 6}}); // all off after 17 min
    });
    sim.withNode(8, 3, [](SimNode& n) {  // two relays, direct access
        setDemoEepromBoxes(n, {{0, {5, 1, 2, 0xFF, 0, 7, 0xFF, 0}}, {1, {11, 2, 5, 0xFF, 0, 0, 0xFF, 60}}},
                           false);
    });
}

// The door button lights LEDs 1 and 2 with its buttons and LED 6 with the
// hall relay; the thermostat's buttons move its thermostat.
void demoButtonConfigurations(Simulator& sim)
{
    sim.withNode(5, 1, [](SimNode& n) {
        setDemoBoxes(n, {{0, {5, 1, 1, 0xFF, 0, 2, 0x01, 0}, 6},
                         {1, {5, 1, 2, 0xFF, 0, 2, 0x02, 0}, 6},
                         {2, {3, 1, 1, 0xFF, 0, 1, 0x20, 0}, 6},
                         {3, {3, 1, 1, 0x00, 0, 0, 0x20, 0}, 6},
                         {4, {0, 1, 6, 0xFF, 0, 223, 0, 1}, 6}});
        std::fill(n.eeprom.begin() + 144, n.eeprom.begin() + 150, Byte(0x09));  // pressed, released
    });
    sim.withNode(11, 2, [](SimNode& n) {
        n.eeprom[40] = 0x80;  // power up with the last saved value
        n.eeprom[41] = 21;
        n.eeprom[42] = 1;  // hysteresis 2 degrees
        std::fill(n.eeprom.begin() + 144, n.eeprom.begin() + 152, Byte(0x09));
        setDemoBoxes(n, {{0, {11, 2, 1, 0xFF, 0, 5, 1, 0xFF}, 6},
                         {1, {11, 2, 2, 0xFF, 0, 4, 1, 0xFF}, 6},
                         {2, {11, 2, 8, 0xFF, 0, 3, 18, 0xFF}, 6},
                         {3, {11, 2, 3, 0xFF, 0, 2, 0x04, 0}, 6}});
        const QByteArray notes("Living room. Buttons 1 and 2 raise and lower the thermostat by one degree, "
                               "button 8 sets it to 18 degrees for the night.");
        setDemoNotes(n, notes);
    });
}

void demoInstallation(Simulator& sim)
{
    InterfaceSpec iface;  // Ethernet interface NAVO 1.0
    iface.description = QByteArrayLiteral("Demo interface");
    sim.setInterface(iface);

    const NodeSpec relay = universalNode(3, 1, 2, 3, 0x00120301, QByteArrayLiteral("Relay hall"));  // MULX 1.0.2.3
    sim.addNode(relay);

    // More relay firmware generations: two monostable relays with a
    // configuration image, six relays with an EEPROM image, direct access.
    const struct {
        int node;
        Byte version;
        const char* description;
    } relays[] = {{4, 10, "Relay garage"}, {6, 2, "Relay kitchen"}, {8, 0, "Relay cellar"}};
    for (const auto& r : relays)
        sim.addNode(universalNode(r.node, 3, 2, r.version, 0x00120001 + (quint32(r.node) << 8), QByteArray(r.description)));

    NodeSpec button = universalNode(5, 1, 1, 2, 0x00130501, QByteArrayLiteral("Button door"));  // MULX 1.0.1.2
    button.supplyRaw = 0x61A8;
    sim.addNode(button);
    sim.addNode(universalNode(11, 2, 1, 33, 0x00131102, QByteArrayLiteral("Thermostat room")));  // MULX 1.0.1.33
    demoButtonConfigurations(sim);
    demoRelayConfigurations(sim);

    sim.addNode(universalNode(30, 2, 7, 1, 0x00183002, QByteArrayLiteral("Blinds living")));  // MULX 1.0.7.1
    sim.withNode(30, 2, writeBlindDemoConfiguration);
    sim.addNode(universalNode(31, 2, 8, 12, 0x00193102, QByteArrayLiteral("LED living")));  // MULX 1.0.8.12
    sim.withNode(31, 2, writeLedDemoConfiguration);

    NodeSpec blank;  // a universal module without firmware
    blank.node = 7;
    blank.group = 2;
    blank.hardwareType = 0x3000;
    blank.serial = 0x00140702;
    blank.hasFirmware = false;
    blank.errorCode = 3;
    blank.bootMajor = 1;
    blank.bootMinor = 4;
    sim.addNode(blank);

    addInfraredTemperatureDemo(sim);
    addDimmerDemo(sim);
    addDedicatedDemo(sim);
}

// The demo's door button, pressed once a second, with the stairs buttons and
// the remote controls of the dedicated and infrared demo nodes, so that the
// monitor and the box editors' Catch have something to show. It keeps quiet
// while the program talks to the interface itself (connecting, interface
// tools): those answers are read 13 bytes at a time, and a node frame
// between them would shift them.
class DemoPresses {
public:
    void tick(Simulator& sim)
    {
        const auto now = std::chrono::steady_clock::now();
        const size_t messages = sim.interfaceMessagesReceived().size();
        if (messages != lastMessages_) {
            lastMessages_ = messages;
            quietUntil_ = now + std::chrono::seconds(5);
        }
        if (now < quietUntil_ || now < next_)
            return;
        // Down for a fifth of a second, then up, once a second.
        down_ = !down_;
        next_ = now + std::chrono::milliseconds(down_ ? 200 : 800);
        pressButton(sim, 5, 1, 1, down_);
        if (down_) {
            demoDedicatedTick(sim, ticks_);
            demoInfraredTick(sim, ticks_++);
        }
    }

private:
    bool down_ = false;
    size_t lastMessages_ = 0;
    int ticks_ = 0;
    std::chrono::steady_clock::time_point quietUntil_{};
    std::chrono::steady_clock::time_point next_{};
};

int usage()
{
    std::fprintf(stderr, "usage: vaskor-sim [--tcp PORT] [--pty] [--config FILE] [--presses]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool tcp = false, pty = false, presses = false;
    quint16 port = 0;
    QString config;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--tcp") && i + 1 < args.size()) {
            bool ok = false;
            const uint p = args[++i].toUInt(&ok);
            if (!ok || p > 65535)
                return usage();
            tcp = true;
            port = quint16(p);
        } else if (a == QLatin1String("--pty")) {
            pty = true;
        } else if (a == QLatin1String("--presses")) {
            presses = true;
        } else if (a == QLatin1String("--config") && i + 1 < args.size()) {
            config = args[++i];
        } else {
            return usage();
        }
    }
    if (!tcp && !pty)
        tcp = true;

    Simulator sim;
    if (config.isEmpty()) {
        demoInstallation(sim);
    } else {
        QString error;
        if (!sim.loadJson(config, &error)) {
            std::fprintf(stderr, "vaskor-sim: %s\n", qPrintable(error));
            return 1;
        }
    }
    if (tcp) {
        const quint16 got = sim.listenTcp(port);
        if (got == 0) {
            std::fprintf(stderr, "vaskor-sim: cannot listen on port %u: %s\n", unsigned(port), std::strerror(errno));
            return 1;
        }
        std::printf("tcp: %u\n", unsigned(got));
    }
    if (pty) {
        const QString path = sim.openPty();
        if (path.isEmpty()) {
            std::fprintf(stderr, "vaskor-sim: cannot open a pseudo-terminal\n");
            return 1;
        }
        std::printf("pty: %s\n", qPrintable(path));
    }
    std::fflush(stdout);

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGPIPE, SIG_IGN);
    DemoPresses demoPresses;
    const bool pressing = presses && config.isEmpty();
    while (!g_stop) {
        ::usleep(50000);
        if (pressing)
            demoPresses.tick(sim);
    }
    sim.stop();
    return 0;
}
