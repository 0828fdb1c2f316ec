// A full node firmware update (the hardware type asked, programming mode,
// 416 erase blocks, 1664 lines: 7490 exchanges) against the simulator over
// loopback TCP, with ResponseTimeout 50, and its floor: the same requests,
// each waiting for its answer, sent by the minimal poll() client of
// Floor.h. The two take turns on their own connections; the figures are
// medians. Also prints the time the worker spent blocked waiting for
// answers (the poll pauses, which end as soon as a whole frame waits) and
// its share, and what the 1-ms poll pauses before every read would cost if
// each were served in full.

#include <cstdio>
#include <ctime>
#include <thread>

#include "BenchSupport.h"
#include "Floor.h"
#include "core/Functions.h"
#include "sim/Simulator.h"
#include "tools/FirmwareFile.h"
#include "tools/FirmwareUpdate.h"

using namespace vaskor;

namespace {

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The update with the worker thread's processor time measured around it.
class MeasuredUpdate : public NodeFirmwareUpdateThread {
public:
    using NodeFirmwareUpdateThread::NodeFirmwareUpdateThread;
    double wallSeconds = 0, cpuSeconds = 0;

protected:
    void run() override
    {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuSeconds();
        NodeFirmwareUpdateThread::run();
        cpuSeconds = threadCpuSeconds() - c0;
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

QByteArray record(int address, const Byte* data)
{
    QByteArray r = QByteArray(":10") + QByteArray::number(address, 16).rightJustified(4, '0').toUpper() + "00";
    unsigned sum = 0x10 + (address >> 8) + (address & 0xFF);
    for (int i = 0; i < 16; ++i) {
        r += QByteArray::number(data[i], 16).rightJustified(2, '0').toUpper();
        sum += data[i];
    }
    return r + QByteArray::number((-int(sum)) & 0xFF, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

constexpr int kRounds = 5;

}  // namespace

int main()
{
    sim::Simulator sim;
    sim::NodeSpec spec;
    spec.node = 3;
    spec.group = 1;
    sim.addNode(spec);
    const quint16 port = sim.listenTcp(0);

    Settings settings;
    settings.LinkPort = 0;
    settings.InterfaceIp = QStringLiteral("127.0.0.1");
    settings.InterfacePort = QString::number(port);
    settings.ResponseTimeout = 50;
    bench::QuietHost host;
    Core core(settings, host);
    host.newProject();

    QByteArray text;
    for (int a = kFirmwareStart; a < kNodeFirmwareEnd; a += 16) {
        Byte line[16];
        for (int i = 0; i < 16; ++i)
            line[i] = Byte(a * 3 + i);
        if (a == kFirmwareIdAddress) {
            const Byte id[8] = {0x30, 0x00, 0x01, 0x00, 0x02, 0x03, 0x00, 0x01};
            std::copy(id, id + 8, line);
        }
        text += record(a, line);
    }
    text += ":00000001FF\r\n";
    const auto image = checkFirmwareFile(text, kNodeFirmwareEnd);
    if (!image) {
        std::fprintf(stderr, "firmware file refused\n");
        return 1;
    }

    UpdateView view;
    view.setLabel = [](const QString&) {};
    view.setButton = [](const QString&) {};
    view.setGaugeMaximum = [](int) {};
    view.resetGauge = [] {};
    view.stepGauge = [] {};

    std::vector<double> wall, blocked, floorWall;
    std::vector<Frame> requests;
    size_t frames = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            if ((round + k) % 2 == 0) {
                if (!core.OpenRawLink()) {
                    std::fprintf(stderr, "cannot reach the simulator\n");
                    return 1;
                }
                MeasuredUpdate update(core, view);
                update.setImage(*image);
                update.setTarget(3, 1);
                sim.clearReceived();
                update.start();
                while (update.running())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                update.stopAndWait();
                core.SendFrame(exitProgrammingFrame(3, 1));
                core.CloseRawLink();
                if (update.result() != UpdateResult::Done) {
                    std::fprintf(stderr, "update failed\n");
                    return 1;
                }
                std::vector<Frame> sent = sim.framesReceived();
                sent.pop_back();  // the exit above
                frames = sent.size();
                if (requests.empty())
                    requests = std::move(sent);
                wall.push_back(update.wallSeconds);
                blocked.push_back(update.wallSeconds - update.cpuSeconds);
            } else {
                if (requests.empty())
                    continue;  // the floor replays what the first update sent
                bench::FloorClient c;
                if (!c.connectTcp(QStringLiteral("127.0.0.1"), port)) {
                    std::fprintf(stderr, "cannot reach the simulator\n");
                    return 1;
                }
                const double t0 = bench::wallMs();
                const bool ok = bench::floorReplay(c, requests);
                const double t1 = bench::wallMs();
                bench::floorExitProgramming(c, 3, 1);
                if (!ok) {
                    std::fprintf(stderr, "the floor's update failed\n");
                    return 1;
                }
                floorWall.push_back((t1 - t0) / 1000.0);
            }
        }
    }
    const double time = bench::median(wall), waited = bench::median(blocked), floor = bench::median(floorWall);
    // Every answered exchange reads after one prescribed 1-ms pause.
    const double fullPauses = double(frames) * 0.001;
    std::printf("node_update_time: %.3f s\n", time);
    std::printf("node_update_floor: %.3f s\n", floor);
    std::printf("node_update_ratio: %.2f ratio\n", floor > 0 ? time / floor : 0.0);
    // The goal, on an idle machine: within 1.5 times the floor.
    std::printf("node_update_goal_met: %d bool\n", int(floor > 0 && time / floor <= 1.5));
    std::printf("node_update_frames_sent: %zu frames\n", frames);
    std::printf("node_update_per_exchange: %.1f us\n", time / double(frames) * 1e6);
    std::printf("node_update_floor_per_exchange: %.1f us\n", floor / double(frames) * 1e6);
    std::printf("node_update_wait_time: %.3f s\n", waited);
    std::printf("node_update_wait_share: %.1f %%\n", 100.0 * waited / time);
    std::printf("node_update_full_prescribed_pauses: %.3f s\n", fullPauses);
    std::printf("node_update_time_with_full_pauses: %.3f s\n", (time - waited) + std::max(waited, fullPauses));
    return 0;
}
