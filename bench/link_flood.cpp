// An interface that streams frames without a pause (the simulator's flood),
// over loopback TCP and over a pseudo-terminal. Nobody reads until the
// link's buffer is full; then frames are read one at a time as every reader
// does (ReceiveFrame), and the rate at which the link drains is taken. Then
// FlushInput over a full buffer while the stream goes on: how long it takes
// (it must end: it empties what has arrived, never waits on the stream).
// The drain reads as the catch, the traffic counter and the search do: it
// asks how many bytes wait, then reads one frame.

#include "BenchSupport.h"

using namespace vaskor;

namespace {

bool measure(bool pty)
{
    const char* name = pty ? "pty" : "tcp";
    sim::Simulator sim;
    Settings settings;
    bench::QuietHost host;
    bench::pointAtSimulator(settings, sim, pty);
    Core core(settings, host);
    host.newProject();
    if (!core.OpenRawLink()) {
        std::fprintf(stderr, "link_flood: no link to the simulator\n");
        return false;
    }
    sim.startFlood(Frame::make(FrameType::ButtonMessage, false, 7, 1, {0xFF, 0xFF, 1, 0xFF, 0, 0xFF, 0xFF, 0xFF}));

    auto fill = [&] {
        const double until = bench::wallMs() + 10000;
        while (core.BytesWaiting() < LinkDevice::kBufferCap - LinkDevice::kChunk && bench::wallMs() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    fill();
    // Drain for two seconds (or 200 MB) from a full buffer.
    const double t0 = bench::wallMs();
    const double cpu0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
    qint64 frames = 0;
    while (bench::wallMs() - t0 < 2000 && frames < 200 * 1000 * 1000 / 12) {
        if (core.BytesWaiting() > 11 && core.ReceiveFrame())
            ++frames;
        else
            core.PauseForUnit(1, 12);
    }
    const double ms = bench::wallMs() - t0;
    const double cpu = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    std::printf("link_flood_%s_drain_rate: %.1f MB/s\n", name, double(frames) * 12 / 1e6 / (ms / 1000));
    std::printf("link_flood_%s_drain_cpu_per_mb: %.2f ms\n", name, frames ? cpu / (double(frames) * 12 / 1e6) : 0.0);

    std::vector<double> flushes;
    for (int i = 0; i < 5; ++i) {
        fill();
        const double f0 = bench::wallMs();
        core.FlushInput();
        flushes.push_back(bench::wallMs() - f0);
    }
    std::printf("link_flood_%s_flush_median: %.1f ms\n", name, bench::median(flushes));
    std::printf("link_flood_%s_flush_max: %.1f ms\n", name, *std::max_element(flushes.begin(), flushes.end()));
    sim.stopStream();
    return frames > 0;
}

}  // namespace

int main()
{
    const bool tcp = measure(false);
    const bool pty = measure(true);
    return tcp && pty ? 0 : 1;
}
