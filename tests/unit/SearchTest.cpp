// The search pass on its own, against the simulator, with a sink that
// records what the window would be told.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "core/Host.h"
#include "support/SimFixture.h"
#include "tools/Searchnet.h"

using namespace vaskor;

namespace {

class RecordingSink : public SearchSink {
public:
    void groupStarted(const QString& label1) override { add(QStringLiteral("group:") + label1); }
    void countChanged(const QString& label2) override { add(QStringLiteral("count:") + label2); }
    void nodeFound(const QString& node, const QStringList& cells, const QString& label2, const QString& group) override
    {
        add(QStringLiteral("node:") + node + QStringLiteral("|") + cells.join(QLatin1Char('|')) + QStringLiteral("|") +
            label2 + QStringLiteral("|") + group);
    }
    void setCell(const QString& node, int cell, const QString& text) override
    {
        add(QStringLiteral("cell:%1:%2:%3").arg(node).arg(cell).arg(text));
    }
    void appendCell(const QString& node, int cell, const QByteArray& bytes) override
    {
        add(QStringLiteral("append:%1:%2:%3").arg(node).arg(cell).arg(QString::fromLatin1(bytes.toHex())));
    }
    void finished(const QString& label1, const QString& button) override { add(QStringLiteral("end:") + label1 + "|" + button); }

    QStringList take()
    {
        std::lock_guard g(m);
        QStringList out;
        out.swap(events);
        return out;
    }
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
};

// Waits until the pass has begun its nth group (false after 30 s).
bool waitForGroups(RecordingSink& sink, int n)
{
    return test::eventually([&] { return sink.matching(QStringLiteral("group:")).size() >= n; }, 30000);
}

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
    sim::NodeSpec a = test::SimFixture::relaySpec(9, 5);
    sim::NodeSpec b = test::SimFixture::relaySpec(2, 5);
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

    const QStringList nodes = sink.matching(QStringLiteral("node:"));
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0], QStringLiteral("node:(9,5)||MULX 1.0 - universal node|00120301h|1.0 rev.0||||Found 1 nodes.|Nodes (1)"));
    EXPECT_EQ(nodes[1], QStringLiteral("node:(2,5)||MULX 1.0 - universal node|00120301h|1.0 rev.0||||Found 2 nodes.|Nodes (2)"));
    const QStringList cells = sink.matching(QStringLiteral("cell:(2,5)"));
    EXPECT_TRUE(cells.contains(QStringLiteral("cell:(2,5):4:firmware error")));
    EXPECT_TRUE(cells.contains(QStringLiteral("cell:(2,5):5:1.2")));
    EXPECT_TRUE(sink.matching(QStringLiteral("cell:(9,5)")).contains(QStringLiteral("cell:(9,5):4:1.0.2.3 - relay")));
    // Two description frames a node, eight bytes each.
    EXPECT_EQ(sink.matching(QStringLiteral("append:(9,5):0:")).size(), 2);
    EXPECT_EQ(sink.matching(QStringLiteral("append:(9,5):0:")).value(0), QStringLiteral("append:(9,5):0:52656c6179000000"));
    const QStringList all = sink.take();
    EXPECT_EQ(all.first(), QStringLiteral("count:Found 0 nodes."));
    EXPECT_EQ(all.value(1), QStringLiteral("group:Searching in groups 5 - 5    At the moment group: 5"));
    EXPECT_EQ(all.last(), QStringLiteral("end:Searching in groups  5 - 5 finished.|Close"));
}

TEST(SearchPass, AskedToStopItEndsWithoutFurtherResults)
{
    test::SimFixture f;
    f.settings.SearchGroupFrom = 1;
    f.settings.SearchGroupTo = 255;
    ASSERT_TRUE(f.connectFast());
    RecordingSink sink;
    SearchThread t(*f.core, sink);
    t.start();
    waitForGroups(sink, 2);
    t.stopAndWait();
    EXPECT_FALSE(t.running());
    const QStringList seen = sink.take();
    EXPECT_GE(seen.size(), 3);
    EXPECT_TRUE(sink.matching(QStringLiteral("end:")).isEmpty());
    const size_t sent = f.framesArrived().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(f.sim.framesReceived().size(), sent);
    EXPECT_TRUE(sink.take().isEmpty());
    EXPECT_LE(sent, 1u + 4u * 3u);  // the start frame and at most three groups
}

TEST(SearchPass, TheLastGroupAloneIsSearchedOnceAndThePassEnds)
{
    test::SimFixture f;
    f.settings.SearchGroupFrom = f.settings.SearchGroupTo = 255;
    f.settings.ResponseTimeout = 20;
    ASSERT_TRUE(f.connectFast());
    f.clearReceived();
    RecordingSink sink;
    SearchThread t(*f.core, sink);
    runToEnd(t);
    EXPECT_EQ(sink.matching(QStringLiteral("group:")),
              QStringList{QStringLiteral("group:Searching in groups 255 - 255    At the moment group: 255")});
    EXPECT_EQ(sink.matching(QStringLiteral("end:")),
              QStringList{QStringLiteral("end:Searching in groups  255 - 255 finished.|Close")});
    const auto sent = f.framesArrived();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], searchStartFrame());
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
    f.sim.addNode(test::SimFixture::relaySpec(3, 1));
    f.sim.addNode(test::SimFixture::relaySpec(5, 4));
    f.settings.SearchGroupFrom = 1;
    f.settings.SearchGroupTo = 8;
    f.settings.ResponseTimeout = 200;  // a group without nodes: 0.8 s
    ASSERT_TRUE(f.connectFast());
    RecordingSink sink;
    SearchThread t(*f.core, sink);
    t.start();
    ASSERT_TRUE(waitForGroups(sink, 2));
    ASSERT_EQ(sink.matching(QStringLiteral("group:")).size(), 2);
    if (gone)
        f.sim.stop();
    else
        f.sim.closeConnection();  // the interface would take a new connection
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (t.running() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(t.running());
    t.stopAndWait();

    EXPECT_EQ(sink.matching(QStringLiteral("end:")),
              QStringList{QStringLiteral("end:Search stopped: the link to the interface is lost.|Close")});
    EXPECT_EQ(sink.matching(QStringLiteral("group:")).size(), 2);
    const QStringList nodes = sink.matching(QStringLiteral("node:"));
    ASSERT_EQ(nodes.size(), 1);
    EXPECT_TRUE(nodes[0].startsWith(QLatin1String("node:(3,1)|")));
    std::lock_guard g(f.host.m);
    EXPECT_FALSE(f.host.events.contains(QStringLiteral("connectingShow")));
}

INSTANTIATE_TEST_SUITE_P(Faults, SearchLinkLost, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Gone" : "Drop"; });
