#pragma once
// Shared by the benchmarks: a core on a recording host, linked over
// loopback TCP (or a pseudo-terminal) to an in-process simulator with one
// relay node (3,1).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "core/Functions.h"
#include "sim/Simulator.h"
#include "support/RecordingHost.h"

namespace vaskor::bench {

struct Bench {
    sim::Simulator sim;
    Settings settings;
    test::RecordingHost host;
    std::unique_ptr<Core> core;

    // False when the link could not be opened.
    bool start(bool pty = false)
    {
        sim::NodeSpec relay;
        relay.node = 3;
        relay.group = 1;
        relay.hardwareType = 0x3000;
        relay.appType = 2;
        relay.appVersion = 3;
        sim.addNode(relay);
        if (pty) {
            settings.LinkPort = 1;
            settings.comDevices[1] = sim.openPty();
        } else {
            settings.LinkPort = 0;
            settings.InterfaceIp = QStringLiteral("127.0.0.1");
            settings.InterfacePort = QString::number(sim.listenTcp(0));
        }
        settings.ResponseTimeout = 50;
        core = std::make_unique<Core>(settings, host);
        host.newProject();
        if (!core->OpenRawLink())
            return false;
        while (!pty && !sim.hasClient())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        core->TargetNode = 3;
        core->TargetGroup = 1;
        return true;
    }
};

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

inline double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

inline double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace vaskor::bench
