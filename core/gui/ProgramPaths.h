#pragma once
// Where the program keeps its files: the settings file and the folder of
// the language files.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vaskor {

struct ProgramPaths {
    QString settingsFile;
    QString languageFolder;
};

// Finds the files of a program run.
// - Settings: the option --settings FILE, else the environment variable
//   VASKOR_SETTINGS, else the INI file named after the program file beside
//   it when that folder is writable, else the same name in the user's
//   configuration folder (configFolder).
// - Languages: --lang DIR, else VASKOR_LANG, else the folder "Lang" beside
//   the program when it exists, else installedLangFolder.
// arguments are the command line with the program name first.
ProgramPaths resolveProgramPaths(const QStringList& arguments, const QProcessEnvironment& environment,
                                 const QString& programFile, const QString& configFolder,
                                 const QString& installedLangFolder);

// The same for this process: its command line, its environment, its
// program file, the user's configuration folder and the language folder of
// its installation (share/vaskor-programmer/Lang beside the program's bin
// folder).
ProgramPaths programPaths();

}  // namespace vaskor
