// The about box: its pages, texts, the controlled-nodes list and the link.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#include "MainWindowFixture.h"
#include "core/gui/About.h"

namespace vaskor::test {
namespace {

// Takes the addresses that the about box asks the system to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every scheme the tests hand to the about box is caught here, so that
    // nothing reaches the system.
    static QStringList schemes()
    {
        // The constructor and the destructor both walk this list, so what is registered is also
        // removed. Schemes that the link must refuse belong here too: an address wrongly handed on
        // then shows up in the opened list and fails the test. A scheme used in a new test case
        // has to be added here as well.
        return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"), QStringLiteral("smb"),
                QStringLiteral("ftp"),  QStringLiteral("javascript"), QStringLiteral("mailto")};
    }
    // Qt calls the handler by its name through the meta-object, so open must stay a slot, and its
    // name must match the string given here.
    UrlCatcher()
    {
        for (const QString& scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Handlers are registered for the whole process, so they are taken out again before another
    // test or loop pass installs its own catcher.
    ~UrlCatcher() override
    {
        for (const QString& scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A left click on the web link, as the user gives it.
void clickLink(TFormAbout* about)
{
    // The same local point serves press and release, and both events also carry it in global
    // coordinates.
    const QPoint at = about->Comments->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, about->Comments->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // On release the left button is the cause of the event but no longer held, hence NoButton for
    // the buttons state.
    QMouseEvent release(QEvent::MouseButtonRelease, at, about->Comments->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, without an event loop, so the tests can look at the caught
    // addresses as soon as clickLink returns.
    QCoreApplication::sendEvent(about->Comments, &press);
    QCoreApplication::sendEvent(about->Comments, &release);
}

const char* const kControlledNodes =
    "Universal module MULX 1.0\n"
    "\tfirmware version: 1.0.1.0\n"
    "\tfirmware version: 1.0.1.1\n"
    "\tfirmware version: 1.0.1.2\n"
    "\tfirmware version: 1.0.1.21\n"
    "\tfirmware version: 1.0.1.3\n"
    "\tfirmware version: 1.0.1.31\n"
    "\tfirmware version: 1.0.1.33\n"
    "\tfirmware version: 1.0.2.0\n"
    "\tfirmware version: 1.0.2.10\n"
    "\tfirmware version: 1.0.2.1\n"
    "\tfirmware version: 1.0.2.11\n"
    "\tfirmware version: 1.0.2.2\n"
    "\tfirmware version: 1.0.2.21\n"
    "\tfirmware version: 1.0.2.22\n"
    "\tfirmware version: 1.0.2.23\n"
    "\tfirmware version: 1.0.2.3\n"
    "\tfirmware version: 1.0.2.4\n"
    "\tfirmware version: 1.0.3.0\n"
    "\tfirmware version: 1.0.3.2\n"
    "\tfirmware version: 1.0.4.0\n"
    "\tfirmware version: 1.0.5.0\n"
    "\tfirmware version: 1.0.5.1\n"
    "\tfirmware version: 1.0.6.0\n"
    "\tfirmware version: 1.0.6.1\n"
    "\tfirmware version: 1.0.6.11\n"
    "\tfirmware version: 1.0.6.2\n"
    "\tfirmware version: 1.0.6.21\n"
    "\tfirmware version: 1.0.6.22\n"
    "\tfirmware version: 1.0.7.1\n"
    "\tfirmware version: 1.0.8.11\n"
    "\tfirmware version: 1.0.8.12\n"
    "\n"
    "Universal module MULX 2.0\n"
    "\tfirmware version: 2.0.1.0\n"
    "\tfirmware version: 2.0.2.0\n"
    "\n"
    "Button PSHB 2.1\n"
    "\tfirmware version: 2.1.1.3\n"
    "\n"
    "Button PSHB 2.2\n"
    "\tfirmware version: 2.2.1.3\n"
    "\n"
    "Infrared receiver OPRC 2.2\n"
    "\tfirmware version: 2.2.1.3\n"
    "\n"
    "Dimmer LUM 2.1\n"
    "\tfirmware version: 2.1.1.4\n"
    "\tfirmware version: 2.1.1.5\n"
    "\n"
    "Relay SWT 2.2\n"
    "\tfirmware version: 2.2.1.3\n"
    "\n"
    "Relay SWT 2.3\n"
    "\tfirmware version: 2.3.1.4\n";

TEST_F(MainWindowTest, AboutShowsTheRegisteredAboutBoxWithBothPages)
{
    TFormMain& w = shownMain();
    // The box is already registered, though hidden, before About1Click shows it.
    auto* about = w.registry().get<TFormAbout>(QStringLiteral("FormAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->isVisible());
    w.About1Click();
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(455, 314));
    ASSERT_EQ(about->PageControl1->count(), 2);
    EXPECT_EQ(about->PageControl1->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(about->PageControl1->tabText(1), QStringLiteral("Controlled nodes"));
    EXPECT_EQ(about->ProductName->text(), QStringLiteral("VASKOR Programmer"));
    EXPECT_EQ(about->Version->text(), QStringLiteral("Version 2.91"));
    EXPECT_EQ(about->Copyright->text(), QStringLiteral("February 2012"));
    EXPECT_TRUE(about->Memo1->isReadOnly());
    EXPECT_EQ(about->Memo1->toPlainText(), QString::fromLatin1(kControlledNodes));
    about->OKButton->click();
    // OK hides the box without destroying it at once, as the same pointer is still read here.
    EXPECT_FALSE(about->isVisible());
}

TEST_F(MainWindowTest, TheWebLinkOpensTheMakersPage)
{
    UrlCatcher urls;
    TFormMain& w = shownMain();
    auto* about = w.registry().get<TFormAbout>(QStringLiteral("FormAbout"));
    ASSERT_NE(about, nullptr);
    w.About1Click();
    clickLink(about);
    ASSERT_EQ(urls.opened.size(), 1);
    // fromUserInput completes an address written without a scheme, so the comparison also holds if
    // webPage() returns such a text.
    EXPECT_EQ(urls.opened.first(), QUrl::fromUserInput(w.webPage()));
    EXPECT_EQ(about->Comments->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(about->Comments->wordWrap());
}

// The link hands web addresses only to the system: never a program, a file
// or a share, whatever the box was given.
TEST_F(MainWindowTest, TheWebLinkOpensOnlyWebAddresses)
{
    const struct {
        const char* page;
        const char* opened;  // empty: nothing is opened
    } cases[] = {
        {"file:///usr/bin/xterm", ""},
        {"/usr/bin/xterm", ""},
        {"smb://server/share", ""},
        {"ftp://example.org/x", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@example.org", ""},
        {"http://", ""},
        {"https://example.org/vaskor", "https://example.org/vaskor"},
        {"HTTP://Example.org", "http://example.org"},
        {"www.example.org", "http://www.example.org"},
    };
    UrlCatcher urls;
    TFormMain& w = shownMain();
    auto* about = w.registry().get<TFormAbout>(QStringLiteral("FormAbout"));
    ASSERT_NE(about, nullptr);
    w.About1Click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        // One catcher and one open box serve all the cases, so the address from the case before
        // must go first.
        urls.opened.clear();
        about->setWebPage(QString::fromLatin1(c.page));
        clickLink(about);
        // An expected text starting with the terminating zero stands for an empty list. Comparing
        // whole lists also fails when a click opens the right address twice.
        EXPECT_EQ(urls.opened, *c.opened ? QList<QUrl>{QUrl(QString::fromLatin1(c.opened))} : QList<QUrl>());
    }
}

// A settings file naming anything but a web address gives the maker's page.
TEST_F(MainWindowTest, ASettingsFileNamingNoWebAddressGivesTheMakersPage)
{
    for (const char* page : {"file:///usr/bin/xterm", "smb://server/share"}) {
        SCOPED_TRACE(page);
        writeFile(QStringLiteral("vaskor-programmer.ini"), QByteArray("[About]\nWebPage=") + page + "\n");
        UrlCatcher urls;
        TFormMain& w = shownMain();
        EXPECT_EQ(w.webPage(), TFormAbout::defaultWebPage());
        auto* about = w.registry().get<TFormAbout>(QStringLiteral("FormAbout"));
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(about->Comments->text(), TFormAbout::defaultWebPage());
        w.About1Click();
        clickLink(about);
        EXPECT_EQ(urls.opened, QList<QUrl>{QUrl(TFormAbout::defaultWebPage())});
        about->OKButton->click();
        // Destroys this pass's window so that the next pass starts one with the newly written
        // file. The references w and about must not be used after this.
        main.reset();
    }
}

}  // namespace
}  // namespace vaskor::test

#include "AboutTest.moc"
