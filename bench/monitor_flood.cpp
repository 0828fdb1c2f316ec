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

#include "BenchSupport.h"
#include "core/gui/Main.h"
#include "sim/Simulator.h"
#include "tests/gui/MainOnBus.h"
#include "tools/gui/Monitor.h"

using namespace vaskor;

namespace {

long residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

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
    TFormMain main(test::tempProgramPaths(dir));
    main.projectWindowFactory = [](TFormMain*) -> ProjectWindowBase* { return new test::NullProjectWindow<>; };
    test::pointAtLoopback(main.settings(), port);
    main.show();
    if (!main.core().OpenRawLink()) {
        std::fprintf(stderr, "link to the simulator failed\n");
        return 1;
    }
    main.NewProject1Click();
    main.Monitor1Click();
    auto* monitor = qobject_cast<TFormMonitor*>(main.monitorWindow());
    if (!monitor || !monitor->readerRunning()) {
        std::fprintf(stderr, "monitor not open or its loop not running\n");
        return 1;
    }
    runEvents(app, 200);
    const long rssBefore = residentBytes();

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
        rssMax = std::max(rssMax, residentBytes());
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
    const long rssCleared = residentBytes();

    std::printf("monitor_flood_frames_streamed: %llu frames\n", (unsigned long long)sim.streamedCount());
    std::printf("monitor_flood_rows_kept: %d rows\n", rows);
    std::printf("monitor_flood_rows_dropped: %llu rows\n", (unsigned long long)dropped);
    std::printf("monitor_flood_row_limit: %zu rows\n", MonitorModel::kMaxRows);
    std::printf("monitor_flood_memory_growth_max: %.1f MB\n", double(rssMax - rssBefore) / 1e6);
    std::printf("monitor_flood_memory_growth_after_clear: %.1f MB\n", double(rssCleared - rssBefore) / 1e6);
    std::printf("monitor_flood_ui_stall_max: %.1f ms\n", std::max(stallMax, 0.0));
    return rows <= int(MonitorModel::kMaxRows) ? 0 : 1;
}
