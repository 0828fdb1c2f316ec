#pragma once
// Program-wide settings, the settings file and project files.

#include <QMap>
#include <QString>

namespace vaskor {

struct Settings {
    int LinkPort = 1;          // 0 = TCP, 1..10 = COM1..COM10
    int ComputerNode = 240;    // 1..255
    int ComputerGroup = 240;   // 1..255
    QString InterfaceIp;
    QString InterfacePort;     // decimal text; checked when connecting
    int ResponseTimeout = 50;  // 50, 100, 200, 400 or 800 ms
    int SearchGroupFrom = 1;
    int SearchGroupTo = 255;
    QString LanguageFile = QStringLiteral("Default");
    bool InitMax = true;       // [Form] InitMax
    // Device path per COM number ([Ports] COMn=/dev/...); unset numbers use
    // /dev/ttyS(n-1).
    QMap<int, QString> comDevices;

    QString serialDevice(int com) const;
    bool operator==(const Settings&) const = default;
};

// A settings or project file holds a dozen short lines; a larger one than
// this is none of ours and is neither read nor written.
constexpr qint64 kMaxSettingsFileSize = 1 << 20;

// Reads the settings file; missing file or keys give the defaults, and so
// does a value that is not a number for a number key or that no setting can
// hold (a time-out other than 50, 100, 200, 400 or 800, a COM number outside
// 0..10, a node or group number whose low 8 bits are 0). Other numbers keep
// their low 8 bits for the byte settings (300 gives 44). Only the file-name
// part of Language is kept. A file larger than kMaxSettingsFileSize gives
// the defaults.
Settings readSettingsFile(const QString& path);
// Writes the settings file atomically ([Form] InitMax, then the [Settings]
// keys), keeping every other line of it. False when it could not be
// written; an existing file that cannot be read (or is larger than
// kMaxSettingsFileSize) is left alone.
bool writeSettingsFile(const QString& path, const Settings& s, bool maximized);

// The name a project file is really read from or written to: the
// extension replaced by ".vsk" (a name without one gets ".vsk").
QString projectFileName(const QString& chosen);
enum class ProjectFileRead { Read, Missing, NotAProject };
// Reads [Settings] of the project file projectFileName(path) into s, with
// the rules of the settings file (language and window state untouched).
// Missing when the file does not exist or cannot be read; NotAProject when
// it is larger than kMaxSettingsFileSize or its [Settings] holds none of the
// keys a project file has. In both cases s is unchanged.
ProjectFileRead readProjectFile(const QString& path, Settings& s);
// Writes [Settings] of the project file projectFileName(path) atomically,
// keeping every other line; false when it could not be written (also when
// the file there cannot be read or is larger than kMaxSettingsFileSize).
bool writeProjectFile(const QString& path, const Settings& s);

}  // namespace vaskor
