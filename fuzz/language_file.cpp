// Language files: the input is the file. Every translation the lookups
// give is the one the INI rules give (first section, first key, names
// compared without regard to case, blanks trimmed, quotes stripped), and
// the language's name is [File] Language.

#include "core/IniFile.h"
#include "core/Language.h"
#include "fuzz/FuzzSupport.h"

using namespace vaskor;
using namespace vaskor::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int run = 0;
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 8192)));
    // A new name for every input: the lookups keep the parsed file until its
    // name, time, size or inode changes, and a rewrite within one clock tick
    // may change none of the last three.
    const QString name = QStringLiteral("l%1.lng").arg(run++ % 1000);
    setLanguageFolder(workFolder().path());
    FUZZ_CHECK(writeWhole(workFolder().filePath(name), file));
    setLanguageFile(name);

    IniFile ini;
    ini.setData(file);
    const IniFile::Table table = ini.table();
    for (auto s = table.cbegin(); s != table.cend(); ++s) {
        for (auto k = s->cbegin(); k != s->cend(); ++k) {
            FUZZ_CHECK(translateKey(s.key(), k.key(), QStringLiteral("\x01missing")) == k.value());
            if (s.key() != QLatin1String("all"))
                FUZZ_CHECK(Translate(s.key(), k.key()) == k.value());
        }
    }
    FUZZ_CHECK(Translate(QStringLiteral("\x01none"), QStringLiteral("text")) == QLatin1String("text"));
    FUZZ_CHECK(languageName(name) == ini.value(u"File", u"Language", QString()));
    setLanguageFile(QStringLiteral("Default"));
    QFile::remove(workFolder().filePath(name));
    return 0;
}
