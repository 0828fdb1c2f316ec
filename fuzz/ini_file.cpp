// The INI reader and writer (settings, project and language files): the
// input is the file, then what to write into it.
// - A read keeps the file's bytes: data() gives back exactly what was read.
// - A write changes how its own key reads and nothing else: read afresh
//   from the bytes, every other section and key reads as before, and the
//   key reads back as the value written (line breaks as one blank).
// - The lookups and the table agree.

#include "core/IniFile.h"
#include "fuzz/FuzzSupport.h"

using namespace vaskor;
using namespace vaskor::fuzz;

namespace {

// Names the program writes, and names that probe the comparison rules.
const char* const kNames[] = {"Settings", "Form", "Language", "COM", "InitMax", "Port", "IP", "settings",
                              " Settings ", "FILE", "Message", "\xC5\x81\xC3\xB3\x64\xC5\xBA", "k", "S"};

QString someName(Input& in, const IniFile::Table& table, bool section, const QString& inSection)
{
    const int pick = in.below(4);
    if (pick == 0 && !table.isEmpty()) {
        // A section or key the file has (in its folded form: names are
        // compared without regard to case).
        if (section)
            return table.keys().at(in.below(int(table.size())));
        const auto keys = table.value(IniFile::lookupName(inSection)).keys();
        if (!keys.isEmpty())
            return keys.at(in.below(int(keys.size())));
    }
    return QString::fromUtf8(kNames[in.below(int(std::size(kNames)))]);
}

QString someValue(Input& in)
{
    const QByteArray raw = in.piece(40);
    return in.flag() ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const QByteArray file = in.piece(255) + in.piece(255) + in.piece(255);
    IniFile ini;
    ini.setData(file);
    FUZZ_CHECK(ini.data() == file);
    const IniFile::Table before = ini.table();
    for (auto s = before.cbegin(); s != before.cend(); ++s)
        for (auto k = s->cbegin(); k != s->cend(); ++k)
            FUZZ_CHECK(ini.value(s.key(), k.key()) == k.value());

    // A few writes, each checked against a fresh read of the bytes.
    IniFile::Table expected = before;
    for (int w = 0, n = 1 + in.below(3); w < n; ++w) {
        const QString section = someName(in, expected, true, QString());
        const QString key = someName(in, expected, false, section);
        const QString value = someValue(in);
        ini.setValue(section, key, value);
        QString reads = value;
        reads.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
        expected[IniFile::lookupName(section)][IniFile::lookupName(key)] = reads;

        IniFile again;
        again.setData(ini.data());
        FUZZ_CHECK(again.value(section, key) == reads);
        FUZZ_CHECK(again.table() == expected);
        FUZZ_CHECK(again.data() == ini.data());
    }
    return 0;
}
