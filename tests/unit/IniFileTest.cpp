#include <gtest/gtest.h>

#include <optional>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/IniFile.h"
#include "support/TempFiles.h"

using vaskor::IniFile;
using vaskor::test::readFile;
using vaskor::test::writeFile;

namespace {

struct LookupCase {
    const char* what;
    QByteArray data;
    QString section, key;
    std::optional<QString> expected;
};

IniFile iniOf(const QByteArray& data)
{
    IniFile ini;
    ini.setData(data);
    return ini;
}

}  // namespace

// value() and the table used for translations must agree on every rule.
TEST(IniFile, LookupRules)
{
    const LookupCase cases[] = {
        {"plain", "[A]\nk=v\n", "A", "k", QStringLiteral("v")},
        {"section in other case", "[FrameNote]\nk=v\n", "Framenote", "k", QStringLiteral("v")},
        {"key in other case", "[A]\nTitle=v\n", "A", "TITLE", QStringLiteral("v")},
        {"blanks around names and value", "  [ A ]  \n  k  =  v w  \n", "A", "k", QStringLiteral("v w")},
        {"blanks in the lookup", "[A]\nTurn on=v\n", " A ", "Turn on ", QStringLiteral("v")},
        {"tabs trimmed", "[A]\n\tk\t=\tv\t\n", "A", "k", QStringLiteral("v")},
        {"quotes stripped", "[A]\nk = \"  v  \" \n", "A", "k", QStringLiteral("  v  ")},
        {"one quote kept", "[A]\nk=\"v\n", "A", "k", QStringLiteral("\"v")},
        {"lone quote kept", "[A]\nk=\"\n", "A", "k", QStringLiteral("\"")},
        {"empty quotes", "[A]\nk=\"\"\n", "A", "k", QString()},
        {"empty value present", "[A]\nk=\n", "A", "k", QString()},
        {"first key wins", "[A]\nk=1\nK=2\n", "A", "k", QStringLiteral("1")},
        {"first section wins", "[A]\nk=1\n[a]\nk=2\n", "A", "k", QStringLiteral("1")},
        {"later section of the name not searched", "[A]\nx=1\n[A]\nk=2\n", "A", "k", std::nullopt},
        {"key of another section", "[A]\nx=1\n[B]\nk=2\n", "A", "k", std::nullopt},
        {"missing section", "[A]\nk=1\n", "B", "k", std::nullopt},
        {"key before any section", "k=0\n[A]\nx=1\n", "A", "k", std::nullopt},
        {"comment line", "[A]\n;k=1\n", "A", "k", std::nullopt},
        {"line without '='", "[A]\nk\n", "A", "k", std::nullopt},
        {"value holding '='", "[A]\nk=a=b\n", "A", "k", QStringLiteral("a=b")},
        {"CR LF line ends", "[A]\r\nk=v\r\n", "A", "k", QStringLiteral("v")},
        {"no final line break", "[A]\nk=v", "A", "k", QStringLiteral("v")},
        {"byte-order mark", "\xEF\xBB\xBF[A]\nk=v\n", "A", "k", QStringLiteral("v")},
        {"UTF-8 text", "[A]\nk=\xC5\x81\xC3\xB3\x64\xC5\xBA\n", "A", "k", QStringLiteral(u"Łódź")},
        {"Windows-1250 text", "[A]\nk=\xA3\xF3\x64\x9F\n", "A", "k", QStringLiteral(u"Łódź")},
        {"empty file", "", "A", "k", std::nullopt},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        const IniFile ini = iniOf(c.data);
        EXPECT_EQ(ini.value(c.section, c.key), c.expected);
        const IniFile::Table table = ini.table();
        std::optional<QString> fromTable;
        const auto sec = table.constFind(IniFile::lookupName(c.section));
        if (sec != table.constEnd() && sec->contains(IniFile::lookupName(c.key)))
            fromTable = sec->value(IniFile::lookupName(c.key));
        EXPECT_EQ(fromTable, c.expected);
        EXPECT_EQ(ini.data(), c.data) << "reading changed the text";
    }
}

