#pragma once
// A main window in a temporary folder whose settings reach a simulator on
// a local TCP port (time-out 50 ms), not yet connected.

#include <memory>
#include <QTemporaryDir>

#include "core/gui/Main.h"

namespace vaskor::test {

inline std::unique_ptr<TFormMain> makeMainOnBus(const QTemporaryDir& dir, quint16 port)
{
    ProgramPaths paths;
    paths.settingsFile = dir.filePath(QStringLiteral("vaskor.ini"));
    paths.languageFolder = dir.filePath(QStringLiteral("Lang"));
    auto main = std::make_unique<TFormMain>(paths);
    Settings& s = main->settings();
    s.LinkPort = 0;
    s.InterfaceIp = QStringLiteral("127.0.0.1");
    s.InterfacePort = QString::number(port);
    s.ResponseTimeout = 50;
    return main;
}

}  // namespace vaskor::test
