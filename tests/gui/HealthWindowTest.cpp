/*
 * Feeds health answers to the node health window and reads its labels and gauges back. Frames go
 * into the core's RxFrame under the link lock on a worker thread, DecodeHealthAnswer reads them
 * there, and the widgets follow once the GUI thread has run its events. Values are therefore
 * checked only after processEvents(), the last step of both helpers that start a worker. The other
 * cases cover clearing, closing, and what a new showing resets but a restore keeps.
 */
#include <thread>

#include "core/Worker.h"
#include "sim/Simulator.h"
#include "tests/gui/SpontaneousShow.h"
#include "tests/gui/ToolsFixture.h"
#include "tools/gui/Health.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class HealthWindowTest : public ToolsFixture {
protected:
    void SetUp() override
    {
        ToolsFixture::SetUp();
        health = main->registry().get<TFormHealth>(QStringLiteral("FormHealth"));
        ASSERT_NE(health, nullptr);
        core().TargetNode = 3;
        core().TargetGroup = 1;
        Dialogs::showModal(health);
        ASSERT_TRUE(health->showing());
    }
    QString text(const QString& label) { return health->findChild<QLabel*>(label)->text(); }
    int gauge(int n) { return health->findChild<QProgressBar*>(QStringLiteral("CGauge%1").arg(n))->value(); }
    // Hands the frame to the window from a worker, as a status worker does
    // while it holds the link lock, and lets the update arrive.
    void decodeFromWorker(const Frame& f)
    {
        FunctionWorker w([&](FunctionWorker&) {
            std::lock_guard g(core().linkLock());
            for (int i = 0; i < 12; ++i)
                core().RxFrame[size_t(i)] = f.b[size_t(i)];
            health->DecodeHealthAnswer();
            EXPECT_EQ(core().rxFrame(), f) << "RxFrame is left as it was";
        });
        w.start();
        // The lambda holds f by reference, so the worker has to end before this function returns;
        // its end also puts the decode before the event run below.
        w.stopAndWait();
        QCoreApplication::processEvents();
    }
    QStringList allValues()
    {
        // Sixteen labels first, then the four gauges: the literal list of twenty compared after a
        // clear follows this order.
        QStringList out;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19})
            out << text(QStringLiteral("Label%1").arg(n));
        for (int g = 1; g <= 4; ++g)
            out << QString::number(gauge(g));
        return out;
    }

    TFormHealth* health = nullptr;
};

// d[0] picks the group the other seven bytes are for: 1 fills Label1 to Label9 and the gauges, 2
// fills Label13 to Label19.
Frame answer(Byte node, Byte group, std::array<Byte, 8> d)
{
    return Frame::make(FrameType::Health, true, node, group, d);
}

}  // namespace

TEST_F(HealthWindowTest, KnownAnswersFillBothGroups)
{
    EXPECT_EQ(health->windowTitle(), QStringLiteral("Node Health"));
    EXPECT_EQ(text(QStringLiteral("Label20")), QStringLiteral("RX FIFO Buffer Level - current"));
    EXPECT_EQ(text(QStringLiteral("Label28")), QStringLiteral("CAN Transmit Errors Register"));

    decodeFromWorker(answer(3, 1, {1, 4, 2, 20, 13, 1, 7, 9}));
    const QStringList since = {text(QStringLiteral("Label1")), text(QStringLiteral("Label2")), text(QStringLiteral("Label3")),
                               text(QStringLiteral("Label4")), text(QStringLiteral("Label5")), text(QStringLiteral("Label6")),
                               text(QStringLiteral("Label7")), text(QStringLiteral("Label8")), text(QStringLiteral("Label9"))};
    // The buffer lines stop at 20 and 11 while the plain counts do not: the byte 13 gives 11/11 in
    // Label4 and 11 in gauge 4, but 13 in Label6.
    EXPECT_EQ(since, (QStringList{"4/20", "2/11", "20/20", "11/11", "20", "13", "1", "7", "9"}));
    EXPECT_EQ(gauge(1), 4);
    EXPECT_EQ(gauge(2), 2);
    EXPECT_EQ(gauge(3), 20);
    EXPECT_EQ(gauge(4), 11);
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("0"));

    // Maximum-ever values: the right group only.
    decodeFromWorker(answer(3, 1, {2, 0, 0, 19, 11, 5, 6, 8}));
    const QStringList ever = {text(QStringLiteral("Label13")), text(QStringLiteral("Label14")), text(QStringLiteral("Label15")),
                              text(QStringLiteral("Label16")), text(QStringLiteral("Label17")), text(QStringLiteral("Label18")),
                              text(QStringLiteral("Label19"))};
    // A level of 19 is short of the full 20, so Label15 shows 0, where the 20 decoded above showed
    // as 20 in Label5.
    EXPECT_EQ(ever, (QStringList{"19/20", "11/11", "0", "11", "5", "6", "8"}));
    EXPECT_EQ(text(QStringLiteral("Label3")), QStringLiteral("20/20"));
    EXPECT_EQ(gauge(3), 20);

    // Each showing starts again from 0.
    health->BitBtn1Click();
    EXPECT_FALSE(health->showing());
    Dialogs::showModal(health);
    for (const QString& v : allValues())
        EXPECT_EQ(v, QStringLiteral("0"));
}