TEST(IniFile, FallbackOnlyWhenMissing)
{
    const IniFile ini = iniOf("[A]\nempty=\n");
    EXPECT_EQ(ini.value(u"A", u"empty", QStringLiteral("x")), QString());
    EXPECT_EQ(ini.value(u"A", u"none", QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_TRUE(ini.contains(u"a", u"EMPTY"));
    EXPECT_FALSE(ini.contains(u"A", u"none"));
}

struct WriteCase {
    const char* what;
    QByteArray before;
    QString section, key, value;
    QByteArray after;
};

TEST(IniFile, WriteChangesOnlyItsKey)
{
    const WriteCase cases[] = {
        {"value replaced, layout kept", "; note\n[A]\n  x = 1 \n k = old\n\n[B]\ny=2\n", "A", "k", "new",
         "; note\n[A]\n  x = 1 \nk=new\n\n[B]\ny=2\n"},
        {"key matched in other case keeps its spelling", "[Settings]\ncom = 3\n", "settings", "COM", "1",
         "[Settings]\ncom=1\n"},
        {"first of duplicate keys replaced", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
        {"first of duplicate sections written", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "3", "[A]\nk=3\n[a]\nk=2\n"},
        {"key added at the end of its section", "[A]\nx=1\n; tail\n\n\n[B]\ny=2\n", "A", "k", "v",
         "[A]\nx=1\n; tail\nk=v\n\n\n[B]\ny=2\n"},
        {"key added to an empty last section", "[A]\nx=1\n[B]\n", "B", "k", "v", "[A]\nx=1\n[B]\nk=v\n"},
        {"section added at the end", "[A]\nx=1\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
        {"section added after a blank line", "[A]\nx=1\n\n", "B", "k", "v", "[A]\nx=1\n\n[B]\nk=v\n"},
        {"empty file", "", "A", "k", "v", "[A]\nk=v\n"},
        {"no final line break", "[A]\nx=1", "A", "k", "v", "[A]\nx=1\nk=v\n"},
        {"no final line break, replaced", "[A]\nk=1", "A", "k", "22", "[A]\nk=22"},
        {"CR LF kept", "[A]\r\nk=1\r\nx=2\r\n", "A", "k", "3", "[A]\r\nk=3\r\nx=2\r\n"},
        {"CR LF for added lines", "[A]\r\nx=1\r\n", "B", "k", "v", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "2", "\xEF\xBB\xBF[A]\nk=2\n"},
        {"UTF-8 file written as UTF-8", "[A]\nk=\xC5\x82\n", "A", "k", QStringLiteral(u"ż"),
         "[A]\nk=\xC5\xBC\n"},
        {"Windows-1250 file written as Windows-1250", "[A]\nx=\xB3\nk=1\n", "A", "k", QStringLiteral(u"ż"),
         "[A]\nx=\xB3\nk=\xBF\n"},
        {"line breaks in a value", "[A]\n", "A", "k", "a\r\n[B]\nb", "[A]\nk=a [B] b\n"},
        {"empty value", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        IniFile ini = iniOf(c.before);
        ini.setValue(c.section, c.key, c.value);
        EXPECT_EQ(ini.data(), c.after);
        EXPECT_EQ(ini.value(c.section, c.key), c.value.contains(u'\n') ? QStringLiteral("a [B] b") : c.value);
    }
}

TEST(IniFile, LoadAndSave)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a.ini"));

    IniFile ini;
    ini.setData("[A]\nk=1\n");
    EXPECT_FALSE(ini.load(path, 1 << 20)) << "missing file";
    EXPECT_EQ(ini.data(), QByteArray()) << "a failed load leaves the object empty";
    EXPECT_FALSE(ini.load(dir.path(), 1 << 20)) << "a folder is no file";

    writeFile(path, "; kept\n[A]\r\nk=1\n");
    ASSERT_TRUE(ini.load(path, 1 << 20));
    ini.setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
    ASSERT_TRUE(ini.save(path));
    EXPECT_EQ(readFile(path), QByteArray("; kept\n[A]\r\nk=2\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.ini")})
        << "no temporary file is left behind";
}

TEST(IniFile, FailedSaveAnswersFalseAndLeavesNoFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath(QStringLiteral("plain")), "x");
    IniFile ini;
    ini.setData("[A]\nk=1\n");
    // A path below a regular file cannot be written, whoever runs the test.
    EXPECT_FALSE(ini.save(dir.filePath(QStringLiteral("plain/a.ini"))));
    EXPECT_FALSE(ini.save(dir.filePath(QStringLiteral("missing/a.ini"))));
    // A folder in the way is not replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    EXPECT_FALSE(ini.save(dir.filePath(QStringLiteral("sub"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("sub"))).isDir());
    EXPECT_EQ(readFile(dir.filePath(QStringLiteral("plain"))), QByteArray("x"));
}

// Every line reads the same whatever the others hold: a write of one key
// changes how no other section or key reads, and a value reads back as it
// was written.
TEST(IniFile, AWriteChangesOnlyHowItsOwnKeyReads)
{
    const struct {
        const char* what;
        QByteArray before;
        QString section, key, value;
    } cases[] = {
        // Replacing the one value that was not UTF-8 once made the whole
        // file read as UTF-8, and the name of [A] changed.
        {"last Windows-1250 value replaced", "[A\xC5\xBE]\nk=1\n[S]\nv=\xFF\n", "S", "v", "x"},
        {"Windows-1250 text added to a UTF-8 file", "[\xC5\x81\xC3\xB3\x64\xC5\xBA]\nk=1\n", "S", "v",
         QStringLiteral(u"\u0139\u017E")},
        {"text that Windows-1250 cannot hold", "[A]\nx=\xB3\n", "A", "k", QStringLiteral(u"\u20AC\u4E2D")},
        {"lone CR inside a value", "[Settings]\nLanguage=a\rb.lng\nCOM=1\n", "Settings", "COM", "2"},
        {"lone CR in the value written", "[Settings]\nCOM=1\n", "Settings", "Language", "a\rb.lng"},
        {"blanks around a value", "[A]\nk=1\n", "A", "k", "  padded\t"},
        {"a value in quotes", "[A]\nk=1\n", "A", "k", "\"quoted\""},
        {"a lone quote", "[A]\nk=1\n", "A", "k", "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const IniFile::Table before = iniOf(c.before).table();
        IniFile ini = iniOf(c.before);
        ini.setValue(c.section, c.key, c.value);
        // Read again from the bytes alone, as the next start of the program does.
        const IniFile again = iniOf(ini.data());
        EXPECT_EQ(again.value(c.section, c.key), c.value);
        IniFile::Table expected = before;
        expected[IniFile::lookupName(c.section)][IniFile::lookupName(c.key)] = c.value;
        EXPECT_EQ(again.table(), expected);
    }
}

TEST(IniFile, ALoneCrIsPartOfItsLine)
{
    // A lone CR neither ends the line nor turns into a blank on the way
    // back; CR LF ends a line as LF does.
    IniFile ini = iniOf("[Settings]\r\nLanguage=a\rb.lng\r\nx=1\r\r\n");
    EXPECT_EQ(ini.value(u"Settings", u"Language"), QStringLiteral("a\rb.lng"));
    EXPECT_EQ(ini.value(u"Settings", u"x"), QStringLiteral("1"));
    ini.setValue(QStringLiteral("Settings"), QStringLiteral("Language"), *ini.value(u"Settings", u"Language"));
    EXPECT_EQ(ini.data(), QByteArray("[Settings]\r\nLanguage=a\rb.lng\r\nx=1\r\r\n"));
}
