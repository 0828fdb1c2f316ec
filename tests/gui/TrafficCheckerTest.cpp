/*
 * Drives the bus traffic checker against a loopback TCP peer, a simulator and a pseudo terminal.
 * Arriving frames raise TrafficCount; each tick of Timer1 shows the count as a rate per second,
 * keeps the maximum and sets the count back to zero. Most tests stop the timer and call
 * Timer1Timer() themselves, so a count can be awaited exactly before it is turned into texts. The
 * other thread running through the tests is who owns the link: a link the checker opened is closed
 * with it, one that was up before stays up.
 */
#include <sys/ioctl.h>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "tests/gui/SpontaneousShow.h"
#include "tests/gui/ToolsFixture.h"
#include "tools/gui/Busload.h"
#include "tools/gui/Monitor.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class TrafficCheckerTest : public ToolsFixture {
protected:
    // Looked up anew on each call; the registry hands back the one checker of this main window, so
    // a second open() shows the same object with the state it had.
    TFormTrafficChecker* checker() { return main->registry().get<TFormTrafficChecker>(QStringLiteral("FormTrafficChecker")); }
    // Opens the checker as the main window does; the tick is driven by the
    // test.
    TFormTrafficChecker* open()
    {
        // EXPECT and a null return, because a fatal gtest assertion cannot be used in a function
        // that returns a value. Callers therefore have to check the result with ASSERT_NE.
        TFormTrafficChecker* c = checker();
        EXPECT_NE(c, nullptr);
        if (!c)
            return nullptr;
        main->BusLoadCheckerClick();
        // Left running, the timer could zero TrafficCount while a test still waits for an exact
        // number.
        c->Timer1->stop();
        return c;
    }
    static QByteArray frames(int n)
    {
        // Byte(i) starts again at 0 after 255, so 500 frames repeat some contents. That does no
        // harm, as these tests look at the number of frames and not at their data.
        QByteArray out;
        for (int i = 0; i < n; ++i)
            out += Frame::make(FrameType::RelayMessage, true, 5, 2, {0xFF, 0xFF, Byte(i), 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).toBytes();
        return out;
    }
};

}  // namespace

TEST_F(TrafficCheckerTest, OpensItsOwnTcpLinkCountsAndClosesIt)
{
    // The link has to be down beforehand, or the checker would find one in use and neither open
    // nor close its own.
    ASSERT_FALSE(core().IsConnected());
    TFormTrafficChecker* c = open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->windowTitle(), QStringLiteral("VASKOR Bus Traffic"));
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("For the best result use RS232C interface.")});
    ASSERT_TRUE(core().IsConnected());
    ASSERT_TRUE(peer.accept());
    EXPECT_FALSE(main->ProjectOpen()) << "the link opened here is not identified";
    EXPECT_TRUE(main->Online->isEnabled());

    peer.send(frames(100));
    // The count is polled, since the frames come in over a socket some time after send() returns.
    ASSERT_TRUE(waitUntil([&] { return c->TrafficCount.load() == 100; }));
    // One tick covers half a second, so 100 counted frames read as 200 a second. The gauge takes
    // the count itself, 100, and the count then starts again from 0.
    c->Timer1Timer();
    EXPECT_EQ(c->Label1->text(), QStringLiteral("200 messages / s"));
    EXPECT_EQ(c->Label3->text(), QStringLiteral("22%"));
    EXPECT_EQ(c->Label2->text(), QStringLiteral("200 messages / s"));
    EXPECT_EQ(c->Label4->text(), QStringLiteral("22%"));
    EXPECT_EQ(c->CGauge1->value(), 100);
    EXPECT_EQ(c->TrafficCount.load(), 0);

    // A quieter half second: the maximum stays.
    peer.send(frames(10));
    ASSERT_TRUE(waitUntil([&] { return c->TrafficCount.load() == 10; }));
    c->Timer1Timer();
    EXPECT_EQ(c->Label1->text(), QStringLiteral("20 messages / s"));
    EXPECT_EQ(c->Label3->text(), QStringLiteral("2%"));
    // 10 frames give 20 a second now, yet Label2 keeps the 200 of the earlier tick, while the
    // gauge follows the current count down to 10.
    EXPECT_EQ(c->Label2->text(), QStringLiteral("200 messages / s"));
    EXPECT_EQ(c->CGauge1->value(), 10);

    // Nothing was listed or read by anyone else.
    EXPECT_EQ(core().BytesWaiting(), 0);
    c->BitBtn1Click();
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(c->counting());
    EXPECT_FALSE(core().IsConnected());
    EXPECT_TRUE(peer.closedByProgram());
}

