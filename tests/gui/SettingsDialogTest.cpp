// The settings dialog: loading, the link choice, OK's rules, the language
// page and the interface test.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "app/ProgramWindows.h"
#include "core/Language.h"
#include "core/Ping.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "core/gui/SettingsDialog.h"
#include "tests/gui/MainOnBus.h"

using namespace vaskor;

namespace {

// A TCP listener on a free loopback port; connections complete in the
// kernel's backlog without being accepted.
struct LoopbackListener {
    // Stays -1 if the socket can't be made, and the destructor then closes nothing.
    int fd = -1;
    // Stays 0 unless socket, bind and listen all succeed, so a test has to assert that it isn't 0
    // before it uses the listener.
    quint16 port = 0;
    LoopbackListener()
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Zeroed, so sin_port is 0 and bind lets the kernel pick a free port. Tests running at the
        // same time on one machine therefore don't collide.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 4) == 0) {
            socklen_t len = sizeof a;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
            // getsockname has filled in the port the kernel chose, in network byte order.
            port = ntohs(a.sin_port);
        }
    }
    ~LoopbackListener()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// For the checks: gtest prints a std::string as readable text when a comparison fails.
std::string str(const QString& s)
{
    return s.toStdString();
}

// Each test gets its own main window, settings and temporary folder. A test fills settings(),
// calls open(), changes controls and then calls ok() or clicks a button. The settings come first
// because the dialog reads them when it is shown.
class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here or below skips the test's body, but gtest still runs TearDown,
        // which must therefore cope with a null dialog or main.
        ASSERT_TRUE(dir.isValid());
        paths = test::tempProgramPaths(dir);
        ASSERT_TRUE(QDir().mkpath(paths.languageFolder));
        Dialogs::clearScript();
        main = std::make_unique<TFormMain>(paths, programWindows(), test::testStart());
        // The window comes from main's registry and the fixture never deletes it; the pointer must
        // not be used once main is reset.
        dialog = main->registry().get<TFormSettings>(QStringLiteral("FormSettings"));
        ASSERT_NE(dialog, nullptr);
    }

    void TearDown() override
    {
        // Null when SetUp stopped early. A test may end with the dialog still open, so it is
        // hidden while main still exists.
        if (dialog && dialog->isVisible())
            dialog->hide();
        // Before clearScript, so that whatever the windows leave in Dialogs while they are
        // destroyed doesn't reach the next test.
        main.reset();
        Dialogs::clearScript();
    }

    // A reference into main: what a test writes here is what the next open() loads, and what ok()
    // stored can be read back through it.
    Settings& settings() { return main->settings(); }

    // Tools -> Settings; the dialog loads as it is shown.
    void open()
    {
        // The same handler as the menu item, so loading runs as it does in the program. A failed
        // assertion below leaves this helper but not the calling test.
        main->Settings1Click();
        ASSERT_TRUE(dialog->isVisible());
    }

    // Hides the dialog when the input is accepted. When it is refused, a message is recorded and
    // the dialog stays open, so a loop has to cancel it before the next round.
    void ok() { dialog->BitBtn3->click(); }

    // Position 0 is ETHERNET and position n is COM n; chooseLink(4) followed by ok() stores
    // LinkPort 4.
    void chooseLink(int position) { dialog->ComboBox1->setCurrentIndex(position); }

    void useEthernet(const QString& ip, const QString& port)
    {
        // LinkPort uses the same numbers as the positions of ComboBox1, and 0 means Ethernet.
        settings().LinkPort = 0;
        settings().InterfaceIp = ip;
        settings().InterfacePort = port;
    }

    // A project window open, its node list holding rows of these captions.
    bool openProject(const QStringList& rows)
    {
        main->NewProject1Click();
        setRows(rows);
        return main->ProjectOpen();
    }
    void setRows(const QStringList& rows)
    {
        // Replaces whatever rows are there, including those a new project may bring, so that
        // rows() can be compared with an exact list.
        main->nodeList().clearNodes();
        for (const QString& caption : rows)
            main->nodeList().addNodeRow(caption, {});
    }
    QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < main->nodeList().rowCount(); ++r)
            out << main->nodeList().rowCaption(r);
        return out;
    }

    void writeLanguageFile(const QString& name, const QByteArray& content)
    {
        // Opened without the Text flag, so the \r\n in the content reaches the disk unchanged. The
        // file is flushed and closed when f goes out of scope, before the dialog reads it.
        QFile f(QDir(paths.languageFolder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Runs the event loop until the interface test has ended.
    bool waitForTest()
    {
        // A limit, so that a test that never ends fails the caller's assertion and doesn't hang
        // the run. The steady clock isn't moved by changes of the system time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (dialog->testRunning() && std::chrono::steady_clock::now() < end) {
            // The interface test goes on after the button's click has returned, and its end
            // reaches the dialog through this thread's event loop. Sleeping without processing
            // events would wait in vain.
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Once more, for events still queued when testRunning() turned false.
        QApplication::processEvents();
        return !dialog->testRunning();
    }

    // Declared first and so destroyed last: the folder outlives main, which was given paths inside
    // it.
    QTemporaryDir dir;
    ProgramPaths paths;
    std::unique_ptr<TFormMain> main;
    TFormSettings* dialog = nullptr;
};

}  // namespace

TEST_F(SettingsDialogTest, IsRegisteredWithItsPagesAndControls)
{
    EXPECT_EQ(str(dialog->objectName()), "FormSettings");
    EXPECT_EQ(str(dialog->windowTitle()), "Settings");
    // Fatal, because the tab texts below are read by index.
    ASSERT_EQ(dialog->PageControl1->count(), 3);
    EXPECT_EQ(str(dialog->PageControl1->tabText(0)), "Connection");
    EXPECT_EQ(str(dialog->PageControl1->tabText(1)), "Network exploration");
    EXPECT_EQ(str(dialog->PageControl1->tabText(2)), "Language");
    EXPECT_EQ(dialog->PageControl1->currentIndex(), 0);
    // Looked up by object name and not through the members, so a control whose name is missing or
    // misspelt is caught.
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "Edit1",
                             "Edit2", "Edit3", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "Label1", "Label2", "Label3",
                             "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "GroupBox1", "GroupBox2",
                             "GroupBox3", "GroupBox4", "GroupBox5", "FileListBox1", "PageControl1"})
        EXPECT_NE(dialog->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // ETHERNET and then COM 1 to COM 10.
    EXPECT_EQ(dialog->ComboBox1->count(), 11);
    EXPECT_EQ(str(dialog->ComboBox1->itemText(0)), "ETHERNET");
    EXPECT_EQ(str(dialog->ComboBox1->itemText(10)), "COM 10");
    EXPECT_EQ(dialog->ComboBox6->count(), 5);
    EXPECT_EQ(str(dialog->ComboBox6->itemText(4)), "800");
    // Index i shows i + 1, so ID 241 is chosen with index 240. The tests below rely on this
    // offset.
    for (QComboBox* c : {dialog->ComboBox2, dialog->ComboBox3, dialog->ComboBox4, dialog->ComboBox5}) {
        ASSERT_EQ(c->count(), 255);
        EXPECT_EQ(str(c->itemText(0)), "1");
        EXPECT_EQ(str(c->itemText(254)), "255");
    }
}

