// The settings file and project files: the input is the file.
// - What is read is written back and read again unchanged (settings file
//   and project file alike).
// - A write keeps every other line: the file reads as before but for the
//   keys written.
// - A project file without the keys of a project changes no setting.

#include "core/IniFile.h"
#include "core/Settings.h"
#include "fuzz/FuzzSupport.h"

using namespace vaskor;
using namespace vaskor::fuzz;

namespace {

IniFile::Table tableOf(const QString& path)
{
    IniFile ini;
    ini.load(path, kMaxSettingsFileSize);
    return ini.table();
}

// The table of the file after a write of these keys.
void written(IniFile::Table& t, const QString& section, const QStringList& keys)
{
    for (const QString& k : keys)
        t[IniFile::lookupName(section)].remove(IniFile::lookupName(k));
}

const QStringList kLinkKeys = {"COM", "Node", "Group", "IP", "Port", "TimeOut", "GroupFrom", "GroupTo"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 4096)));
    const QString settingsPath = workFolder().filePath(QStringLiteral("vaskor.ini"));
    const QString projectPath = workFolder().filePath(QStringLiteral("plant.vsk"));

    FUZZ_CHECK(writeWhole(settingsPath, file));
    const IniFile::Table before = tableOf(settingsPath);
    const Settings read = readSettingsFile(settingsPath);
    FUZZ_CHECK(writeSettingsFile(settingsPath, read, read.InitMax));
    FUZZ_CHECK(readSettingsFile(settingsPath) == read);
    // Every other section and key reads as before.
    IniFile::Table expected = before, after = tableOf(settingsPath);
    QStringList settingsKeys = kLinkKeys;
    settingsKeys << QStringLiteral("Language");
    for (IniFile::Table* t : {&expected, &after}) {
        written(*t, QStringLiteral("Settings"), settingsKeys);
        written(*t, QStringLiteral("Form"), {QStringLiteral("InitMax")});
        for (auto it = t->begin(); it != t->end();)
            it = it->isEmpty() ? t->erase(it) : std::next(it);
    }
    FUZZ_CHECK(after == expected);

    FUZZ_CHECK(writeWhole(projectPath, file));
    Settings project;
    project.LanguageFile = QStringLiteral("kept.lng");
    const ProjectFileRead result = readProjectFile(projectPath, project);
    if (result == ProjectFileRead::Read) {
        FUZZ_CHECK(project.LanguageFile == QLatin1String("kept.lng"));
        FUZZ_CHECK(writeProjectFile(projectPath, project));
        Settings again;
        again.LanguageFile = QStringLiteral("kept.lng");
        FUZZ_CHECK(readProjectFile(projectPath, again) == ProjectFileRead::Read);
        FUZZ_CHECK(again == project);
    } else {
        // A file that is not a project changes no setting.
        FUZZ_CHECK(result == ProjectFileRead::NotAProject);
        Settings untouched;
        untouched.LanguageFile = QStringLiteral("kept.lng");
        FUZZ_CHECK(project == untouched);
    }
    return 0;
}
