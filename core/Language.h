#pragma once
// Translation of texts through the language files of the "Lang" folder.
//
// A language file is an INI file (see core/IniFile.h for its rules): its
// section [File] key Language holds the language's name, every other
// section maps English texts to translations. The file is kept parsed in
// memory and read again as soon as its modification time, size or identity
// changes, so that a change of the file or of the chosen file shows on the
// next lookup. A file larger than kMaxLanguageFileSize translates nothing.

#include <QString>
#include <QStringList>

namespace vaskor {

// A language file with every text of the program translated is a few
// hundred KB; a larger one is taken for none (the English texts, no name).
constexpr qint64 kMaxLanguageFileSize = 4 << 20;

// The text in the user's language, or the English text itself. Safe from
// any thread. Section "ALL" is the main window's translation pass, which
// the main window runs itself; here it answers "0".
QString Translate(const QString& section, const QString& english);

// The value of key in section of the chosen language file, or fallback
// when the file, the section or the key is missing (an empty value counts
// as present). Safe from any thread; used by the main window's pass, where
// a caption is looked up under a key such as "Title".
QString translateKey(const QString& section, const QString& key, const QString& fallback);

// Where the language files are and which one is chosen.
void setLanguageFolder(const QString& folder);
QString languageFolder();
// Only the file-name part of the setting is used, so that a setting can
// never make the program read outside the folder.
void setLanguageFile(const QString& fileName);
QString languageFilePath();  // empty when no file is chosen ("Default")

// The file-name part of a language setting: what follows the last '/' or
// '\'; empty for "." and "..".
QString languageFileNamePart(const QString& setting);

// The names of the "*.lng" files in the language folder, sorted.
QStringList languageFiles();
// [File] Language of a file in the language folder (only its file-name part
// is used), empty when the file or the key is missing or the file is larger
// than kMaxLanguageFileSize. The file is read only as far as the name.
QString languageName(const QString& fileName);

}  // namespace vaskor