TEST_F(SettingsDialogTest, LoadsTheSettingsAtEveryShowing)
{
    useEthernet(QStringLiteral("10.0.0.7"), QStringLiteral("1001"));
    settings().ComputerNode = 12;
    settings().ComputerGroup = 34;
    settings().ResponseTimeout = 400;
    settings().SearchGroupFrom = 5;
    settings().SearchGroupTo = 9;
    open();
    EXPECT_EQ(dialog->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(str(dialog->Edit1->text()), "10.0.0.7");
    EXPECT_EQ(str(dialog->Edit2->text()), "1001");
    EXPECT_FALSE(dialog->Edit1->isHidden());
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
    EXPECT_EQ(str(dialog->ComboBox2->currentText()), "12");
    EXPECT_EQ(str(dialog->ComboBox3->currentText()), "34");
    EXPECT_EQ(str(dialog->ComboBox6->currentText()), "400");
    EXPECT_EQ(str(dialog->ComboBox4->currentText()), "5");
    EXPECT_EQ(str(dialog->ComboBox5->currentText()), "9");
    // The two result labels of the interface test, empty until one has run.
    EXPECT_TRUE(dialog->Label7->text().isEmpty());
    EXPECT_TRUE(dialog->Label8->text().isEmpty());

    // Edits that were cancelled are gone at the next showing.
    dialog->Edit1->setText(QStringLiteral("changed"));
    // Cancel.
    dialog->BitBtn2->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(str(settings().InterfaceIp), "10.0.0.7");
    // Changed behind the closed dialog: the next showing has to read the settings again and not
    // keep the controls' old texts.
    settings().InterfacePort = QStringLiteral("2002");
    open();
    EXPECT_EQ(str(dialog->Edit1->text()), "10.0.0.7");
    EXPECT_EQ(str(dialog->Edit2->text()), "2002");
}

TEST_F(SettingsDialogTest, SerialLinkLoadsWithoutTheEthernetFieldsAndWithTheShortestTimeout)
{
    settings().LinkPort = 3;
    settings().ResponseTimeout = 400;
    open();
    EXPECT_EQ(str(dialog->ComboBox1->currentText()), "COM 3");
    // The casts give the list one element type. isHidden() reports a widget's own hidden state, so
    // the check doesn't depend on which page is in front.
    for (QWidget* w : {static_cast<QWidget*>(dialog->Edit1), static_cast<QWidget*>(dialog->Edit2),
                       static_cast<QWidget*>(dialog->Label2), static_cast<QWidget*>(dialog->Label3)})
        EXPECT_TRUE(w->isHidden()) << str(w->objectName());
    EXPECT_FALSE(dialog->BitBtn1->isEnabled());
    // The stored 400 is passed over: a serial link loads with the first position, 50.
    EXPECT_EQ(dialog->ComboBox6->currentIndex(), 0);
}

TEST_F(SettingsDialogTest, TimeoutOutsideTheListShowsTheFirstPosition)
{
    useEthernet(QStringLiteral("10.0.0.7"), QStringLiteral("1001"));
    // None of these is in the list. 300 lies between the entries 200 and 400 and still gives
    // position 0, so there is no rounding to a neighbour.
    for (int odd : {0, 10, 75, 300, 1000, 1600}) {
        settings().ResponseTimeout = odd;
        open();
        EXPECT_EQ(dialog->ComboBox6->currentIndex(), 0) << odd;
        dialog->BitBtn2->click();
    }
    settings().ResponseTimeout = 300;
    open();
    ok();
    // The 300 was shown as 50, so OK without any edit stores 50 and counts as a change to the
    // project.
    EXPECT_EQ(settings().ResponseTimeout, 50);
    EXPECT_TRUE(main->ProjectModified);
}

TEST_F(SettingsDialogTest, LinkChoiceShowsOrHidesTheEthernetFields)
{
    useEthernet(QStringLiteral("10.0.0.7"), QStringLiteral("1001"));
    settings().ResponseTimeout = 200;
    open();
    // Stands for the result of an earlier interface test, which the change of link must clear.
    dialog->Label7->setText(QStringLiteral("IP: 10.0.0.7"));
    chooseLink(2);
    EXPECT_TRUE(dialog->Edit1->isHidden());
    EXPECT_TRUE(dialog->Label3->isHidden());
    EXPECT_FALSE(dialog->BitBtn1->isEnabled());
    // The loaded 200 is dropped as soon as a serial link is chosen, not only at the next loading.
    EXPECT_EQ(dialog->ComboBox6->currentIndex(), 0);
    EXPECT_TRUE(dialog->Label7->text().isEmpty());
    chooseLink(0);
    EXPECT_FALSE(dialog->Edit1->isHidden());
    EXPECT_FALSE(dialog->Edit2->isHidden());
    EXPECT_FALSE(dialog->Label2->isHidden());
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
}

TEST_F(SettingsDialogTest, PortTextsOutsideOneTo65536AreRefused)
{
    // The numbers test both ends of the range; the other texts show that the whole text must be a
    // number. " 80" and "80a" are refused although they contain one, and 99999999999 doesn't fit
    // into 32 bits.
    const struct {
        const char* port;
        bool accepted;
    } cases[] = {{"0", false}, {"70000", false}, {"abc", false}, {"80a", false}, {"-1", false}, {"65537", false},
                 {"99999999999", false}, {" 80", false}, {"65536", true}, {"1", true}, {"10001", true}};
    for (const auto& c : cases) {
        // Set again in each round because an accepted case has stored its own port. The address is
        // filled in so that the rule about empty fields can't answer first.
        useEthernet(QStringLiteral("192.168.1.5"), QStringLiteral("5000"));
        open();
        dialog->Edit2->setText(QString::fromLatin1(c.port));
        ok();
        // Also empties the record, so that each round sees its own messages alone.
        const QStringList shown = Dialogs::takeTexts();
        if (c.accepted) {
            EXPECT_TRUE(shown.isEmpty()) << c.port;
            EXPECT_FALSE(dialog->isVisible()) << c.port;
            EXPECT_EQ(str(settings().InterfacePort), c.port);
        } else {
            EXPECT_EQ(shown, QStringList{QStringLiteral("Port number must be between 1 - 65536")}) << c.port;
            EXPECT_TRUE(dialog->isVisible()) << c.port;
            EXPECT_EQ(str(settings().InterfacePort), "5000") << c.port;
            // A refused dialog is still open and has to be closed before the next open().
            dialog->BitBtn2->click();
        }
    }
}

TEST_F(SettingsDialogTest, EthernetNeedsAddressAndPort)
{
    // One field is empty in each pair and the other is good. The empty port must give this message
    // alone and not the one about the port's range as well.
    for (const auto& [ip, port] : {std::pair{"", "5000"}, std::pair{"10.0.0.1", ""}}) {
        useEthernet(QStringLiteral("192.168.1.5"), QStringLiteral("5000"));
        open();
        dialog->Edit1->setText(QString::fromLatin1(ip));
        dialog->Edit2->setText(QString::fromLatin1(port));
        ok();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Enter IP address and port number.")});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(str(settings().InterfaceIp), "192.168.1.5");
        dialog->BitBtn2->click();
    }
}

TEST_F(SettingsDialogTest, SerialLinkAcceptsEmptyAddressAndPort)
{
    useEthernet(QString(), QString());
    settings().ResponseTimeout = 200;
    open();
    chooseLink(4);
    // Choosing the link has reset the loaded 200, so the timeout has to be picked after
    // chooseLink(); picked before, it would be lost.
    EXPECT_EQ(str(dialog->ComboBox6->currentText()), "50");
    dialog->ComboBox6->setCurrentIndex(3);  // may still be changed
    ok();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(settings().LinkPort, 4);
    EXPECT_EQ(settings().ResponseTimeout, 400);
    EXPECT_TRUE(settings().InterfaceIp.isEmpty());
    EXPECT_TRUE(main->ProjectModified);
}

TEST_F(SettingsDialogTest, OnlyATimeoutChangeKeepsTheLinkAndMarksTheProject)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port, 0);
    useEthernet(QStringLiteral("127.0.0.1"), QString::number(listener.port));
    settings().ResponseTimeout = 50;
    // A real connection, completed by the kernel through the listener's backlog, so IsConnected()
    // below tells whether OK left the link alone.
    ASSERT_TRUE(main->core().OpenRawLink());
    open();
    // Position 2 is 200, the one value that differs from what was loaded.
    dialog->ComboBox6->setCurrentIndex(2);
    ok();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_EQ(settings().ResponseTimeout, 200);
    EXPECT_TRUE(main->ProjectModified);
    EXPECT_TRUE(main->core().IsConnected());
    // The listener is destroyed at the end of this body, before TearDown resets main, so the link
    // is taken down while its other end still exists.
    main->core().OfflineClick();
}

