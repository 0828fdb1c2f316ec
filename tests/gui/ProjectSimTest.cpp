// The project window, its node information requests and the search window
// against the simulator over a real loopback TCP link.
#include <gtest/gtest.h>

#include <chrono>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <thread>

#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "sim/Simulator.h"
#include "support/SimFixture.h"
#include "tests/gui/LinkPeer.h"
#include "tests/gui/MainOnBus.h"
#include "tools/gui/Nodes.h"
#include "tools/gui/Searchnet.h"

using namespace vaskor;

namespace {

// The fixture's relay node 1.0.2.3 with the texts these tests read back.
sim::NodeSpec relayNode(int node, int group)
{
    sim::NodeSpec n = test::SimFixture::relaySpec(node, group);
    n.serial = 0x0000123A;
    n.description = QByteArrayLiteral("Kitchen");
    n.supplyRaw = 0x61A8;  // 11.83
    return n;
}

sim::NodeSpec blankNode(int node, int group, Byte errorCode = 3)
{
    sim::NodeSpec n = relayNode(node, group);
    n.hasFirmware = false;
    n.errorCode = errorCode;
    n.bootMinor = 4;
    n.serial = 0xBEEF0001;
    n.description = QByteArrayLiteral("Hall light 1");
    n.supplyRaw = 0x6000;  // 11.63
    return n;
}

using test::settle;

// A main window connected to a simulator of its own.
class ProjectOnBus : public test::MainOnBusTest {
protected:
    void SetUp() override
    {
        MainOnBusTest::SetUp();
        sent = std::make_unique<test::SentFrames>(*main, bus);
    }
    void connectLink()
    {
        main->OnlineClick();
        ASSERT_TRUE(main->core().IsConnected());
        nodes = qobject_cast<TFormNodes*>(main->projectWindow());
        list = &main->nodeList();
        ASSERT_NE(nodes, nullptr);
        settle();
        Dialogs::takeTexts();
        sent->clear();
    }
    void TearDown() override
    {
        if (auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet")))
            search->close();
        sent.reset();
        MainOnBusTest::TearDown();
    }
    void target(int node, int group)
    {
        main->core().TargetNode = Byte(node);
        main->core().TargetGroup = Byte(group);
    }
    // Runs the event loop until the search pass has ended and its results
    // are in the windows.
    void waitForSearch(TFormSearchNet* search)
    {
        QElapsedTimer t;
        t.start();
        while (search->searching() && t.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        settle();
    }
    // What the simulator has received, once every frame sent has arrived.
    std::vector<Frame> sentFrames() { return sent->arrived(); }
    QStringList row(const QString& text) const
    {
        const int r = list->FindNodeRow(text);
        QStringList cells;
        if (r >= 0)
            for (int c = 0; c < 7; ++c)
                cells << list->rowCell(r, c);
        return cells;
    }

    TFormNodes* nodes = nullptr;
    NodeList* list = nullptr;  // what the window shows
    std::unique_ptr<test::SentFrames> sent;
};

Frame request(int type, Byte tn, Byte tg)
{
    return requestFrame(type, 240, 240, tn, tg);
}

}  // namespace

TEST_F(ProjectOnBus, DoubleClickOutcomes)
{
    sim::NodeSpec unknown = relayNode(3, 1);
    unknown.appVersion = 99;  // a firmware the program has no window for
    bus.addNode(unknown);
    bus.addNode(blankNode(4, 1, 3));
    bus.addNode(blankNode(5, 1, 7));
    connectLink();
    ASSERT_EQ(main->registry().find(QStringLiteral("Form_3000_1_0_2_99")), nullptr);
    struct Case {
        int node;
        const char* message;
    } cases[] = {
        {3, "The application does not control this node."},
        {4, "No firmware in the node."},
        {5, "Firmware error in the node."},
        {6, "The node does not respond."},
    };
    for (const auto& c : cases) {
        const QString text = nodeText(c.node, 1);
        list->addNodeEntry(text);
        list->addNodeRow(text, QStringList(7, QString()));
    }
    nodes->TreeView1->expandAll();
    for (const auto& c : cases) {
        sent->clear();
        QTreeWidgetItem* e =
            nodes->TreeView1->findItems(nodeText(c.node, 1), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(e, nullptr);
        nodes->TreeView1->setCurrentItem(e);
        const QRect r = nodes->TreeView1->visualItemRect(e);
        nodes->TreeView1MouseDown(Qt::LeftButton, Qt::NoModifier, r.left() + 20, r.center().y());
        nodes->TreeView1DblClick();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList(QString::fromLatin1(c.message))) << c.node;
        const auto frames = sentFrames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], request(FrameType::FirmwareVersion, Byte(c.node), 1));
        EXPECT_EQ(main->core().TargetNode, c.node);
    }
}

