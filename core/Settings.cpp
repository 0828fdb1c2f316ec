/*
 * Turns ini text into a Settings value and back, for the settings file and for project files. Both
 * kinds share one reader and one writer for the link keys; the settings file adds the window
 * state, the language and the device paths. Reading puts the default in place of a missing or
 * unusable number. Writing loads the file already there, changes its keys in memory and saves the
 * whole.
 */
#include "core/Settings.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <QFileInfo>

#include "core/IniFile.h"
#include "core/Language.h"
#include "core/ReadFile.h"

namespace vaskor {

namespace {

const QString kForm = QStringLiteral("Form");
const QString kSettings = QStringLiteral("Settings");
const QString kPorts = QStringLiteral("Ports");

// Gives nothing for a missing key, for text that is not a decimal whole number and for one too
// large for an int, so callers treat these alike. A 0 in the file stays a value of its own.
std::optional<int> number(const IniFile& ini, const QString& section, const QString& key)
{
    const std::optional<QString> text = ini.value(section, key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int n = text->toInt(&ok, 10);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A node or group number: its low 8 bits, or the default when they are 0.
int byteNumber(const IniFile& ini, const QString& key, int fallback)
{
    const std::optional<int> n = number(ini, kSettings, key);
    if (!n)
        return fallback;
    // 300 is 0x12C and gives 0x2C = 44, -1 gives 255, and 256 gives 0 and so the fallback.
    const int low = *n & 0xFF;
    return low == 0 ? fallback : low;
}

// The keys a project file shares with the settings file.
void readLinkSettings(const IniFile& ini, Settings& s)
{
    // The defaults come from a fresh Settings, not from s: a key missing in a project file resets
    // that setting instead of keeping the one in use.
    const Settings defaults;
    const std::optional<int> com = number(ini, kSettings, QStringLiteral("COM"));
    s.LinkPort = com && *com >= 0 && *com <= 10 ? *com : defaults.LinkPort;
    s.ComputerNode = byteNumber(ini, QStringLiteral("Node"), defaults.ComputerNode);
    s.ComputerGroup = byteNumber(ini, QStringLiteral("Group"), defaults.ComputerGroup);
    s.InterfaceIp = ini.value(kSettings, u"IP", defaults.InterfaceIp);
    s.InterfacePort = ini.value(kSettings, u"Port", defaults.InterfacePort);
    const std::optional<int> timeout = number(ini, kSettings, QStringLiteral("TimeOut"));
    // There is no rounding to the nearest choice: 300 gives the default of 50, not 200 or 400.
    const bool offered = timeout && (*timeout == 50 || *timeout == 100 || *timeout == 200 || *timeout == 400 ||
                                     *timeout == 800);
    s.ResponseTimeout = offered ? *timeout : defaults.ResponseTimeout;
    s.SearchGroupFrom = byteNumber(ini, QStringLiteral("GroupFrom"), defaults.SearchGroupFrom);
    s.SearchGroupTo = byteNumber(ini, QStringLiteral("GroupTo"), defaults.SearchGroupTo);
}

void writeLinkSettings(IniFile& ini, const Settings& s)
{
    ini.setValue(kSettings, QStringLiteral("COM"), QString::number(s.LinkPort));
    ini.setValue(kSettings, QStringLiteral("Node"), QString::number(s.ComputerNode));
    ini.setValue(kSettings, QStringLiteral("Group"), QString::number(s.ComputerGroup));
    ini.setValue(kSettings, QStringLiteral("IP"), s.InterfaceIp);
    ini.setValue(kSettings, QStringLiteral("Port"), s.InterfacePort);
    ini.setValue(kSettings, QStringLiteral("TimeOut"), QString::number(s.ResponseTimeout));
    ini.setValue(kSettings, QStringLiteral("GroupFrom"), QString::number(s.SearchGroupFrom));
    ini.setValue(kSettings, QStringLiteral("GroupTo"), QString::number(s.SearchGroupTo));
}

// Loads a file that is to be written back: a missing file starts empty, an
// existing one that cannot be read is not overwritten.
bool loadForWriting(IniFile& ini, const QString& path)
{
    return ini.load(path, kMaxSettingsFileSize) || !QFileInfo::exists(path);
}

}  // namespace

QString Settings::serialDevice(int com) const
{
    // COM numbers count from 1 and ttyS devices from 0, so COM3 without an entry gives /dev/ttyS2.
    // Meant for 1..10; port 0 stands for TCP and has no device.
    return comDevices.value(com, QStringLiteral("/dev/ttyS%1").arg(com - 1));
}

Settings readSettingsFile(const QString& path)
{
    Settings s;
    IniFile ini;
    if (!ini.load(path, kMaxSettingsFileSize))
        return s;
    const std::optional<int> initMax = number(ini, kForm, QStringLiteral("InitMax"));
    // Any number but 0 counts as true; a missing key or other text keeps the default.
    s.InitMax = initMax ? *initMax != 0 : s.InitMax;
    readLinkSettings(ini, s);
    const QString language = languageFileNamePart(ini.value(kSettings, u"Language", s.LanguageFile));
    // A value with no file-name part left falls back to the default, so an empty name is not kept.
    s.LanguageFile = language.isEmpty() ? Settings().LanguageFile : language;
    // Empty paths stay out of the map, because serialDevice() uses its /dev/ttyS fallback only for
    // numbers that have no entry.
    for (int com = 1; com <= 10; ++com) {
        const QString device = ini.value(kPorts, QStringLiteral("COM%1").arg(com), QString());
        if (!device.isEmpty())
            s.comDevices.insert(com, device);
    }
    return s;
}

bool writeSettingsFile(const QString& path, const Settings& s, bool maximized)
{
    IniFile ini;
    if (!loadForWriting(ini, path))
        return false;
    // The window state comes from the parameter; s.InitMax is not looked at. Device paths in s are
    // not written either.
    ini.setValue(kForm, QStringLiteral("InitMax"), maximized ? QStringLiteral("1") : QStringLiteral("0"));
    writeLinkSettings(ini, s);
    ini.setValue(kSettings, QStringLiteral("Language"), s.LanguageFile);
    return ini.save(path);
}

QString projectFileName(const QString& chosen)
{
    const qsizetype slash = chosen.lastIndexOf(u'/');
    const qsizetype dot = chosen.lastIndexOf(u'.');
    // A dot counts as the start of an extension only after the last slash: /a.b/net gives
    // /a.b/net.vsk, and net.old gives net.vsk. With neither character both positions are -1 and
    // the name is kept whole.
    const QString stem = dot > slash ? chosen.left(dot) : chosen;
    return stem + QStringLiteral(".vsk");
}

ProjectFileRead readProjectFile(const QString& path, Settings& s)
{
    // Reading the bytes here, not through ini.load(), keeps an unreadable file apart from one that
    // is too large.
    const FileContents file = readFileUpTo(projectFileName(path), kMaxSettingsFileSize);
    if (file.result == FileContents::Unreadable)
        return ProjectFileRead::Missing;
    if (file.result == FileContents::TooLarge)
        return ProjectFileRead::NotAProject;
    IniFile ini;
    ini.setData(file.bytes);
    // What we write: [Settings] with the link keys. Without any of them the
    // file is something else, and every setting would take its default.
    static const char16_t* const kKeys[] = {u"COM",  u"Node",    u"Group",     u"IP",
                                            u"Port", u"TimeOut", u"GroupFrom", u"GroupTo"};
    // One known key is enough; the others then take their defaults.
    const bool ours = std::any_of(std::begin(kKeys), std::end(kKeys),
                                  [&](const char16_t* key) { return ini.contains(kSettings, key); });
    if (!ours)
        return ProjectFileRead::NotAProject;
    readLinkSettings(ini, s);
    return ProjectFileRead::Read;
}

bool writeProjectFile(const QString& path, const Settings& s)
{
    const QString file = projectFileName(path);
    IniFile ini;
    if (!loadForWriting(ini, file))
        return false;
    writeLinkSettings(ini, s);
    return ini.save(file);
}

}  // namespace vaskor