TEST_F(SettingsDialogTest, ChangedPortDisconnects)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port, 0);
    useEthernet(QStringLiteral("127.0.0.1"), QString::number(listener.port));
    ASSERT_TRUE(main->core().OpenRawLink());
    // Puts the buttons into the connected state, so that the checks on Online and Offline below
    // show that the disconnect set them back.
    main->core().host().setConnectButtons(true);
    open();
    // Needs to differ from the current port, nothing more; no connection to it is made. The sum is
    // an int, so even 65535 gives 65536, which the dialog accepts, and doesn't wrap to 0.
    dialog->Edit2->setText(QString::number(listener.port + 1));
    ok();
    EXPECT_FALSE(main->core().IsConnected());
    EXPECT_TRUE(main->Online->isEnabled());
    EXPECT_FALSE(main->Offline->isEnabled());
    EXPECT_TRUE(main->ProjectModified);
    EXPECT_EQ(str(settings().InterfacePort), str(QString::number(listener.port + 1)));
}

TEST_F(SettingsDialogTest, UnchangedSettingsKeepTheLink)
{
    LoopbackListener listener;
    ASSERT_NE(listener.port, 0);
    useEthernet(QStringLiteral("127.0.0.1"), QString::number(listener.port));
    ASSERT_TRUE(main->core().OpenRawLink());
    open();
    ok();  // nothing changed
    EXPECT_TRUE(main->core().IsConnected());
    // This also depends on the starting timeout being in the list: any other value would be stored
    // as 50 and mark the project.
    EXPECT_FALSE(main->ProjectModified);
    main->core().OfflineClick();
}