TEST_F(ProjectOnBus, DoubleClickShowsTheRegisteredFirmwareWindow)
{
    sim::NodeSpec n = relayNode(3, 1);
    n.appVersion = 98;
    bus.addNode(n);
    auto* fw = new QDialog(main.get());
    fw->setObjectName(QStringLiteral("Form_3000_1_0_2_98"));
    main->registry().add(fw);
    connectLink();
    target(3, 1);
    nodes->Control1Click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_TRUE(fw->isVisible());
    fw->hide();
}

TEST_F(ProjectOnBus, ButtonNodesOpenTheirFirmwareWindows)
{
    const Byte versions[] = {0, 1, 2, 3, 21, 31, 33};
    for (Byte v : versions)
        bus.addNode(sim::universalNode(10 + v, 1, 1, v, 0x00130001 + v, QByteArrayLiteral("Button")));
    connectLink();
    for (Byte v : versions) {
        target(10 + v, 1);
        nodes->Control1Click();
        EXPECT_TRUE(Dialogs::takeTexts().isEmpty()) << int(v);
        QWidget* w = main->registry().find(QStringLiteral("Form_3000_1_0_1_") + QString::number(v));
        ASSERT_TRUE(w) << int(v);
        EXPECT_TRUE(w->isVisible()) << int(v);
        w->close();
        EXPECT_FALSE(w->isVisible()) << int(v);
    }
}

TEST_F(ProjectOnBus, RefreshFillsTheTargetsRow)
{
    bus.addNode(relayNode(3, 1));
    bus.addNode(blankNode(7, 1));
    connectLink();
    for (const char* t : {"(3,1)", "(7,1)"})
        list->addNodeRow(QString::fromLatin1(t), {"old", "old", "old", "old", "old", "old", "old"});

    target(3, 1);
    nodes->Refreshlist1Click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_EQ(row(QStringLiteral("(3,1)")), QStringList({"Kitchen", "MULX 1.0 - universal node", "0000123Ah",
                                                           "1.0 rev.0", "1.0.2.3 - relay", "1.0", "11.83 V"}));
    EXPECT_TRUE(list->rowDescriptionBytes(list->FindNodeRow(QStringLiteral("(3,1)"))).startsWith("Kitchen"));
    // One round asked for everything: four requests, no more.
    const auto frames = sentFrames();
    const std::vector<Frame> expected = {request(FrameType::HardwareType, 3, 1), request(FrameType::FirmwareVersion, 3, 1),
                                         request(FrameType::Description, 3, 1), request(FrameType::SupplyVoltage, 3, 1)};
    EXPECT_EQ(frames, expected);

    sent->clear();
    target(7, 1);
    nodes->Refreshlist1Click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_EQ(row(QStringLiteral("(7,1)")), QStringList({"Hall light 1", "MULX 1.0 - universal node", "BEEF0001h",
                                                           "1.0 rev.0", "blank node", "1.4", "11.63 V"}));
    EXPECT_EQ(row(QStringLiteral("(3,1)")).value(0), QStringLiteral("Kitchen"));  // other rows untouched
}

TEST_F(ProjectOnBus, RefreshTakesANulPaddedDescriptionAsAnswered)
{
    sim::NodeSpec n = relayNode(4, 2);
    n.description.clear();  // sixteen NUL bytes
    bus.addNode(n);
    connectLink();
    list->addNodeRow(QStringLiteral("(4,2)"), QStringList(7, QString()));
    target(4, 2);
    nodes->Refreshlist1Click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    const int r = list->FindNodeRow(QStringLiteral("(4,2)"));
    EXPECT_EQ(list->rowCell(r, NodeCell::Description), QString());
    EXPECT_EQ(list->rowDescriptionBytes(r), QByteArray(16, '\0'));
    EXPECT_EQ(sentFrames().size(), 4u);  // asked once, not ten times
}

