// The node and interface settings windows against the simulator, with a
// small stand-in for the project window's tree and node list.

#include <algorithm>
#include <atomic>
#include <thread>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "core/Cp1250.h"
#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "core/gui/Progress.h"
#include "sim/Simulator.h"
#include "support/FileSizeLimit.h"
#include "support/FirmwareFiles.h"
#include "support/SimFixture.h"
#include "support/TempFiles.h"
#include "tests/gui/MainOnBus.h"
#include "tools/ConfigFile.h"
#include "tools/gui/BasicSet.h"
#include "tools/gui/BasicSetInt.h"
#include "tools/gui/FirmUpdate.h"
#include "tools/gui/Nodes.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// A configuration image of the values i * step + start whose identifier
// block names node and group.
ConfigBytes patternImage(int step, int start, Byte node, Byte group)
{
    // Byte() keeps the low eight bits, so the pattern wraps: patternImage(7, 1, 3, 1) has 7 * 37 +
    // 1 = 260 at offset 37, stored as 4.
    ConfigBytes image;
    for (int i = 0; i < kConfigSize; ++i)
        image[i] = Byte(i * step + start);
    // Offsets 38 and 39 are 0x26 and 0x27, the last two bytes of the identifier block at 0x20.
    // They are set after the loop because the pattern would otherwise name an arbitrary node.
    image[38] = node;
    image[39] = group;
    return image;
}

// The project window, with "Refresh node info" counted instead of run.
class RefreshCountingProject : public TFormNodes {
public:
    using TFormNodes::TFormNodes;
    // Counting keeps a refresh from sending frames of its own, which would disturb the tests that
    // compare the exact frames received after an update window closes.
    void Refreshlist1Click() override { ++refreshes; }
    int refreshes = 0;
};

// Each test gets a fresh simulator, main window and settings folder. The usual course is
// connectFast(), addNode(), showBasicSet(), then clicks on the window's buttons and a look at the
// dialogs, the frames and the simulated node's memory.
struct NodeTools : ::testing::Test {
    QTemporaryDir dir;
    sim::Simulator sim;
    std::unique_ptr<TFormMain> main;
    // Null until the main window calls its project window factory. As a QPointer it also turns
    // null when the window is deleted, so a test can check it before reading refreshes.
    QPointer<RefreshCountingProject> project;
    std::unique_ptr<SentFrames> sent;

    void SetUp() override
    {
        // Port 0 leaves the choice of a free port to the system. The simulator has to listen
        // before the settings are filled, since the port it returns goes into InterfacePort.
        const quint16 port = sim.listenTcp(0);
        main = std::make_unique<TFormMain>(ProgramPaths{dir.filePath("vaskor.ini"), dir.filePath("Lang")}, programWindows(), testStart());
        Settings& s = main->settings();
        s.LinkPort = 0;
        s.InterfaceIp = QStringLiteral("127.0.0.1");
        s.InterfacePort = QString::number(port);
        s.ResponseTimeout = 50;
        // Must be in place before NewProject1Click() or a connect creates the project window, or
        // the refreshes would not be counted. The raw pointer goes to the main window; the fixture
        // keeps just the guarded one.
        main->projectWindowFactory = [this](TFormMain* m) {
            project = new RefreshCountingProject(m->context());
            return project.data();
        };
        sent = std::make_unique<SentFrames>(*main, sim);
        // The dialog script is static and outlives a test. It is cleared here and again in
        // TearDown(), so that an answer or file name left unused by one test is not taken by the
        // next.
        Dialogs::clearScript();
    }
    void TearDown() override
    {
        Dialogs::clearScript();
        // The frame recorder was built on both the main window and the simulator, so it goes
        // first. The main window follows while the simulator still runs, which leaves its link a
        // live partner until it is closed.
        sent.reset();
        main.reset();
        sim.stop();
    }
    // The link up and a project open, without the connect procedure.
    void connectFast()
    {
        // An ASSERT in this helper returns from the helper alone; the calling test goes on after a
        // failure here.
        main->NewProject1Click();
        ASSERT_TRUE(project);
        ASSERT_TRUE(main->core().OpenRawLink());
        // Without the connect procedure nothing lists the interface, so it is entered by hand. It
        // takes row 0 of the list, which is why the first node added is expected at row 1.
        nodes().ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), QString(), QStringLiteral("0000ABCDh"), QString());
    }
    NodeList& nodes() { return main->nodeList(); }
    // The texts of the node entries of the tree.
    QStringList nodeEntries()
    {
        // The tree holds entries of other kinds too, so they are filtered by kind; a test can then
        // compare the whole result with the nodes it expects.
        QStringList out;
        for (int e = 0; e < nodes().treeEntryCount(); ++e)
            if (nodes().treeEntryKind(e) == NodeList::EntryKind::Node)
                out << nodes().treeEntryText(e);
        return out;
    }
    // A relay node under node,group, listed, chosen as the target.
    void addNode(int node, int group, quint32 serial = 0x00120301, const QByteArray& description = "Relay")
    {
        // The default serial number 0x00120301 ends in the bytes 3 and 1, so its default
        // identifier is (3,1). Tests of the default identifier pass another serial number.
        sim::NodeSpec spec = SimFixture::relaySpec(node, group);
        spec.serial = serial;
        spec.description = description;
        sim.addNode(spec);
        const QString text = nodeText(node, group);
        nodes().addNodeEntry(text);
        // The serial number is split into four bytes, high byte first: 0x0012A3F0 gives 00, 12,
        // A3, F0 and is shown as "0012A3F0h".
        nodes().addNodeRow(text, {QString(), QString(),
                                  serialText(Byte(serial >> 24), Byte(serial >> 16), Byte(serial >> 8), Byte(serial))});
        // Padded with zero bytes to 16, the length of the description block in the node.
        // leftJustified() does not shorten a longer text, so descriptions passed here should have
        // at most 16 bytes.
        nodes().AppendNodeListCell(text, NodeCell::Description, description.leftJustified(16, '\0'));
        // The node added last becomes the target. Tests with several nodes therefore add the one
        // to be changed at the end.
        main->core().TargetNode = Byte(node);
        main->core().TargetGroup = Byte(group);
    }
    // showModal() returns with the window still open, so the tests can click its buttons directly.
    // The record of shown dialogs and the received frames are emptied afterwards, so a test sees
    // just what its own clicks cause.
    TFormBasicSet* showBasicSet()
    {
        auto* w = main->registry().get<TFormBasicSet>(QStringLiteral("FormBasicSet"));
        EXPECT_TRUE(w);
        Dialogs::showModal(w);
        Dialogs::takeShown();
        clearReceived();
        return w;
    }
    EepromBytes eeprom(int node, int group)
    {
        // The bytes are copied inside the callback, so the test works on a snapshot and keeps no
        // reference into the simulator's node. If the callback does not run, the result is all
        // zeros.
        EepromBytes e{};
        sim.withNode(node, group, [&](sim::SimNode& n) { e = n.eeprom; });
        return e;
    }
    // Joins the two memories in the order of a backup file: image[0..255] is the EEPROM and
    // image[256..2303] the flash from 0x7800 to 0x7FFF. So image[256] is flash[0x7800], and 256 +
    // 0x800 = 2304 bytes in all.
    ConfigBytes configImage(int node, int group)
    {
        ConfigBytes out{};
        sim.withNode(node, group, [&](sim::SimNode& n) {
            std::copy(n.eeprom.begin(), n.eeprom.end(), out.begin());
            std::copy(n.flash.begin() + 0x7800, n.flash.begin() + 0x8000, out.begin() + 256);
        });
        return out;
    }
    // The reverse of configImage(). Bytes 38 and 39 of the image land in the identifier block, so
    // the callers pass an image that names the same node and group as the arguments.
    void setConfigImage(int node, int group, const ConfigBytes& image)
    {
        sim.withNode(node, group, [&](sim::SimNode& n) {
            std::copy(image.begin(), image.begin() + 256, n.eeprom.begin());
            std::copy(image.begin() + 256, image.end(), n.flash.begin() + 0x7800);
        });
    }
    // What the simulator has received, once every frame sent has arrived.
    std::vector<Frame> frames() { return sent->arrived(); }
    void clearReceived() { sent->clear(); }
    bool programming(int node, int group)
    {
        // Waits for the frames under way first; otherwise an exit frame just sent might not have
        // reached the node yet. p starts as true, so an expectation of false can hold only if the
        // callback ran and found the node out of programming mode.
        frames();
        bool p = true;
        sim.withNode(node, group, [&](sim::SimNode& n) { p = n.programming; });
        return p;
    }
    // Runs the event loop until done() or timeoutMs.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

