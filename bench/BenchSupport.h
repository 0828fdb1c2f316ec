/*
 * Gives a benchmark what it needs around a Core: a host without windows, settings that lead to the
 * simulator, and clocks and statistics for the figures. A benchmark points its Settings at the
 * simulator, builds the Core on them and the host, and marks a project as open. It then reads a
 * clock before and after the work and reduces the differences to a median or percentile.
 */
#pragma once
// Shared by the benchmarks: a host that does nothing, medians and clocks.

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "core/Functions.h"
#include "sim/Simulator.h"

namespace vaskor::bench {

// A host that does nothing: the core alone is measured.
class QuietHost : public Host {
public:
    bool onUiThread() const override { return true; }
    // Runs the function at once on the calling thread, in keeping with onUiThread(), which answers
    // true everywhere.
    bool callOnUi(const std::function<bool()>& fn) override { return fn(); }
    // The function is dropped and never runs, so nothing measured may depend on its effect.
    void postToUi(std::function<void()>) override {}
    // Goes to the error output, apart from the figures the benchmarks print on the standard
    // output.
    void message(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void newProject() override { project_ = true; }
    bool projectOpen() const override { return project_; }
    void setStatusPanel(int, const QString&) override {}
    void setConnectButtons(bool) override {}
    void connectingShow() override {}
    void connectingSetLabel(const QString&) override {}
    void connectingRepaint() override {}
    void connectingClose() override {}
    void progressShow(int) override {}
    void progressSetMaximum(int) override {}
    void progressStep() override {}
    void progressReset() override {}
    void progressClose() override {}
    void logSentFrame(const Frame&) override {}
    void logReceivedFrame(const Frame&) override {}

private:
    // False until newProject() is called, and never set back.
    bool project_ = false;
};

// The settings pointed at the simulator over a pseudo-terminal (COM1) or
// loopback TCP; the TCP port (0 for the terminal).
inline quint16 pointAtSimulator(Settings& settings, sim::Simulator& sim, bool pty)
{
    if (pty) {
        settings.LinkPort = 1;
        settings.comDevices[1] = sim.openPty();
        return 0;
    }
    settings.LinkPort = 0;
    settings.InterfaceIp = QStringLiteral("127.0.0.1");
    // The listening comes first because the port written to the settings is the one it returns.
    const quint16 port = sim.listenTcp(0);
    settings.InterfacePort = QString::number(port);
    return port;
}

// Sorts its own copy, so the caller's samples keep their order. An even count gives the upper of
// the two middle values: 1, 2, 3, 4 gives 3.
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
    // The index is cut to a whole number: 1350 samples at 0.99 give 1336. With p at 1 it would be
    // one past the end, so it is held to the last sample; p must not be negative.
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

// The clock id decides whose processor time is read, the calling thread's or the whole process's.
inline double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A steady clock has no meaningful zero, so only differences between two readings count.
inline double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace vaskor::bench
