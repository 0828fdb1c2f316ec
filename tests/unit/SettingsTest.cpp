/*
 * Checks how settings and project files are read and written, using real files in a temporary
 * folder. Most tests either write a Settings value and compare the file byte for byte, or put
 * prepared text into a file, read it and compare the whole Settings with defaults changed in a few
 * fields. Both kinds of file share the [Settings] link keys; a project file leaves out language,
 * window state and serial devices. Writing edits an existing file in place, so tests that start
 * from one also check that foreign lines survive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Settings.h"
#include "support/TempFiles.h"

using namespace vaskor;
using vaskor::test::readFile;
using vaskor::test::writeFile;

namespace {

// The framework builds a new fixture for each test, so file names such as v.ini can be used again
// without one test seeing another's file.
class SettingsFiles : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no path is built from a folder
    // that could not be created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Removes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;
};

// The fields set here all differ from the defaults, so a key that is lost on writing or reading
// shows up in a comparison. InitMax is left at its default, true; tests that need false set it
// themselves.
Settings sample()
{
    Settings s;
    s.LinkPort = 0;
    s.ComputerNode = 5;
    s.ComputerGroup = 7;
    s.InterfaceIp = QStringLiteral("192.168.1.20");
    s.InterfacePort = QStringLiteral("5000");
    s.ResponseTimeout = 200;
    s.SearchGroupFrom = 2;
    s.SearchGroupTo = 9;
    s.LanguageFile = QStringLiteral("polski.lng");
    return s;
}

// The [Settings] lines of sample() as written into a new file.
const QByteArray kSampleLinkLines = "COM=0\n"
                                    "Node=5\n"
                                    "Group=7\n"
                                    "IP=192.168.1.20\n"
                                    "Port=5000\n"
                                    "TimeOut=200\n"
                                    "GroupFrom=2\n"
                                    "GroupTo=9\n";

}  // namespace

TEST_F(SettingsFiles, FirstStartGivesDefaultsAndWritesAllKeys)
{
    const QString ini = path(QStringLiteral("vaskor-programmer.ini"));
    // The file does not exist yet: reading answers with the defaults and reports no failure.
    const Settings s = readSettingsFile(ini);
    EXPECT_EQ(s, Settings());
    EXPECT_EQ(s.LinkPort, 1);
    EXPECT_EQ(s.ComputerNode, 240);
    EXPECT_EQ(s.ComputerGroup, 240);
    EXPECT_EQ(s.ResponseTimeout, 50);
    EXPECT_EQ(s.SearchGroupFrom, 1);
    EXPECT_EQ(s.SearchGroupTo, 255);
    EXPECT_EQ(s.LanguageFile, QStringLiteral("Default"));
    EXPECT_TRUE(s.InitMax);
    // COM ports count from 1 and the ttyS devices from 0, so COM1 without an entry of its own is
    // ttyS0.
    EXPECT_EQ(s.serialDevice(1), QStringLiteral("/dev/ttyS0"));

    ASSERT_TRUE(writeSettingsFile(ini, s, true));
    // Empty values are written too, as "IP=" and "Port=", so a new file shows all keys that can be
    // set.
    EXPECT_EQ(readFile(ini), QByteArray("[Form]\n"
                                        "InitMax=1\n"
                                        "\n"
                                        "[Settings]\n"
                                        "COM=1\n"
                                        "Node=240\n"
                                        "Group=240\n"
                                        "IP=\n"
                                        "Port=\n"
                                        "TimeOut=50\n"
                                        "GroupFrom=1\n"
                                        "GroupTo=255\n"
                                        "Language=Default\n"));
}

TEST_F(SettingsFiles, RoundTrip)
{
    const QString ini = path(QStringLiteral("v.ini"));
    // InitMax in the file comes from the third argument, not from the Settings: sample() has true,
    // yet the file gets 0.
    ASSERT_TRUE(writeSettingsFile(ini, sample(), false));
    EXPECT_EQ(readFile(ini), "[Form]\n"
                             "InitMax=0\n"
                             "\n"
                             "[Settings]\n" +
                                 kSampleLinkLines + "Language=polski.lng\n");
    Settings expected = sample();
    // Follows the file, which now says 0, and not the value sample() was written with.
    expected.InitMax = false;
    EXPECT_EQ(readSettingsFile(ini), expected);

    // Written again over itself: the same text.
    ASSERT_TRUE(writeSettingsFile(ini, expected, false));
    EXPECT_EQ(readSettingsFile(ini), expected);
    // Four lines up to [Settings], eight link lines and the language make 13; a second write that
    // appended keys instead of replacing them would give more.
    EXPECT_EQ(readFile(ini).count('\n'), 13);
}

TEST_F(SettingsFiles, WriteKeepsEveryOtherLine)
{
    const QString ini = path(QStringLiteral("v.ini"));
    // Lower-case names, blanks around "=", CRLF line ends, an unknown key and a foreign section:
    // what an edited file may hold.
    writeFile(ini, "; written by hand\r\n"
                   "[settings]\r\n"
                   "  com = 3\r\n"
                   "Extra=kept\r\n"
                   "\r\n"
                   "[Ports]\r\n"
                   "COM2=/dev/ttyUSB0\r\n");
    ASSERT_TRUE(writeSettingsFile(ini, sample(), true));
    // "  com = 3" is recognised as COM and replaced where it stands: the key keeps its spelling,
    // the blanks go. Missing keys follow the last filled line of their section, before the blank
    // line that ends it. The missing [Form] goes to the end after a blank line, and new lines take
    // the CRLF of the file.
    EXPECT_EQ(readFile(ini), QByteArray("; written by hand\r\n"
                                        "[settings]\r\n"
                                        "com=0\r\n"
                                        "Extra=kept\r\n"
                                        "Node=5\r\n"
                                        "Group=7\r\n"
                                        "IP=192.168.1.20\r\n"
                                        "Port=5000\r\n"
                                        "TimeOut=200\r\n"
                                        "GroupFrom=2\r\n"
                                        "GroupTo=9\r\n"
                                        "Language=polski.lng\r\n"
                                        "\r\n"
                                        "[Ports]\r\n"
                                        "COM2=/dev/ttyUSB0\r\n"
                                        "\r\n"
                                        "[Form]\r\n"
                                        "InitMax=1\r\n"));
    EXPECT_EQ(readSettingsFile(ini).serialDevice(2), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(SettingsFiles, ValuesReadFromTheFile)
{
    // Node, Group, GroupFrom and GroupTo are cut to a byte and 0 is then refused: 300 gives 300 -
    // 256 = 44 and -1 gives 255, while 256 and 512 give 0 and so the default. Text, trailing
    // letters and numbers too large to convert also give the default. COM takes 0 to 10. TimeOut
    // takes certain values only: 100 and 800 are read, 75 and 1600 fall back to 50.
    const struct {
        // Quotes keep the blanks around a host name, which are otherwise trimmed. Language is
        // reduced to a bare file name, with "/" and "\" both ending a folder part; ".." or nothing
        // leaves "Default". When a section occurs twice the first one counts, so Group=11 in the
        // second [Settings] is not read although the first has no Group.
        QByteArray lines;
        // Changes a default Settings into the expected one; an empty function means that the line
        // has no effect.
        std::function<void(Settings&)> expect;
    } cases[] = {
        {"[Settings]\nNode=300\n", [](Settings& s) { s.ComputerNode = 44; }},
        {"[Settings]\nNode=256\n", [](Settings&) {}},
        {"[Settings]\nNode=0\n", [](Settings&) {}},
        {"[Settings]\nNode=-1\n", [](Settings& s) { s.ComputerNode = 255; }},
        {"[Settings]\nNode=abc\n", [](Settings&) {}},
        {"[Settings]\nNode=12abc\n", [](Settings&) {}},
        {"[Settings]\nNode=\n", [](Settings&) {}},
        {"[Settings]\nNode=99999999999\n", [](Settings&) {}},
        {"[Settings]\nNode = 17 \n", [](Settings& s) { s.ComputerNode = 17; }},
        {"[Settings]\nGroup=512\n", [](Settings&) {}},
        {"[Settings]\nGroup=257\n", [](Settings& s) { s.ComputerGroup = 1; }},
        {"[Settings]\nGroupFrom=0\n", [](Settings&) {}},
        {"[Settings]\nGroupFrom=7\n", [](Settings& s) { s.SearchGroupFrom = 7; }},
        {"[Settings]\nGroupTo=256\n", [](Settings&) {}},
        {"[Settings]\nGroupTo=300\n", [](Settings& s) { s.SearchGroupTo = 44; }},
        {"[Settings]\nCOM=0\n", [](Settings& s) { s.LinkPort = 0; }},
        {"[Settings]\nCOM=10\n", [](Settings& s) { s.LinkPort = 10; }},
        {"[Settings]\nCOM=11\n", [](Settings&) {}},
        {"[Settings]\nCOM=257\n", [](Settings&) {}},
        {"[Settings]\nCOM=-1\n", [](Settings&) {}},
        {"[Settings]\nCOM=x\n", [](Settings&) {}},
        {"[Settings]\nTimeOut=800\n", [](Settings& s) { s.ResponseTimeout = 800; }},
        {"[Settings]\nTimeOut=100\n", [](Settings& s) { s.ResponseTimeout = 100; }},
        {"[Settings]\nTimeOut=75\n", [](Settings&) {}},
        {"[Settings]\nTimeOut=0\n", [](Settings&) {}},
        {"[Settings]\nTimeOut=1600\n", [](Settings&) {}},
        {"[Settings]\nPort=abc\n", [](Settings& s) { s.InterfacePort = QStringLiteral("abc"); }},
        {"[Settings]\nIP=\"  host  \"\n", [](Settings& s) { s.InterfaceIp = QStringLiteral("  host  "); }},
        {"[SETTINGS]\nip = vaskor.local\n", [](Settings& s) { s.InterfaceIp = QStringLiteral("vaskor.local"); }},
        {"[Settings]\nLanguage=../../x\n", [](Settings& s) { s.LanguageFile = QStringLiteral("x"); }},
        {"[Settings]\nLanguage=..\\evil.lng\n", [](Settings& s) { s.LanguageFile = QStringLiteral("evil.lng"); }},
        {"[Settings]\nLanguage=..\n", [](Settings&) {}},
        {"[Settings]\nLanguage=\n", [](Settings&) {}},
        {"[Form]\nInitMax=0\n", [](Settings& s) { s.InitMax = false; }},
        {"[Form]\nInitMax=2\n", [](Settings&) {}},
        {"[Form]\nInitMax=no\n", [](Settings&) {}},
        {"[Settings]\nNode=9\n[Settings]\nNode=10\nGroup=11\n", [](Settings& s) { s.ComputerNode = 9; }},
        {"[Other]\nNode=9\n", [](Settings&) {}},
        {"[Ports]\nCOM2=/dev/pts/7\ncom10 = /dev/ttyUSB0\nCOM11=/dev/x\nCOM3=\n",
         [](Settings& s) {
             // COM11 is out of range and COM3 has no device, so neither gets an entry; "com10" is
             // matched without regard to case.
             s.comDevices = {{2, QStringLiteral("/dev/pts/7")}, {10, QStringLiteral("/dev/ttyUSB0")}};
         }},
    };
    const QString ini = path(QStringLiteral("v.ini"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.toStdString());
        writeFile(ini, c.lines);
        // Begins anew with the defaults in each round, so a case states just what its own lines
        // change.
        Settings expected;
        c.expect(expected);
        EXPECT_EQ(readSettingsFile(ini), expected);
    }
}

// No settings file is larger than a few hundred bytes: a far larger one
// gives the defaults without being read, and is left as it is.
TEST_F(SettingsFiles, ASettingsFileFarLargerThanAnyGivesTheDefaults)
{
    const QString ini = path(QStringLiteral("v.ini"));
    // Valid settings at the very end: if the large file were read after all, Node would be 9 and
    // the comparison with the defaults would fail.
    const QByteArray tail = "\n[Settings]\nCOM=0\nNode=9\nIP=192.168.7.7\n";
    ASSERT_TRUE(vaskor::test::writeSparseFile(ini, qint64(100) << 20, tail));
    EXPECT_EQ(readSettingsFile(ini), Settings());
    // Writing refuses as well, and the size is compared afterwards to see that the file was
    // neither cut nor replaced.
    EXPECT_FALSE(writeSettingsFile(ini, sample(), true));
    EXPECT_EQ(QFileInfo(ini).size(), qint64(100) << 20);

    // Up to the limit it is read.
    writeFile(ini, ";" + QByteArray(kMaxSettingsFileSize - tail.size() - 2, 'x') + "\n" + tail);
    // The file just written is exactly at the limit: ";" and the line end are the 2 bytes
    // subtracted, the filler makes up the rest before tail. Reading Node as 9 proves that the
    // limit itself is still allowed.
    EXPECT_EQ(readSettingsFile(ini).ComputerNode, 9);
}

TEST_F(SettingsFiles, SerialDevices)
{
    writeFile(path(QStringLiteral("v.ini")), "[Ports]\nCOM2=/dev/pts/7\n");
    const Settings s = readSettingsFile(path(QStringLiteral("v.ini")));
    // The entry for COM2 leaves the other ports on their built-in names: port n is ttyS(n - 1), so
    // 10 gives ttyS9.
    EXPECT_EQ(s.serialDevice(1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(s.serialDevice(2), QStringLiteral("/dev/pts/7"));
    EXPECT_EQ(s.serialDevice(10), QStringLiteral("/dev/ttyS9"));
}

TEST_F(SettingsFiles, FailedWriteAnswersFalse)
{
    // Two ways to fail: a path that goes through a plain file, and a folder that does not exist
    // and is not created. The plain file must keep its content.
    writeFile(path(QStringLiteral("plain")), "x");
    EXPECT_FALSE(writeSettingsFile(path(QStringLiteral("plain/v.ini")), sample(), true));
    EXPECT_FALSE(writeSettingsFile(path(QStringLiteral("missing/v.ini")), sample(), true));
    EXPECT_EQ(readFile(path(QStringLiteral("plain"))), QByteArray("x"));
}

TEST(ProjectFileName, ExtensionForced)
{
    // Only what follows the last dot of the file name is replaced: "plant.old.txt" keeps ".old",
    // and "plant." does not end up with two dots. A dot in a folder name, as in "/home/u.v/plant",
    // does not count as an extension.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"plant.txt", "plant.vsk"},
        {"plant", "plant.vsk"},
        {"plant.vsk", "plant.vsk"},
        {"plant.", "plant.vsk"},
        {"/home/u/plant.old.txt", "/home/u/plant.old.vsk"},
        {"/home/u.v/plant", "/home/u.v/plant.vsk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(projectFileName(QString::fromLatin1(c.chosen)), QString::fromLatin1(c.written)) << c.chosen;
}

TEST_F(SettingsFiles, ProjectRoundTrip)
{
    ASSERT_TRUE(writeProjectFile(path(QStringLiteral("plant")), sample()));
    // The extension is forced on writing, so no file of the bare name may appear.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plant"))));
    // A new project file has the eight link lines alone, without [Form] and without a language.
    EXPECT_EQ(readFile(path(QStringLiteral("plant.vsk"))), "[Settings]\n" + kSampleLinkLines);

    // Reading replaces the link settings only: the language, the window
    // state and the serial devices stay.
    Settings s;
    // These three differ both from the defaults and from sample(), so a read that reset or
    // replaced them would be noticed.
    s.LanguageFile = QStringLiteral("deutsch.lng");
    s.InitMax = false;
    s.comDevices = {{1, QStringLiteral("/dev/pts/3")}};
    // Reading forces the extension too: "plant.txt" opens the plant.vsk written above.
    ASSERT_EQ(readProjectFile(path(QStringLiteral("plant.txt")), s), ProjectFileRead::Read);
    Settings expected = sample();
    expected.LanguageFile = QStringLiteral("deutsch.lng");
    expected.InitMax = false;
    expected.comDevices = {{1, QStringLiteral("/dev/pts/3")}};
    EXPECT_EQ(s, expected);
}

TEST_F(SettingsFiles, ProjectWriteKeepsOtherLines)
{
    writeFile(path(QStringLiteral("plant.vsk")), "[Settings]\nLanguage=polski.lng\nNode=1\n[Nodes]\n(3,1)=Kitchen\n");
    ASSERT_TRUE(writeProjectFile(path(QStringLiteral("plant.vsk")), sample()));
    // Node is replaced where it stands, and the seven missing keys follow it in their fixed order
    // before [Nodes]. The Language line is foreign to a project and stays as it was.
    EXPECT_EQ(readFile(path(QStringLiteral("plant.vsk"))), QByteArray("[Settings]\n"
                                                                      "Language=polski.lng\n"
                                                                      "Node=5\n"
                                                                      "COM=0\n"
                                                                      "Group=7\n"
                                                                      "IP=192.168.1.20\n"
                                                                      "Port=5000\n"
                                                                      "TimeOut=200\n"
                                                                      "GroupFrom=2\n"
                                                                      "GroupTo=9\n"
                                                                      "[Nodes]\n"
                                                                      "(3,1)=Kitchen\n"));
    // A language in a project file is never taken.
    Settings s;
    ASSERT_EQ(readProjectFile(path(QStringLiteral("plant.vsk")), s), ProjectFileRead::Read);
    EXPECT_EQ(s.LanguageFile, QStringLiteral("Default"));
}

TEST_F(SettingsFiles, MissingProjectChangesNothing)
{
    // Starts from values other than the defaults, because a read that reset the settings would
    // otherwise go unnoticed.
    Settings s = sample();
    EXPECT_EQ(readProjectFile(path(QStringLiteral("plant.txt")), s), ProjectFileRead::Missing);
    EXPECT_EQ(s, sample());
    // A folder of the project's name is no project either.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.vsk")));
    // "folder" becomes folder.vsk, which exists but is a folder; the answer is Missing, not
    // NotAProject.
    EXPECT_EQ(readProjectFile(path(QStringLiteral("folder")), s), ProjectFileRead::Missing);
    EXPECT_EQ(s, sample());
}

// A file is a project when its [Settings] holds a key of a project and it
// is no larger than any settings file could be; anything else changes no
// setting.
TEST_F(SettingsFiles, AFileThatIsNoProjectChangesNothing)
{
    // Comment lines make a project file of a given size.
    auto padded = [](qint64 size, const QByteArray& text) {
        // The result is exactly size bytes: 1 for ";", size - text.size() - 2 for the filler, 1
        // for the line end, then the text. It needs a size at least 2 larger than the text.
        return ";" + QByteArray(size - text.size() - 2, 'x') + "\n" + text;
    };
    // One key is enough for a project, and section and key are matched whatever their case and
    // blanks.
    const QByteArray one = "[settings]\n node = 9\n";
    // Language does not make a file a project, as project files do not own it. A second [Settings]
    // is ignored here too, so its Node=9 does not help. The two padded files differ by one byte
    // around kMaxSettingsFileSize.
    const struct {
        const char* name;
        QByteArray text;
        ProjectFileRead result;
    } cases[] = {
        {"empty", "", ProjectFileRead::NotAProject},
        {"no sections", "COM=1\nIP=\n", ProjectFileRead::NotAProject},
        {"other sections only", "[Nodes]\n(3,1)=Kitchen\n[Form]\nInitMax=0\n", ProjectFileRead::NotAProject},
        {"[Settings] without a project key", "[Settings]\nLanguage=polski.lng\n", ProjectFileRead::NotAProject},
        {"a project key in a later [Settings]", "[Settings]\n[Settings]\nNode=9\n", ProjectFileRead::NotAProject},
        {"one byte beyond the limit", padded(kMaxSettingsFileSize + 1, one), ProjectFileRead::NotAProject},
        {"one key", one, ProjectFileRead::Read},
        {"at the limit", padded(kMaxSettingsFileSize, one), ProjectFileRead::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(QStringLiteral("plant.vsk")), c.text);
        Settings s = sample();
        EXPECT_EQ(readProjectFile(path(QStringLiteral("plant.vsk")), s), c.result);
        Settings expected = sample();
        // A project that is read replaces all link settings: keys it lacks go to their defaults,
        // not to the values s had before. The language is the exception and stays; InitMax and the
        // serial devices need no line because sample() has them at their defaults.
        if (c.result == ProjectFileRead::Read) {
            expected = Settings();
            expected.ComputerNode = 9;
            expected.LanguageFile = sample().LanguageFile;
        }
        EXPECT_EQ(s, expected);
    }
}

TEST_F(SettingsFiles, ProjectKeysMissingOrBadGetDefaults)
{
    // Three keys are present but not accepted: 300 is no allowed timeout, port 12 is above 10 and
    // group 0 is refused. The file is a project all the same, thanks to its keys.
    writeFile(path(QStringLiteral("plant.vsk")), "[Settings]\nNode=9\nTimeOut=300\nCOM=12\nGroupTo=0\n");
    Settings s = sample();
    ASSERT_EQ(readProjectFile(path(QStringLiteral("plant.vsk")), s), ProjectFileRead::Read);
    // Built from the defaults and not from sample(), because a refused value must not leave the
    // earlier setting, such as the timeout of 200, in place.
    Settings expected;
    expected.ComputerNode = 9;
    expected.LanguageFile = sample().LanguageFile;
    EXPECT_EQ(s, expected);
}

TEST_F(SettingsFiles, FailedProjectWriteAnswersFalse)
{
    writeFile(path(QStringLiteral("plain")), "x");
    // With the extension added these are plain/plant.vsk and missing/plant.vsk; the first has a
    // file where a folder is needed, the second no folder at all.
    EXPECT_FALSE(writeProjectFile(path(QStringLiteral("plain/plant")), sample()));
    EXPECT_FALSE(writeProjectFile(path(QStringLiteral("missing/plant")), sample()));
    // A folder in the way of the file is not replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.vsk")));
    // "taken" turns into taken.vsk, the name of the folder just made. The write must fail and
    // leave the folder there.
    EXPECT_FALSE(writeProjectFile(path(QStringLiteral("taken")), sample()));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("taken.vsk"))).isDir());
}