TEST_F(SettingsDialogTest, SearchRangeChangeMarksTheProject)
{
    for (QComboBox* ComboBox4or5 : {dialog->ComboBox4, dialog->ComboBox5}) {
        // The first round has set it, and without this the second round would pass whatever OK
        // did.
        main->ProjectModified = false;
        open();
        // Moves to an index that surely differs from the loaded one: 9 if it stood at 0, otherwise
        // 0.
        ComboBox4or5->setCurrentIndex(ComboBox4or5->currentIndex() == 0 ? 9 : 0);
        ok();
        EXPECT_TRUE(main->ProjectModified) << str(ComboBox4or5->objectName());
    }
    // The first box stood at index 0, so it went to 9, stored as 10. The second stood elsewhere
    // and went to 0, stored as 1.
    EXPECT_EQ(settings().SearchGroupFrom, 10);
    EXPECT_EQ(settings().SearchGroupTo, 1);
}

TEST_F(SettingsDialogTest, ComputerIdChangeRenamesTheInterfaceRowOnly)
{
    // The captions are (node,group). The computer's ID starts as 240,240, which makes the first
    // row the interface's own.
    ASSERT_TRUE(openProject({QStringLiteral("(240,240)"), QStringLiteral("(3,1)")}));
    open();
    dialog->ComboBox3->setCurrentIndex(240);  // group 241
    ok();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("(240,241)"), QStringLiteral("(3,1)")}));
    EXPECT_EQ(settings().ComputerNode, 240);
    EXPECT_EQ(settings().ComputerGroup, 241);
    // A new computer ID alone doesn't mark the project, unlike the link, the timeout and the
    // search range.
    EXPECT_FALSE(main->ProjectModified);

    // Without a row of the old computer ID nothing is renamed.
    setRows({QStringLiteral("(3,1)")});
    open();
    dialog->ComboBox2->setCurrentIndex(0);
    ok();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("(3,1)")});
    EXPECT_EQ(settings().ComputerNode, 1);
}

