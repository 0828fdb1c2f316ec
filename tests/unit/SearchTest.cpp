// The search pass on its own, against the simulator, with a sink that
// records what the window would be told and makes the pass's changes in a
// node list of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "core/NodeList.h"
#include "support/SimFixture.h"
#include "tools/Searchnet.h"

using namespace vaskor;

namespace {

// The pass calls the overrides on its own thread while the test polls from another, so events is
// touched only under m. The readers of the node list take no lock and are meant for the time after
// the pass has ended.
class RecordingSink : public SearchSink {
public:
    RecordingSink() { nodes.open(); }
    // The prefixes "group:", "count:" and "end:" put all calls into one list in the order they
    // came, and matching() picks a kind out again.
    void groupStarted(const QString& label1) override { add(QStringLiteral("group:") + label1); }
    void countChanged(const QString& label2) override { add(QStringLiteral("count:") + label2); }
    // Made at once on the pass's thread; a new text of the nodes group is
    // recorded.
    void changeNodes(std::function<void(NodeList&)> change) override
    {
        // The lock covers the change, the reading of the new text and the append. The event is
        // appended directly because add() would lock m again, and a std::mutex must not be locked
        // twice by one thread.
        std::lock_guard g(m);
        change(nodes);
        const QString group = nodes.treeEntryText(nodesGroup());
        // A change that leaves the title alone records nothing, so two found nodes give exactly
        // "Nodes (1)" and "Nodes (2)" however many changes filled their cells.
        if (group != groupText)
            events << QStringLiteral("nodes group:") + group;
        groupText = group;
    }
    void finished(const QString& label1, const QString& button) override { add(QStringLiteral("end:") + label1 + "|" + button); }

    // The list, read once the pass has ended.
    int nodesGroup() const
    {
        // The group is looked up by kind because its place in the tree depends on the entries
        // before it.
        for (int e = 0; e < nodes.treeEntryCount(); ++e)
            if (nodes.treeEntryKind(e) == NodeList::EntryKind::NodesGroup)
                return e;
        return -1;
    }
    // Captions come from the table rows and entries() from the tree; the tests compare both, so
    // that the two views must agree on nodes and order.
    QStringList captions() const
    {
        QStringList out;
        for (int r = 0; r < nodes.rowCount(); ++r)
            out << nodes.rowCaption(r);
        return out;
    }
    QString cell(const QString& node, int cell) const { return nodes.rowCell(nodes.FindNodeRow(node), cell); }
    QStringList entries() const
    {
        QStringList out;
        for (int e = 0; e < nodes.treeEntryCount(); ++e)
            if (nodes.treeEntryKind(e) == NodeList::EntryKind::Node)
                out << nodes.treeEntryText(e);
        return out;
    }
    // Has to stay above nodes, which is constructed from it; members are initialised in the order
    // of declaration.
    Settings settings;
    NodeList nodes{settings};

