// Request-answer exchanges over loopback TCP against the simulator: a
// HardwareTypeRequest sent with SendFrame and its answer polled the way
// every waiting loop does (pause 1 ms, ending early when a frame waits).

#include "BenchSupport.h"

using namespace vaskor;

int main()
{
    bench::Bench b;
    if (!b.start()) {
        std::fprintf(stderr, "link_roundtrip: no link to the simulator\n");
        return 1;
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
    std::printf("link_roundtrip_median: %.4f ms\n", bench::median(times));
    std::printf("link_roundtrip_p99: %.4f ms\n", bench::percentile(times, 0.99));
    std::printf("link_roundtrip_lost: %d count\n", lost);
    return 0;
}
