// Project files through the main window's dialogs.
#include <QDir>

#include "MainWindowFixture.h"
#include "support/FileSizeLimit.h"
#include "support/TempFiles.h"

namespace vaskor::test {
namespace {

const QString kProjectFilter = QStringLiteral("Home Automation Project VASKOR (*.vsk)");

// Opening the chosen file is refused with the text: no setting, no caption
// and no project window changes, and Save As offers what it offered.
void expectOpenRefused(TFormMain& w, const QString& chosen, const char* text)
{
    const Settings before = w.settings();
    const QString caption = w.windowTitle();
    const QString offered = w.saveDialogFileName();
    Dialogs::pushFileName(chosen);
    w.OpenProject1Click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{text});
    EXPECT_EQ(w.settings(), before);
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_FALSE(w.ProjectOpen());
    EXPECT_EQ(w.saveDialogFileName(), offered);
}

TEST_F(MainWindowTest, TheOpenDialogOffersProjectsAndAllFiles)
{
    TFormMain& w = shownMain();
    Dialogs::pushFileName(QString());  // cancelled
    w.OpenProject1Click();
    const auto dialogs = Dialogs::takeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_FALSE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].filters, (QStringList{kProjectFilter, QStringLiteral("wszystkie pliki (*)")}));
    EXPECT_FALSE(w.ProjectOpen());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
}

TEST_F(MainWindowTest, OpeningAMissingProjectSaysSoAndChangesNoSetting)
{
    TFormMain& w = shownMain();
    w.settings().ComputerNode = 7;
    w.settings().InterfaceIp = QStringLiteral("10.0.0.9");
    // plant.txt exists, but the project is read from plant.vsk.
    writeFile(QStringLiteral("plant.txt"), "[Settings]\nNode=9\n");
    expectOpenRefused(w, dir.filePath(QStringLiteral("plant.txt")), "The project file does not exist.");
    EXPECT_EQ(w.saveDialogFileName(), QStringLiteral("new project"));
}

// A file that is no project (garbage, another INI file, a file far larger
// than any project) is refused with a message before any setting changes,
// so the settings saved at the end are those the program started with.
TEST_F(MainWindowTest, OpeningAFileThatIsNoProjectSaysSoAndKeepsTheSettingsOnDisk)
{
    const QByteArray settingsOnDisk = "[Settings]\nCOM=0\nNode=240\nGroup=240\nIP=192.168.7.7\nPort=7777\n"
                                      "TimeOut=50\nGroupFrom=1\nGroupTo=255\nLanguage=Default\n";
    writeFile(QStringLiteral("vaskor-programmer.ini"), "[Form]\nInitMax=1\n\n" + settingsOnDisk);
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    const struct {
        const char* name;
        QByteArray text;
        qint64 sparseSize;  // 0: the text is the file
    } files[] = {
        {"4 KiB of garbage", garbage, 0},
        {"another INI file", "[Nodes]\n(3,1)=Kitchen\n", 0},
        {"[Settings] without a project key", "[Settings]\nLanguage=polski.lng\n", 0},
        {"100 MB", "\n[Settings]\nCOM=1\nIP=\nPort=\n", qint64(100) << 20},
    };
    TFormMain& w = shownMain();
    ASSERT_EQ(w.settings().LinkPort, 0);
    ASSERT_EQ(w.settings().InterfaceIp, QStringLiteral("192.168.7.7"));
    ASSERT_EQ(w.settings().InterfacePort, QStringLiteral("7777"));
    const QString path = dir.filePath(QStringLiteral("plant.vsk"));
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        if (f.sparseSize)
            ASSERT_TRUE(writeSparseFile(path, f.sparseSize, f.text));
        else
            writeFile(QStringLiteral("plant.vsk"), f.text);
        expectOpenRefused(w, path, "The file is not a project file.");
    }
    QFile::remove(path);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("vaskor-programmer.ini")), "[Form]\nInitMax=1\n\n" + settingsOnDisk);
}

TEST_F(MainWindowTest, OpenClosesTheProjectWindowFirstAndStopsWhenItStaysOpen)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.ProjectModified = true;
    lastProject->refuseClose = true;
    Dialogs::pushFileName(QString());
    w.OpenProject1Click();
    EXPECT_EQ(log.events, QStringList{"ask FormNodes"});
    EXPECT_TRUE(Dialogs::takeFileDialogs().isEmpty());
    EXPECT_TRUE(w.ProjectOpen());

    lastProject->refuseClose = false;
    w.OpenProject1Click();
    EXPECT_FALSE(w.ProjectOpen());
    EXPECT_EQ(Dialogs::takeFileDialogs().size(), 1);
}