TEST_F(TrafficCheckerTest, CountsAddUpToTheFramesTheSimulatorSent)
{
    // This has to precede the opening of the checker: it writes the simulator's port into the
    // settings that the new link is opened with.
    sim::Simulator& sim = useSimulator();
    TFormTrafficChecker* c = checker();
    ASSERT_NE(c, nullptr);
    main->BusLoadCheckerClick();  // the window's own 500 ms timer runs
    ASSERT_TRUE(c->counting());
    // The lambda below reads Label1, so it must run after the window's own tick handler has
    // written it. Qt calls slots in the order of their connection, and this one is added when the
    // window is already counting.
    long total = 0;
    // Each tick shows twice its count as the rate.
    QObject::connect(c->Timer1, &QTimer::timeout, c,
                     [&] { total += c->Label1->text().section(QLatin1Char(' '), 0, 0).toLong() / 2; });
    // 1500 frames a second over 1200 ms make the 1800 frames awaited next, spread over more than
    // two ticks of the 500 ms timer.
    sim.startStream(Frame::make(FrameType::ButtonMessage, true, 7, 1, {0xFF, 0xFF, 1, 0xFF, 0, 0xFF, 0xFF, 0xFF}), 1500, 1200);
    ASSERT_TRUE(waitUntil([&] { return sim.streamedCount() >= 1800; }, 10000)) << sim.streamedCount();
    // A frame is either in a rate already shown or still in TrafficCount. The sum reaches the
    // number sent only if no tick drops or doubles a frame between reading the count and zeroing
    // it.
    ASSERT_TRUE(waitUntil([&] { return total + c->TrafficCount.load() == long(sim.streamedCount()); }))
        << total << " + " << c->TrafficCount.load() << " of " << sim.streamedCount();
    // One more tick moves the rest into the total; 2000 ms leaves room for several.
    ASSERT_TRUE(waitUntil([&] { return c->TrafficCount.load() == 0; }, 2000));
    EXPECT_EQ(total, long(sim.streamedCount()));
    EXPECT_EQ(core().BytesWaiting(), 0);
    c->BitBtn1Click();
    EXPECT_FALSE(core().IsConnected());
}

TEST_F(TrafficCheckerTest, LinkAlreadyUpStaysUpAndTheMonitorLoopPauses)
{
    linkUp();
    main->Monitor1Click();
    auto* m = qobject_cast<TFormMonitor*>(main->monitorWindow());
    ASSERT_NE(m, nullptr);
    // The monitor must be reading beforehand, otherwise its pause and its return further down
    // would prove nothing.
    ASSERT_TRUE(m->readerRunning());

    TFormTrafficChecker* c = open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->counting());
    EXPECT_FALSE(m->readerRunning()) << "while it counts, the monitor's loop does not read";
    peer.send(frames(5));
    ASSERT_TRUE(waitUntil([&] { return c->TrafficCount.load() == 5; }));
    // Anything still queued for the list is taken over first, so that zero rows means nothing was
    // listed and not merely that it was late.
    m->drainLog();
    EXPECT_EQ(m->model()->rowCount(), 0) << "counted frames are not listed";

    // Esc takes the way of OK.
    c->reject();
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(c->counting());
    EXPECT_TRUE(core().IsConnected());
    EXPECT_TRUE(m->readerRunning());
}

TEST_F(TrafficCheckerTest, FreeSerialPortIsOpenedCountedAndClosed)
{
    PtyPeer pty;
    ASSERT_FALSE(pty.path().isEmpty());
    // LinkPort is the index into comDevices, so entry 3 leads the serial link to the pseudo
    // terminal.
    main->settings().LinkPort = 3;
    main->settings().comDevices[3] = pty.path();
    TFormTrafficChecker* c = open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty()) << "no advice on a serial link";
    ASSERT_TRUE(core().IsConnected());
    pty.send(frames(500));
    ASSERT_TRUE(waitUntil([&] { return c->TrafficCount.load() == 500; }));
    c->Timer1Timer();
    EXPECT_EQ(c->Label1->text(), QStringLiteral("1000 messages / s"));
    // The percentage is not held at 100, whereas the gauge, equal to the count for 10 and 100
    // frames, stands at 440 for these 500.
    EXPECT_EQ(c->Label3->text(), QStringLiteral("113%"));
    EXPECT_EQ(c->CGauge1->value(), 440);
    // The window's close goes the way of OK.
    c->close();
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(core().IsConnected());
}

