/*
 * Checks how texts are looked up in language files, and how those files are chosen, listed and
 * named. The tests write small files into a temporary folder, choose a folder and a file through
 * setLanguageFolder and setLanguageFile, and compare what Translate, translateKey,
 * languageFilePath, languageFiles and languageName answer. The chosen folder and file are state
 * outside the fixture, so it sets both before a test and resets them after it. Translate has no
 * reload call: a changed file must show at the next lookup, also when several threads are asking.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "core/Language.h"
#include "support/TempFiles.h"

using namespace vaskor;
using vaskor::test::writeFile;

namespace {

// The letter d after \x85 is written as \x64, because a hex escape swallows every hex digit that
// follows: "\x85d" would be read as one number. The key "Empty" has no value, and "Quoted" has
// spaces around '=' and inside its quotes, for the rows in Lookups.
const QByteArray kPolish =
    "[File]\n"
    "Language=Polski\n"
    "\n"
    "[Message]\n"
    "Transmission error.=B\xC5\x82\xC4\x85\x64 transmisji.\n"
    "Empty=\n"
    "Quoted = \"  z odst\xC4\x99pem  \"\n"
    "[FrameNote]\n"
    "Note=Notatka\n"
    "[FormMain]\n"
    "Title=Programator VASKOR\n";

// Gives each test an empty "Lang" folder inside a temporary directory, with room beside it for
// files that lie outside the language folder.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        lang = dir.filePath(QStringLiteral("Lang"));
        ASSERT_TRUE(QDir().mkpath(lang));
        setLanguageFolder(lang);
        setLanguageFile(QStringLiteral("Default"));
    }
    // The choice outlives the fixture, while its folder is deleted with dir, so a later test must
    // not inherit it.
    void TearDown() override
    {
        setLanguageFile(QStringLiteral("Default"));
        setLanguageFolder(QString());
    }
    QString file(const QString& name) const { return QDir(lang).filePath(name); }
    // Sets the file's modification time, so that a rewrite of the same size
    // within one clock tick is still a new version of the file.
    void touch(const QString& name, int secondsAhead) const
    {
        // ReadWrite keeps the content, and setFileTime needs an open file. A failed ASSERT leaves
        // this helper alone and not the test that called it.
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead),
                                  QFileDevice::FileModificationTime));
    }

    QTemporaryDir dir;
    QString lang;
};

}  // namespace

TEST_F(LanguageTest, Lookups)
{
    writeFile(file(QStringLiteral("polski.lng")), kPolish);
    setLanguageFile(QStringLiteral("polski.lng"));
    EXPECT_EQ(languageFilePath(), file(QStringLiteral("polski.lng")));

    // Section and key match in any letter case. A key present with no value gives an empty text,
    // but a key or section that isn't there gives the English text back: "Note" stands under
    // [FrameNote], so asking [Message] for it answers "Note". The section "ALL" answers "0" even
    // though the file has no such section.
    const struct {
        const char* section;
        const char* english;
        QString expected;
    } cases[] = {
        {"Message", "Transmission error.", QStringLiteral(u"Błąd transmisji.")},
        {"MESSAGE", "transmission ERROR.", QStringLiteral(u"Błąd transmisji.")},
        {"Framenote", "Note", QStringLiteral("Notatka")},
        {"Message", "Empty", QString()},
        {"Message", "Quoted", QStringLiteral(u"  z odstępem  ")},
        {"Message", "Not in the file.", QStringLiteral("Not in the file.")},
        {"Nowhere", "Note", QStringLiteral("Note")},
        {"Message", "Note", QStringLiteral("Note")},
        {"ALL", "Note", QStringLiteral("0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.english);
        EXPECT_EQ(Translate(QString::fromLatin1(c.section), QString::fromLatin1(c.english)), c.expected);
    }
    // Here the key isn't the English text, so the fallback is passed separately. The second call
    // shows that a Title under [FormMain] doesn't serve another section.
    EXPECT_EQ(translateKey(QStringLiteral("FormMain"), QStringLiteral("Title"), QStringLiteral("VASKOR Programmer")),
              QStringLiteral("Programator VASKOR"));
    EXPECT_EQ(translateKey(QStringLiteral("Settings"), QStringLiteral("Title"), QStringLiteral("Settings")),
              QStringLiteral("Settings"));
}

TEST_F(LanguageTest, NoFileMeansNoTranslation)
{
    writeFile(file(QStringLiteral("Default")), kPolish);  // even a file of that name is not read
    const QString english = QStringLiteral("Transmission error.");
    const QString message = QStringLiteral("Message");
    for (const QString& setting : {QStringLiteral("Default"), QStringLiteral("missing.lng"), QString()}) {
        SCOPED_TRACE(setting.toStdString());
        setLanguageFile(setting);
        EXPECT_EQ(Translate(message, english), english);
    }
    setLanguageFile(QStringLiteral("Default"));
    EXPECT_EQ(languageFilePath(), QString());

    writeFile(file(QStringLiteral("polski.lng")), kPolish);
    setLanguageFile(QStringLiteral("polski.lng"));
    // The file setting stays "polski.lng" while the folder changes under it, so the earlier file
    // must no longer answer.
    setLanguageFolder(dir.filePath(QStringLiteral("NoSuchFolder")));
    EXPECT_EQ(Translate(message, english), english);
}

TEST_F(LanguageTest, ChangesShowOnTheNextCall)
{
    const QString message = QStringLiteral("Message");
    const QString yes = QStringLiteral("Yes");
    writeFile(file(QStringLiteral("a.lng")), "[Message]\nYes=Tak\n");
    writeFile(file(QStringLiteral("b.lng")), "[Message]\nYes=Ja\n");
    setLanguageFile(QStringLiteral("a.lng"));
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Tak"));

    // Another file chosen.
    setLanguageFile(QStringLiteral("b.lng"));
    // Both files are 17 or 18 bytes long and were written together; the answer has to follow the
    // chosen name, also on the way back to a.lng.
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Ja"));
    setLanguageFile(QStringLiteral("a.lng"));
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Tak"));

    // The file rewritten with another size.
    writeFile(file(QStringLiteral("a.lng")), "[Message]\nYes=Tak!\n");
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Tak!"));

    // This text and the two after it are all 21 bytes long (10 for the section line, 11 for the
    // key line), so from here on the size no longer gives a change away.
    writeFile(file(QStringLiteral("a.lng")), "[Message]\nYes=Owszem\n");
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Owszem"));

    // Rewritten in place with the same size and a new time.
    writeFile(file(QStringLiteral("a.lng")), "[Message]\nYes=Zgoda!\n");
    touch(QStringLiteral("a.lng"), 10);
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Zgoda!"));

    // Replaced by another file (a new inode) of the same size.
    QSaveFile replace(file(QStringLiteral("a.lng")));
    // QSaveFile writes a temporary file and renames it over the old one on commit(). The new
    // file's time is about ten seconds earlier than the one touch() set, so a check for newer
    // times alone would miss this change.
    ASSERT_TRUE(replace.open(QIODevice::WriteOnly));
    replace.write("[Message]\nYes=Dobrze\n");
    ASSERT_TRUE(replace.commit());
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Dobrze"));

    // Removed, then back.
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("a.lng"))));
    // Once the file is gone its last translation must not linger: the English text comes back.
    EXPECT_EQ(Translate(message, yes), yes);
    writeFile(file(QStringLiteral("a.lng")), "[Message]\nYes=Tak\n");
    EXPECT_EQ(Translate(message, yes), QStringLiteral("Tak"));
}

TEST_F(LanguageTest, Encodings)
{
    // Nothing in the settings tells the encoding; it must be found from the bytes. In the last row
    // \xB3 can't begin a UTF-8 character, and in Windows-1250 it is the letter ł. The byte-order
    // mark must not hide the section line behind it, nor may the carriage return end up in the
    // value.
    const struct {
        const char* what;
        QByteArray data;
        QString expected;
    } cases[] = {
        {"UTF-8", "[Message]\nClose=Zamknij \xC5\x82\xC3\xB3\x64\xC5\xBA\n", QStringLiteral(u"Zamknij łódź")},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[Message]\r\nClose=Zamknij \xC5\x82\r\n",
         QStringLiteral(u"Zamknij ł")},
        {"Windows-1250", "[Message]\r\nClose=Zamknij \xB3\xF3\x64\x9F\r\n", QStringLiteral(u"Zamknij łódź")},
    };
    setLanguageFile(QStringLiteral("x.lng"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file(QStringLiteral("x.lng")), c.data);
        // The first two contents are both 32 bytes long, so the size can't tell them apart; the
        // time is set from the clock after each write.
        touch(QStringLiteral("x.lng"), 0);
        EXPECT_EQ(Translate(QStringLiteral("Message"), QStringLiteral("Close")), c.expected);
    }
}

TEST_F(LanguageTest, SettingNeverLeavesTheFolder)
{
    // The same name exists outside and inside the folder with different texts, so the answer shows
    // which of the two was read.
    writeFile(dir.filePath(QStringLiteral("outside.lng")), "[Message]\nYes=Outside\n");
    writeFile(file(QStringLiteral("outside.lng")), "[Message]\nYes=Inside\n");
    const QString yes = QStringLiteral("Yes");
    // What counts is the part after the last slash or backslash: "../../../../x/outside.lng"
    // becomes "outside.lng" in the folder. When that part is empty, "." or "..", no file is chosen
    // and the path is empty.
    const struct {
        const char* setting;
        QString path;
        QString expected;
    } cases[] = {
        {"../outside.lng", file(QStringLiteral("outside.lng")), QStringLiteral("Inside")},
        {"../../../../x/outside.lng", file(QStringLiteral("outside.lng")), QStringLiteral("Inside")},
        {"..\\outside.lng", file(QStringLiteral("outside.lng")), QStringLiteral("Inside")},
        {"/tmp/outside.lng", file(QStringLiteral("outside.lng")), QStringLiteral("Inside")},
        {"..", QString(), yes},
        {"../", QString(), yes},
        {".", QString(), yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        setLanguageFile(QString::fromLatin1(c.setting));
        EXPECT_EQ(languageFilePath(), c.path);
        EXPECT_EQ(Translate(QStringLiteral("Message"), yes), c.expected);
    }
}

// The setting names a file inside the folder or none: never one of the
// program's built-in resources (":x.lng"), never a name cut short at a NUL.
TEST_F(LanguageTest, SettingIsAFileInsideTheFolderOrNone)
{
    // Bait for a name cut at its NUL: "a\0b.lng" would then open this file and answer "Cut".
    writeFile(file(QStringLiteral("a")), "[Message]\nYes=Cut\n");
    // QDir would take ":x.lng" for a resource path: the file's path is joined by hand.
    const QString colon = lang + QStringLiteral("/:x.lng");
    writeFile(colon, "[Message]\nYes=Colon\n");
    const QString yes = QStringLiteral("Yes");
    // The lengths are given because fromUtf8 would otherwise stop at the NUL: 'a', the NUL and
    // "b.lng" make 7 bytes.
    const struct {
        QString setting;
        QString path;
        QString expected;
    } cases[] = {
        {QStringLiteral(":x.lng"), colon, QStringLiteral("Colon")},
        {QString::fromUtf8("a\0b.lng", 7), QString(), yes},
        {QString::fromUtf8("a\0", 2), QString(), yes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        setLanguageFile(c.setting);
        EXPECT_EQ(languageFilePath(), c.path);
        EXPECT_EQ(Translate(QStringLiteral("Message"), yes), c.expected);
        // Empty in all rows: the colon file has no [File] section, and the other two settings name
        // no file.
        EXPECT_EQ(languageName(c.setting), QString());
    }
    // A folder given relative, or none at all, still gives a path inside it.
    for (const QString& folder : {QString(), QStringLiteral("Lang")}) {
        setLanguageFolder(folder);
        setLanguageFile(QStringLiteral(":x.lng"));
        // No file needs to exist here, as the path alone is compared. QDir takes an empty folder
        // as the current directory, so the expected path is absolute in both rounds.
        const QFileInfo path(languageFilePath());
        EXPECT_TRUE(path.isAbsolute()) << path.filePath().toStdString();
        EXPECT_EQ(path.absolutePath(), QDir(folder).absolutePath());
    }
}

TEST_F(LanguageTest, ListsLanguageFilesAndTheirNames)
{
    writeFile(file(QStringLiteral("polski.lng")), kPolish);
    writeFile(file(QStringLiteral("deutsch.lng")), "[Message]\nYes=Ja\n");
    writeFile(file(QStringLiteral("ceski.LNG")), "[file]\nlanguage = \"Cesky\"\n");
    writeFile(file(QStringLiteral("notes.txt")), "x");
    ASSERT_TRUE(QDir(lang).mkdir(QStringLiteral("folder.lng")));
    // The list is sorted, takes the ending in any letter case, and leaves out the text file and
    // the directory whose name ends in .lng.
    EXPECT_EQ(languageFiles(),
              (QStringList{QStringLiteral("ceski.LNG"), QStringLiteral("deutsch.lng"), QStringLiteral("polski.lng")}));
    EXPECT_EQ(languageName(QStringLiteral("polski.lng")), QStringLiteral("Polski"));
    EXPECT_EQ(languageName(QStringLiteral("ceski.LNG")), QStringLiteral("Cesky"));
    EXPECT_EQ(languageName(QStringLiteral("deutsch.lng")), QString());
    EXPECT_EQ(languageName(QStringLiteral("missing.lng")), QString());
    // The name follows the same rule as the setting: the folder part is dropped and polski.lng is
    // found in the language folder. By that rule "../outside.lng" below finds nothing, though the
    // file exists one level up.
    EXPECT_EQ(languageName(QStringLiteral("../Lang/polski.lng")), QStringLiteral("Polski"));
    writeFile(dir.filePath(QStringLiteral("outside.lng")), "[File]\nLanguage=Outside\n");
    EXPECT_EQ(languageName(QStringLiteral("../outside.lng")), QString());

    setLanguageFolder(dir.filePath(QStringLiteral("NoSuchFolder")));
    EXPECT_EQ(languageFiles(), QStringList());
}

// A language file with every text translated is a few hundred KB: a far
// larger one is not read for a lookup or for its name; both answer as if
// there were no file.
TEST_F(LanguageTest, AFileLargerThanAnyTranslatesNothingAndHasNoName)
{
    // The tail is 42 bytes and its first line end closes the padding comment. For a size of 100,
    // padded() makes 1 semicolon, 57 times 'x' and the tail. With the texts at the very end, an
    // answer proves that the file was read right through.
    const QByteArray tail = "\n[File]\nLanguage=Polski\n[Message]\nYes=Tak\n";
    // A comment line in front makes a file of a given size.
    auto padded = [&](qint64 size) { return ";" + QByteArray(size - tail.size() - 1, 'x') + tail; };
    const QString yes = QStringLiteral("Yes");
    setLanguageFile(QStringLiteral("big.lng"));
    // A file of exactly the limit is still read; the next one, a single byte larger, is not.
    writeFile(file(QStringLiteral("big.lng")), padded(kMaxLanguageFileSize));
    EXPECT_EQ(Translate(QStringLiteral("Message"), yes), QStringLiteral("Tak"));
    EXPECT_EQ(languageName(QStringLiteral("big.lng")), QStringLiteral("Polski"));

    writeFile(file(QStringLiteral("big.lng")), padded(kMaxLanguageFileSize + 1));
    EXPECT_EQ(Translate(QStringLiteral("Message"), yes), yes);
    EXPECT_EQ(languageName(QStringLiteral("big.lng")), QString());

    // The size passed is 100 << 20 = 104857600 bytes.
    ASSERT_TRUE(vaskor::test::writeSparseFile(file(QStringLiteral("big.lng")), qint64(100) << 20, tail));
    EXPECT_EQ(Translate(QStringLiteral("Message"), yes), yes);
    EXPECT_EQ(languageName(QStringLiteral("big.lng")), QString());
}

namespace {
// Bytes this process has read from files so far.
qint64 bytesRead()
{
    // On Linux rchar counts the bytes that read calls have returned to the process, also those
    // served from the page cache, so a file written a moment ago is counted in full. A missing
    // file or line gives -1, which the test catches before it measures.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
}  // namespace

// The settings dialog shows the name of every language file: each is read
// only as far as its name, and the name is the one the whole file gives.
TEST_F(LanguageTest, TheNameIsReadOnlyAsFarAsItStands)
{
    // The section after the name holds 3 << 20 = 3145728 bytes, twelve times the 262144 allowed
    // below, so reading the whole file can't pass unnoticed.
    const QByteArray rest = "\n[Message]\n" + QByteArray(3 << 20, 'x') + "=y\n";
    writeFile(file(QStringLiteral("large.lng")), "[File]\nLanguage=Polski" + rest);
    const qint64 before = bytesRead();
    ASSERT_GE(before, 0);
    EXPECT_EQ(languageName(QStringLiteral("large.lng")), QStringLiteral("Polski"));
    EXPECT_LT(bytesRead() - before, 256 * 1024);

    const QByteArray longLine = ";" + QByteArray(200 * 1024, 'c') + "\n";
    // The first Language key in the first [File] section decides. A later key or a second [File]
    // section is ignored, even when the first section has no Language key, and a Language line
    // before any section or in another one doesn't count. Reading must still carry on past two
    // comment lines of 200 KB to reach the name.
    const struct {
        const char* name;
        QByteArray text;
        const char* expected;
    } cases[] = {
        {"after other sections", "[Message]\nLanguage=No\n[File]\nLanguage=Polski\n", "Polski"},
        {"behind lines longer than a read", "[File]\n" + longLine + longLine + "Language=Polski\n", "Polski"},
        {"the first key of the name", "[file]\n language = \"Polski\" \r\nLanguage=Second\n", "Polski"},
        {"byte-order mark", "\xEF\xBB\xBF[File]\nLanguage=Polski\n", "Polski"},
        {"no line end", "[File]\nLanguage=Polski", "Polski"},
        {"Windows-1250", "[File]\nLanguage=Polszczyzna \xB9\n", "Polszczyzna \u0105"},
        {"only in a second [File]", "[File]\nName=Polski\n[Other]\n[File]\nLanguage=Polski\n", ""},
        {"before any section", "Language=Polski\n[File]\n", ""},
        {"an empty file", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file(QStringLiteral("l.lng")), c.text);
        EXPECT_EQ(languageName(QStringLiteral("l.lng")), QString::fromUtf8(c.expected));
    }
}

// Lookups from several threads while the file is rewritten and replaced:
// every answer is the English text or one of the translations the file has
// held, and once the file stays put every thread sees its last version.
TEST_F(LanguageTest, LookupsFromThreadsWhileTheFileChanges)
{
    // The file exists and is chosen before the threads start, so their first lookups already have
    // a translation to find.
    const QString path = file(QStringLiteral("t.lng"));
    writeFile(path, "[Message]\nYes=Jeden\n");
    setLanguageFile(QStringLiteral("t.lng"));

    const QString yes = QStringLiteral("Yes");
    const QStringList allowed{yes, QStringLiteral("Jeden"), QStringLiteral("Dwa"), QStringLiteral("Trzy"),
                              QStringLiteral("Koniec zmian")};
    // The threads count surprises in an atomic and leave the checking to the main thread after the
    // join.
    std::atomic<bool> stop{false};
    std::atomic<int> unexpected{0};
    std::atomic<long> lookups{0};
    // Sized before the threads start; each thread writes its own element and the main thread reads
    // them after join(), so no lock is needed.
    std::vector<QString> last(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            while (!stop.load()) {
                if (!allowed.contains(Translate(QStringLiteral("Message"), yes)))
                    ++unexpected;
                ++lookups;
            }
            // Asked after stop was seen, thus after the final version was written: an outdated
            // answer here would mean that a change was missed.
            last[t] = Translate(QStringLiteral("Message"), yes);
        });
    }
    const QByteArray versions[] = {"[Message]\nYes=Jeden\n", "[Message]\nYes=Dwa\n", "[Message]\nYes=Trzy\n"};
    for (int i = 0; i < 300; ++i) {
        const QByteArray& v = versions[i % 3];
        // Odd rounds write the file in place and even rounds rename a new one over it. With three
        // versions in turn, six rounds take each version through both ways.
        if (i % 2) {
            writeFile(path, v);
        } else {
            QSaveFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(v);
            ASSERT_TRUE(f.commit());
        }
        // Rounds 0, 40, 80 and so on choose "Default", and rounds 20, 60, 100 and so on choose the
        // file again. In between the English text is a right answer, which is why it is among
        // those allowed.
        if (i % 20 == 0)
            setLanguageFile(i % 40 ? QStringLiteral("t.lng") : QStringLiteral("Default"));
    }
    // The last switch, in round 280, left "Default" chosen, so the file must be chosen again. The
    // final text is written before stop is set, and no earlier version held it.
    setLanguageFile(QStringLiteral("t.lng"));
    writeFile(path, "[Message]\nYes=Koniec zmian\n");
    stop = true;
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(unexpected.load(), 0);
    // Without a single lookup the check for unexpected answers would pass while proving nothing.
    EXPECT_GT(lookups.load(), 0);
    for (const QString& s : last)
        EXPECT_EQ(s, QStringLiteral("Koniec zmian"));
}
