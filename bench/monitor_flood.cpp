// The bus monitor against an interface that floods (the simulator's stream
// without a pause) for a while (default 60 s; argument: seconds), the
// monitor the active child window, its loop the only reader. Prints how many
// rows the list holds and how many it dropped, the program's memory at the
// list's fullest and after Clear (growth over the figure taken before the
// flood), and how long the user-interface thread stalled (how late a 10 ms
// timer came).

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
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

namespace {

void runEvents(QApplication& app, int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    app.processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    QTemporaryDir dir;
    sim::Simulator sim;
    const quint16 port = sim.listenTcp(0);
    TFormMain main(test::tempProgramPaths(dir), programWindows(), test::testStart());
    TFormMonitor* monitor = bench::openMonitorOnBus(main, port);
    if (!monitor)
        return 1;
    runEvents(app, 200);
    const long rssBefore = bench::residentBytes();

    QElapsedTimer tick;
    tick.start();
    double stallMax = 0;
    long rssMax = rssBefore;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, &app, [&] {
        stallMax = std::max(stallMax, double(tick.nsecsElapsed()) / 1e6 - 10);
        tick.restart();
        rssMax = std::max(rssMax, bench::residentBytes());
    });
    probe.start();
    sim.startFlood(Frame::make(FrameType::ButtonMessage, false, 7, 1, {0xFF, 0xFF, 1, 0xFF, 0, 0xFF, 0xFF, 0xFF}));
    runEvents(app, seconds * 1000);
    sim.stopStream();
    probe.stop();
    runEvents(app, 500);
    const int rows = monitor->model()->rowCount();
    const quint64 dropped = monitor->model()->droppedRows();
    main.SpeedButton1Click();  // Clear
    runEvents(app, 200);
    const long rssCleared = bench::residentBytes();

    std::printf("monitor_flood_frames_streamed: %llu frames\n", (unsigned long long)sim.streamedCount());
    std::printf("monitor_flood_rows_kept: %d rows\n", rows);
    std::printf("monitor_flood_rows_dropped: %llu rows\n", (unsigned long long)dropped);
    std::printf("monitor_flood_row_limit: %zu rows\n", MonitorModel::kMaxRows);
    std::printf("monitor_flood_memory_growth_max: %.1f MB\n", double(rssMax - rssBefore) / 1e6);
    std::printf("monitor_flood_memory_growth_after_clear: %.1f MB\n", double(rssCleared - rssBefore) / 1e6);
    std::printf("monitor_flood_ui_stall_max: %.1f ms\n", std::max(stallMax, 0.0));
    return rows <= int(MonitorModel::kMaxRows) ? 0 : 1;
}