TEST_F(SettingsDialogTest, LanguagePageListsTheFilesAndShowsTheChosenName)
{
    // The four files cover the reading rules: quotes around the name are dropped, section and key
    // match in either case, a Language key outside the File section doesn't count, and a file
    // without the .lng ending isn't listed.
    writeLanguageFile(QStringLiteral("polski.lng"), "[File]\r\nLanguage = \"Polski\"\r\n[Message]\r\nx=y\r\n");
    writeLanguageFile(QStringLiteral("cesky.lng"), "[Message]\r\nx=y\r\n[FILE]\r\nlanguage=Cesky\r\n");
    writeLanguageFile(QStringLiteral("empty.lng"), "[Message]\r\nLanguage=not this one\r\n");
    writeLanguageFile(QStringLiteral("notes.txt"), "[File]\r\nLanguage=No\r\n");
    settings().LanguageFile = QStringLiteral("polski.lng");
    open();
    EXPECT_EQ(str(dialog->Edit3->text()), str(QDir::toNativeSeparators(QDir(paths.languageFolder).absolutePath() + "/")));
    QStringList listed;
    for (int i = 0; i < dialog->FileListBox1->count(); ++i)
        listed << dialog->FileListBox1->item(i)->text();
    // Sorted by name, although polski.lng was written first; the row numbers below depend on this
    // order.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("cesky.lng"), QStringLiteral("empty.lng"), QStringLiteral("polski.lng")}));
    ASSERT_EQ(dialog->FileListBox1->selectedItems().size(), 1);
    EXPECT_EQ(str(dialog->FileListBox1->selectedItems().first()->text()), "polski.lng");
    EXPECT_EQ(str(dialog->Label9->text()), "Polski");

    dialog->FileListBox1->setCurrentRow(0);
    EXPECT_EQ(str(dialog->Label9->text()), "Cesky");
    dialog->FileListBox1->setCurrentRow(1);
    // A file without a language name can still be selected, and its label is then empty.
    EXPECT_TRUE(dialog->Label9->text().isEmpty());
    dialog->FileListBox1->setCurrentRow(0);
    ok();
    EXPECT_EQ(str(settings().LanguageFile), "cesky.lng");
    // Lookups use the chosen file from now on.
    EXPECT_EQ(str(QFileInfo(languageFilePath()).fileName()), "cesky.lng");
    EXPECT_EQ(str(Translate(QStringLiteral("Message"), QStringLiteral("x"))), "y");
    // The language isn't part of the project.
    EXPECT_FALSE(main->ProjectModified);
}

