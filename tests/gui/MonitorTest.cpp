/*
 * Drives the monitor window over a live link and checks which frames it lists, in what order and
 * under what numbers; the list model is also tested alone for its row limit. A frame passes from
 * the core, which sends or receives it, into the main window's frame log, and drainLog moves it
 * from there into the model whose cells the tests read. Received frames need a reader, and the
 * monitor's own loop runs while its window is the active child. Tests that read the link
 * themselves therefore activate another child first, or the loop would compete for the same bytes.
 */
#include <thread>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/Language.h"
#include "core/Note.h"
#include "core/Worker.h"
#include "support/FrameBytes.h"
#include "support/SimFixture.h"
#include "tests/gui/GridLinesCheck.h"
#include "tests/gui/ToolsFixture.h"
#include "tools/gui/Monitor.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class MonitorTest : public ToolsFixture {
protected:
    // Opens the monitor, or brings the open one forward, as the menu item does. A window of
    // another type is recorded as a failure and gives null, so callers check the result before
    // using it.
    TFormMonitor* openMonitor()
    {
        main->Monitor1Click();
        auto* m = qobject_cast<TFormMonitor*>(main->monitorWindow());
        EXPECT_NE(m, nullptr);
        // One child frame holds it; no frame stands empty.
        int frames = 0;
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList()) {
            EXPECT_NE(sub->widget(), nullptr);
            frames += sub->widget() == m;
        }
        EXPECT_EQ(frames, 1);
        return m;
    }
    // The link up and the monitor open, listing three status requests that
    // the user-interface thread sent (another child active: no reader).
    TFormMonitor* monitorOfThreeRows()
    {
        linkUp();
        // A fatal failure inside linkUp leaves only linkUp, so it has to be asked for here;
        // without a link the rows could not be made.
        TFormMonitor* m = HasFatalFailure() ? nullptr : openMonitor();
        if (!m)
            return nullptr;
        main->mdiArea->setActiveSubWindow(otherChild());
        for (int i = 0; i < 3; ++i)
            core().SendFrame(requestFrame(FrameType::Status, 240, 240, 3, Byte(i)));
        // Moves the logged frames into the list now, so the count can be checked without waiting.
        m->drainLog();
        EXPECT_EQ(m->model()->rowCount(), 3);
        // The failed EXPECT above does not stop the test by itself; null lets the caller's ASSERT
        // do so before it reads rows that are not there.
        return m->model()->rowCount() == 3 ? m : nullptr;
    }
    QString cell(TFormMonitor* m, int row, int column)
    {
        return m->model()->data(m->model()->index(row, column), Qt::DisplayRole).toString();
    }
    // Another child window, to take the activation from the monitor.
    QMdiSubWindow* otherChild()
    {
        // Made without a parent: addSubWindow puts it into a frame that belongs to the area, so
        // nothing here deletes it. Each call adds another child.
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("OtherChild"));
        QMdiSubWindow* sub = main->mdiArea->addSubWindow(w);
        sub->show();
        return sub;
    }
};

}  // namespace

