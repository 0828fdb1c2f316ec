// The bus monitor against a busy bus: the simulator sends numbered frames at
// a steady rate (default 20000 frames/s for 50 s, a million rows;
// arguments: seconds, rate) and nobody but the monitor's own loop reads the
// link. The user-interface thread runs its event loop as the program does,
// waiting for events. Prints whether every frame was listed in order, how
// far the list lagged behind the sender (taken when the rows are painted),
// how long the user-interface thread stalled (how late a 10 ms timer came,
// which includes the machine's other work, and the longest event by the
// thread's own clock), the program's processor time
// per 1,000 frames (the process's, less the simulator's and the sender's)
// and what a row costs in memory (the benchmark's own arrays are made
// before the first figure is taken).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

#include "app/ProgramWindows.h"
#include "BenchSupport.h"
#include "MonitorBench.h"
#include "core/gui/Main.h"
#include "sim/Simulator.h"
#include "tests/gui/MainOnBus.h"
#include "tools/gui/Monitor.h"

using namespace vaskor;
using Clock = std::chrono::steady_clock;

namespace {

// The processor time of another thread of this process (ms), by its
// thread id: the system's per-thread clock (the clock id Linux derives from
// the id), else its account in /proc (in ticks).
double threadCpuMs(const QString& tid)
{
    const clockid_t clock = clockid_t((~unsigned(tid.toInt())) << 3) | 6;
    timespec t{};
    if (clock_gettime(clock, &t) == 0)
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = f.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

QStringList threadIds()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

Frame numbered(quint32 n)
{
    return Frame::make(FrameType::RelayMessage, true, 5, 2,
                       {0xFF, 0xFF, Byte(n >> 24), Byte(n >> 16), Byte(n >> 8), Byte(n), 0xFF, 0xFF});
}

quint32 numberOf(const MonitorModel::Row& r)
{
    return (quint32(r.bytes[6]) << 24) | (quint32(r.bytes[7]) << 16) | (quint32(r.bytes[8]) << 8) | r.bytes[9];
}

// The application, timing by the user-interface thread's own clock each
// event it handles (the outermost ones): the longest is the program's own
// stall, whatever else the machine does meanwhile.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    double longestEventMs = 0;
    bool timing = false;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!timing || depth_ > 0)
            return QApplication::notify(receiver, event);
        ++depth_;
        const double t0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const bool r = QApplication::notify(receiver, event);
        longestEventMs = std::max(longestEventMs, bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - t0);
        --depth_;
        return r;
    }

private:
    int depth_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int rate = argc > 2 ? std::max(1, atoi(argv[2])) : 20000;
    const quint32 total = quint32(seconds) * quint32(rate);

    QTemporaryDir dir;
    const ProgramPaths paths = test::tempProgramPaths(dir);
    // The simulator's thread is the one its making and opening add.
    const QStringList before = threadIds();
    sim::Simulator sim;
    const quint16 port = sim.listenTcp(0);
    QStringList simThreads;
    for (const QString& t : threadIds())
        if (!before.contains(t))
            simThreads << t;

    TFormMain main(paths, programWindows(), test::testStart());
    TFormMonitor* monitor = bench::openMonitorOnBus(main, port);
    if (!monitor)
        return 1;
    // The benchmark's own arrays, every page touched, before the first
    // figure: what grows after it is the program's.
    std::vector<Clock::time_point> sentAt(total, Clock::time_point{});
    app.processEvents();
    const long rssBefore = bench::residentBytes();

    // The sender: numbered frames at the rate, each sending time kept.
    std::atomic<quint32> sent{0};
    double senderCpuMs = 0;
    std::thread sender([&] {
        const auto start = Clock::now();
        for (quint32 n = 0; n < total; ++n) {
            std::this_thread::sleep_until(start + std::chrono::nanoseconds(qint64(1e9 * double(n) / rate)));
            sentAt[n] = Clock::now();
            sent.store(n + 1, std::memory_order_release);
            sim.emitFrame(numbered(n));
        }
        senderCpuMs = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
    });

    // Lag: how long after its sending each frame stood painted in the list.
    QEventLoop loop;
    quint32 checked = 0, outOfOrder = 0;
    double lagMax = 0, lagSum = 0;
    class PaintWatch : public QObject {
    public:
        std::function<void()> painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        const auto now = Clock::now();
        const quint32 known = sent.load(std::memory_order_acquire);
        const int last = monitor->model()->rowCount() - 1;
        for (int r = int(checked); r <= last; ++r) {
            const quint32 n = numberOf(monitor->model()->row(r));
            if (n != quint32(r))
                ++outOfOrder;
            if (n < known) {
                const double lag = std::chrono::duration<double, std::milli>(now - sentAt[n]).count();
                lagMax = std::max(lagMax, lag);
                lagSum += lag;
            }
        }
        checked = quint32(last + 1);
        if (checked >= total)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };
    monitor->ListView1->viewport()->installEventFilter(&watch);

    // Responsiveness: how much later than due a 10 ms timer ticked, at most.
    QElapsedTimer tick;
    tick.start();
    double stallMax = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        stallMax = std::max(stallMax, double(tick.nsecsElapsed()) / 1e6 - 10);
        tick.restart();
    });
    probe.start();

    QElapsedTimer run;
    run.start();
    const double cpu0 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    double simCpu0 = 0;
    for (const QString& t : simThreads)
        simCpu0 += threadCpuMs(t);
    QTimer::singleShot(seconds * 1000 + 15000, &loop, &QEventLoop::quit);
    app.timing = true;
    loop.exec();
    app.timing = false;
    sender.join();
    probe.stop();
    monitor->ListView1->viewport()->removeEventFilter(&watch);
    const double cpu1 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    double simCpu1 = 0;
    for (const QString& t : simThreads)
        simCpu1 += threadCpuMs(t);
    app.processEvents();
    const long rssAfter = bench::residentBytes();
    const int rows = monitor->model()->rowCount();
    const double programCpu = (cpu1 - cpu0) - (simCpu1 - simCpu0) - senderCpuMs;

    std::printf("monitor_frames_sent: %u frames\n", total);
    std::printf("monitor_rows_listed: %d rows\n", rows);
    std::printf("monitor_rows_out_of_order: %u rows\n", outOfOrder);
    std::printf("monitor_all_listed_in_order: %d bool\n", int(rows == int(total) && outOfOrder == 0));
    std::printf("monitor_lag_max: %.1f ms\n", lagMax);
    std::printf("monitor_lag_mean: %.1f ms\n", checked ? lagSum / double(checked) : 0.0);
    std::printf("monitor_ui_stall_max: %.1f ms\n", std::max(stallMax, 0.0));
    std::printf("monitor_ui_event_max: %.1f ms\n", app.longestEventMs);
    std::printf("monitor_bytes_per_row: %.1f bytes\n", rows ? double(rssAfter - rssBefore) / rows : 0.0);
    std::printf("monitor_store_bytes_per_row: %.1f bytes\n", rows ? double(monitor->model()->storeBytes()) / rows : 0.0);
    std::printf("monitor_cpu_per_1000_frames: %.2f ms\n", total ? programCpu / (double(total) / 1000.0) : 0.0);
    std::printf("monitor_run_time: %.1f s\n", double(run.elapsed()) / 1000.0);
    // The goal at a million rows: no stall of 5 ms, under 40 bytes a row.
    if (total >= 1000000)
        std::printf("monitor_goal_met: %d bool\n",
                    int(stallMax < 5 && rows && double(rssAfter - rssBefore) / rows < 40));
    return rows == int(total) && outOfOrder == 0 ? 0 : 1;
}