TEST_F(MainWindowTest, TheSaveDialogOffersNewProjectWithTheProjectFilter)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.ProjectModified = true;
    const QString caption = w.windowTitle();
    Dialogs::pushFileName(QString());  // cancelled: nothing said, nothing changed
    EXPECT_FALSE(w.SaveProject1Click());
    const auto dialogs = Dialogs::takeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0].save);
    EXPECT_EQ(dialogs[0].filters, QStringList{kProjectFilter});
    EXPECT_EQ(dialogs[0].initialName, QStringLiteral("new project"));
    EXPECT_EQ(dialogs[0].defaultSuffix, QStringLiteral("vsk"));
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(w.ProjectModified);
}

TEST_F(MainWindowTest, AFailedSaveSaysSoAndKeepsCaptionAndModifiedFlag)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    w.ProjectModified = true;
    const QString caption = w.windowTitle();
    // A folder that cannot be written into: it is a file.
    writeFile(QStringLiteral("folder"), "x");
    Dialogs::pushFileName(dir.filePath(QStringLiteral("folder/plant")));
    EXPECT_FALSE(w.SaveProject1Click());
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{"The project could not be saved."});
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(w.ProjectModified);
    EXPECT_EQ(w.saveDialogFileName(), QStringLiteral("new project"));
}

}  // namespace
}  // namespace vaskor::test

namespace vaskor::test {
namespace {

void setLink(Settings& s)
{
    s.LinkPort = 0;
    s.ComputerNode = 12;
    s.ComputerGroup = 3;
    s.InterfaceIp = QStringLiteral("192.168.1.10");
    s.InterfacePort = QStringLiteral("5000");
    s.ResponseTimeout = 200;
    s.SearchGroupFrom = 2;
    s.SearchGroupTo = 30;
}

const QByteArray kPlant =
    "[Settings]\nCOM=0\nNode=12\nGroup=3\nIP=192.168.1.10\nPort=5000\nTimeOut=200\nGroupFrom=2\nGroupTo=30\n";

// A real short write, as on a full disk: the project and the settings
// written at the end are not cut off, and the user is told.
TEST_F(MainWindowTest, AFullDiskKeepsTheOldProjectAndSettingsAndSaysSo)
{
    const QByteArray oldProject = "[Settings]\r\nCOM=10\r\n\r\n";
    const QByteArray oldSettings = "[Settings]\r\nCOM=3\r\n";
    writeFile(QStringLiteral("plant.vsk"), oldProject);
    writeFile(QStringLiteral("vaskor-programmer.ini"), oldSettings);
    TFormMain& w = shownMain();
    w.NewProject1Click();
    setLink(w.settings());
    w.ProjectModified = true;
    const QString caption = w.windowTitle();
    FileSizeLimit limit(64);
    ASSERT_TRUE(limit.active());
    Dialogs::pushFileName(dir.filePath(QStringLiteral("plant.vsk")));
    Dialogs::pushAnswer(Answer::Yes);  // replace the existing file
    EXPECT_FALSE(w.SaveProject1Click());
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"plant.vsk already exists. Do you want to replace it?",
                                                 "The project could not be saved."}));
    EXPECT_EQ(readFile(QStringLiteral("plant.vsk")), oldProject);
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_TRUE(w.ProjectModified);

    w.ProjectModified = false;  // no "Save project?" on the way out
    EXPECT_TRUE(w.close());
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"The settings could not be saved."}));
    EXPECT_EQ(readFile(QStringLiteral("vaskor-programmer.ini")), oldSettings);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"plant.vsk", "vaskor-programmer.ini"}));
}

TEST_F(MainWindowTest, SavingWritesTheProjectUnderTheForcedNameAndSetsTheCaption)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    setLink(w.settings());
    w.settings().LanguageFile = QStringLiteral("Polski.lng");
    w.ProjectModified = true;
    Dialogs::pushFileName(dir.filePath(QStringLiteral("plant")));  // the dialog adds the suffix
    EXPECT_TRUE(w.SaveProject1Click());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("plant.vsk")), kPlant);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("plant.vsk - VASKOR Programmer"));
    EXPECT_FALSE(w.ProjectModified);
    EXPECT_EQ(w.saveDialogFileName(), dir.filePath(QStringLiteral("plant.vsk")));
}