TEST_F(SettingsDialogTest, DefaultThenOkStoresDefault)
{
    writeLanguageFile(QStringLiteral("polski.lng"), "[File]\r\nLanguage=Polski\r\n");
    settings().LanguageFile = QStringLiteral("polski.lng");
    open();
    dialog->BitBtn4->click();
    // The button changes what the dialog shows; the setting follows at OK.
    EXPECT_TRUE(dialog->FileListBox1->selectedItems().isEmpty());
    EXPECT_EQ(str(dialog->Label9->text()), "English - default");
    ok();
    EXPECT_EQ(str(settings().LanguageFile), "Default");
}

TEST_F(SettingsDialogTest, LanguageNotInTheFolderLoadsAsDefault)
{
    writeLanguageFile(QStringLiteral("polski.lng"), "[File]\r\nLanguage=Polski\r\n");
    // The stored word for no file, and a file that isn't in the folder; both load alike.
    for (const char* setting : {"Default", "gone.lng"}) {
        settings().LanguageFile = QString::fromLatin1(setting);
        open();
        EXPECT_TRUE(dialog->FileListBox1->selectedItems().isEmpty()) << setting;
        EXPECT_EQ(str(dialog->Label9->text()), "English - default") << setting;
        ok();
        // OK replaces the missing file's name, so gone.lng doesn't stay in the settings.
        EXPECT_EQ(str(settings().LanguageFile), "Default") << setting;
    }
}

TEST_F(SettingsDialogTest, EscapeAndCloseStoreNothing)
{
    useEthernet(QStringLiteral("10.0.0.7"), QStringLiteral("1001"));
    // A copy, not a reference; otherwise the comparison below would compare the settings with
    // themselves.
    const Settings before = settings();
    for (int way = 0; way < 2; ++way) {
        open();
        dialog->Edit1->setText(QStringLiteral("10.9.9.9"));
        dialog->ComboBox2->setCurrentIndex(4);
        // With the two edits above, each of the things changed belongs to a different setting: the
        // address, the computer's node and the language.
        dialog->BitBtn4->click();
        if (way == 0) {
            // Sent straight to the dialog, so the test doesn't depend on which window has the
            // focus.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(dialog, &esc);
        } else {
            dialog->close();
        }
        EXPECT_FALSE(dialog->isVisible()) << way;
        EXPECT_TRUE(settings() == before) << way;
        EXPECT_FALSE(main->ProjectModified) << way;
    }
}

