// A full 2304-byte ReadNodeConfig (288 steps of an address and a data
// frame) over loopback TCP against the simulator: wall time, and the CPU
// time of the reading thread and of the whole process (which includes the
// link's reader thread and the simulator).

#include "BenchSupport.h"

using namespace vaskor;

int main()
{
    bench::Bench b;
    if (!b.start()) {
        std::fprintf(stderr, "config_read: no link to the simulator\n");
        return 1;
    }
    std::vector<double> wall, threadCpu, processCpu;
    for (int i = 0; i < 21; ++i) {
        b.core->ExitNodeProgramming(3, 1);
        const double w0 = bench::wallMs();
        const double t0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double p0 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        const bool ok = b.core->ReadNodeConfig();
        const double w1 = bench::wallMs();
        const double t1 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double p1 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        if (!ok) {
            std::fprintf(stderr, "config_read: the read failed\n");
            return 1;
        }
        if (i == 0)
            continue;  // warming up
        wall.push_back(w1 - w0);
        threadCpu.push_back(t1 - t0);
        processCpu.push_back(p1 - p0);
        b.host.sent.clear();
        b.host.received.clear();
    }
    std::printf("config_read_median: %.2f ms\n", bench::median(wall));
    std::printf("config_read_max: %.2f ms\n", *std::max_element(wall.begin(), wall.end()));
    std::printf("config_read_thread_cpu_median: %.2f ms\n", bench::median(threadCpu));
    std::printf("config_read_process_cpu_median: %.2f ms\n", bench::median(processCpu));
    return 0;
}