    // Empties the record: a second call returns only what was added since the first, and
    // matching() finds nothing of the older events.
    QStringList take()
    {
        std::lock_guard g(m);
        QStringList out;
        out.swap(events);
        return out;
    }
    // Copies and leaves the record as it is, so it can be polled while the pass runs.
    QStringList matching(const QString& prefix)
    {
        std::lock_guard g(m);
        QStringList out;
        for (const QString& e : events)
            if (e.startsWith(prefix))
                out << e;
        return out;
    }

private:
    void add(const QString& e)
    {
        std::lock_guard g(m);
        events << e;
    }
    std::mutex m;
    QStringList events;
    // The title before any node is found, so that the first change without a node is not taken for
    // a new text.
    QString groupText = QStringLiteral("Nodes");
};

// Waits until the pass has begun its nth group (false after 30 s).
bool waitForGroups(RecordingSink& sink, int n)
{
    // Compares with >= because the pass may already be in a later group when the record is looked
    // at.
    return test::eventually([&] { return sink.matching(QStringLiteral("group:")).size() >= n; }, 30000);
}

// A pass that hangs is given 60 s and then stopped, so the test fails on its expectations instead
// of blocking. Stopping comes in either case, because the callers then read the node list without
// a lock.
void runToEnd(SearchThread& t)
{
    t.start();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (t.running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    t.stopAndWait();
}

}  // namespace

TEST(SearchPass, TwoNodesOfAGroupInTheOrderOfTheirAnswers)
{
    test::SimFixture f;
    // Node 9 is added before node 2, so a list sorted by number would give the wrong order below.
    sim::NodeSpec a = test::SimFixture::relaySpec(9, 5);
    sim::NodeSpec b = test::SimFixture::relaySpec(2, 5);
    // Without firmware the row must read "firmware error", yet the bootloader version is still
    // shown: minor 2 appears as 1.2.
    b.hasFirmware = false;
    b.errorCode = 6;
    b.bootMinor = 2;
    f.sim.addNode(a);
    f.sim.addNode(b);
    f.sim.setGroupAnswerGap(0);  // a loaded machine must not stretch the gap past the phase's pause
    f.settings.SearchGroupFrom = f.settings.SearchGroupTo = 5;
    ASSERT_TRUE(f.connectFast());
    RecordingSink sink;
    SearchThread t(*f.core, sink);
    runToEnd(t);

    EXPECT_EQ(sink.captions(), QStringList({QStringLiteral("(9,5)"), QStringLiteral("(2,5)")}));
    EXPECT_EQ(sink.entries(), QStringList({QStringLiteral("(9,5)"), QStringLiteral("(2,5)")}));
    for (const char* node : {"(9,5)", "(2,5)"}) {
        const QString n = QString::fromLatin1(node);
        EXPECT_EQ(sink.cell(n, NodeCell::Type), QStringLiteral("MULX 1.0 - universal node")) << node;
        EXPECT_EQ(sink.cell(n, NodeCell::SerialNumber), QStringLiteral("00120301h")) << node;
        EXPECT_EQ(sink.cell(n, NodeCell::HardwareVersion), QStringLiteral("1.0 rev.0")) << node;
    }
    // The first count comes before any answer, so two nodes give three texts.
    EXPECT_EQ(sink.matching(QStringLiteral("count:")),
              QStringList({QStringLiteral("count:Found 0 nodes."), QStringLiteral("count:Found 1 nodes."),
                           QStringLiteral("count:Found 2 nodes.")}));
    EXPECT_EQ(sink.matching(QStringLiteral("nodes group:")),
              QStringList({QStringLiteral("nodes group:Nodes (1)"), QStringLiteral("nodes group:Nodes (2)")}));
    EXPECT_EQ(sink.cell(QStringLiteral("(2,5)"), NodeCell::FirmwareVersion), QStringLiteral("firmware error"));
    EXPECT_EQ(sink.cell(QStringLiteral("(2,5)"), NodeCell::BootloaderVersion), QStringLiteral("1.2"));
    EXPECT_EQ(sink.cell(QStringLiteral("(9,5)"), NodeCell::FirmwareVersion), QStringLiteral("1.0.2.3 - relay"));
    // Two description frames a node, eight bytes each.
    const QByteArray description = sink.nodes.rowDescriptionBytes(sink.nodes.FindNodeRow(QStringLiteral("(9,5)")));
    EXPECT_EQ(description.size(), 16);
    EXPECT_EQ(description.left(8).toHex(), QByteArray("52656c6179000000"));
    // Taken last, since the matching() calls above need the record still filled.
    const QStringList all = sink.take();
    EXPECT_EQ(all.first(), QStringLiteral("count:Found 0 nodes."));
    EXPECT_EQ(all.value(1), QStringLiteral("group:Searching in groups 5 - 5    At the moment group: 5"));
    EXPECT_EQ(all.last(), QStringLiteral("end:Searching in groups  5 - 5 finished.|Close"));
}

TEST(SearchPass, AskedToStopItEndsWithoutFurtherResults)
{
    test::SimFixture f;
    f.settings.SearchGroupFrom = 1;
    // With 255 groups ahead the pass cannot be through by itself when it is stopped in the second
    // or third.
    f.settings.SearchGroupTo = 255;
    ASSERT_TRUE(f.connectFast());
    RecordingSink sink;
    SearchThread t(*f.core, sink);
    t.start();
    waitForGroups(sink, 2);
    t.stopAndWait();
    EXPECT_FALSE(t.running());
    const QStringList seen = sink.take();
    // At least the first count text and the texts of two groups.
    EXPECT_GE(seen.size(), 3);
    EXPECT_TRUE(sink.matching(QStringLiteral("end:")).isEmpty());
    const size_t sent = f.framesArrived().size();
    // Time for a pass that went on to send its next request; the frame count and the record,
    // emptied by the first take(), must both stay as they are.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(f.sim.framesReceived().size(), sent);
    EXPECT_TRUE(sink.take().isEmpty());
    // A group costs four requests, so the limit is 1 + 4 * 3 = 13. The third group is allowed
    // because it may begin between the wait and the stop.
    EXPECT_LE(sent, 1u + 4u * 3u);  // the start frame and at most three groups
}

TEST(SearchPass, TheLastGroupAloneIsSearchedOnceAndThePassEnds)
{
    test::SimFixture f;
    // 255 is the largest group a byte can hold; a byte counter stepped past it would be 0 again
    // and the loop would not end.
    f.settings.SearchGroupFrom = f.settings.SearchGroupTo = 255;
    f.settings.ResponseTimeout = 20;
    ASSERT_TRUE(f.connectFast());
    // Drops what connecting has sent, so that the frames counted below are the pass's own.
    f.clearReceived();
    RecordingSink sink;
    SearchThread t(*f.core, sink);
    runToEnd(t);
    EXPECT_EQ(sink.matching(QStringLiteral("group:")),
              QStringList{QStringLiteral("group:Searching in groups 255 - 255    At the moment group: 255")});
    EXPECT_EQ(sink.matching(QStringLiteral("end:")),
              QStringList{QStringLiteral("end:Searching in groups  255 - 255 finished.|Close")});
    const auto sent = f.framesArrived();
    // One start frame and four requests; fatal because sent[0] to sent[4] are read next.
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], searchStartFrame());
    // The order is checked as well: sent[i + 1] must be the request of types[i], after the start
    // frame at index 0.
    const int types[4] = {FrameType::GroupHardwareType, FrameType::GroupFirmwareVersion, FrameType::GroupDescription,
                          FrameType::GroupSupplyVoltage};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sent[size_t(i) + 1], groupRequestFrame(types[i], Byte(f.settings.ComputerNode),
                                                         Byte(f.settings.ComputerGroup), 255));
}