TEST_F(SettingsDialogTest, TestNeedsAnAddress)
{
    useEthernet(QString(), QStringLiteral("1001"));
    open();
    dialog->BitBtn1->click();
    // The address is checked before anything is started, so the message is there as soon as
    // click() returns and no waiting is needed.
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Enter interface IP address.")});
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
    EXPECT_FALSE(dialog->testRunning());
}

TEST_F(SettingsDialogTest, TestReportsAnUnknownName)
{
    // The top-level domain .invalid is reserved and never resolves, so the lookup fails on any
    // properly set up network.
    useEthernet(QStringLiteral("no-such-host.invalid"), QStringLiteral("1001"));
    open();
    dialog->BitBtn1->click();
    // Disabled while the test runs, so a second one can't be started; it must be enabled again
    // after a failure too.
    EXPECT_FALSE(dialog->BitBtn1->isEnabled());
    ASSERT_TRUE(waitForTest());
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Unknown IP address 'no-such-host.invalid'")});
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
    EXPECT_TRUE(dialog->Label7->text().isEmpty());
}

TEST_F(SettingsDialogTest, TestPingsTheLoopbackInterfaceAndSuggestsATimeout)
{
    // Sending an echo may need rights or a kernel setting that the machine doesn't grant. That
    // says nothing about the dialog, so the test is skipped and not failed.
    if (pingOnce(QStringLiteral("127.0.0.1")).status == PingResult::Status::Unavailable)
        GTEST_SKIP() << "this machine allows no way to send an ICMP echo";
    useEthernet(QStringLiteral("localhost"), QStringLiteral("1001"));
    // The longest entry, so a suggestion for the quick loopback that was wrongly stored would show
    // in the last check.
    settings().ResponseTimeout = 800;
    open();
    dialog->BitBtn1->click();
    EXPECT_FALSE(dialog->BitBtn1->isEnabled());
    ASSERT_TRUE(waitForTest());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    // The name was entered, and the label shows the address it resolved to.
    EXPECT_EQ(str(dialog->Label7->text()), "IP:    127.0.0.1");
    EXPECT_TRUE(dialog->Label8->text().startsWith(QStringLiteral("Ping: ")));
    EXPECT_TRUE(dialog->Label8->text().endsWith(QStringLiteral(" ms")));
    // Cuts off "Ping: " with its six characters and " ms" with its three: "Ping: 12 ms" becomes
    // "12".
    const int rtt = dialog->Label8->text().mid(6).chopped(3).toInt();
    // The expected position comes from the program's own function, so this checks that the dialog
    // applies the suggestion, not where its limits lie.
    EXPECT_EQ(dialog->ComboBox6->currentIndex(), suggestedTimeoutPosition(rtt));
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
    // The test stores nothing.
    EXPECT_EQ(settings().ResponseTimeout, 800);
}

TEST_F(SettingsDialogTest, TestReportsAHostThatDoesNotAnswer)
{
    if (pingOnce(QStringLiteral("127.0.0.1")).status == PingResult::Status::Unavailable)
        GTEST_SKIP() << "this machine allows no way to send an ICMP echo";
    // 198.51.100.0/24 is reserved for documentation: no host answers there.
    useEthernet(QStringLiteral("198.51.100.1"), QStringLiteral("1001"));
    open();
    dialog->BitBtn1->click();
    ASSERT_TRUE(waitForTest());
    const QStringList shown = Dialogs::takeTexts();
    ASSERT_EQ(shown.size(), 1);
    // The reason in brackets can vary with the machine and its network, so the text is compared up
    // to the bracket, and then its end.
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Address 198.51.100.1 does not respond to ping. ("))) << str(shown.first());
    EXPECT_TRUE(shown.first().endsWith(QStringLiteral(")")));
    // The address stays on show because it was resolved; without an answer there is no time to put
    // into Label8.
    EXPECT_EQ(str(dialog->Label7->text()), "IP: 198.51.100.1");
    EXPECT_TRUE(dialog->Label8->text().isEmpty());
    EXPECT_TRUE(dialog->BitBtn1->isEnabled());
}
