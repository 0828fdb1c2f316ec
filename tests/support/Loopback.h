#pragma once
// Settings that reach a simulator on the loopback address.

#include <QString>

#include "core/Settings.h"

namespace vaskor::test {

// The link set to TCP on the loopback address at port.
inline void pointAtLoopback(Settings& s, quint16 port)
{
    s.LinkPort = 0;
    s.InterfaceIp = QStringLiteral("127.0.0.1");
    s.InterfacePort = QString::number(port);
}

}  // namespace vaskor::test