Frame exitFrame(Byte tn, Byte tg)
{
    return exitProgrammingFrame(tn, tg);
}

}  // namespace

TEST_F(NodeTools, WindowShowsTheTargetRowAndItsDefaultIdentifier)
{
    connectFast();
    addNode(3, 1, 0x0012A3F0, "Kitchen");
    TFormBasicSet* w = showBasicSet();
    EXPECT_EQ(w->windowTitle(), "Node General Settings");
    EXPECT_EQ(w->Edit1->text(), "(3,1)");
    EXPECT_EQ(w->Edit2->text(), "Kitchen");
    EXPECT_EQ(w->Edit3->text(), "0012A3F0h");
    // The default identifier comes from the two low bytes of the serial number, in decimal: 0xA3
    // is 163 and 0xF0 is 240.
    EXPECT_EQ(w->Edit11->text(), "163");
    EXPECT_EQ(w->Edit12->text(), "240");
    EXPECT_EQ(w->Edit13->text(), "Kitchen");
    EXPECT_EQ(w->ComboBox1->currentText(), "3");
    EXPECT_EQ(w->ComboBox2->currentText(), "1");
    // The list runs from 1 to 255, so an index is the number less one. The tests below rely on
    // this: index 6 selects node 7.
    EXPECT_EQ(w->ComboBox1->count(), 255);
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
}

TEST_F(NodeTools, SettingsWindowsShownAgainWhileOpenKeepWhatTheyShow)
{
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    // The page, the text and the number are all moved away from what a fresh showing sets, so a
    // reset by the second show event would be noticed in each of them.
    w->PageControl1->setCurrentWidget(w->TabSheet3);
    w->Edit13->setText(QStringLiteral("typed"));
    w->ComboBox1->setCurrentIndex(9);
    // Sent straight to the window without hiding it first. The window has to tell this from a new
    // showing, which does reset the page and the fields.
    QShowEvent again;
    QCoreApplication::sendEvent(w, &again);  // as when the window is restored
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet3);
    EXPECT_EQ(w->Edit13->text(), "typed");
    EXPECT_EQ(w->ComboBox1->currentIndex(), 9);
    w->BitBtn1->click();
    Dialogs::showModal(w);  // a new showing starts afresh
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->Edit13->text(), "Relay");
    // Index 2 is node 3, the target's number again, in place of the 10 chosen above.
    EXPECT_EQ(w->ComboBox1->currentIndex(), 2);
    w->BitBtn1->click();

    auto* wi = main->registry().get<TFormBasicSetInt>(QStringLiteral("FormBasicSetInt"));
    ASSERT_TRUE(wi);
    Dialogs::showModal(wi);
    wi->Edit11->setText(QStringLiteral("typed"));
    QCoreApplication::sendEvent(wi, &again);
    EXPECT_EQ(wi->Edit11->text(), "typed");
    wi->BitBtn1->click();

    // Esc takes the path of Close in both windows.
    for (QDialog* d : {static_cast<QDialog*>(w), static_cast<QDialog*>(wi)}) {
        Dialogs::showModal(d);
        d->reject();
        EXPECT_FALSE(d->isVisible());
        // QDialog's own reject() would give Rejected. Accepted shows that Esc goes through the
        // same handler as the Close button.
        EXPECT_EQ(d->result(), QDialog::Accepted) << d->objectName().toStdString();
    }
}

TEST_F(NodeTools, CaptionsAreTranslatedFromTheirDesignTextAtEveryShowing)
{
    QDir().mkpath(dir.filePath("Lang"));
    // The last letter of the translation is written as \x61 because a plain "a" after \x82 would
    // be read as a further hex digit of that escape.
    writeFile(dir.filePath("Lang/pl.lng"), "[File]\nLanguage=Polski\n[NodeSettings]\n"
                                           "Node General Settings=Ustawienia w\xC4\x99z\xC5\x82\x61\n"
                                           "Change nodes ID=Zmiana ID\nConfig file=Plik\nClose=Zamknij\n");
    // Set before the window's first showing, so that already this one translates the captions.
    setLanguageFile(QStringLiteral("pl.lng"));
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    // The second showing is the point of the test. A lookup by the text now on the control would
    // search for "Zamknij", which is no key of the file; the lookup has to start from the English
    // design text again.
    w->hide();
    Dialogs::showModal(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Ustawienia w\xC4\x99z\xC5\x82\x61"));
    EXPECT_EQ(w->GroupBox1->title(), "Zmiana ID");
    EXPECT_EQ(w->PageControl1->tabText(2), "Plik");
    EXPECT_EQ(w->BitBtn1->text(), "Zamknij");
    EXPECT_EQ(w->BitBtn2->text(), "Default");  // no translation: the English text
    // The language is chosen by a free function and not by the fixture's main window, so it is put
    // back for the tests that follow.
    setLanguageFile(QStringLiteral("Default"));
}

TEST_F(NodeTools, TheNumberListsAndTheFieldsKeepTheirTextsWhenTheCaptionsAreTranslated)
{
    QDir().mkpath(dir.filePath("Lang"));
    // The file has entries for "1", "2" and "Relay", texts that also occur as list items and as
    // the node's description. Only the label "Node" may change; a translated number list would no
    // longer show the numbers its indexes stand for.
    writeFile(dir.filePath("Lang/pl.lng"), "[File]\nLanguage=Polski\n[NodeSettings]\n"
                                           "1=jeden\n2=dwa\nRelay=Przeka\xC5\xBAnik\nNode=W\xC4\x99ze\xC5\x82\n");
    setLanguageFile(QStringLiteral("pl.lng"));
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    EXPECT_EQ(w->Label4->text(), QString::fromUtf8("W\xC4\x99ze\xC5\x82"));
    EXPECT_EQ(w->ComboBox1->itemText(0), "1");
    EXPECT_EQ(w->ComboBox2->itemText(1), "2");
    EXPECT_EQ(w->Edit13->text(), "Relay");
    setLanguageFile(QStringLiteral("Default"));
}

TEST_F(NodeTools, ChangeIdWritesTheIdentifierBlockAndRenamesTheNode)
{
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    // Index 6 is node 7 and index 1 is group 2.
    w->ComboBox1->setCurrentIndex(6);
    w->ComboBox2->setCurrentIndex(1);
    w->BitBtn3->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"ID number has been changed."}));

    // The block of eight bytes at 0x20 is written as a whole: six times 0xFF, then node and group
    // at 0x26 and 0x27. Both exit frames still go to (3,1), the identifier under which the
    // programming was started. The sender 240,240 is the interface's own identifier.
    const std::vector<Frame> want = {
        requestFrame(FrameType::EnterProgramming, 240, 240, 3, 1),
        addressFrame(3, 1, 0xF00020, MemoryCommand::Write),
        dataFrame(3, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 7, 2}),
        exitFrame(3, 1),
        exitFrame(3, 1),
    };
    EXPECT_EQ(frames(), want);
    ASSERT_TRUE(sim.hasNode(7, 2));
    const EepromBytes e = eeprom(7, 2);
    for (int i = 0x20; i < 0x26; ++i)
        EXPECT_EQ(e[i], 0xFF);
    EXPECT_EQ(e[0x26], 7);
    EXPECT_EQ(e[0x27], 2);
    EXPECT_FALSE(programming(7, 2));
    EXPECT_EQ(w->Edit1->text(), "(7,2)");
    EXPECT_EQ(nodeEntries(), QStringList({"(7,2)"}));
    // The row is renamed in place: it stays at 1, below the interface, and the old caption is gone
    // from the list.
    EXPECT_EQ(nodes().FindNodeRow("(7,2)"), 1);
    EXPECT_EQ(nodes().FindNodeRow("(3,1)"), -1);
    // The target has to follow the change, or the next operation would address an identifier that
    // no longer exists.
    EXPECT_EQ(main->core().TargetNode, 7);
    EXPECT_EQ(main->core().TargetGroup, 2);
}

