// Request-answer exchanges against the simulator: a HardwareTypeRequest
// sent with SendFrame and its answer polled the way every waiting loop does
// (pause 1 ms, ending early when a frame waits), over loopback TCP and over
// a pseudo-terminal; and the floor over the same link, the same exchanges
// by the minimal poll() client of Floor.h. Program and floor take turns in
// blocks, each on its own opening of the link; the ratio is that of the
// medians.

#include "BenchSupport.h"
#include "Floor.h"

using namespace vaskor;

namespace {

constexpr int kBlocks = 6;
constexpr int kPerBlock = 500;
constexpr int kWarmUp = 50;  // exchanges of each block not counted

// Median and 99th percentile of the exchanges over one kind of link.
bool measure(bool pty)
{
    sim::Simulator sim;
    sim.addNode(sim::universalNode(3, 1, 2, 3, 0x00120301, QByteArrayLiteral("Relay")));
    Settings settings;
    bench::QuietHost host;
    const quint16 port = bench::pointAtSimulator(settings, sim, pty);
    settings.ResponseTimeout = 50;
    Core core(settings, host);
    host.newProject();

    const Frame request = requestFrame(FrameType::HardwareType, 240, 240, 3, 1);
    std::vector<double> times, floorTimes;
    int lost = 0, floorLost = 0;
    for (int block = 0; block < kBlocks; ++block) {
        if (block % 2 == 0) {
            if (!core.OpenRawLink()) {
                std::fprintf(stderr, "link_roundtrip: no link to the simulator\n");
                return false;
            }
            for (int i = 0; i < kPerBlock; ++i) {
                const double t0 = bench::wallMs();
                const quint64 since = core.rxSequence();
                core.SendFrame(request);
                const bool ok = core.PollFrame(1, 50, since, [](const Frame& f) {
                    return f.isFrom(FrameType::HardwareType, true, 3, 1);
                });
                const double t1 = bench::wallMs();
                if (!ok)
                    ++lost;
                else if (i >= kWarmUp)
                    times.push_back(t1 - t0);
            }
            core.CloseRawLink();
        } else {
            bench::FloorClient c;
            const bool open = pty ? c.openDevice(settings.comDevices[1]) : c.connectTcp(settings.InterfaceIp, port);
            if (!open) {
                std::fprintf(stderr, "link_roundtrip: the floor has no link to the simulator\n");
                return false;
            }
            for (int i = 0; i < kPerBlock; ++i) {
                const double t0 = bench::wallMs();
                const bool ok = c.exchange(request, nullptr, 50);
                const double t1 = bench::wallMs();
                if (!ok)
                    ++floorLost;
                else if (i >= kWarmUp)
                    floorTimes.push_back(t1 - t0);
            }
        }
    }
    const char* name = pty ? "link_roundtrip_pty" : "link_roundtrip";
    const double median = bench::median(times), floor = bench::median(floorTimes);
    std::printf("%s_median: %.4f ms\n", name, median);
    std::printf("%s_p99: %.4f ms\n", name, bench::percentile(times, 0.99));
    std::printf("%s_lost: %d count\n", name, lost);
    std::printf("%s_floor_median: %.4f ms\n", name, floor);
    std::printf("%s_floor_lost: %d count\n", name, floorLost);
    std::printf("%s_ratio: %.2f ratio\n", name, floor > 0 ? median / floor : 0.0);
    // The goal over loopback TCP: a median round trip under 60 us.
    if (!pty)
        std::printf("%s_goal_met: %d bool\n", name, int(!times.empty() && median < 0.060));
    return true;
}

}  // namespace

int main()
{
    return measure(false) && measure(true) ? 0 : 1;
}
