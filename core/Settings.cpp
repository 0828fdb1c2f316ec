#include "core/Settings.h"

// Placeholder until the settings files are read.
namespace vaskor {
QString Settings::serialDevice(int com) const
{
    return comDevices.value(com, QStringLiteral("/dev/ttyS%1").arg(com - 1));
}
Settings readSettingsFile(const QString&) { return {}; }
bool writeSettingsFile(const QString&, const Settings&, bool) { return true; }
QString projectFileName(const QString& chosen) { return chosen; }
bool readProjectFile(const QString&, Settings&) { return false; }
bool writeProjectFile(const QString&, const Settings&) { return false; }
}  // namespace vaskor
