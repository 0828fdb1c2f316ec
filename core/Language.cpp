#include "core/Language.h"

// Placeholder until the language files are read.
namespace vaskor {
namespace { QString gFolder, gFile; }
QString Translate(const QString& section, const QString& english)
{
    if (section.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return english;
}
void setLanguageFolder(const QString& folder) { gFolder = folder; }
QString languageFolder() { return gFolder; }
void setLanguageFile(const QString& fileName) { gFile = fileName; }
QString languageFilePath() { return {}; }
}  // namespace vaskor
