#pragma once
// Shared by the monitor's benchmarks: the program's resident memory, and a
// main window whose monitor is the active child window on a link to a
// simulator, its loop the only reader.

#include <cstdio>
#include <QFile>
#include <unistd.h>

#include "core/gui/Main.h"
#include "tests/gui/MainOnBus.h"
#include "tools/gui/Monitor.h"

namespace vaskor::bench {

inline long residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Shows main, opens the link to the simulator at port without the connect
// procedure (a bare project window stands open, as after connecting, so
// that only the monitor is measured) and opens the monitor. Null, with the
// reason on the error output, when that failed.
inline TFormMonitor* openMonitorOnBus(TFormMain& main, quint16 port)
{
    test::pointAtLoopback(main.settings(), port);
    main.show();
    if (!main.core().OpenRawLink()) {
        std::fprintf(stderr, "link to the simulator failed\n");
        return nullptr;
    }
    main.NewProject1Click();
    main.Monitor1Click();
    auto* monitor = qobject_cast<TFormMonitor*>(main.monitorWindow());
    if (!monitor || !monitor->readerRunning()) {
        std::fprintf(stderr, "monitor not open or its loop not running\n");
        return nullptr;
    }
    return monitor;
}

}  // namespace vaskor::bench