TEST_F(NodeTools, ChangeIdToAnIdentifierOnTheNetworkSendsNothing)
{
    connectFast();
    addNode(5, 1);
    addNode(3, 1);
    // Three ways to be taken: the node's own identifier, the interface's and that of another
    // listed node. The target here is (3,1), as it was added last.
    const struct {
        int node, group;
    } taken[] = {{3, 1}, {240, 240}, {5, 1}};
    TFormBasicSet* w = showBasicSet();
    for (const auto& t : taken) {
        w->ComboBox1->setCurrentIndex(t.node - 1);
        w->ComboBox2->setCurrentIndex(t.group - 1);
        w->BitBtn3->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"This ID is already on the network."})) << t.node;
    }
    // The refusal comes before programming mode is entered, so the node is left as it was.
    EXPECT_TRUE(frames().empty());
}

TEST_F(NodeTools, UnansweredAddressStepEndsInTransmissionErrorWithoutDataFrame)
{
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    // Ten is exactly the number of tries, as the count below confirms. An eleventh address frame
    // would be answered, and the data frame the test rules out could follow.
    sim.dropAnswers(FrameType::Address, 10);
    w->ComboBox1->setCurrentIndex(6);
    w->BitBtn3->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Transmission error."}));
    int addresses = 0;
    for (const Frame& f : frames()) {
        EXPECT_NE(f.type(), FrameType::Data);
        // The comparison counts as 1 or 0, so this adds up the address frames alone.
        addresses += f.type() == FrameType::Address;
    }
    EXPECT_EQ(addresses, 10);
    // A failed step leaves the node in programming mode, and the window stays open under the old
    // identifier.
    EXPECT_TRUE(programming(3, 1));
    EXPECT_EQ(w->Edit1->text(), "(3,1)");
    // Close takes the node out of programming mode.
    w->BitBtn1->click();
    EXPECT_FALSE(programming(3, 1));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(NodeTools, DefaultIdIsTakenFromTheSerialAndConfirmedUnderTheNewIdentifier)
{
    connectFast();
    addNode(3, 1, 0x00120702);
    // The serial number 0x00120702 ends in 07 and 02, which makes (7,2) the default identifier.
    TFormBasicSet* w = showBasicSet();
    EXPECT_EQ(w->Edit11->text(), "7");
    EXPECT_EQ(w->Edit12->text(), "2");
    w->BitBtn2->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"ID number has been chenged for default."}));
    // One request is enough here: the node changes its identifier itself, without programming
    // mode, memory writes or exit frames.
    EXPECT_EQ(frames(), std::vector<Frame>({requestFrame(FrameType::DefaultId, 240, 240, 3, 1)}));
    EXPECT_TRUE(sim.hasNode(7, 2));
    EXPECT_EQ(w->Edit1->text(), "(7,2)");
    EXPECT_EQ(nodeEntries(), QStringList({"(7,2)"}));
    EXPECT_EQ(nodes().rowCaption(1), "(7,2)");
    EXPECT_EQ(main->core().TargetNode, 7);
    EXPECT_EQ(main->core().TargetGroup, 2);
}

TEST_F(NodeTools, DefaultIdAlreadyOnTheNetworkIsRefused)
{
    connectFast();
    // This node holds the identifier that the target's serial number leads to. It is added first
    // so that (3,1) becomes the target.
    addNode(7, 2);
    addNode(3, 1, 0x00120702);
    TFormBasicSet* w = showBasicSet();
    w->BitBtn2->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"This ID is already on the network."}));
    EXPECT_TRUE(frames().empty());
    EXPECT_TRUE(sim.hasNode(3, 1));
}

TEST_F(NodeTools, DescriptionIsWrittenAsSingleBytesAndShown)
{
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    // The character lies outside Latin-1, so the test fails if the text is sent in another
    // encoding than code page 1250. It is the ninth character and so the first byte of the second
    // data frame.
    const QString text = QStringLiteral("Kuchnia ") + QChar(0x0107);  // c with acute: 0xE6
    w->Edit13->setText(text);
    w->BitBtn4->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Description has been changed."}));
    const EepromBytes e = eeprom(3, 1);
    // Nine bytes of text and seven zeros fill the 16 bytes at 0x30. The zeros have to be written
    // too, or the end of a longer old description would remain.
    const QByteArray want = QByteArray("Kuchnia \xE6") + QByteArray(7, '\0');
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(e.data()) + 0x30, 16), want);
    const auto got = frames();
    // Enter programming, two pairs of address and data frame, and two exit frames make seven. The
    // data frames are therefore at 2 and 4.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[2], dataFrame(3, 1, {'K', 'u', 'c', 'h', 'n', 'i', 'a', ' '}));
    EXPECT_EQ(got[4], dataFrame(3, 1, {0xE6, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w->Edit2->text(), text);
    EXPECT_EQ(nodes().rowDescriptionBytes(1).left(9), QByteArray("Kuchnia \xE6"));
    EXPECT_FALSE(programming(3, 1));
}

TEST_F(NodeTools, BackupWritesTheNodeImageAndItsSum)
{
    connectFast();
    addNode(3, 1);
    ConfigBytes image = patternImage(7, 1, 3, 1);
    setConfigImage(3, 1, image);
    TFormBasicSet* w = showBasicSet();
    // The file already there has the name the backup will use, not the one typed in the dialog.
    // With "backup.txt" replaced by "backup.vsc", the question has to name the latter.
    writeFile(dir.filePath("backup.vsc"), "old");
    Dialogs::pushFileName(dir.filePath("backup.txt"));
    Dialogs::pushAnswer(Answer::Yes);
    w->BitBtn7->click();
    // The question is about the file that is really written.
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"backup.vsc already exists. Do you want to replace it?"}));
    EXPECT_EQ(readFile(dir.filePath("backup.vsc")), backupText(image));
    EXPECT_FALSE(QFile::exists(dir.filePath("backup.txt")));
    EXPECT_FALSE(programming(3, 1));

    // The folder "missing" does not exist, so opening the file fails. No question comes before the
    // message, since there is no file to replace.
    Dialogs::pushFileName(dir.filePath("missing/backup"));
    w->BitBtn7->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"The file could not be written."}));

    // A name ending in "." and one without extension both get ".vsc".
    for (const char* name : {"dotted.", "plain"}) {
        Dialogs::pushFileName(dir.filePath(name));
        w->BitBtn7->click();
        // Mirrors the rule for names: "dotted." loses its dot before ".vsc" is added, so the
        // result is "dotted.vsc" and not "dotted..vsc".
        const QString written = dir.filePath(QString::fromLatin1(name).remove(QLatin1Char('.')) + ".vsc");
        EXPECT_EQ(readFile(written), backupText(image)) << name;
    }
    // The whole list of files is compared, so a backup written under an unexpected name would show
    // up as well.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.vsc"}, QDir::Files),
              QStringList({"backup.vsc", "dotted.vsc", "plain.vsc"}));
}

