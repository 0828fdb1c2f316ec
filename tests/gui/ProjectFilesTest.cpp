// Project files through the main window's dialogs.
#include <QDir>

#include "MainWindowFixture.h"

namespace vaskor::test {
namespace {

const QString kProjectFilter = QStringLiteral("Home Automation Project VASKOR (*.vsk)");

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
    const Settings before = w.settings();
    const QString caption = w.windowTitle();
    // plant.txt exists, but the project is read from plant.vsk.
    writeFile(QStringLiteral("plant.txt"), "[Settings]\nNode=9\n");
    Dialogs::pushFileName(dir.filePath(QStringLiteral("plant.txt")));
    w.OpenProject1Click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{"The project file does not exist."});
    EXPECT_EQ(w.settings(), before);
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_FALSE(w.ProjectOpen());
    EXPECT_EQ(w.saveDialogFileName(), QStringLiteral("new project"));
}

TEST_F(MainWindowTest, OpenClosesTheProjectWindowFirstAndStopsWhenItStaysOpen)
{
    TFormMain& w = shownMain();
    w.NewProject1Click();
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
