// Workers on the shared link with the real main window as host: the
// connect procedure carried over to the user-interface thread, the link
// lock let go meanwhile, a worker that is asked to stop while it waits, and
// what a worker may ask without the user-interface thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <thread>

#include "core/Language.h"
#include "core/Worker.h"
#include "core/gui/OnLine.h"
#include "core/gui/Progress.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "tests/gui/MainOnBus.h"
#include "tools/gui/Nodes.h"
#include "sim/Simulator.h"

using namespace vaskor;

namespace {

using test::settle;

// The tests wait for a worker in two ways. runUntilDone serves calls the worker hands to this
// thread; waitWithoutEvents serves none, so a worker that ends under it needed nothing from the
// user-interface thread.
class CoreThreadsTest : public test::MainOnBusTest {
protected:
    void SetUp() override
    {
        MainOnBusTest::SetUp();
        settle();
    }
    void TearDown() override
    {
        // The hook refers to local variables of a test, so it has to go before anything else can
        // show a message.
        Dialogs::setOnShown(nullptr);
        MainOnBusTest::TearDown();
    }
    // Runs the event loop until the worker has ended (at most limitMs).
    static bool runUntilDone(const Worker& w, int limitMs)
    {
        QElapsedTimer t;
        t.start();
        while (w.running() && t.elapsed() < limitMs) {
            // Calls carried over from the worker are run here. Sleeping alone would leave the
            // worker waiting until the limit.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return !w.running();
    }
    // Waits for the worker without running the event loop.
    static bool waitWithoutEvents(const Worker& w, int limitMs)
    {
        QElapsedTimer t;
        t.start();
        while (w.running() && t.elapsed() < limitMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return !w.running();
    }
};

TEST_F(CoreThreadsTest, AWorkerOnALinkThatIsDownHasTheConnectProcedureRunHereWithoutHoldingTheLink)
{
    Core& core = main->core();
    ASSERT_FALSE(core.IsConnected());
    // Atomic because the worker writes them while this thread may read.
    std::atomic<bool> answer{false};
    std::atomic<bool> lockBack{false};
    FunctionWorker w([&](FunctionWorker&) {
        // A reader holds the link; the procedure below takes it on the
        // user-interface thread, which only works when the worker let go.
        std::lock_guard g(core.linkLock());
        // Called with the lock held on purpose: the call must release it for the procedure and
        // take it back before it returns, which heldByMe() checks.
        answer = core.EnsureConnected();
        lockBack = core.linkLock().heldByMe();
    });
    w.start();
    ASSERT_TRUE(runUntilDone(w, 30000));
    EXPECT_TRUE(answer.load());
    EXPECT_TRUE(lockBack.load());  // taken back to the depth it had
    EXPECT_TRUE(core.IsConnected());
    EXPECT_TRUE(main->ProjectOpen());
    EXPECT_FALSE(main->Online->isEnabled());
    EXPECT_TRUE(main->Offline->isEnabled());
    // The procedure really went out on the bus, and leaving programming mode came first.
    EXPECT_TRUE(bus.bytesReceived().startsWith(InterfaceMessage::exitProgramming()));
}

TEST_F(CoreThreadsTest, AWorkerAskedToStopWhileItWaitsGetsFalseAndNothingRunsForIt)
{
    Core& core = main->core();
    // Starts as true, so the false expected below can only come from the worker.
    std::atomic<bool> answer{true};
    std::atomic<bool> entered{false};
    FunctionWorker w([&](FunctionWorker&) {
        entered = true;
        answer = core.ReceiveFrame();
    });
    w.start();
    // The user-interface thread is busy (no events run): the worker waits.
    while (!entered.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The flag is set just before the call, so this pause gives the worker time to get into its
    // wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(w.running());
    w.requestStop();
    ASSERT_TRUE(waitWithoutEvents(w, 5000));
    EXPECT_FALSE(answer.load());
    // The call it gave up on does not run later.
    settle();
    // Had the abandoned call stayed in the queue, settling would have run it now and connected the
    // program.
    EXPECT_FALSE(core.IsConnected());
    EXPECT_FALSE(main->ProjectOpen());
    EXPECT_TRUE(bus.bytesReceived().isEmpty());
}

TEST_F(CoreThreadsTest, WithTheLinkUpAndAProjectOpenAWorkerNeedsNoUserInterfaceThread)
{
    // Connects on this thread first, so that the worker finds nothing left to do there.
    main->OnlineClick();
    ASSERT_TRUE(main->core().IsConnected());
    settle();
    bus.clearReceived();
    Core& core = main->core();
    std::atomic<bool> answer{false};
    std::atomic<bool> project{false};
    FunctionWorker w([&](FunctionWorker&) {
        project = core.host().projectOpen();
        answer = core.EnsureConnected();
        core.SendFrame(Frame::make(FrameType::Status, false, 240, 240, {0xFF, 0xFF, 3, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    });
    w.start();
    const bool done = waitWithoutEvents(w, 5000);
    // A worker still waiting is stopped before the assertion leaves the test, because it uses the
    // local variables above.
    if (!done)
        w.stopAndWait();
    ASSERT_TRUE(done);
    EXPECT_TRUE(project.load());
    EXPECT_TRUE(answer.load());
    EXPECT_EQ(core.TxFrame.b[0], 0x10);
    EXPECT_EQ(core.TxFrame.b[1], 0x90);
}

TEST_F(CoreThreadsTest, AWorkerIsToldWhetherTheProjectWindowIsOpen)
{
    // Neither of the two answers, so a worker that never wrote cannot pass for one that did.
    std::atomic<int> seen{-1};
    auto ask = [&] {
        FunctionWorker w([&](FunctionWorker&) { seen = main->core().host().projectOpen() ? 1 : 0; });
        w.start();
        EXPECT_TRUE(waitWithoutEvents(w, 5000));
        return seen.load();
    };
    EXPECT_EQ(ask(), 0);
    main->NewProject1Click();
    EXPECT_EQ(ask(), 1);
    ASSERT_TRUE(TFormMain::closeChild(main->projectWindow()));
    // Asked twice, before and after the pending events run: the project counts as closed at once,
    // not only when the event loop has finished with the window.
    EXPECT_EQ(ask(), 0);
    settle();
    EXPECT_EQ(ask(), 0);
    main->NewProject1Click();
    EXPECT_EQ(ask(), 1);
}

TEST_F(CoreThreadsTest, AWorkersChangeOfTheNodeListIsMadeOnTheUserInterfaceThread)
{
    main->NewProject1Click();
    main->nodeList().addNodeEntry(QStringLiteral("(3,1)"));
    std::atomic<QThread*> changedOn{nullptr};
    FunctionWorker w([&](FunctionWorker&) {
        // The function is handed over and run by the other thread while this one waits, which is
        // why capturing by reference works here.
        main->core().changeNodeList([&](NodeList& l) {
            changedOn = QThread::currentThread();
            l.SetNodeTreeIcon(QStringLiteral("(3,1)"), true);
        });
    });
    w.start();
    // Events must run here, or the change could not be made.
    ASSERT_TRUE(runUntilDone(w, 5000));
    EXPECT_EQ(changedOn.load(), main->thread());
    // The project window shows it.
    auto* nodes = qobject_cast<TFormNodes*>(main->projectWindow());
    ASSERT_NE(nodes, nullptr);
    QTreeWidgetItem* entry = nodes->nodesGroup()->child(0);
    ASSERT_NE(entry, nullptr);
    // The icon set through the list has to reach the tree of the window that is open, not just the
    // stored entry.
    EXPECT_EQ(entry->data(0, TFormNodes::SelectedImageRole).toInt(), TFormNodes::ProgrammingImage);
}

TEST_F(CoreThreadsTest, AWorkerThatStopsWhileItsMessageShowsLeavesTheMessageIntact)
{
    Core& core = main->core();
    // Declared ahead of the worker's creation so that the hook below can stop it.
    std::unique_ptr<FunctionWorker> w;
    QString shownWhileGone;
    bool workerGoneDuringShowing = false;
    w = std::make_unique<FunctionWorker>([&](FunctionWorker&) {
        core.host().message(QStringLiteral("Node does not respond."));
    });
    // The message box is showing (a nested event loop in the program): the
    // window closes and stops its worker meanwhile.
    Dialogs::setOnShown([&](const ShownMessage& m) {
        // Order matters: stop the worker, wait until it has ended, and only then read the text. If
        // the message still pointed into the worker's stack, the text would be gone by now.
        w->requestStop();
        workerGoneDuringShowing = waitWithoutEvents(*w, 5000);
        shownWhileGone = m.text;
    });
    w->start();
    ASSERT_TRUE(runUntilDone(*w, 5000));
    settle();
    EXPECT_TRUE(workerGoneDuringShowing);
    EXPECT_EQ(shownWhileGone, QStringLiteral("Node does not respond."));
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{"Node does not respond."});
}

TEST_F(CoreThreadsTest, TheConnectingWindowTellsHowTheConnectionWent)
{
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Lang")));
        // The file closes at the end of this block, so its contents are on disk before the
        // language is loaded.
        QFile f(dir.filePath(QStringLiteral("Lang/Polski.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Message]\nConnecting to interface=Laczenie\nConnected=Polaczono\n"
                "No response=Brak odpowiedzi\n");
    }
    setLanguageFolder(dir.filePath(QStringLiteral("Lang")));
    setLanguageFile(QStringLiteral("Polski.lng"));
    TFormOnLine* w = main->FormOnLine;
    ASSERT_GE(w->metaObject()->indexOfSlot("FormActivate()"), 0);
    // Puts back the untranslated text, so the translation seen next comes from showing the window.
    w->Label1->setText(QStringLiteral("Connecting to interface"));

    main->connectingShow();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Laczenie"));
    main->connectingClose();

    main->OnlineClick();
    EXPECT_TRUE(main->core().IsConnected());
    EXPECT_FALSE(w->isVisible());
    // The label keeps the result after the window has closed, which lets the test read how the
    // attempt ended.
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Polaczono"));

    main->OfflineClick();
    // The interface stays on the bus but no longer answers, so the attempt fails by getting no
    // reply.
    bus.withInterface([](sim::InterfaceSpec& s, auto&, auto&) { s.silent = true; });
    main->OnlineClick();
    EXPECT_FALSE(main->core().IsConnected());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Brak odpowiedzi"));
    EXPECT_TRUE(main->Online->isEnabled());
    EXPECT_FALSE(main->Offline->isEnabled());
    // The chosen language outlives this test and would otherwise change the texts of those after
    // it.
    setLanguageFile(QStringLiteral("Default"));
}

}  // namespace

namespace {

TEST(ProgressWindow, AGaugeWithNothingToDoStaysEmptyAndKeepsItsProgressInRange)
{
    TForm_progress w;
    w.start(0);
    EXPECT_TRUE(w.isVisible());
    // Not the platform's busy bar: an empty gauge.
    EXPECT_GT(w.CGauge1->maximum(), w.CGauge1->minimum());
    // The window reports the amount of work it was given, here 0, although the gauge itself keeps
    // a range above zero.
    EXPECT_EQ(w.maximum(), 0);
    w.addProgress();
    EXPECT_EQ(w.progress(), 0);

    w.start(2);
    EXPECT_EQ(w.maximum(), 2);
    // Three steps for two units of work: the third must not push the progress past the maximum.
    for (int i = 0; i < 3; ++i)
        w.addProgress();
    EXPECT_EQ(w.progress(), 2);
    w.resetProgress();
    EXPECT_EQ(w.progress(), 0);
    w.finish();
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