TEST_F(MonitorTest, SentAndReceivedFramesAreListedWithTheirTexts)
{
    linkUp();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    // The user-interface thread is the only reader here.
    main->mdiArea->setActiveSubWindow(otherChild());
    // Were the loop still running, it could take the answer off the link before the ReceiveFrame
    // below.
    ASSERT_FALSE(m->readerRunning());

    const Frame request = requestFrame(FrameType::HardwareType, 240, 240, 3, 1);
    core().SendFrame(request);
    const Frame answer = frameOf({0x10, 0x41, 3, 1, 0x30, 0x00, 0x01, 0x00, 0x00, 0x00, 0x12, 0x34});
    peer.send(answer);
    // A frame is 12 bytes on the link. Waiting for all of them gives the single read below a
    // complete frame.
    ASSERT_TRUE(waitUntil([&] { return core().BytesWaiting() >= 12; }));
    ASSERT_TRUE(core().ReceiveFrame());
    m->drainLog();

    ASSERT_EQ(m->model()->rowCount(), 2);
    EXPECT_EQ(cell(m, 0, MonitorModel::TypeColumn), QStringLiteral("Tx"));
    EXPECT_EQ(cell(m, 0, MonitorModel::NoColumn), QStringLiteral("1"));
    // The text groups the bytes by two, two and eight. The sender 240, 240 shows as F0 F0, and the
    // node asked, 3, 1, as the 03 01 after the first two data bytes.
    EXPECT_EQ(cell(m, 0, MonitorModel::FrameColumn), QStringLiteral("10 40  F0 F0   FF FF 03 01 FF FF FF FF"));
    EXPECT_EQ(cell(m, 0, MonitorModel::NoteColumn), QStringLiteral("Node (240,240) - ") + DescribeFrame(request));
    EXPECT_FALSE(cell(m, 0, MonitorModel::TimeColumn).isEmpty());
    EXPECT_EQ(cell(m, 1, MonitorModel::TypeColumn), QStringLiteral("Rx"));
    EXPECT_EQ(cell(m, 1, MonitorModel::NoColumn), QStringLiteral("2"));
    EXPECT_EQ(cell(m, 1, MonitorModel::FrameColumn), QStringLiteral("10 41  03 01   30 00 01 00 00 00 12 34"));
    EXPECT_EQ(cell(m, 1, MonitorModel::NoteColumn), QStringLiteral("Node (3,1) - ID response"));
    // Sent and received rows carry different images.
    const QModelIndex tx = m->model()->index(0, 0), rx = m->model()->index(1, 0);
    EXPECT_FALSE(m->model()->data(tx, Qt::DecorationRole).isNull());
    // QIcon has no comparison of its own, so the cache keys stand in for it: different keys mean
    // different icons.
    EXPECT_NE(m->model()->data(tx, Qt::DecorationRole).value<QIcon>().cacheKey(),
              m->model()->data(rx, Qt::DecorationRole).value<QIcon>().cacheKey());
}

