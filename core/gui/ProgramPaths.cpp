#include "core/gui/ProgramPaths.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VASKOR_INSTALLED_LANG_DIR
#define VASKOR_INSTALLED_LANG_DIR "/usr/local/share/vaskor-programmer/Lang"
#endif

namespace vaskor {

ProgramPaths resolveProgramPaths(const QStringList& arguments, const QProcessEnvironment& environment,
                                 const QString& programFile, const QString& configFolder,
                                 const QString& installedLangFolder)
{
    QCommandLineParser parser;
    const QCommandLineOption settingsOption(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption langOption(QStringLiteral("lang"), QString(), QStringLiteral("DIR"));
    parser.addOption(settingsOption);
    parser.addOption(langOption);
    // Options of the windowing platform (-platform ...) may stand beside ours.
    parser.parse(arguments);

    const QFileInfo program(programFile);
    const QString programFolder = program.absolutePath();

    ProgramPaths p;
    if (parser.isSet(settingsOption))
        p.settingsFile = parser.value(settingsOption);
    else if (!environment.value(QStringLiteral("VASKOR_SETTINGS")).isEmpty())
        p.settingsFile = environment.value(QStringLiteral("VASKOR_SETTINGS"));
    else {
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
        p.languageFolder = QFileInfo(beside).isDir() ? beside : installedLangFolder;
    }
    return p;
}

ProgramPaths programPaths()
{
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ProgramPaths p = resolveProgramPaths(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment(),
                                         QCoreApplication::applicationFilePath(), configFolder,
                                         QStringLiteral(VASKOR_INSTALLED_LANG_DIR));
    // An installed program keeps its settings in the user's folder, which
    // may not exist yet.
    if (QFileInfo(p.settingsFile).absolutePath() == QDir(configFolder).absolutePath())
        QDir().mkpath(configFolder);
    return p;
}

}  // namespace vaskor