TEST_F(NodeTools, BackupOnAFullDiskKeepsTheOldFileAndSaysSo)
{
    connectFast();
    addNode(3, 1);
    setConfigImage(3, 1, patternImage(7, 1, 3, 1));
    TFormBasicSet* w = showBasicSet();
    // Another pattern than the node's, so the old file and a new backup cannot be mistaken for
    // each other.
    const QByteArray old = backupText(patternImage(3, 2, 3, 1));
    writeFile(dir.filePath("backup.vsc"), old);
    // A real short write: the backup is about 9 KB, the limit half of it.
    FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.active());
    Dialogs::pushFileName(dir.filePath("backup.vsc"));
    Dialogs::pushAnswer(Answer::Yes);
    w->BitBtn7->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"backup.vsc already exists. Do you want to replace it?",
                                                 "The file could not be written."}));
    EXPECT_EQ(readFile(dir.filePath("backup.vsc")), old);
    // Hidden files are included so that a half-written temporary file left beside the backup would
    // be found too.
    EXPECT_EQ(QDir(dir.path()).entryList({"backup*"}, QDir::Files | QDir::Hidden), QStringList({"backup.vsc"}));
}

// A backup is about 12 KB: a file beyond 256 KiB is refused at once by its
// size, before it is read whole, split and shown.
TEST_F(NodeTools, RestoreFilesBeyondTheSizeLimitAreRefusedUnread)
{
    connectFast();
    addNode(5, 1);
    // The image names (5,1), the target itself, so the accepted file causes no change of
    // identifier and the node is found under the same one afterwards.
    ConfigBytes image = patternImage(13, 5, 5, 1);
    // A valid file grown to a given size by leading zeros on its first line.
    auto padded = [&](qint64 size) {
        // Leading zeros change neither the value of the first number nor the sum or the count of
        // lines. The accepted and the refused files therefore differ in size alone, and the limit
        // can be tested to the byte.
        QByteArray text = backupText(image);
        return QByteArray(size - text.size(), '0') + text;
    };
    const struct {
        qint64 size;
        QString message;
    } cases[] = {
        {kMaxRestoreFileSize, "Configuration has been uploaded."},
        {kMaxRestoreFileSize + 1, "Wrong file. code1"},
        {16 << 20, "Wrong file. code1"},
    };
    TFormBasicSet* w = showBasicSet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        writeFile(dir.filePath("big.vsc"), padded(c.size));
        // The accepted first case sends frames, so the record is emptied for each case.
        clearReceived();
        Dialogs::pushFileName(dir.filePath("big.vsc"));
        w->BitBtn8->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({c.message}));
        if (c.size > kMaxRestoreFileSize) {
            // The refused files come after an accepted one, so the memo also has to be free of the
            // earlier text.
            EXPECT_TRUE(w->Memo1->toPlainText().isEmpty());
            EXPECT_TRUE(frames().empty());
        }
    }
    // The image is the one uploaded by the first case; the two refused files changed nothing in
    // the node.
    EXPECT_EQ(configImage(5, 1), image);
}

TEST_F(NodeTools, EveryRejectedRestoreFileSendsNothing)
{
    connectFast();
    addNode(5, 1);
    addNode(3, 1);
    // 2304 values are a full image: 256 bytes of EEPROM and 2048 of flash. Offsets 38 and 39 name
    // the target (3,1), so the plain file would pass the identifier check.
    std::vector<int> values(2304, 0xFF);
    values[38] = 3;
    values[39] = 1;
    // One decimal number per line, then their sum. delta makes the sum wrong and tail adds text
    // after it, so each can be spoiled without touching the values.
    auto file = [&](std::vector<int> v, qint64 delta = 0, const QByteArray& tail = {}) {
        QByteArray t;
        qint64 sum = 0;
        for (int x : v) {
            t += QByteArray::number(x) + "\r\n";
            sum += x;
        }
        return t + QByteArray::number(sum + delta) + "\r\n" + tail;
    };
    // The sum is formed from the changed values, so such a file is refused for the value itself
    // and not for its sum.
    auto with = [&](int at, int value) {
        std::vector<int> v = values;
        v[at] = value;
        return v;
    };
    QByteArray letters = file(values);
    // The first line is "255", so three letters replace exactly its digits and the count of lines
    // stays right.
    letters.replace(0, 3, "abc");
    const struct {
        QByteArray text;
        QString message;
    } cases[] = {
        {file(values, 0, "\r\n"), "Wrong file. code1"},
        {letters, "Wrong file. code2"},
        {file(with(100, 2345)), "Wrong file. code2"},
        {file(with(100, 300)), "Wrong file. code2"},
        {file(values, 1), "Wrong file. code3"},
        {file(with(38, 5)), "This ID is already on the network."},
    };
    TFormBasicSet* w = showBasicSet();
    for (const auto& c : cases) {
        writeFile(dir.filePath("r.vsc"), c.text);
        Dialogs::pushFileName(dir.filePath("r.vsc"));
        w->BitBtn8->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({c.message}));
    }
    // Checked once after all the cases, so the files are judged completely before the first frame
    // goes out.
    EXPECT_TRUE(frames().empty());
}

TEST_F(NodeTools, RestoreIntoAnotherIdentifierLeavesTheFileInTheNode)
{
    connectFast();
    addNode(5, 1);
    // The file names (12,3) while the node is (5,1), so the restore also moves the node to another
    // identifier.
    ConfigBytes image = patternImage(13, 5, 12, 3);
    // Five characters and eleven zeros make the 16 bytes of the description at offset 48. They go
    // into the image before backupText() forms the sum.
    const QByteArray description = QByteArray("Hall\xE6") + QByteArray(11, '\0');
    std::copy(description.begin(), description.end(), image.begin() + 48);
    writeFile(dir.filePath("node.vsc"), backupText(image));
    TFormBasicSet* w = showBasicSet();
    Dialogs::pushFileName(dir.filePath("node.vsc"));
    w->BitBtn8->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Configuration has been uploaded."}));
    ASSERT_TRUE(sim.hasNode(12, 3));
    EXPECT_EQ(configImage(12, 3), image);
    EXPECT_FALSE(programming(12, 3));
    // The exit went to the identifier the writes used.
    const auto got = frames();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[got.size() - 1], exitFrame(5, 1));
    EXPECT_EQ(got[got.size() - 2], exitFrame(5, 1));
    EXPECT_EQ(w->Edit1->text(), "(12,3)");
    EXPECT_EQ(w->Edit2->text(), fromCp1250("Hall\xE6"));
    EXPECT_EQ(nodeEntries(), QStringList({"(12,3)"}));
    EXPECT_EQ(nodes().rowCaption(1), "(12,3)");
    // The row takes its description from the restored file, including the padding.
    EXPECT_EQ(nodes().rowDescriptionBytes(1), description);
    EXPECT_EQ(main->core().TargetNode, 12);
    EXPECT_EQ(main->core().TargetGroup, 3);
}