TEST_F(MainWindowTest, TheOverwriteQuestionNamesTheFileReallyWritten)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
    setLink(w.settings());
    writeFile(QStringLiteral("plant.vsk"), "; ours\n[Settings]\nCOM=3\n");
    const QString caption = w.windowTitle();

    // Typed plant.txt: the file written would be plant.vsk. No keeps it.
    Dialogs::pushFileName(dir.filePath(QStringLiteral("plant.txt")));
    Dialogs::pushAnswer(Answer::No);
    EXPECT_FALSE(w.SaveProject1Click());
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{"plant.vsk already exists. Do you want to replace it?"});
    EXPECT_EQ(readFile(QStringLiteral("plant.vsk")), QByteArray("; ours\n[Settings]\nCOM=3\n"));
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("plant.txt"))));

    // Yes replaces the settings and keeps every other line.
    Dialogs::pushFileName(dir.filePath(QStringLiteral("plant.txt")));
    Dialogs::pushAnswer(Answer::Yes);
    EXPECT_TRUE(w.SaveProject1Click());
    EXPECT_EQ(readFile(QStringLiteral("plant.vsk")), QByteArray("; ours\n") + kPlant);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("plant.vsk - VASKOR Programmer"));
}

TEST_F(MainWindowTest, OpeningReadsTheForcedNameMakesAProjectWindowAndOffersTheFileForSaving)
{
    TFormMain& w = shownMain();
    w.settings().LanguageFile = QStringLiteral("Polski.lng");
    writeFile(QStringLiteral("plant.vsk"), kPlant);
    Dialogs::pushFileName(dir.filePath(QStringLiteral("plant.txt")));
    w.OpenProject1Click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    Settings expected;
    setLink(expected);
    expected.LanguageFile = QStringLiteral("Polski.lng");  // a project has no language
    EXPECT_EQ(w.settings(), expected);
    EXPECT_TRUE(w.ProjectOpen());
    EXPECT_EQ(projectsMade, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("plant.vsk - VASKOR Programmer"));

    // Save As offers the opened file and writes it back unchanged.
    Dialogs::takeFileDialogs();
    Dialogs::pushFileName(w.saveDialogFileName());
    Dialogs::pushAnswer(Answer::Yes);
    EXPECT_TRUE(w.SaveProject1Click());
    const auto dialogs = Dialogs::takeFileDialogs();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].initialName, dir.filePath(QStringLiteral("plant.vsk")));
    EXPECT_EQ(readFile(QStringLiteral("plant.vsk")), kPlant);
}

TEST_F(MainWindowTest, TheFirstStartWritesEveryKeyAndTheLastProjectsSettingsAtTheEnd)
{
    {
        TFormMain& w = shownMain();
        EXPECT_TRUE(w.close());
        EXPECT_EQ(readFile(QStringLiteral("vaskor-programmer.ini")),
                  QByteArray("[Form]\nInitMax=1\n\n[Settings]\nCOM=1\nNode=240\nGroup=240\nIP=\nPort=\nTimeOut=50\n"
                             "GroupFrom=1\nGroupTo=255\nLanguage=Default\n"));
        main.reset();
    }
    writeFile(QStringLiteral("plant.vsk"), kPlant);
    TFormMain& w = shownMain();
    Dialogs::pushFileName(dir.filePath(QStringLiteral("plant.vsk")));
    w.OpenProject1Click();
    w.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(readFile(QStringLiteral("vaskor-programmer.ini")),
              QByteArray("[Form]\nInitMax=0\n\n[Settings]\nCOM=0\nNode=12\nGroup=3\nIP=192.168.1.10\nPort=5000\n"
                         "TimeOut=200\nGroupFrom=2\nGroupTo=30\nLanguage=Default\n"));
    main.reset();

    // The next start reads them back, and opens in its normal size.
    TFormMain& again = makeMain();
    Settings expected;
    setLink(expected);
    expected.InitMax = false;
    EXPECT_EQ(again.settings(), expected);
    EXPECT_FALSE(again.windowState() & Qt::WindowMaximized);
}

TEST_F(MainWindowTest, TheAboutLinkFollowsTheSettingsFile)
{
    writeFile(QStringLiteral("vaskor-programmer.ini"), "[about]\n webpage = \"https://example.org/vaskor\"\n");
    TFormMain& w = makeMain();
    EXPECT_EQ(w.webPage(), QStringLiteral("https://example.org/vaskor"));
    EXPECT_TRUE(w.close());
    // Our key stays in the file.
    EXPECT_TRUE(readFile(QStringLiteral("vaskor-programmer.ini")).startsWith("[about]\n webpage = \"https://example.org/vaskor\"\n"));
}

}  // namespace
}  // namespace vaskor::test