TEST_F(ProjectOnBus, ClosingTheProjectWindowDisconnects)
{
    connectLink();
    EXPECT_TRUE(list->InterfaceListed());
    main->setWindowTitle(QStringLiteral("house.vsk - VASKOR Programmer"));
    qobject_cast<QMdiSubWindow*>(nodes->parentWidget())->close();
    settle();
    EXPECT_FALSE(main->core().IsConnected());
    EXPECT_FALSE(main->ProjectOpen());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("VASKOR Programmer"));
    EXPECT_TRUE(main->Online->isEnabled());
}

TEST_F(ProjectOnBus, RefreshOnASilentNodeSaysSoAfterTenRounds)
{
    connectLink();
    list->addNodeRow(QStringLiteral("(9,9)"), {"old", "old", "old", "old", "old", "old", "old"});
    target(9, 9);
    nodes->Refreshlist1Click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Node is not responding during timeout."}));
    EXPECT_EQ(row(QStringLiteral("(9,9)")), QStringList(7, QString()));
    const auto frames = sentFrames();
    EXPECT_EQ(frames.size(), 40u);  // ten rounds of four requests
    if (frames.size() >= 4) {
        EXPECT_EQ(frames[0], request(FrameType::HardwareType, 9, 9));
        EXPECT_EQ(frames[3], request(FrameType::SupplyVoltage, 9, 9));
    }

    // Without a row for the target nothing is asked.
    sent->clear();
    target(9, 8);
    nodes->Refreshlist1Click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(ProjectOnBus, RestartTakesTheNodeOutOfProgrammingModeThenRestartsIt)
{
    bus.addNode(relayNode(3, 1));
    connectLink();
    list->addNodeEntry(QStringLiteral("(3,1)"));
    target(3, 1);
    ASSERT_TRUE(main->core().EnterNodeProgramming(3, 1));
    QTreeWidgetItem* e = nodes->TreeView1->findItems(QStringLiteral("(3,1)"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    EXPECT_EQ(e->data(0, TFormNodes::SelectedImageRole).toInt(), 5);
    sent->clear();
    nodes->Reset1Click();
    const auto frames = sentFrames();
    const std::vector<Frame> expected = {exitProgrammingFrame(3, 1), exitProgrammingFrame(3, 1),
                                         request(FrameType::Restart, 3, 1)};
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(e->data(0, TFormNodes::SelectedImageRole).toInt(), 4);
    EXPECT_FALSE(main->core().ProgrammingModeActive);
}

TEST_F(ProjectOnBus, SearchOfASilentBusSendsTheFourGroupRequestsPerGroup)
{
    // A reversed range is swapped first; the pass runs 1..3 all the same.
    main->settings().SearchGroupFrom = 3;
    main->settings().SearchGroupTo = 1;
    connectLink();
    auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    ASSERT_NE(search, nullptr);
    main->SearchNetClick();
    EXPECT_EQ(main->settings().SearchGroupFrom, 1);
    EXPECT_EQ(main->settings().SearchGroupTo, 3);
    EXPECT_EQ(search->CGauge1->maximum(), 3);
    EXPECT_EQ(search->SpeedButton1->text(), QStringLiteral("Cancel"));
    waitForSearch(search);

    std::vector<Frame> expected = {searchStartFrame()};
    for (Byte g = 1; g <= 3; ++g)
        for (int type : {FrameType::GroupHardwareType, FrameType::GroupFirmwareVersion, FrameType::GroupDescription,
                         FrameType::GroupSupplyVoltage})
            expected.push_back(groupRequestFrame(type, 240, 240, g));
    EXPECT_EQ(sentFrames(), expected);
    EXPECT_EQ(expected[1].hex(), QStringLiteral("10 30 F0 F0 FF FF 00 01 FF FF FF FF"));
    EXPECT_EQ(search->Label1->text(), QStringLiteral("Searching in groups  1 - 3 finished."));
    EXPECT_EQ(search->Label2->text(), QStringLiteral("Found 0 nodes."));
    EXPECT_EQ(search->CGauge1->value(), 3);
    EXPECT_EQ(search->SpeedButton1->text(), QStringLiteral("Close"));
    EXPECT_EQ(list->rowCount(), 1);  // the interface row
    search->SpeedButton1Click();
    EXPECT_FALSE(search->isVisible());
}

TEST_F(ProjectOnBus, SearchListsARelayNodeAndANodeWithoutFirmware)
{
    bus.addNode(relayNode(3, 5));
    bus.addNode(blankNode(7, 5));
    bus.addNode(relayNode(1, 9));  // outside the range
    bus.setGroupAnswerGap(0);  // a loaded machine must not stretch the gap past the phase's pause
    main->settings().SearchGroupFrom = 4;
    main->settings().SearchGroupTo = 6;
    connectLink();
    // What an earlier search listed is cleared first.
    list->addNodeEntry(QStringLiteral("(99,99)"));
    list->addNodeRow(QStringLiteral("(99,99)"), QStringList(7, QString()));
    auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    main->SearchNetClick();
    waitForSearch(search);

    EXPECT_EQ(search->Label2->text(), QStringLiteral("Found 2 nodes."));
    EXPECT_EQ(nodes->nodesGroup()->text(0), QStringLiteral("Nodes (2)"));
    ASSERT_EQ(nodes->nodesGroup()->childCount(), 2);
    EXPECT_EQ(nodes->nodesGroup()->child(0)->text(0), QStringLiteral("(3,5)"));
    EXPECT_EQ(nodes->nodesGroup()->child(1)->text(0), QStringLiteral("(7,5)"));
    EXPECT_EQ(nodes->nodesGroup()->child(0)->data(0, TFormNodes::SelectedImageRole).toInt(), 4);
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->rowCaption(0), QStringLiteral("(240,240)"));
    EXPECT_EQ(list->rowCaption(1), QStringLiteral("(3,5)"));
    EXPECT_EQ(list->rowCaption(2), QStringLiteral("(7,5)"));
    EXPECT_EQ(row(QStringLiteral("(3,5)")), QStringList({"Kitchen", "MULX 1.0 - universal node", "0000123Ah",
                                                           "1.0 rev.0", "1.0.2.3 - relay", "1.0", "11.83V"}));
    EXPECT_EQ(row(QStringLiteral("(7,5)")), QStringList({"Hall light 1", "MULX 1.0 - universal node", "BEEF0001h",
                                                           "1.0 rev.0", "blank node", "1.4", "11.63V"}));
    EXPECT_EQ(list->rowDescriptionBytes(1).size(), 16);
    EXPECT_EQ(search->Label1->text(), QStringLiteral("Searching in groups  4 - 6 finished."));
}

TEST_F(ProjectOnBus, ClosingTheSearchStopsTheWorkerAndKeepsWhatWasFound)
{
    bus.addNode(relayNode(3, 1));
    main->settings().SearchGroupFrom = 1;
    main->settings().SearchGroupTo = 255;
    connectLink();
    auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    main->SearchNetClick();
    // Until group 1 has been searched.
    QElapsedTimer t;
    t.start();
    while (list->FindNodeRow(QStringLiteral("(3,1)")) < 0 || row(QStringLiteral("(3,1)")).value(6).isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_LT(t.elapsed(), 30000);
    }
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(search, &esc);
    EXPECT_FALSE(search->searching());
    EXPECT_FALSE(search->isVisible());
    settle();
    const size_t sent = sentFrames().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(bus.framesReceived().size(), sent);  // nothing more is sent
    EXPECT_GE(list->FindNodeRow(QStringLiteral("(3,1)")), 0);
    EXPECT_NE(search->SpeedButton1->text(), QStringLiteral("Close"));
}

// The interface goes away in the middle of a pass: the window says so (not
// "finished."), within its width, the button closes, what was found stays
// listed, and no connect attempt interrupts the user.
TEST_F(ProjectOnBus, ASearchWhoseLinkIsLostSaysSoAndKeepsWhatWasFound)
{
    bus.addNode(relayNode(3, 1));
    bus.addNode(relayNode(4, 5));
    main->settings().SearchGroupFrom = 1;
    main->settings().SearchGroupTo = 8;
    main->settings().ResponseTimeout = 200;
    connectLink();
    auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    main->SearchNetClick();
    ASSERT_TRUE(test::waitUntil([&] { return search->Label1->text().endsWith(QLatin1String("group: 2")); }, 30000));
    bus.stop();
    waitForSearch(search);

    EXPECT_EQ(search->Label1->text(), QStringLiteral("Search stopped: the link to the interface is lost."));
    EXPECT_LE(search->Label1->fontMetrics().horizontalAdvance(search->Label1->text()), search->Label1->width());
    EXPECT_EQ(search->Label2->text(), QStringLiteral("Found 1 nodes."));
    EXPECT_EQ(search->SpeedButton1->text(), QStringLiteral("Close"));
    EXPECT_GE(list->FindNodeRow(QStringLiteral("(3,1)")), 0);
    EXPECT_LT(list->FindNodeRow(QStringLiteral("(4,5)")), 0);
    EXPECT_TRUE(main->statusPanel[0]->text().startsWith(QLatin1String("Disconnected - ")));
    EXPECT_FALSE(main->registry().find(QStringLiteral("FormOnLine"))->isVisible());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    search->SpeedButton1Click();
    EXPECT_FALSE(search->isVisible());
}

TEST_F(ProjectOnBus, OnlyALeftDoubleClickOpensTheFirmwareWindow)
{
    sim::NodeSpec n = relayNode(3, 1);
    n.appVersion = 99;  // no window: the answer ends in a message
    bus.addNode(n);
    connectLink();
    const QString text = nodeText(3, 1);
    list->addNodeEntry(text);
    list->addNodeRow(text, QStringList(7, QString()));
    nodes->TreeView1->expandAll();
    QTreeWidgetItem* e = nodes->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(e, nullptr);
    QWidget* viewport = nodes->TreeView1->viewport();
    const QRect r = nodes->TreeView1->visualItemRect(e);
    const QPoint p(r.left() + 22, r.center().y());
    // Press, release, double click, release: the mouse's own sequence.
    auto doubleClick = [&](Qt::MouseButton b) {
        const QPoint g = viewport->mapToGlobal(p);
        QMouseEvent press(QEvent::MouseButtonPress, p, g, b, b, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, g, b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        QMouseEvent twice(QEvent::MouseButtonDblClick, p, g, b, b, Qt::NoModifier);
        QApplication::sendEvent(viewport, &twice);
        QMouseEvent release2(QEvent::MouseButtonRelease, p, g, b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release2);
        nodes->PopupMenu1->hide();
    };

    sent->clear();
    doubleClick(Qt::RightButton);
    EXPECT_EQ(main->core().TargetNode, 3);
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_TRUE(sentFrames().empty()) << "a right double click asks the node nothing";

    sent->clear();
    doubleClick(Qt::LeftButton);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"The application does not control this node."}));
    const auto frames = sentFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], request(FrameType::FirmwareVersion, 3, 1));
}

TEST_F(ProjectOnBus, NodeRowsOutliveADisconnectAndAFailedReconnect)
{
    bus.addNode(relayNode(3, 5));
    main->settings().SearchGroupFrom = main->settings().SearchGroupTo = 5;
    connectLink();
    auto* search = main->registry().get<TFormSearchNet>(QStringLiteral("FormSearchNet"));
    main->SearchNetClick();
    waitForSearch(search);
    search->SpeedButton1Click();
    ASSERT_EQ(list->rowCount(), 2);

    main->OfflineClick();
    EXPECT_FALSE(list->InterfaceListed());
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->rowCaption(0), QStringLiteral("(3,5)"));
    EXPECT_EQ(nodes->interfaceGroup()->childCount(), 0);

    bus.stop();
    main->OnlineClick();
    settle();
    Dialogs::takeTexts();
    EXPECT_FALSE(main->core().IsConnected());
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->rowCaption(0), QStringLiteral("(3,5)"));
    EXPECT_EQ(list->rowCell(0, NodeCell::SerialNumber), QStringLiteral("0000123Ah"));
    EXPECT_EQ(nodes->nodesGroup()->childCount(), 1);
}