TEST_F(HealthWindowTest, OtherNodesAndOtherFramesChangeNothing)
{
    decodeFromWorker(answer(3, 1, {1, 1, 1, 1, 1, 1, 1, 1}));
    const QStringList before = allValues();
    // Each of these four frames misses in one thing: node 4, group 2, type Status, and a first
    // byte of 7, which names neither group. A 9 taken from one of them would stand out against the
    // ones.
    decodeFromWorker(answer(4, 1, {1, 9, 9, 9, 9, 9, 9, 9}));
    decodeFromWorker(answer(3, 2, {2, 9, 9, 9, 9, 9, 9, 9}));
    decodeFromWorker(Frame::make(FrameType::Status, true, 3, 1, {1, 9, 9, 9, 9, 9, 9, 9}));
    decodeFromWorker(answer(3, 1, {7, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(allValues(), before);
}

TEST_F(HealthWindowTest, ClearAsksAndSendsTheClearRequestOnYes)
{
    linkUp();
    Dialogs::takeShown();
    // The answer is queued first because the click asks its question before it returns.
    Dialogs::pushAnswer(Answer::No);
    health->BitBtn2Click();
    auto shown = Dialogs::takeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, ShownMessage::Question);
    EXPECT_EQ(shown[0].text, QStringLiteral("Clear all values?"));
    EXPECT_TRUE(shown[0].caption.isEmpty());
    EXPECT_TRUE(peer.receive(12, 200).isEmpty()) << "No sends nothing";

    Dialogs::pushAnswer(Answer::Yes);
    health->BitBtn2Click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Clear all values?")});
    // F0F0 is the computer's 240, 240, then 02 is the clear request and 0301 the target (3,1), the
    // same values as healthRequestFrame(2, 240, 240, 3, 1) below.
    EXPECT_EQ(peer.receive(12), QByteArray::fromHex("1150F0F002FF0301FFFFFFFF"));
    EXPECT_TRUE(health->showing());
}

TEST_F(HealthWindowTest, EscapeCloses)
{
    health->reject();
    EXPECT_FALSE(health->isVisible());
    EXPECT_FALSE(health->showing());
}

TEST_F(HealthWindowTest, AnswersOfASimulatedNodeReachTheWindowAndClearEmptiesThem)
{
    sim::Simulator& sim = useSimulator();
    sim::NodeSpec spec;
    spec.node = 3;
    spec.group = 1;
    spec.health = {4, 2, 20, 13, 1, 7, 9};
    spec.healthMax = {9, 9, 19, 11, 5, 6, 8};
    sim.addNode(spec);
    linkUpToSimulator();

    // As a firmware window's status worker asks while the window shows:
    // every poll hands the frame just read to the window.
    auto ask = [this] {
        FunctionWorker w([this](FunctionWorker&) {
            const Settings& s = main->settings();
            // Taken before the request goes out, so an answer that arrives at once still counts as
            // new.
            const quint64 since = core().rxSequence();
            core().SendFrame(healthRequestFrame(1, Byte(s.ComputerNode), Byte(s.ComputerGroup), 3, 1));
            int answers = 0;
            quint64 seen = since;
            core().PollFrame(1, 500, since, [&](const Frame& f) {
                health->DecodeHealthAnswer();
                // An unchanged sequence number means the same frame again; counting it would let
                // one answer stand for two and end the poll early.
                if (core().rxSequence() == seen)
                    return false;
                seen = core().rxSequence();
                // One request brings two answers, one for each group; the second ends the poll.
                return f.isFrom(FrameType::Health, true, 3, 1) && ++answers == 2;
            });
        });
        w.start();
        // No events run on this thread meanwhile, so the decode must finish without waiting for
        // the GUI.
        while (w.running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        w.stopAndWait();
        QCoreApplication::processEvents();
    };
    ask();
    EXPECT_EQ(text(QStringLiteral("Label3")), QStringLiteral("20/20"));
    EXPECT_EQ(text(QStringLiteral("Label5")), QStringLiteral("20"));
    EXPECT_EQ(text(QStringLiteral("Label4")), QStringLiteral("11/11"));
    EXPECT_EQ(text(QStringLiteral("Label6")), QStringLiteral("13"));
    EXPECT_EQ(text(QStringLiteral("Label9")), QStringLiteral("9"));
    EXPECT_EQ(text(QStringLiteral("Label13")), QStringLiteral("19/20"));
    EXPECT_EQ(text(QStringLiteral("Label15")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("Label16")), QStringLiteral("11"));
    EXPECT_EQ(text(QStringLiteral("Label19")), QStringLiteral("8"));

    Dialogs::pushAnswer(Answer::Yes);
    health->BitBtn2Click();
    ASSERT_TRUE(sim.waitForFrames(2, 2000));
    EXPECT_EQ(sim.framesReceived().back(), healthRequestFrame(2, 240, 240, 3, 1));
    ask();
    // These zeros were decoded from answers, so the level lines read 0/20 and 0/11, unlike the
    // plain 0 of a fresh showing.
    EXPECT_EQ(allValues(), (QStringList{"0/20", "0/11", "0/20", "0/11", "0", "0", "0", "0", "0", "0/20", "0/11", "0", "0", "0",
                                        "0", "0", "0", "0", "0", "0"}));
}

TEST_F(HealthWindowTest, RestoringTheWindowKeepsItsValues)
{
    decodeFromWorker(answer(3, 1, {1, 4, 2, 20, 13, 1, 7, 9}));
    const QStringList before = allValues();
    // Guards the comparison below: with all values at 0 a wrong reset would go unseen.
    ASSERT_EQ(text(QStringLiteral("Label1")), QStringLiteral("4/20"));
    // Minimised and restored: still showing, nothing set back to 0.
    sendSpontaneousHide(health);
    EXPECT_TRUE(health->showing());
    // A show event from the window system must not count as a new showing, which would set the
    // values to 0.
    sendSpontaneousShow(health);
    EXPECT_TRUE(health->showing());
    EXPECT_EQ(allValues(), before);
}