TEST_F(TrafficCheckerTest, LinkThatCannotBeOpenedShowsWithoutCounting)
{
    // One way for the opening to fail: the port chosen, the interface address and the single
    // message expected.
    struct Case {
        int linkPort;
        QString ip;
        QString message;
    };
    const Case cases[] = {
        {4, QString(), QStringLiteral("Wrong or busy port.")},
        {0, QString(), QStringLiteral("Enter interface IP (menu->tools->settings).")},
    };
    for (const Case& k : cases) {
        main->settings().LinkPort = k.linkPort;
        // A name inside the test's own temporary folder that nobody creates, so opening it fails
        // on any machine.
        main->settings().comDevices[4] = dir.filePath(QStringLiteral("no-such-port"));
        main->settings().InterfaceIp = k.ip;
        // The labels of an earlier showing stay until the first tick.
        TFormTrafficChecker* c = open();
        ASSERT_NE(c, nullptr);
        // The whole list is compared, so the advice about RS232C must not appear beside the error.
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{k.message});
        EXPECT_FALSE(c->counting());
        EXPECT_FALSE(core().IsConnected());
        c->Timer1Timer();
        EXPECT_EQ(c->Label1->text(), QStringLiteral("0 messages / s"));
        EXPECT_EQ(c->Label3->text(), QStringLiteral("0%"));
        c->BitBtn1Click();
        EXPECT_FALSE(c->isVisible());
    }
}

TEST_F(TrafficCheckerTest, RestoringTheWindowIsNoNewShowing)
{
    ASSERT_FALSE(core().IsConnected());
    TFormTrafficChecker* c = open();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(core().IsConnected());
    ASSERT_TRUE(peer.accept());
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("For the best result use RS232C interface.")});
    peer.send(frames(30));
    ASSERT_TRUE(waitUntil([&] { return c->TrafficCount.load() == 30; }));
    c->Timer1Timer();

    // Minimised and restored: counting goes on, the maximum stays, no
    // second advice, and OK still closes the link this window opened.
    sendSpontaneousShow(c);
    // Stopped once more in case the show event started it; a tick here would come between the
    // restoring and the checks.
    c->Timer1->stop();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    // The maximum is kept as the count of one half second, 30, not as the 60 a second shown.
    EXPECT_EQ(c->TrafficMaximum, 30);
    // Noted at the real opening. Taken again on restoring, it would turn true, because the link is
    // up by now, and OK would then leave the link open.
    EXPECT_FALSE(c->TrafficLinkWasUp);
    c->BitBtn1Click();
    EXPECT_FALSE(core().IsConnected());
    EXPECT_TRUE(peer.closedByProgram());
}

// Frames that queued while nobody read the link, in the link's own buffer or
// still in the system's, are not traffic of the half second the checker
// counts: only what arrives after it opened is counted.
TEST_F(TrafficCheckerTest, ABacklogInTheLinkIsNotCounted)
{
    for (const bool takenIn : {true, false}) {
        SCOPED_TRACE(takenIn ? "in the link's buffer" : "in the system's buffer");
        linkUp();
        peer.send(frames(300));
        if (takenIn) {
            // A frame is 12 bytes long, so the backlog is complete at 3600 bytes.
            ASSERT_TRUE(waitUntil([&] { return core().BytesWaiting() == 300 * 12; }));
        } else {
            int held = 0;
            // TIOCOUTQ gives the bytes the sending socket still holds. At zero the backlog has
            // reached the receiving side; opened earlier, the checker would rightly count the late
            // frames as traffic.
            ASSERT_TRUE(waitUntil([&] { return ::ioctl(peer.fd(), TIOCOUTQ, &held) == 0 && held == 0; }));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        TFormTrafficChecker* c = open();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->counting());
        Dialogs::takeTexts();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        peer.send(frames(10));
        // At least 10, not exactly 10: a counted backlog then shows up in the label, as 620
        // instead of 20, and not as a mere timeout here.
        ASSERT_TRUE(waitUntil([&] { return c->TrafficCount.load() >= 10; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        c->Timer1Timer();
        EXPECT_EQ(c->Label1->text(), QStringLiteral("20 messages / s"));
        EXPECT_EQ(c->Label2->text(), QStringLiteral("20 messages / s"));
        c->BitBtn1Click();
        EXPECT_TRUE(core().IsConnected());
        // The checker leaves this link up because linkUp() made it, so it is taken down by hand
        // before the next round connects again.
        core().OfflineClick();
    }
}
