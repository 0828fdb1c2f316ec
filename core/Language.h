#pragma once
// Translation of texts through the language files of the "Lang" folder.

#include <QString>

namespace vaskor {

// The text in the user's language, or the English text itself. Safe from
// any thread. Section "ALL" is the main window's translation pass, which
// the main window runs itself; here it answers "0".
QString Translate(const QString& section, const QString& english);

// Where the language files are and which one is chosen.
void setLanguageFolder(const QString& folder);
QString languageFolder();
// Only the file-name part of the setting is used, so that a setting can
// never make the program read outside the folder.
void setLanguageFile(const QString& fileName);
QString languageFilePath();  // empty when no file is chosen ("Default")

}  // namespace vaskor
