// The translation pass run when the main window is first shown.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "MainWindowFixture.h"
#include "core/Language.h"
#include "core/gui/About.h"
#include "core/gui/SettingsDialog.h"

namespace vaskor::test {
namespace {

// A settings dialog made after the program's own, registered in its place:
// the pass reaches the dialog the registry holds under "FormSettings".
QDialog* makeSettingsDialog(TFormMain& main)
{
    return new TFormSettings(main.context(), &main);
}

// The captions are UTF-8 bytes. Some literals are split because a hex escape swallows every hex
// digit that follows: \x99 directly before "dzia" would take the d with it. Captions such as Help,
// Close and Disconnect have no entry on purpose, to show that a text without a translation stays.
// "English" does have one, though its label must not change.
const char* const kPolish =
    "[File]\n"
    "Language=Polski\n"
    "[FormMain]\n"
    "Title=Programator VASKOR\n"
    "Project=Projekt\n"
    "New=Nowy\n"
    "Open=Otw\xc3\xb3rz\n"
    "Save As=Zapisz jako\n"
    "Tools=Narz\xc4\x99" "dzia\n"
    "Monitor=Monitor sieci\n"
    "Window=Okno\n"
    "Cascade=Kaskada\n"
    "About=O programie\n"
    "Connect=Po\xc5\x82\xc4\x85" "cz\n"
    "Search=Szukaj\n"
    "Clear=Wyczy\xc5\x9b\xc4\x87\n"
    "[Settings]\n"
    "Title=Ustawienia\n"
    "Connection=Po\xc5\x82\xc4\x85" "czenie\n"
    "Language=J\xc4\x99zyk\n"
    "Computer interface=Interfejs komputera\n"
    "Computer ID=ID komputera\n"
    "Port=Port TCP\n"
    "Ping:=Ping :\n"
    "English=Angielski\n"
    "Test=Testuj\n"
    "Default=Domy\xc5\x9blny\n"
    "[About]\n"
    "General=Og\xc3\xb3lne\n"
    "Controlled nodes=Obs\xc5\x82ugiwane modu\xc5\x82y\n";

class TranslationPassTest : public MainWindowTest {
protected:
    // The language choice is set through a free function and so outlives the window of one test.
    // Without going back to "Default", a later test such as the one without a language file would
    // start in Polish.
    void TearDown() override
    {
        MainWindowTest::TearDown();
        setLanguageFile(QStringLiteral("Default"));
    }
    void choosePolish()
    {
        // The ASSERT leaves only this helper, not the calling test; the captions would then fail
        // in the test itself.
        QFile f(QDir(paths.languageFolder).filePath(QStringLiteral("Polski.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPolish);
        // Closed before the language is chosen, so that the buffered bytes are on disk when the
        // file is read.
        f.close();
        setLanguageFolder(paths.languageFolder);
        setLanguageFile(QStringLiteral("Polski.lng"));
    }
};

TEST_F(TranslationPassTest, TranslatesTheMainWindowTheSettingsDialogAndTheAboutBoxOnce)
{
    // makeMain() leaves the window unshown. The file has to be chosen and the dialog registered
    // before show(), because the first showing runs the pass.
    TFormMain& w = makeMain();
    choosePolish();
    QDialog* settings = makeSettingsDialog(w);
    w.registry().add(settings);
    w.show();

    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Programator VASKOR"));
    QStringList tops;
    for (QAction* a : w.menuBar()->actions())
        tops << a->text();
    // The file has no entry for "Help", so that menu title stays between translated ones.
    EXPECT_EQ(tops, (QStringList{"Projekt", QString::fromUtf8("Narzędzia"), "Okno", "Help"}));
    // Separators are written as "|", which lets one comparison cover both the texts and the place
    // of the separators in the menu.
    const auto texts = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return out;
    };
    // "Close" has no entry and stays, while the actions around it change.
    EXPECT_EQ(texts(w.Project1), (QStringList{"Nowy", QString::fromUtf8("Otwórz"), "Close", "|", "Zapisz jako"}));
    EXPECT_EQ(texts(w.Tools1), (QStringList{"Monitor sieci", "Traffic Checker", "|", "Settings"}));
    EXPECT_EQ(texts(w.Windows1), (QStringList{"Horizontal", "Vertical", "Kaskada"}));
    EXPECT_EQ(texts(w.Help1), QStringList{"O programie"});
    EXPECT_EQ(w.Online->text(), QString::fromUtf8("Połącz"));
    EXPECT_EQ(w.Offline->text(), QStringLiteral("Disconnect"));
    EXPECT_EQ(w.SearchNet->text(), QStringLiteral("Szukaj"));
    EXPECT_EQ(w.SpeedButton1->text(), QString::fromUtf8("Wyczyść"));
    EXPECT_EQ(w.Online->toolTip(), QStringLiteral("Connect to interface"));  // hints stay

    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Ustawienia"));
    auto* pages = settings->findChild<QTabWidget*>();
    EXPECT_EQ(pages->tabText(0), QString::fromUtf8("Połączenie"));
    // The middle tab has no entry; its neighbours show that the pass goes on after a caption it
    // cannot translate.
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Network exploration"));
    EXPECT_EQ(pages->tabText(2), QString::fromUtf8("Język"));
    EXPECT_EQ(settings->findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral("Interfejs komputera"));
    EXPECT_EQ(settings->findChild<QGroupBox*>("GroupBox2")->title(), QStringLiteral("Response timeout"));
    EXPECT_EQ(settings->findChild<QGroupBox*>("GroupBox4")->title(), QStringLiteral("ID komputera"));
    EXPECT_EQ(settings->findChild<QLabel*>("Label3")->text(), QStringLiteral("Port TCP"));
    // The key holds the colon itself, "Ping:=Ping :", so the name ends at the equals sign and a
    // colon is part of the caption looked up.
    EXPECT_EQ(settings->findChild<QLabel*>("Label8")->text(), QStringLiteral("Ping :"));
    EXPECT_EQ(settings->findChild<QLabel*>("Label9")->text(), QStringLiteral("English"));  // not one of the pass's
    // Of these three buttons two have an entry. "OK" has none and keeps its text.
    EXPECT_EQ(settings->findChild<QPushButton*>("BitBtn1")->text(), QStringLiteral("Testuj"));
    EXPECT_EQ(settings->findChild<QPushButton*>("BitBtn4")->text(), QString::fromUtf8("Domyślny"));
    EXPECT_EQ(settings->findChild<QPushButton*>("BitBtn3")->text(), QStringLiteral("OK"));

    auto* about = w.registry().get<TFormAbout>(QStringLiteral("FormAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));  // no [About] Title: kept
    EXPECT_EQ(about->PageControl1->tabText(0), QString::fromUtf8("Ogólne"));
    // The key "Controlled nodes" contains a space, and the second tab is matched by this whole
    // caption.
    EXPECT_EQ(about->PageControl1->tabText(1), QString::fromUtf8("Obsługiwane moduły"));

    // The pass runs once: showing again translates nothing twice.
    w.hide();
    w.show();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Programator VASKOR"));
    // A repeated pass would look up texts that are already Polish; the window title and the Help
    // menu stand for the rest here.
    EXPECT_EQ(texts(w.Help1), QStringList{"O programie"});
}

TEST_F(TranslationPassTest, TranslatesTheProgramsOwnSettingsDialog)
{
    TFormMain& w = makeMain();
    // The dialog built with the main window is used here, not one registered later, so this covers
    // the program's normal way. It is fetched before show() and must be the same object the pass
    // then changes.
    QWidget* settings = w.registry().find(QStringLiteral("FormSettings"));
    if (!settings)
        GTEST_SKIP() << "settings dialog not built";
    // Chosen after the dialog was built: its captions start in English, and the pass has to
    // replace them when the window is shown.
    choosePolish();
    w.show();
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("Ustawienia"));
    EXPECT_EQ(settings->findChild<QTabWidget*>()->tabText(0), QString::fromUtf8("Połączenie"));
    EXPECT_EQ(settings->findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral("Interfejs komputera"));
    EXPECT_EQ(settings->findChild<QLabel*>("Label3")->text(), QStringLiteral("Port TCP"));
    // Found as QAbstractButton, so the test does not depend on the exact button class of the
    // dialog.
    EXPECT_EQ(settings->findChild<QAbstractButton*>("BitBtn1")->text(), QStringLiteral("Testuj"));
    EXPECT_EQ(settings->findChild<QAbstractButton*>("BitBtn4")->text(), QString::fromUtf8("Domyślny"));
}

TEST_F(TranslationPassTest, TheSettingsDialogsListsAndTheLanguageNameKeepTheirTexts)
{
    TFormMain& w = makeMain();
    auto* settings = w.registry().get<TFormSettings>(QStringLiteral("FormSettings"));
    ASSERT_NE(settings, nullptr);
    QFile f(QDir(paths.languageFolder).filePath(QStringLiteral("Lists.lng")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The keys are chosen to equal list entries: if the pass went through the combo boxes,
    // "ETHERNET", "COM 1", "50" and "1" would each find a translation. "Interface" is the one
    // entry that is meant to take effect.
    f.write("[Settings]\nETHERNET=Sie\xc4\x87\nCOM 1=Port 1\n50=pi\xc4\x99\xc4\x87" "dziesi\xc4\x85t\n1=jeden\n"
            "English=Angielski\nInterface=Interfejs\n");
    f.close();
    setLanguageFolder(paths.languageFolder);
    setLanguageFile(QStringLiteral("Lists.lng"));
    w.show();
    // This comes first as the proof that the file was read and the pass did run. Without it, the
    // unchanged lists below could just as well mean that nothing was translated.
    EXPECT_EQ(settings->Label1->text(), QStringLiteral("Interfejs"));
    EXPECT_EQ(settings->ComboBox1->itemText(0), QStringLiteral("ETHERNET"));
    EXPECT_EQ(settings->ComboBox1->itemText(1), QStringLiteral("COM 1"));
    EXPECT_EQ(settings->ComboBox6->itemText(0), QStringLiteral("50"));
    // The first entry of all four number lists is "1", which the file would turn into "jeden".
    for (QComboBox* numbers : {settings->ComboBox2, settings->ComboBox3, settings->ComboBox4, settings->ComboBox5})
        EXPECT_EQ(numbers->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(settings->Label9->text(), QStringLiteral("English"));
}

TEST_F(TranslationPassTest, WithoutALanguageFileEveryCaptionStays)
{
    // No file is chosen here, so the captions are those built into the windows. The texts compared
    // are ones that the Polish file of the other tests does replace, which also shows that no
    // language is left over from them.
    TFormMain& w = shownMain();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("VASKOR Programmer"));
    EXPECT_EQ(w.Project1->title(), QStringLiteral("Project"));
    EXPECT_EQ(w.Online->text(), QStringLiteral("Connect"));
    auto* about = w.registry().get<TFormAbout>(QStringLiteral("FormAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about->PageControl1->tabText(1), QStringLiteral("Controlled nodes"));
}

}  // namespace
}  // namespace vaskor::test
