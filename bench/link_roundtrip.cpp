// Request-answer exchanges over loopback TCP against the simulator: a
// HardwareTypeRequest sent with SendFrame and its answer polled the way
// every waiting loop does (pause 1 ms, ending early when a frame waits);
// the same over a pseudo-terminal for comparison.

#include "BenchSupport.h"

using namespace vaskor;

namespace {

// Median and 99th percentile of the exchanges over one kind of link.
bool measure(bool pty)
{
    bench::Bench b;
    if (!b.start(pty)) {
        std::fprintf(stderr, "link_roundtrip: no link to the simulator\n");
        return false;
    }
    const Frame request = requestFrame(FrameType::HardwareType, 240, 240, 3, 1);
    std::vector<double> times;
    int lost = 0;
    for (int i = 0; i < 3000; ++i) {
        const double t0 = bench::wallMs();
        const quint64 since = b.core->rxSequence();
        b.core->SendFrame(request);
        const bool ok = b.core->PollFrame(1, 50, since, [](const Frame& f) {
            return f.isFrom(FrameType::HardwareType, true, 3, 1);
        });
        const double t1 = bench::wallMs();
        if (!ok)
            ++lost;
        else if (i >= 100)  // after warming up
            times.push_back(t1 - t0);
        b.host.sent.clear();
        b.host.received.clear();
    }
    const char* name = pty ? "link_roundtrip_pty" : "link_roundtrip";
    std::printf("%s_median: %.4f ms\n", name, bench::median(times));
    std::printf("%s_p99: %.4f ms\n", name, bench::percentile(times, 0.99));
    std::printf("%s_lost: %d count\n", name, lost);
    return true;
}

}  // namespace

int main()
{
    return measure(false) && measure(true) ? 0 : 1;
}