// The link to the interface is lost in the middle of a pass: the pass ends
// at once, says so instead of "finished.", and keeps what it found; it does
// not connect again (a pass over a new link would miss the groups between).
class SearchLinkLost : public ::testing::TestWithParam<bool> {};

TEST_P(SearchLinkLost, ThePassEndsAtOnceSaysSoAndKeepsWhatItFound)
{
    const bool gone = GetParam();
    test::SimFixture f;
    // Node (3,1) answers before the link is cut and (5,4) lies in a group the pass must not reach,
    // so the row list tells both apart.
    f.sim.addNode(test::SimFixture::relaySpec(3, 1));
    f.sim.addNode(test::SimFixture::relaySpec(5, 4));
    f.settings.SearchGroupFrom = 1;
    f.settings.SearchGroupTo = 8;
    f.settings.ResponseTimeout = 200;  // a group without nodes: 0.8 s
    ASSERT_TRUE(f.connectFast());
    RecordingSink sink;
    SearchThread t(*f.core, sink);
    t.start();
    // Once group 2 has begun, group 1 is done and its node found. Group 2 is empty, and its four
    // unanswered requests leave 0.8 s to cut the link.
    ASSERT_TRUE(waitForGroups(sink, 2));
    // If the pass were already in group 3 the later count of 2 would mean nothing, so the test
    // gives up here.
    ASSERT_EQ(sink.matching(QStringLiteral("group:")).size(), 2);
    if (gone)
        f.sim.stop();
    else
        f.sim.closeConnection();  // the interface would take a new connection
    // Not runToEnd(), which would stop a hanging pass itself: running() has to be false before
    // stopAndWait() is called.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (t.running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(t.running());
    t.stopAndWait();

    EXPECT_EQ(sink.matching(QStringLiteral("end:")),
              QStringList{QStringLiteral("end:Search stopped: the link to the interface is lost.|Close")});
    EXPECT_EQ(sink.matching(QStringLiteral("group:")).size(), 2);
    EXPECT_EQ(sink.captions(), QStringList{QStringLiteral("(3,1)")});
    // The host's events are guarded by its own mutex. A "connectingShow" among them would mean
    // that a new connection was tried.
    std::lock_guard g(f.host.m);
    EXPECT_FALSE(f.host.events.contains(QStringLiteral("connectingShow")));
}

// The names stand for the parameter: Drop (false) closes the connection, Gone (true) stops the
// simulator.
INSTANTIATE_TEST_SUITE_P(Faults, SearchLinkLost, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Gone" : "Drop"; });