TEST_F(NodeTools, RestoreThatFailsOnTheWayLeavesTheNodeUnderItsIdentifier)
{
    connectFast();
    addNode(5, 1);
    ConfigBytes image = patternImage(13, 5, 12, 3);
    writeFile(dir.filePath("node.vsc"), backupText(image));
    TFormBasicSet* w = showBasicSet();
    // The delay gives the watcher, which looks about once a millisecond, time to see the frame
    // before the restore gets its answer and moves on.
    sim.setAnswerDelay(3);
    // Once the step at offset 48 has been sent, the node answers no data
    // frame any more.
    Data8 at48;
    // With 13 * i + 5 the eight bytes from offset 48 are 117, 130, 143 and so on up to 208, since
    // 629 wraps to 117. The watcher recognises the step by this content.
    std::copy(image.begin() + 48, image.begin() + 56, at48.begin());
    std::atomic<bool> done{false};
    // The click below blocks this thread until the restore ends, so the failure has to be set off
    // from another one. done lets the thread end even if the frame never appears; without it
    // join() could wait for ever.
    std::thread watcher([&] {
        while (!done) {
            const auto got = sim.framesReceived();
            if (std::find(got.begin(), got.end(), dataFrame(5, 1, at48)) != got.end()) {
                // Far more than the restore can send, so no repeat of the step gets through.
                sim.dropAnswers(FrameType::Data, 100000);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    Dialogs::pushFileName(dir.filePath("node.vsc"));
    w->BitBtn8->click();
    done = true;
    watcher.join();
    // Answers are restored before Close, so what follows runs on a simulator that behaves normally
    // again.
    sim.dropAnswers(FrameType::Data, 0);
    sim.setAnswerDelay(0);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Transmission error."}));
    w->BitBtn1->click();  // Close takes the node out of programming mode
    frames();
    EXPECT_TRUE(sim.hasNode(5, 1));
    EXPECT_FALSE(sim.hasNode(12, 3));
    const EepromBytes e = eeprom(5, 1);
    // The step at offset 48 was already under way, yet bytes 38 and 39 still hold the old
    // identifier. The restore has to leave that block for later, so that a broken run keeps the
    // node reachable under the identifier the list shows.
    EXPECT_EQ(e[38], 5);
    EXPECT_EQ(e[39], 1);
    EXPECT_FALSE(programming(5, 1));
    EXPECT_EQ(nodes().rowCaption(1), "(5,1)");
}

TEST_F(NodeTools, EepromRestoreLeavesTheFlashErased)
{
    connectFast();
    addNode(5, 1);
    // The flash starts with a value other than 0xFF; otherwise the check below could not tell an
    // erased area from one left alone.
    sim.withNode(5, 1, [](sim::SimNode& n) { std::fill(n.flash.begin() + 0x7800, n.flash.end(), Byte(0x12)); });
    QByteArray text;
    int sum = 0;
    for (int i = 0; i < 256; ++i) {
        // The values wrap at 256, so 100 * 3 = 300 becomes 44. The identifier stays (5,1), and the
        // file ends after 256 values and the sum, without a flash part.
        const int v = i == 38 ? 5 : i == 39 ? 1 : (i * 3) & 0xFF;
        text += QByteArray::number(v) + "\r\n";
        sum += v;
    }
    text += QByteArray::number(sum) + "\r\n";
    writeFile(dir.filePath("e.vsc"), text);
    TFormBasicSet* w = showBasicSet();
    Dialogs::pushFileName(dir.filePath("e.vsc"));
    w->BitBtn8->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Configuration has been uploaded."}));
    const ConfigBytes img = configImage(5, 1);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(img[i], i == 38 ? 5 : i == 39 ? 1 : (i * 3) & 0xFF) << i;
    for (int i = 256; i < kConfigSize; ++i)
        ASSERT_EQ(img[i], 0xFF) << i;
    int writes = 0;
    for (const Frame& f : frames())
        writes += f.type() == FrameType::Address && f.d(5) == MemoryCommand::Write;
    // 256 bytes in steps of eight are 32 writes, so no write step goes to the flash.
    EXPECT_EQ(writes, 32);
    EXPECT_EQ(main->Form_progress->maximum(), 64);
}

TEST_F(NodeTools, EraseConfigKeepsTheIdentifierBytes)
{
    connectFast();
    addNode(5, 1);
    ConfigBytes before = configImage(5, 1);
    // Byte(i) differs from 0xFF except at each 256th offset, so bytes that were not erased stand
    // out.
    for (int i = 0; i < kConfigSize; ++i)
        before[i] = i == 38 ? 5 : i == 39 ? 1 : Byte(i);
    setConfigImage(5, 1, before);
    TFormBasicSet* w = showBasicSet();
    // The question is answered with No first to show that nothing is sent without consent.
    Dialogs::pushAnswer(Answer::No);
    w->BitBtn10->click();
    EXPECT_TRUE(frames().empty());
    Dialogs::pushAnswer(Answer::Yes);
    w->BitBtn10->click();
    const auto shown = Dialogs::takeShown();
    // The refused question is entry 0, the accepted one entry 1 and the closing message entry 2.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1].text, "Erase config? ID number will stay the same.");
    EXPECT_TRUE(shown[1].caption.isEmpty());
    EXPECT_EQ(shown[2].text, "Configuration has been erased.");
    const ConfigBytes after = configImage(5, 1);
    // The kept part is the first 40 bytes, up to and including node and group at 38 and 39.
    // Everything after it has to read 0xFF.
    for (int i = 0; i < kConfigSize; ++i)
        ASSERT_EQ(after[i], i < 40 ? before[i] : 0xFF) << i;
    EXPECT_FALSE(programming(5, 1));
    EXPECT_EQ(nodes().rowCaption(1), "(5,1)");
    // The description at offsets 48 to 63 is erased as well, so the row holds 16 bytes of 0xFF
    // instead of the old text.
    EXPECT_EQ(nodes().rowDescriptionBytes(1), QByteArray(16, char(0xFF)));
}

namespace {
const Data8 kRelayId = {0x30, 0x00, 0x01, 0x00, 0x02, 0x04, 0x00, 0x09};
}

TEST_F(NodeTools, RejectedFirmwareFilesSendNothing)
{
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    FirmwareLines noFirst = fullFirmware(kNodeFirmwareEnd, kRelayId);
    // Takes away the line at 0x1000, so the records begin later than a firmware has to.
    noFirst.erase(0x1000);
    QByteArray lower = hexFile(fullFirmware(kNodeFirmwareEnd, kRelayId));
    // Finds the record of 16 bytes at address 0x2010. Its header is nine characters long and its
    // data 32, so only the data digits turn to lower case. Values and checksum stay the same, and
    // the file is refused for the spelling alone.
    const int at = lower.indexOf(":10201000");
    lower = lower.left(at + 9) + lower.mid(at + 9, 32).toLower() + lower.mid(at + 41);
    const QByteArray files[] = {hexFile(noFirst), lower, "not a firmware file"};
    int i = 0;
    for (const QByteArray& text : files) {
        const QString path = dir.filePath(QStringLiteral("f%1.vsf").arg(i++));
        writeFile(path, text);
        Dialogs::pushFileName(path);
        Dialogs::pushFileName(QString());  // the dialog again: cancelled
        w->BitBtn5->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Wrong file."})) << i;
        EXPECT_TRUE(w->Edit14->text().isEmpty());
        EXPECT_FALSE(w->NodeFirmwareFileValid);
    }
    w->BitBtn6->click();  // Upload without a valid file does nothing
    EXPECT_TRUE(Dialogs::takeShown().isEmpty());
    EXPECT_TRUE(frames().empty());
}

// Files that are no whole firmware: cut short, or larger than any firmware
// (a 100 MB file is refused without being read). Both update pages refuse
// them before anything is sent.
TEST_F(NodeTools, CutAndOversizedFirmwareFilesAreRefusedOnBothPages)
{
    connectFast();
    addNode(3, 1);
    const QByteArray full = hexFile(fullFirmware(kNodeFirmwareEnd, kRelayId));
    // The record for address 0x4000 lies well inside the firmware. Cutting in front of it leaves
    // whole records with valid checksums, so the gap has to be found from the addresses.
    const qsizetype middle = full.indexOf(":10400000");
    ASSERT_GT(middle, 0);
    // The last colon starts the end record; without it the data is complete but the file is not.
    const qsizetype endRecord = full.lastIndexOf(':');
    const struct {
        const char* name;
        QByteArray text;
        qint64 sparseSize;  // 0: the text is the file
    } files[] = {
        {"cut at a record boundary", full.left(middle), 0},
        {"cut after the last data record", full.left(endRecord), 0},
        {"one byte beyond the size limit", QByteArray(kMaxFirmwareFileSize + 1 - full.size(), '\n') + full, 0},
        {"100 MB", full, qint64(100) << 20},
    };
    TFormBasicSet* node = showBasicSet();
    node->PageControl1->setCurrentWidget(node->TabSheet2);
    auto* iface = main->registry().get<TFormBasicSetInt>(QStringLiteral("FormBasicSetInt"));
    ASSERT_TRUE(iface);
    // The interface's messages are counted from here, as the record also holds those from before.
    const size_t messagesBefore = sim.interfaceMessagesReceived().size();
    const QString path = dir.filePath("f.vsf");
    // valid is a reference to the window's flag, so it is read anew after each click. The same
    // steps then serve both windows.
    auto refused = [&](QPushButton* browse, const bool& valid, QLineEdit* edit) {
        for (const auto& f : files) {
            SCOPED_TRACE(f.name);
            if (f.sparseSize)
                ASSERT_TRUE(writeSparseFile(path, f.sparseSize, f.text));
            else
                writeFile(path, f.text);
            Dialogs::pushFileName(path);
            Dialogs::pushFileName(QString());  // the dialog again: cancelled
            browse->click();
            EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Wrong file."}));
            EXPECT_FALSE(valid);
            EXPECT_TRUE(edit->text().isEmpty());
        }
    };
    refused(node->BitBtn5, node->NodeFirmwareFileValid, node->Edit14);
    // The flag left by the last refused file has to block the upload, even though the button can
    // still be clicked.
    node->BitBtn6->click();  // Upload does nothing: no question, no update
    EXPECT_TRUE(Dialogs::takeShown().isEmpty());
    EXPECT_FALSE(main->registry().get<TFormFirmUpdate>(QStringLiteral("FormFirmUpdate"))->isVisible());
    node->hide();
    Dialogs::showModal(iface);
    iface->PageControl1->setCurrentWidget(iface->TabSheet2);
    refused(iface->BitBtn3, iface->InterfaceFirmwareFileValid, iface->Edit14);
    iface->BitBtn4->click();
    EXPECT_FALSE(
        main->registry().get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate"))->isVisible());
    EXPECT_TRUE(frames().empty());
    EXPECT_EQ(sim.interfaceMessagesReceived().size(), messagesBefore);
}

TEST_F(NodeTools, FirmwarePageShowsBothIdentitiesAndTheUpdateWindowWritesTheFile)
{
    connectFast();
    addNode(3, 1);
    TFormBasicSet* w = showBasicSet();
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    EXPECT_EQ(w->Label13->text(), "Choose a file with the new firmware.");
    const FirmwareLines lines = fullFirmware(kNodeFirmwareEnd, kRelayId);
    writeFile(dir.filePath("relay.vsf"), hexFile(lines));
    Dialogs::pushFileName(dir.filePath("relay.vsf"));
    w->BitBtn5->click();
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_TRUE(w->NodeFirmwareFileValid);
    EXPECT_EQ(w->Label13->text(), "Press UPLOAD button to load new firmware.");
    // The first field is the node's own identity, asked from the node, and the second comes from
    // the file. Here they differ in version and revision but agree in type.
    EXPECT_EQ(w->Edit4->text(), "Type: 0x3000   Version: 1.0.2.3   Revision: 1");  // what the node holds
    EXPECT_EQ(w->Edit5->text(), "Type: 0x3000   Version: 1.0.2.4   Revision: 9");
    EXPECT_FALSE(programming(3, 1));

    // No: nothing is sent.
    clearReceived();
    Dialogs::pushAnswer(Answer::No);
    w->BitBtn6->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Are you sure this is the right firmware?"}));
    EXPECT_TRUE(frames().empty());

    auto* update = main->registry().get<TFormFirmUpdate>(QStringLiteral("FormFirmUpdate"));
    ASSERT_TRUE(update);
    Dialogs::pushAnswer(Answer::Yes);
    w->BitBtn6->click();
    EXPECT_TRUE(update->isVisible());
    ASSERT_TRUE(waitUntil([&] { return update->SpeedButton1->text() == QLatin1String("Close"); }));
    EXPECT_EQ(update->Label1->text(), "Updating firmware succesfull.");
    EXPECT_EQ(update->CGauge1->value(), 2080);
    // Counted before Close, so the two frames that follow can be attributed to the click.
    const size_t updateFrames = frames().size();
    update->SpeedButton1->click();
    EXPECT_FALSE(update->isVisible());
    const auto got = frames();
    ASSERT_EQ(got.size(), updateFrames + 2);
    EXPECT_EQ(got[updateFrames], exitFrame(3, 1));
    EXPECT_EQ(got[updateFrames + 1], exitFrame(3, 1));
    EXPECT_EQ(project->refreshes, 1);
    // The flash is copied out in one go, and the comparison then runs on the copy outside the
    // simulator's callback.
    const std::vector<Byte> flash = [&] {
        std::vector<Byte> fl;
        sim.withNode(3, 1, [&](sim::SimNode& n) { fl = n.flash; });
        return fl;
    }();
    // Each entry is an address and the 16 bytes that belong there.
    for (const auto& [a, d] : lines)
        for (int k = 0; k < 16; ++k)
            ASSERT_EQ(flash[a + k], d[k]) << std::hex << a + k;
    EXPECT_FALSE(programming(3, 1));
}

TEST_F(NodeTools, CheckOnABlankNodeShowsItAndLeavesTheNodeOutOfProgrammingMode)
{
    connectFast();
    addNode(3, 1);
    // A node without firmware does not answer the version request, and the page then reports it as
    // blank.
    sim.withNode(3, 1, [](sim::SimNode& n) { n.spec.hasFirmware = false; });
    TFormBasicSet* w = showBasicSet();
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    w->BitBtn9->click();
    EXPECT_EQ(w->Edit4->text(), "blank node");
    // The exit frames go first, so a node still in programming mode has left it when the version
    // is asked.
    EXPECT_EQ(frames(), std::vector<Frame>({exitFrame(3, 1), exitFrame(3, 1),
                                                        requestFrame(FrameType::FirmwareVersion, 240, 240, 3, 1)}));
    EXPECT_FALSE(programming(3, 1));
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
}

TEST_F(NodeTools, CancelDuringTheEraseStopsTheWorkerAndSendsTheExitFrames)
{
    connectFast();
    addNode(3, 1);
    auto* update = main->registry().get<TFormFirmUpdate>(QStringLiteral("FormFirmUpdate"));
    ASSERT_TRUE(update);
    // The image is handed over directly, without the settings window. This has to happen before
    // the window is shown, because the showing starts the update.
    update->setImage(*checkFirmwareFile(hexFile(fullFirmware(kNodeFirmwareEnd, kRelayId)), kNodeFirmwareEnd));
    clearReceived();
    // Slow answers: each erase step waits 20 ms for each of its two answers,
    // so the 416 steps last seconds after the first, far longer than the
    // test takes from seeing it to the click.
    sim.setAnswerDelay(20);
    Dialogs::showModal(update);
    // Cancel while the worker erases: it has said so and sent an erase step.
    const auto eraseSent = [&] {
        for (const Frame& f : sim.framesReceived())
            if (f.type() == FrameType::Address && f.d(5) == MemoryCommand::Erase)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return update->Label1->text() == "Erasing memory..." && eraseSent(); }));
    EXPECT_EQ(update->SpeedButton1->text(), "Cancel");
    update->SpeedButton1->click();
    const auto got = frames();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[got.size() - 1], exitFrame(3, 1));
    EXPECT_EQ(got[got.size() - 2], exitFrame(3, 1));
    // Skips the first two frames and the two exit frames. Between them no address step other than
    // an erase may occur, so the cancel took effect before the first write. i + 2 avoids a
    // subtraction from an unsigned size.
    for (size_t i = 2; i + 2 < got.size(); ++i)
        EXPECT_TRUE(got[i].type() != FrameType::Address || got[i].d(5) == MemoryCommand::Erase);
    // A cancelled update refreshes the node info too, once.
    EXPECT_EQ(project->refreshes, 1);
    EXPECT_FALSE(programming(3, 1));
}

TEST_F(NodeTools, UpdateWindowShownAgainWhileOpenDoesNotRunTheUpdateAgain)
{
    connectFast();
    addNode(3, 1);
    auto* update = main->registry().get<TFormFirmUpdate>(QStringLiteral("FormFirmUpdate"));
    ASSERT_TRUE(update);
    // A file for another hardware: the run ends after its one question.
    update->setImage(*checkFirmwareFile(hexFile(fullFirmware(kNodeFirmwareEnd, {0x26, 0x30, 1, 0, 1, 1, 0, 1})),
                                        kNodeFirmwareEnd));
    clearReceived();
    Dialogs::showModal(update);
    ASSERT_TRUE(waitUntil([&] { return update->SpeedButton1->text() == QLatin1String("Close"); }));
    const auto once = frames();
    ASSERT_EQ(once, std::vector<Frame>({requestFrame(FrameType::HardwareType, 240, 240, 3, 1)}));
    QShowEvent again;
    QCoreApplication::sendEvent(update, &again);  // as when the window is restored
    // A second run would have sent the hardware question again.
    EXPECT_EQ(frames(), once);
    update->SpeedButton1->click();
    EXPECT_EQ(frames().size(), once.size() + 2);  // the two exit frames
    // The next showing runs the update once more.
    clearReceived();
    Dialogs::showModal(update);
    // Waits just for the first frame, as that is enough to show that a new run began.
    ASSERT_TRUE(waitUntil([&] { return !sim.framesReceived().empty(); }));
    update->SpeedButton1->click();
    EXPECT_EQ(frames().front(), once.front());
}

// An update window and the area its file fills.
struct UpdateWindowCase {
    // Serves both as the key of the window in the registry and as the source of the test's name.
    const char* name;
    bool node;
};
// Found by GoogleTest through the type's namespace. Without it the parameter would be printed as
// raw bytes.
void PrintTo(const UpdateWindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class UpdateWithoutLink : public NodeTools, public ::testing::WithParamInterface<UpdateWindowCase> {
protected:
    // Both update windows share the base UpdateWindow, so the tests can handle them alike. The
    // node and interface firmware end at different addresses, and the same end has to be used for
    // building the file and for checking it.
    UpdateWindow* open()
    {
        auto* update = main->registry().get<UpdateWindow>(QString::fromLatin1(GetParam().name));
        EXPECT_TRUE(update);
        // ASSERT macros need a function without a result, so the failure is recorded by
        // EXPECT_TRUE and the null result is checked by the caller.
        if (!update)
            return nullptr;
        const int end = GetParam().node ? kNodeFirmwareEnd : kInterfaceFirmwareEnd;
        const Data8 id = GetParam().node ? kRelayId : Data8{0x24, 0x30, 0x01, 0x00, 0x02, 0x01, 0x00, 0x02};
        update->setImage(*checkFirmwareFile(hexFile(fullFirmware(end, id)), end));
        Dialogs::showModal(update);
        return update;
    }
};

// The link cannot be opened when the update starts: the window says so and
// offers Close, instead of waiting with its first text and Cancel.
TEST_P(UpdateWithoutLink, TheWindowSaysSoAndOffersClose)
{
    // With an empty address the link cannot be opened. connectFast() is left out for the same
    // reason, and the target is set by hand.
    main->settings().InterfaceIp.clear();
    main->core().TargetNode = 3;
    main->core().TargetGroup = 1;
    UpdateWindow* update = open();
    ASSERT_TRUE(update);
    ASSERT_TRUE(waitUntil([&] { return update->SpeedButton1->text() == QLatin1String("Close"); }));
    EXPECT_EQ(update->Label1->text(), QStringLiteral("Not connected"));
    EXPECT_EQ(update->CGauge1->value(), 0);
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Enter interface IP (menu->tools->settings).")});
    // Closing tries nothing more: nothing reached the node.
    update->SpeedButton1->click();
    EXPECT_FALSE(update->isVisible());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    // The test opens no project itself; the attempt to connect has created the window.
    ASSERT_TRUE(project);
    EXPECT_EQ(project->refreshes, 0);
}

// Nothing answers at the interface's address: the status bar says why, and
// closing the window leaves that there (no disconnect, no exit messages).
TEST_P(UpdateWithoutLink, ClosingKeepsTheReasonInTheStatusBar)
{
    // Stopped before the window opens, so the address in the settings is well formed but nobody
    // listens there. TearDown() stops the simulator once more.
    sim.stop();
    main->NewProject1Click();
    UpdateWindow* update = open();
    ASSERT_TRUE(update);
    ASSERT_TRUE(waitUntil([&] { return update->SpeedButton1->text() == QLatin1String("Close"); }));
    EXPECT_EQ(update->Label1->text(), QStringLiteral("Not connected"));
    // Taken before Close, so the comparison below shows whether closing overwrites it.
    const QString reason = main->statusPanel[0]->text();
    EXPECT_TRUE(reason.startsWith(QLatin1String("Disconnected - "))) << reason.toStdString();
    Dialogs::takeTexts();
    update->SpeedButton1->click();
    EXPECT_FALSE(update->isVisible());
    EXPECT_EQ(main->statusPanel[0]->text().toStdString(), reason.toStdString());
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    ASSERT_TRUE(project);
    EXPECT_EQ(project->refreshes, 0);
}

INSTANTIATE_TEST_SUITE_P(EachUpdate, UpdateWithoutLink,
                         ::testing::Values(UpdateWindowCase{"FormFirmUpdate", true},
                                           UpdateWindowCase{"FormFirmInterfaceUpdate", false}),
                         [](const auto& info) { return std::string(info.param.name).substr(4); });

TEST_F(NodeTools, InterfaceDescriptionChangeReconnectsAndRefillsTheRow)
{
    // The full connect procedure is used here, unlike in connectFast(): the interface has to be
    // listed with the description it reports, since the test checks how that entry is replaced.
    ASSERT_TRUE(main->core().EnsureConnected());
    ASSERT_TRUE(project);
    ASSERT_TRUE(nodes().InterfaceListed());
    const quint64 listed = nodes().rowKey(0);
    auto* w = main->registry().get<TFormBasicSetInt>(QStringLiteral("FormBasicSetInt"));
    ASSERT_TRUE(w);
    Dialogs::showModal(w);
    EXPECT_EQ(w->Edit1->text(), "(240,240)");
    EXPECT_EQ(w->Edit2->text(), "Interface");
    EXPECT_EQ(w->Edit11->text(), "Interface");
    Dialogs::takeShown();
    clearReceived();
    w->Edit11->setText(QStringLiteral("Hall"));
    w->BitBtn2->click();
    EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Description has been changed."}));
    const auto msgs = sim.interfaceMessagesReceived();
    // The reconnect adds messages of its own, so just the first five are fixed: entering
    // programming mode, then an address and a data message for each half of the description, at
    // 0x30 and 0x38.
    ASSERT_GE(msgs.size(), 5u);
    EXPECT_EQ(msgs[0], QByteArray::fromHex("AA100010A5"));
    EXPECT_EQ(msgs[1], QByteArray::fromHex("AA0300F00030FFFF02FFFF21A5"));
    EXPECT_EQ(msgs[2], QByteArray::fromHex("AA040048616C6C0000000085A5"));
    EXPECT_EQ(msgs[3], QByteArray::fromHex("AA0300F00038FFFF02FFFF29A5"));
    EXPECT_EQ(msgs[4], QByteArray::fromHex("AA0400000000000000000004A5"));
    EXPECT_EQ(w->Edit2->text(), "Hall");
    // Reconnected: the interface was listed again with its new description.
    EXPECT_TRUE(main->core().IsConnected());
    EXPECT_TRUE(nodes().isInterfaceRow(0));
    EXPECT_NE(nodes().rowKey(0), listed);  // a row of its own, the old one gone
    EXPECT_FALSE(nodes().isInterfaceRow(1));
    EXPECT_EQ(nodes().rowDescriptionBytes(0), QByteArray("Hall") + QByteArray(12, '\0'));
}

TEST_F(NodeTools, InterfaceUpdateRefusesAFileForAnotherHardwareAndClosesTheLink)
{
    connectFast();
    auto* w = main->registry().get<TFormBasicSetInt>(QStringLiteral("FormBasicSetInt"));
    ASSERT_TRUE(w);
    Dialogs::showModal(w);
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    // The file is a complete firmware, so the page accepts it although it is meant for a node. The
    // hardware type is compared later, when the update asks the interface for it.
    writeFile(dir.filePath("node.vsf"), hexFile(fullFirmware(kNodeFirmwareEnd, kRelayId)));
    Dialogs::pushFileName(dir.filePath("node.vsf"));
    w->BitBtn3->click();
    EXPECT_TRUE(w->InterfaceFirmwareFileValid);
    EXPECT_EQ(w->Label11->text(), "Press UPLOAD button to load new firmware.");
    auto* update = main->registry().get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate"));
    ASSERT_TRUE(update);
    clearReceived();
    w->BitBtn4->click();  // no question
    EXPECT_TRUE(Dialogs::takeTexts().isEmpty());
    EXPECT_TRUE(update->isVisible());
    ASSERT_TRUE(waitUntil([&] { return update->SpeedButton1->text() == QLatin1String("Close"); }));
    EXPECT_EQ(update->Label1->text(), "The firmware file is for another hardware type.");
    update->SpeedButton1->click();
    // The two exit messages go without an answer: they come a moment later.
    waitUntil([&] { return sim.interfaceMessagesReceived().size() >= 3; }, 5000);
    const auto msgs = sim.interfaceMessagesReceived();
    ASSERT_EQ(msgs.size(), 3u);
    EXPECT_EQ(msgs[0], InterfaceMessage::request(FrameType::HardwareType));
    EXPECT_EQ(msgs[1], InterfaceMessage::exitProgramming());
    EXPECT_EQ(msgs[2], InterfaceMessage::exitProgramming());
    // The update talks to the interface itself; no frame goes out to the nodes.
    EXPECT_TRUE(frames().empty());
    EXPECT_FALSE(main->core().IsConnected());
}

TEST_F(NodeTools, InterfaceUpdateWritesTheInterfaceFlash)
{
    connectFast();
    // The firmware area is cleared first, so matching bytes afterwards must come from the update.
    sim.withInterface([](sim::InterfaceSpec&, std::array<Byte, 256>&, std::vector<Byte>& flash) {
        std::fill(flash.begin() + 0x1000, flash.begin() + 0x8000, Byte(0x00));
    });
    const FirmwareLines lines = fullFirmware(kInterfaceFirmwareEnd, {0x24, 0x30, 0x01, 0x00, 0x02, 0x01, 0x00, 0x02});
    auto* w = main->registry().get<TFormBasicSetInt>(QStringLiteral("FormBasicSetInt"));
    Dialogs::showModal(w);
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    writeFile(dir.filePath("iface.vsf"), hexFile(lines));
    Dialogs::pushFileName(dir.filePath("iface.vsf"));
    w->BitBtn3->click();
    auto* update = main->registry().get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate"));
    w->BitBtn4->click();
    EXPECT_EQ(update->SpeedButton1->text(), "Anuluj");
    ASSERT_TRUE(waitUntil([&] { return update->SpeedButton1->text() == QLatin1String("Close"); }));
    EXPECT_EQ(update->Label1->text(), "Updating firmware succesfull.");
    update->SpeedButton1->click();
    std::vector<Byte> flash;
    // Copied as in the node's test, so the flash is compared outside the callback.
    sim.withInterface([&](sim::InterfaceSpec&, std::array<Byte, 256>&, std::vector<Byte>& fl) { flash = fl; });
    for (const auto& [a, d] : lines)
        for (int k = 0; k < 16; ++k)
            ASSERT_EQ(flash[a + k], d[k]) << std::hex << a + k;
    EXPECT_FALSE(main->core().IsConnected());
}

// The same window reached through the real project window's node menu.
TEST(NodeToolsWithProjectWindow, ChangeIdRenamesTheTreeEntryAndTheRow)
{
    // Built without the fixture, whose factory would put the counting project window in place of
    // the real one.
    QTemporaryDir dir;
    sim::Simulator sim;
    sim.addNode(SimFixture::relaySpec(3, 1));
    const quint16 port = sim.listenTcp(0);
    Dialogs::clearScript();
    {
        // The inner block ends the main window's life before the simulator is stopped.
        TFormMain main(ProgramPaths{dir.filePath("vaskor.ini"), dir.filePath("Lang")}, programWindows(), testStart());
        Settings& s = main.settings();
        s.LinkPort = 0;
        s.InterfaceIp = QStringLiteral("127.0.0.1");
        s.InterfacePort = QString::number(port);
        s.ResponseTimeout = 50;
        main.NewProject1Click();
        auto* nodes = qobject_cast<TFormNodes*>(main.projectWindow());
        ASSERT_TRUE(nodes);
        ASSERT_TRUE(main.core().OpenRawLink());
        NodeList& list = main.nodeList();
        list.addNodeEntry(QStringLiteral("(3,1)"));
        QStringList cells(7, QString());
        // The row needs a serial number, as the settings window takes the default identifier from
        // it.
        cells[NodeCell::SerialNumber] = QStringLiteral("00120301h");
        list.addNodeRow(QStringLiteral("(3,1)"), cells);
        main.core().TargetNode = 3;
        main.core().TargetGroup = 1;
        // Opens the settings window through the menu handler, which works on the target set above.
        nodes->GeneralSettings1Click();
        auto* w = main.registry().get<TFormBasicSet>(QStringLiteral("FormBasicSet"));
        ASSERT_TRUE(w && w->isVisible());
        EXPECT_EQ(w->Edit1->text(), "(3,1)");
        w->ComboBox1->setCurrentIndex(6);
        w->ComboBox2->setCurrentIndex(1);
        w->BitBtn3->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"ID number has been changed."}));
        // -1 means not found. For the new entries any index from 0 is accepted, as their position
        // does not matter here.
        EXPECT_EQ(list.FindTreeNodeIndex(QStringLiteral("(3,1)")), -1);
        EXPECT_GE(list.FindTreeNodeIndex(QStringLiteral("(7,2)")), 0);
        EXPECT_GE(list.FindNodeRow(QStringLiteral("(7,2)")), 0);
        EXPECT_EQ(list.FindNodeRow(QStringLiteral("(3,1)")), -1);
        w->BitBtn1->click();
        EXPECT_FALSE(w->isVisible());
    }
    Dialogs::clearScript();
    sim.stop();
}
