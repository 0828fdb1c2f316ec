// The configuration read as the user gets it: a full 2304-byte
// ReadNodeConfig (programming mode, then 288 steps of an address and a data
// frame) through the real main window as host, with its progress window
// (offscreen); the same read by a core without windows; and the floor, a
// minimal single-threaded poll() client in this program doing the same
// exchanges against the same interface. The three take turns, read after
// read, each on its own connection (the interface serves one client at a
// time), and the figures are the medians.
//
//   config_read [--host ADDRESS --port PORT]
//
// Without --host and --port an in-process simulator is read over loopback
// TCP; with them any interface (vaskor-sim --tcp 0, a real one) whose node
// (3,1) answers.

#include <QApplication>
#include <QTemporaryDir>

#include "app/ProgramWindows.h"
#include "BenchSupport.h"
#include "Floor.h"
#include "core/gui/Main.h"
#include "tests/gui/MainOnBus.h"

using namespace vaskor;

namespace {

constexpr Byte kNode = 3, kGroup = 1;
constexpr int kRounds = 21;  // the first warms up

struct Figures {
    std::vector<double> ms, cpuMs;
};

// One read by a core whose link is opened for it and closed after it.
bool readThrough(Core& core, ConfigBytes& image, Figures& f, bool keep)
{
    if (!core.OpenRawLink())
        return false;
    core.TargetNode = kNode;
    core.TargetGroup = kGroup;
    core.ExitNodeProgramming(kNode, kGroup);
    const double c0 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double t0 = bench::wallMs();
    const bool ok = core.ReadNodeConfig();
    const double t1 = bench::wallMs();
    const double c1 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    core.ExitNodeProgramming(kNode, kGroup);
    core.CloseRawLink();
    if (ok && keep) {
        f.ms.push_back(t1 - t0);
        f.cpuMs.push_back(c1 - c0);
    }
    image = core.ConfigImage;
    return ok;
}

// The same exchanges by the floor client.
bool readFloor(const QString& host, quint16 port, ConfigBytes& image, Figures& f, bool keep)
{
    bench::FloorClient c;
    if (!c.connectTcp(host, port))
        return false;
    bench::floorExitProgramming(c, kNode, kGroup);
    std::vector<Frame> address(kConfigSize / 8);
    for (int o = 0; o < kConfigSize; o += 8)
        address[size_t(o / 8)] = addressFrame(kNode, kGroup, configOffsetAddress(o), MemoryCommand::Read);
    const Frame data = dataFrame(kNode, kGroup, kAllFF);
    const double c0 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    const double t0 = bench::wallMs();
    bool ok = bench::floorEnterProgramming(c, kNode, kGroup);
    for (int o = 0; ok && o < kConfigSize; o += 8) {
        Frame answer;
        ok = c.step(address[size_t(o / 8)], data, &answer);
        std::copy(answer.b.begin() + 4, answer.b.end(), image.begin() + o);
    }
    const double t1 = bench::wallMs();
    const double c1 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    bench::floorExitProgramming(c, kNode, kGroup);
    if (ok && keep) {
        f.ms.push_back(t1 - t0);
        f.cpuMs.push_back(c1 - c0);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString host;
    int port = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--host"))
            host = QString::fromLocal8Bit(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--port"))
            port = std::atoi(argv[i + 1]);
    }
    if (host.isEmpty() != (port == 0) || port < 0 || port > 65535) {
        std::fprintf(stderr, "usage: config_read [--host ADDRESS --port PORT]\n");
        return 2;
    }

    std::unique_ptr<sim::Simulator> sim;
    if (host.isEmpty()) {
        sim = std::make_unique<sim::Simulator>();
        sim->addNode(sim::universalNode(kNode, kGroup, 2, 3, 0x00120301, QByteArrayLiteral("Relay")));
        host = QStringLiteral("127.0.0.1");
        port = sim->listenTcp(0);
    }

    QTemporaryDir dir;
    TFormMain main(test::tempProgramPaths(dir), programWindows(), test::testStart());
    auto pointAt = [&](Settings& s) {
        s.LinkPort = 0;
        s.InterfaceIp = host;
        s.InterfacePort = QString::number(port);
        s.ResponseTimeout = 50;
    };
    pointAt(main.settings());
    main.show();
    main.NewProject1Click();
    app.processEvents();

    Settings settings;
    pointAt(settings);
    bench::QuietHost quiet;
    Core core(settings, quiet);
    quiet.newProject();

    Figures gui, headless, floor;
    ConfigBytes guiImage{}, coreImage{}, floorImage{};
    for (int round = 0; round < kRounds; ++round) {
        const bool keep = round > 0;
        // Each takes every place in the order in turn.
        for (int k = 0; k < 3; ++k) {
            bool ok = true;
            switch ((round + k) % 3) {
            case 0: ok = readThrough(main.core(), guiImage, gui, keep); break;
            case 1: ok = readThrough(core, coreImage, headless, keep); break;
            default: ok = readFloor(host, quint16(port), floorImage, floor, keep); break;
            }
            if (!ok) {
                std::fprintf(stderr, "config_read: a read failed (%s)\n", (round + k) % 3 == 0 ? "program" : (round + k) % 3 == 1 ? "core" : "floor");
                return 1;
            }
        }
        if (guiImage != floorImage || coreImage != floorImage) {
            std::fprintf(stderr, "config_read: the reads disagree\n");
            return 1;
        }
    }
    app.processEvents();

    const double g = bench::median(gui.ms), c = bench::median(headless.ms), f = bench::median(floor.ms);
    std::printf("config_read_gui: %.2f ms\n", g);
    std::printf("config_read_core: %.2f ms\n", c);
    std::printf("config_read_floor: %.2f ms\n", f);
    std::printf("config_read_ratio: %.2f ratio\n", f > 0 ? g / f : 0.0);
    std::printf("config_read_core_ratio: %.2f ratio\n", f > 0 ? c / f : 0.0);
    // The goal, on an idle machine: the user's read within 1.5 times the floor.
    std::printf("config_read_goal_met: %d bool\n", int(f > 0 && g / f <= 1.5));
    std::printf("config_read_gui_max: %.2f ms\n", *std::max_element(gui.ms.begin(), gui.ms.end()));
    // The process's processor time during a read (with an in-process
    // simulator its share is in it).
    std::printf("config_read_gui_cpu: %.2f ms\n", bench::median(gui.cpuMs));
    std::printf("config_read_core_cpu: %.2f ms\n", bench::median(headless.cpuMs));
    std::printf("config_read_floor_cpu: %.2f ms\n", bench::median(floor.cpuMs));
    return 0;
}
