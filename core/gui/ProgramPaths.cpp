/*
 * Decides which settings file and language folder a run uses. resolveProgramPaths applies the
 * order of precedence to values passed in as parameters, and looks at the disk only to test
 * folders. programPaths feeds it the values of this process, creates the user's configuration
 * folder when the settings file lies there, and logs the result.
 */
#include "core/gui/ProgramPaths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

// The installed language folder, from the program's folder (the build
// gives it from its installation layout).
#ifndef VASKOR_INSTALLED_LANG_DIR
#define VASKOR_INSTALLED_LANG_DIR "../share/vaskor-programmer/Lang"
#endif

namespace vaskor {

namespace {
// The files a run uses, told when QT_LOGGING_RULES="vaskor.paths.info=true".
Q_LOGGING_CATEGORY(lcPaths, "vaskor.paths", QtWarningMsg)
}  // namespace

ProgramPaths resolveProgramPaths(const QStringList& arguments, const QProcessEnvironment& environment,
                                 const QString& programFile, const QString& configFolder,
                                 const QString& installedLangFolder)
{
    QCommandLineParser parser;
    // The value name FILE makes the option take a value; without one it would be a mere switch.
    const QCommandLineOption settingsOption(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QString(), QStringLiteral("DIR"));
    parser.addOption(settingsOption);
    parser.addOption(langOption);
    // Options of the windowing platform (-platform ...) may stand beside ours.
    parser.parse(arguments);

    const QFileInfo program(programFile);
    const QString programFolder = program.absolutePath();

    ProgramPaths p;
    // An option that is given wins even when its value is empty, whereas an empty environment
    // variable counts as not set.
    if (parser.isSet(settingsOption))
        p.settingsFile = parser.value(settingsOption);
    else if (!environment.value(QStringLiteral("VASKOR_SETTINGS")).isEmpty())
        p.settingsFile = environment.value(QStringLiteral("VASKOR_SETTINGS"));
    else {
        // completeBaseName drops only the last suffix: "tool.v2.exe" gives "tool.v2.ini", and
        // "tool" gives "tool.ini".
        const QString iniName = program.completeBaseName() + QStringLiteral(".ini");
        const QFileInfo folder(programFolder);
        if (folder.isDir() && folder.isWritable())
            p.settingsFile = QDir(programFolder).filePath(iniName);
        else
            p.settingsFile = QDir(configFolder).filePath(iniName);
    }

    if (parser.isSet(langOption))
        p.languageFolder = parser.value(langOption);
    else if (!environment.value(QStringLiteral("VASKOR_LANG")).isEmpty())
        p.languageFolder = environment.value(QStringLiteral("VASKOR_LANG"));
    else {
        const QString beside = QDir(programFolder).filePath(QStringLiteral("Lang"));
        // The installed folder is returned without a test that it exists; programPaths marks a
        // missing one in its log.
        p.languageFolder = QFileInfo(beside).isDir() ? beside : installedLangFolder;
    }
    return p;
}

// Needs the QCoreApplication object to exist, since the arguments and the program's path come from
// it.
ProgramPaths programPaths()
{
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // cleanPath removes the "..": with the default define, a program in /opt/x/bin gets
    // /opt/x/share/vaskor-programmer/Lang.
    const QString installedLang =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VASKOR_INSTALLED_LANG_DIR)));
    ProgramPaths p = resolveProgramPaths(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment(),
                                         QCoreApplication::applicationFilePath(), configFolder, installedLang);
    // An installed program keeps its settings in the user's folder, which
    // may not exist yet.
    if (QFileInfo(p.settingsFile).absolutePath() == QDir(configFolder).absolutePath())
        QDir().mkpath(configFolder);
    qCInfo(lcPaths).noquote() << "settings file:" << p.settingsFile;
    qCInfo(lcPaths).noquote() << "language folder:"
                              << p.languageFolder + (QFileInfo(p.languageFolder).isDir() ? "" : " (missing)");
    return p;
}

}  // namespace vaskor