TEST_F(MonitorTest, ProgrammingFramesAndInterfaceMessagesAreNotListed)
{
    linkUp();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    main->mdiArea->setActiveSubWindow(otherChild());

    // Sent: enter programming, an address and a data frame, exit
    // programming, an interface message; only the hardware type request shows.
    core().SendFrame(Frame::make(FrameType::EnterProgramming, false, 240, 240, {0xFF, 0xFF, 3, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    core().SendFrame(addressFrame(3, 1, 0xF00000, MemoryCommand::Read));
    core().SendFrame(dataFrame(3, 1, kAllFF));
    core().SendFrame(exitProgrammingFrame(3, 1));
    core().WriteInterfaceMessage(InterfaceMessage::request(FrameType::HardwareType));
    core().SendFrame(requestFrame(FrameType::HardwareType, 240, 240, 3, 1));
    // Received: their answers, an interface message read as one, then a
    // hardware type answer.
    peer.send(frameOf({0x10, 0x01, 3, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    peer.send(frameOf({0x03, 0x01, 3, 1, 0xF0, 0x00, 0x00, 0xFF, 0xFF, 0x01, 0xFF, 0xFF}));
    peer.send(frameOf({0x04, 0x01, 3, 1, 1, 2, 3, 4, 5, 6, 7, 8}));
    for (int i = 0; i < 3; ++i) {
        // Waits before every read, since the three answers need not have arrived together.
        ASSERT_TRUE(waitUntil([&] { return core().BytesWaiting() >= 12; }));
        ASSERT_TRUE(core().ReceiveFrame());
    }
    // Nothing may be left of the frames here, so that the interface message that follows is read
    // from its first byte.
    ASSERT_FALSE(core().ReceiveFrame());
    peer.send(InterfaceMessage::withData(FrameType::HardwareType, true, {0x24, 0x30, 1, 0, 0, 0, 0xAB, 0xCD}));
    // An interface message is one byte longer than a frame on this link, 13 against 12, and has
    // its own read call.
    ASSERT_TRUE(waitUntil([&] { return core().BytesWaiting() >= 13; }));
    ASSERT_TRUE(core().ReceiveInterfaceMessage());
    peer.send(frameOf({0x10, 0x41, 3, 1, 0x30, 0x00, 0x01, 0x00, 0, 0, 0, 1}));
    ASSERT_TRUE(waitUntil([&] { return core().BytesWaiting() >= 12; }));
    ASSERT_TRUE(core().ReceiveFrame());
    m->drainLog();

    ASSERT_EQ(m->model()->rowCount(), 2);
    EXPECT_EQ(cell(m, 0, MonitorModel::FrameColumn), QStringLiteral("10 40  F0 F0   FF FF 03 01 FF FF FF FF"));
    EXPECT_EQ(cell(m, 0, MonitorModel::NoColumn), QStringLiteral("1"));
    EXPECT_EQ(cell(m, 1, MonitorModel::FrameColumn), QStringLiteral("10 41  03 01   30 00 01 00 00 00 00 01"));
    // The second listed frame is number 2 although others came between: frames left out of the
    // list use up no number.
    EXPECT_EQ(cell(m, 1, MonitorModel::NoColumn), QStringLiteral("2"));
}

TEST_F(MonitorTest, ClearRestartsTheNumbers)
{
    TFormMonitor* m = monitorOfThreeRows();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(cell(m, 2, MonitorModel::NoColumn), QStringLiteral("3"));

    // A frame logged but not yet shown goes with Clear too.
    core().SendFrame(requestFrame(FrameType::Status, 240, 240, 3, 9));
    // The frame sent just before is still in the log, not in the list. If Clear emptied the list
    // alone, that frame would come out at the next drain as number 1 and push the uptime request
    // to 2.
    main->SpeedButton1Click();
    EXPECT_EQ(m->model()->rowCount(), 0);
    core().SendFrame(requestFrame(FrameType::Uptime, 240, 240, 3, 1));
    m->drainLog();
    ASSERT_EQ(m->model()->rowCount(), 1);
    EXPECT_EQ(cell(m, 0, MonitorModel::NoColumn), QStringLiteral("1"));
    EXPECT_EQ(cell(m, 0, MonitorModel::FrameColumn), QStringLiteral("11 30  F0 F0   FF FF 03 01 FF FF FF FF"));
}

// The list draws the grid lines of the program's report lists, and the
// table's own grid no more.
TEST_F(MonitorTest, TheListDrawsGridLines)
{
    TFormMonitor* m = monitorOfThreeRows();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->ListView1->showGrid());
    // Row 1 is the middle one of three, so it has a neighbour above and below.
    EXPECT_EQ(cellEdges(m->ListView1, 1, MonitorModel::FrameColumn), kGridEdges);
}

TEST_F(MonitorTest, LoopReadsOnlyWhileTheMonitorIsTheActiveChild)
{
    linkUp();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(main->visibleContextToolBar(), 4);
    ASSERT_TRUE(m->readerRunning());

    // Nobody else reads: the monitor's own loop lists the frame.
    peer.send(frameOf({0x30, 0x21, 5, 2, 0xFF, 0xFF, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // No drainLog here: the window has to fetch the frame from the log on its own while its loop
    // reads.
    ASSERT_TRUE(waitUntil([&] { return m->model()->rowCount() == 1; }));
    EXPECT_EQ(cell(m, 0, MonitorModel::TypeColumn), QStringLiteral("Rx"));
    EXPECT_EQ(core().BytesWaiting(), 0);

    // Another child window active: the loop stops, unread frames stay
    // unread and unlisted, what others send is still listed.
    QMdiSubWindow* other = otherChild();
    main->mdiArea->setActiveSubWindow(other);
    EXPECT_FALSE(m->readerRunning());
    peer.send(frameOf({0x30, 0x21, 5, 2, 0xFF, 0xFF, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Waits until the whole frame has arrived, so that finding 12 bytes again further down proves
    // that nobody read it meanwhile.
    ASSERT_TRUE(waitUntil([&] { return core().BytesWaiting() == 12; }));
    core().SendFrame(requestFrame(FrameType::Status, 240, 240, 5, 2));
    m->drainLog();
    // One row from the loop and one from the sending; the unread frame would have made a third.
    ASSERT_EQ(m->model()->rowCount(), 2);
    EXPECT_EQ(cell(m, 1, MonitorModel::TypeColumn), QStringLiteral("Tx"));
    EXPECT_EQ(core().BytesWaiting(), 12);

    // Active again: the waiting frame is read and listed.
    main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(m->parentWidget()));
    EXPECT_TRUE(m->readerRunning());
    ASSERT_TRUE(waitUntil([&] { return m->model()->rowCount() == 3; }));
    // The seventh byte tells the two peer frames apart: 02 in the first, 03 in the one that had to
    // wait.
    EXPECT_EQ(cell(m, 2, MonitorModel::FrameColumn), QStringLiteral("30 21  05 02   FF FF 03 FF FF FF FF FF"));
}

TEST_F(MonitorTest, FramesFromAnyThreadAreListedInTheOrderOfTheLink)
{
    linkUp();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    main->mdiArea->setActiveSubWindow(otherChild());

    // More than 255, so the counter needs two bytes in the frame: the last one, 299, goes out as
    // 2B 01, low byte first.
    constexpr int kPerThread = 300;
    auto sender = [this](Byte tag) {
        // The sending happens in a worker that the plain thread starts and then polls. The worker
        // is a local object, so the thread stays until it has finished.
        FunctionWorker w([this, tag](FunctionWorker&) {
            for (int i = 0; i < kPerThread; ++i)
                core().SendFrame(Frame::make(FrameType::Status, false, 240, 240,
                                             {0xFF, 0xFF, tag, Byte(i), Byte(i >> 8), 0xFF, 0xFF, 0xFF}));
        });
        w.start();
        while (w.running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    std::thread a(sender, Byte(1)), b(sender, Byte(2));
    // Read before the joins, so that the senders can finish even if the link holds less than the
    // full 7200 bytes.
    const QByteArray wire = peer.receive(2 * kPerThread * 12, 10000);
    a.join();
    b.join();
    ASSERT_EQ(wire.size(), 2 * kPerThread * 12);
    m->drainLog();
    ASSERT_EQ(m->model()->rowCount(), 2 * kPerThread);
    // How the two threads interleave differs from run to run, so the bytes on the wire are the
    // reference: row r must equal the 12 bytes from r * 12 on.
    for (int r = 0; r < 2 * kPerThread; ++r) {
        const Frame onWire = Frame::fromBytes(wire.mid(r * 12, 12));
        const auto& row = m->model()->row(r);
        ASSERT_EQ(Frame::fromBytes(row.bytes.data()), onWire) << "row " << r;
        ASSERT_TRUE(row.sent);
    }
}

TEST_F(MonitorTest, ClosingDestroysTheWindowAndStopsListing)
{
    linkUp();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->objectName(), QStringLiteral("FormMonitor"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Monitor"));
    const QStringList captions = {QStringLiteral("Type"), QStringLiteral("No"), QStringLiteral("Time"),
                                  QStringLiteral("Frame"), QStringLiteral("Note")};
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(m->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), captions[c]);
    EXPECT_TRUE(main->frameLog().listening());
    // Opening again brings the same window forward.
    main->Monitor1Click();
    EXPECT_EQ(main->monitorWindow(), m);

    QPointer<TFormMonitor> guard(m);
    ASSERT_TRUE(m->parentWidget()->close());
    // The frame is closed at once, but the monitor goes when its deletion is handled; the guard
    // turns null then, and m must not be used from here on.
    ASSERT_TRUE(waitUntil([&] { return guard.isNull(); }));
    EXPECT_FALSE(main->MonitorOpen());
    EXPECT_FALSE(main->frameLog().listening());
    // The project window, active again, shows its own tool bar.
    EXPECT_NE(main->visibleContextToolBar(), 4);
    core().SendFrame(requestFrame(FrameType::Status, 240, 240, 3, 1));
    // With the window gone the log is read directly: a frame sent while nobody listens must not
    // pile up in it.
    EXPECT_TRUE(main->frameLog().takeAll().empty());

    // A new monitor starts empty.
    TFormMonitor* again = openMonitor();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->model()->rowCount(), 0);
}

TEST_F(MonitorTest, CaptionsComeFromTheLanguageFile)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Lang")));
    QFile f(dir.filePath(QStringLiteral("Lang/test.lng")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only some captions are given; No, Time and Note are left out and must keep their built-in
    // text. Blanks around the equals sign are allowed. A hex escape runs on over any hex digits
    // after it, so the characters that follow these two letters must not be such digits.
    f.write("[File]\nLanguage=Test\n[Monitor]\nTitle=Monitorek\ntype=Typ\nFrame = Ramka\nNode=W\xc4\x99ze\xc5\x82\n");
    f.close();
    // Set before the monitor is opened, so that the new window is built with these captions.
    setLanguageFile(QStringLiteral("test.lng"));

    linkUp();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Monitorek"));
    const QStringList captions = {QStringLiteral("Typ"), QStringLiteral("No"), QStringLiteral("Time"),
                                  QStringLiteral("Ramka"), QStringLiteral("Note")};
    for (int c = 0; c < captions.size(); ++c)
        EXPECT_EQ(m->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), captions[c]);
    main->mdiArea->setActiveSubWindow(otherChild());
    core().SendFrame(requestFrame(FrameType::HardwareType, 240, 240, 3, 1));
    m->drainLog();
    ASSERT_EQ(m->model()->rowCount(), 1);
    EXPECT_TRUE(cell(m, 0, MonitorModel::NoteColumn).startsWith(QString::fromUtf8("Węzeł (240,240) - ")));
    setLanguageFile(QStringLiteral("Default"));
}

// The monitor's loop reads the link while a window reads a node's memory on
// the user-interface thread: every step is answered at its first try.
TEST_F(MonitorTest, AReadWhileTheLoopRunsGetsEveryAnswer)
{
    sim::Simulator& bus = useSimulator();
    bus.addNode(SimFixture::relaySpec(3, 1));
    linkUpToSimulator();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->readerRunning());
    ConfigBytes image{};
    // Steps of 7 modulo 256 give no value twice within 256 neighbouring bytes (1, 8, 15, up to 253
    // and then 4), so data stored at a wrong offset would show in the comparison.
    for (int i = 0; i < kConfigSize; ++i)
        image[size_t(i)] = Byte(i * 7 + 1);
    image[0x26] = 3;  // the node's own identifier stays
    image[0x27] = 1;
    // The image is spread over two memories of the node: its first 256 bytes lie in the EEPROM,
    // the rest in flash from 0x7800 on. The read has to join them again in this order.
    bus.withNode(3, 1, [&](sim::SimNode& n) {
        std::copy(image.begin(), image.begin() + 256, n.eeprom.begin());
        std::copy(image.begin() + 256, image.end(), n.flash.begin() + 0x7800);
    });
    // Starts the count of frames at zero, so the total at the end belongs to the read alone.
    bus.clearReceived();
    core().TargetNode = 3;
    core().TargetGroup = 1;

    ASSERT_TRUE(core().ReadNodeConfig());
    EXPECT_TRUE(m->readerRunning());
    EXPECT_EQ(core().ConfigImage, image);
    // A step that failed might have told the user; no message may have been shown.
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    // The programming request and the two frames of each of the 288 steps,
    // none sent again.
    EXPECT_EQ(bus.framesReceived().size(), 1u + 2u * 288u);
}

namespace {
// Writes n into the frame as four bytes, highest first, so a row can be recognised by its content
// whatever number the list shows: 300 becomes 00 00 01 2C in bytes 6 to 9.
MonitorModel::Row numberedRow(quint32 n)
{
    const Frame f = Frame::make(FrameType::RelayMessage, true, 5, 2,
                                {0xFF, 0xFF, Byte(n >> 24), Byte(n >> 16), Byte(n >> 8), Byte(n), 0xFF, 0xFF});
    return {f.b, false, 0};
}
quint32 numberOf(const MonitorModel::Row& r)
{
    // The reverse of numberedRow. The bytes are widened before shifting, since a byte of 128 or
    // more shifted by 24 would not fit a signed int.
    return (quint32(r.bytes[6]) << 24) | (quint32(r.bytes[7]) << 16) | (quint32(r.bytes[8]) << 8) | r.bytes[9];
}
// Appends rows first..last - 1 in batches of batch rows.
void appendNumbered(MonitorModel& m, quint32 first, quint32 last, quint32 batch)
{
    // The inner loop advances n, and the last batch may be shorter. The batch size must be above
    // zero, or n would stand still and the loop never end.
    for (quint32 n = first; n < last;) {
        std::vector<MonitorModel::Row> rows;
        for (quint32 i = 0; i < batch && n < last; ++i)
            rows.push_back(numberedRow(n++));
        m.append(rows);
    }
}
}  // namespace

// The list never holds more than its limit: the oldest rows go, are counted,
// and every row keeps its number; a million rows still fit. Clear gives the
// memory back and numbers from 1 again.
TEST(MonitorList, KeepsItsLimitDroppingTheOldestRowsThatKeepTheirNumbers)
{
    MonitorModel m;
    const quint32 total = quint32(MonitorModel::kMaxRows) + 300000;
    appendNumbered(m, 0, total, 40000);
    const quint32 rows = quint32(m.rowCount());
    // Bounds and not an exact count, because rows are dropped in slices and the list may stand
    // somewhat below its limit.
    EXPECT_LE(rows, MonitorModel::kMaxRows);
    EXPECT_GE(rows, 1000000u);
    // Kept and dropped rows add up to all that were appended. The contents count from 0, so the
    // first row kept carries the number of rows dropped, while the list shows one more.
    EXPECT_EQ(m.droppedRows(), total - rows);
    EXPECT_EQ(numberOf(m.row(0)), total - rows);
    EXPECT_EQ(numberOf(m.row(int(rows) - 1)), total - 1);
    EXPECT_EQ(m.data(m.index(0, MonitorModel::NoColumn), Qt::DisplayRole).toString(),
              QString::number(total - rows + 1));
    m.clear();
    EXPECT_EQ(m.rowCount(), 0);
    EXPECT_EQ(m.droppedRows(), 0u);
    EXPECT_EQ(m.storeBytes(), 0u);
    // The row carries 7 in its bytes but must be shown as 1: the number comes from the place in
    // the list, not from the frame.
    appendNumbered(m, 7, 8, 1);
    EXPECT_EQ(m.data(m.index(0, MonitorModel::NoColumn), Qt::DisplayRole).toString(), QStringLiteral("1"));
}

TEST(MonitorList, ASmallLimitDropsASliceAtATimeAndABatchLargerThanTheListKeepsItsNewest)
{
    MonitorModel m;
    m.setRowLimit(1600);
    appendNumbered(m, 0, 1600, 100);
    EXPECT_EQ(m.rowCount(), 1600);
    EXPECT_EQ(m.droppedRows(), 0u);
    // One more row drops a sixteenth of the list, not one row.
    appendNumbered(m, 1600, 1601, 1);
    // A sixteenth of 1600 is 100, so 1600 + 1 - 100 leaves 1501 rows, the first of them number
    // 100.
    EXPECT_EQ(m.rowCount(), 1501);
    EXPECT_EQ(m.droppedRows(), 100u);
    EXPECT_EQ(numberOf(m.row(0)), 100u);
    appendNumbered(m, 1601, 5000, 5000);
    // The batch of 3399 rows is itself larger than the limit. Of the 5000 rows so far the newest
    // 1600 stay, which makes 3400 dropped.
    EXPECT_EQ(m.rowCount(), 1600);
    EXPECT_EQ(m.droppedRows(), 3400u);
    EXPECT_EQ(numberOf(m.row(0)), 3400u);
    // Frames that never reached the list (the queue before it overflowed)
    // come after every row shown: those rows go, the numbers stay right.
    m.append({numberedRow(9000)}, 4000);
    ASSERT_EQ(m.rowCount(), 1);
    // Before the new row came 3400 dropped, 1600 shown and 4000 that never arrived, 9000 in all,
    // so it is number 9001.
    EXPECT_EQ(m.data(m.index(0, MonitorModel::NoColumn), Qt::DisplayRole).toString(), QStringLiteral("9001"));
}

TEST_F(MonitorTest, AFloodKeepsTheListBoundedShowsWhatWasDroppedAndClearGivesItBack)
{
    sim::Simulator& sim = useSimulator();
    linkUpToSimulator();
    TFormMonitor* m = openMonitor();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->readerRunning());
    EXPECT_FALSE(m->Label1->isVisible());
    m->setRowLimit(20000);
    sim.startFlood(Frame::make(FrameType::ButtonMessage, false, 7, 1, {0xFF, 0xFF, 1, 0xFF, 0, 0xFF, 0xFF, 0xFF}));
    // More than twice the limit has to pass through, so the list is cut many times over. The wait
    // may take up to 30 seconds.
    ASSERT_TRUE(waitUntil([&] { return m->model()->droppedRows() > 40000; }, 30000)) << m->model()->droppedRows();
    // The flood still runs during these checks; they compare several readings of the dropped count
    // and need the list to stand still between them.
    EXPECT_LE(m->model()->rowCount(), 20000);
    // One mebibyte for at most 20000 rows leaves about 52 bytes for each.
    EXPECT_LT(m->model()->storeBytes(), size_t(1) << 20);
    EXPECT_TRUE(m->Label1->isVisible());
    EXPECT_EQ(m->Label1->text(), QStringLiteral("Oldest rows removed: ") + QString::number(m->model()->droppedRows()));
    // The first row left follows directly on the dropped ones: with 41000 gone it is number 41001.
    EXPECT_EQ(cell(m, 0, MonitorModel::NoColumn), QString::number(m->model()->droppedRows() + 1));
    // The flood ends before Clear, as frames still coming in would fill the list again.
    sim.stopStream();

    main->SpeedButton1Click();
    EXPECT_EQ(m->model()->rowCount(), 0);
    EXPECT_EQ(m->model()->storeBytes(), 0u);
    EXPECT_FALSE(m->Label1->isVisible());
}
