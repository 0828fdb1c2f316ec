// The operations that move a whole memory when the interface fails in the
// middle of them, against the simulator: a configuration read and save in a
// firmware window, a backup and a restore, a node firmware update (in its
// erase and in its program phase) and an interface firmware update, each when
//   Drop:  the TCP connection drops and the program connects again;
//   Gone:  the interface goes away for good;
//   Stall: the interface stops answering.
// Each asserts what the user is told, what the node holds, that files are
// untouched unless the operation completed, and that the program still
// answers afterwards.

#include <atomic>
#include <thread>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "firmware/relay/gui/RelayWindows.h"
#include "support/FirmwareFiles.h"
#include "support/TempFiles.h"
#include "tools/ConfigFile.h"
#include "tools/FirmwareFile.h"
#include "tools/gui/BasicSet.h"
#include "tools/gui/FirmUpdate.h"
#include "RelayFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

enum class Fault { Drop, Gone, Stall };

// Injects the fault from a thread of its own as soon as ready() holds.
// At full speed the rest of an operation can take less time than a loaded
// machine lets the thread wait between two looks: from the start (or from
// when slowFrom() holds) until the fault, every answer comes 3 ms late, so
// that the operation lasts on for a second or more once the fault is due.
class FaultWhen {
public:
    FaultWhen(sim::Simulator& sim, Fault fault, std::function<bool()> ready,
              std::function<bool()> slowFrom = {})
        : sim_(sim)
    {
        if (!slowFrom)
            sim.setAnswerDelay(3);
        thread_ = std::thread([this, &sim, fault, ready = std::move(ready), slowFrom = std::move(slowFrom)] {
            bool slow = !slowFrom;
            while (!stop_) {
                if (!slow && slowFrom()) {
                    sim.setAnswerDelay(3);
                    slow = true;
                }
                if (ready()) {
                    if (fault == Fault::Drop)
                        sim.closeConnection();
                    else if (fault == Fault::Gone)
                        sim.stop();
                    else
                        sim.setStalled(true);
                    sim.setAnswerDelay(0);
                    injected_ = true;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~FaultWhen()
    {
        stop_ = true;
        thread_.join();
        sim_.setAnswerDelay(0);
    }
    bool injected() const { return injected_; }

private:
    sim::Simulator& sim_;
    std::atomic<bool> stop_{false}, injected_{false};
    std::thread thread_;
};

// Address frames of the command the program has sent so far.
int addressFrames(const sim::Simulator& sim, Byte command)
{
    int n = 0;
    for (const Frame& f : sim.framesReceived())
        n += f.type() == FrameType::Address && !f.isResponse() && f.d(5) == command;
    return n;
}

// Address messages of the command the program has sent to the interface.
int interfaceAddressMessages(const sim::Simulator& sim, Byte command)
{
    int n = 0;
    for (const QByteArray& m : sim.interfaceMessagesReceived())
        n += m.size() == 13 && Byte(m[1]) == 0x03 && Byte(m[2]) == 0x00 && Byte(m[8]) == command;
    return n;
}

const Data8 kRelayId = {0x30, 0x00, 0x01, 0x00, 0x02, 0x04, 0x00, 0x09};
const Data8 kInterfaceId = {0x24, 0x30, 0x01, 0x00, 0x02, 0x01, 0x00, 0x02};

class LinkFault : public WindowFixture<RelayConfigWindow>, public ::testing::WithParamInterface<Fault> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_3"); }
    Byte appVersion() const override { return 3; }

    void SetUp() override
    {
        WindowFixture::SetUp();
        listRows({{nodeText(kNode, kGroup), QStringLiteral("Relay"), QStringLiteral("00120301h")}});
    }
    Fault fault() const { return GetParam(); }
    bool completes() const { return fault() == Fault::Drop; }

    // A configuration image of the node's identifier, every byte of it
    // different from the one of another seed (for backup and restore).
    static ConfigBytes image(int seed)
    {
        ConfigBytes img;
        for (int i = 0; i < kConfigSize; ++i)
            img[i] = Byte(i * 7 + seed);
        img[38] = kNode;
        img[39] = kGroup;
        return img;
    }
    // An image the relay window shows: no boxes, the node's identifier and
    // notes of their own.
    static ConfigBytes relayImage(int seed)
    {
        QByteArray notes;
        for (int i = notes::kConfigImageOffset; i < kConfigSize; ++i)
            notes += char('A' + (i + seed) % 26);
        return ConfigImage().numberedHeader(seed).node(kNode, kGroup).notes(notes);
    }
    // The program still runs its event loop: a queued call comes through.
    bool responsive()
    {
        bool fired = false;
        QTimer::singleShot(0, window, [&] { fired = true; });
        return waitUntil([&] { return fired; }, 2000);
    }
    // After a stall, the interface answers again and the same kind of
    // operation goes through: nothing of the failed one is left in the way.
    void answerAgain() { sim.setStalled(false); }
    TFormBasicSet* basicSet()
    {
        auto* w = bench->get<TFormBasicSet>(QStringLiteral("FormBasicSet"));
        EXPECT_TRUE(w);
        Dialogs::showModal(w);
        Dialogs::takeShown();
        return w;
    }
    std::vector<Byte> nodeFlash()
    {
        std::vector<Byte> flash;
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { flash = n.flash; });
        return flash;
    }
    std::vector<Byte> interfaceFlash()
    {
        std::vector<Byte> flash;
        sim.withInterface([&](sim::InterfaceSpec&, std::array<Byte, 256>&, std::vector<Byte>& f) { flash = f; });
        return flash;
    }
    void expectStatusAfterAFault()
    {
        if (fault() == Fault::Gone)
            EXPECT_TRUE(bench->statusPanel[0].text().startsWith(QLatin1String("Disconnected - ")))
                << bench->statusPanel[0].text().toStdString();
    }
};

TEST_P(LinkFault, ConfigurationRead)
{
    const ConfigBytes img = relayImage(1);
    setSimImage(img);
    open();
    configure();
    FaultWhen f(sim, fault(), [&] { return addressFrames(sim, MemoryCommand::Read) >= 100; });
    w->readButton()->click();
    ASSERT_TRUE(f.injected());
    if (completes()) {
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Configuration has been read."}));
        EXPECT_EQ(core().ConfigImage, img);
        EXPECT_TRUE(w->imageRead());
    } else {
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Transmission error."}));
        EXPECT_FALSE(w->imageRead());
        EXPECT_FALSE(w->saveButton()->isEnabled());
    }
    EXPECT_EQ(simImage(), img);
    expectStatusAfterAFault();
    EXPECT_TRUE(responsive());
    if (fault() == Fault::Stall) {
        answerAgain();
        read();
        EXPECT_EQ(core().ConfigImage, img);
    }
}

TEST_P(LinkFault, ConfigurationSave)
{
    const ConfigBytes before = relayImage(1), edited = relayImage(2);
    openAndRead(before);
    core().EditedConfigImage = edited;
    sim.clearReceived();
    FaultWhen f(sim, fault(), [&] { return addressFrames(sim, MemoryCommand::Write) >= 40; });
    w->saveButton()->click();
    ASSERT_TRUE(f.injected());
    const ConfigBytes held = simImage();
    if (completes()) {
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Configuration has been saved."}));
        EXPECT_EQ(held, edited);
        EXPECT_EQ(core().ConfigImage, edited);
    } else {
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Transmission error."}));
        // Written up to the fault: every byte is the old, the new or erased.
        for (int i = 0; i < kConfigSize; ++i)
            ASSERT_TRUE(held[i] == before[i] || held[i] == edited[i] || held[i] == 0xFF) << i;
        EXPECT_NE(held, edited);
        EXPECT_NE(core().ConfigImage, edited) << "a failed save is not taken as the node's image";
    }
    expectStatusAfterAFault();
    EXPECT_TRUE(responsive());
    if (fault() == Fault::Stall) {
        answerAgain();
        w->saveButton()->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Configuration has been saved."}));
        EXPECT_EQ(simImage(), edited);
    }
}

TEST_P(LinkFault, Backup)
{
    const ConfigBytes img = image(3);
    setSimImage(img);
    TFormBasicSet* b = basicSet();
    const QString file = dir.filePath(QStringLiteral("node.vsc"));
    writeFile(file, "old backup");
    Dialogs::pushFileName(file);
    Dialogs::pushAnswer(Answer::Yes);  // replace it
    FaultWhen f(sim, fault(), [&] { return addressFrames(sim, MemoryCommand::Read) >= 100; });
    b->BitBtn7->click();
    ASSERT_TRUE(f.injected());
    if (completes()) {
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"node.vsc already exists. Do you want to replace it?"}));
        EXPECT_EQ(readFile(file), backupText(img));
    } else {
        // No save dialog: nothing was read whole, nothing is written.
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Transmission error."}));
        EXPECT_EQ(readFile(file), QByteArray("old backup"));
        Dialogs::clearScript();
    }
    EXPECT_EQ(simImage(), img);
    expectStatusAfterAFault();
    EXPECT_TRUE(responsive());
    b->BitBtn1->click();
    EXPECT_FALSE(b->isVisible());
}

TEST_P(LinkFault, Restore)
{
    const ConfigBytes before = image(1), restored = image(4);
    setSimImage(before);
    const QString file = dir.filePath(QStringLiteral("node.vsc"));
    writeFile(file, backupText(restored));
    TFormBasicSet* b = basicSet();
    sim.clearReceived();
    Dialogs::pushFileName(file);
    FaultWhen f(sim, fault(), [&] { return addressFrames(sim, MemoryCommand::Write) >= 60; });
    b->BitBtn8->click();
    ASSERT_TRUE(f.injected());
    const ConfigBytes held = simImage();
    if (completes()) {
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Configuration has been uploaded."}));
        EXPECT_EQ(held, restored);
    } else {
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Transmission error."}));
        for (int i = 0; i < kConfigSize; ++i)
            ASSERT_TRUE(held[i] == before[i] || held[i] == restored[i] || held[i] == 0xFF) << i;
        EXPECT_NE(held, restored);
        // The identifier block goes last: the node is still the one listed.
        EXPECT_TRUE(sim.hasNode(kNode, kGroup));
        EXPECT_EQ(core().TargetNode, kNode);
        EXPECT_EQ(core().TargetGroup, kGroup);
    }
    EXPECT_EQ(readFile(file), backupText(restored));
    expectStatusAfterAFault();
    EXPECT_TRUE(responsive());
    if (fault() == Fault::Stall) {
        answerAgain();
        Dialogs::pushFileName(file);
        b->BitBtn8->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList({"Configuration has been uploaded."}));
        EXPECT_EQ(simImage(), restored);
    }
}

class LinkFaultUpdate : public LinkFault {
protected:
    // Runs the update window until its button says Close, the fault once
    // count address frames (messages) of the command have gone out.
    void runUpdate(UpdateWindow* update, const FirmwareImage& file, bool node, Byte command, int count)
    {
        update->setImage(file);
        sim.clearReceived();
        const auto sent = [&] { return node ? addressFrames(sim, command) : interfaceAddressMessages(sim, command); };
        FaultWhen f(sim, fault(), [&] { return sent() >= count; }, [&] { return sent() > 0; });
        Dialogs::showModal(update);
        EXPECT_TRUE(waitUntil([&] { return update->SpeedButton1->text() == QLatin1String("Close"); }, 20000));
        EXPECT_TRUE(f.injected());
        EXPECT_TRUE(responsive());
        update->SpeedButton1->click();
        EXPECT_FALSE(update->isVisible());
        EXPECT_TRUE(Dialogs::takeTexts().isEmpty()) << "the update tells its result in its window only";
    }
    void nodeUpdate(Byte phase)
    {
        const FirmwareLines lines = fullFirmware(kNodeFirmwareEnd, kRelayId);
        const ConfigBytes config = simImage();
        const std::vector<Byte> old = nodeFlash();
        auto* update = bench->get<TFormFirmUpdate>(QStringLiteral("FormFirmUpdate"));
        ASSERT_TRUE(update);
        runUpdate(update, *checkFirmwareFile(hexFile(lines), kNodeFirmwareEnd), true, phase, 50);
        const std::vector<Byte> flash = nodeFlash();
        if (completes()) {
            EXPECT_EQ(update->Label1->text(), "Updating firmware succesfull.");
            for (const auto& [a, d] : lines)
                for (int k = 0; k < 16; ++k)
                    ASSERT_EQ(flash[a + k], d[k]) << std::hex << a + k;
        } else {
            EXPECT_EQ(update->Label1->text(),
                      phase == MemoryCommand::Erase ? "Erasing memory error." : "Uploading firmware error.");
            // Erased or written up to the fault; the last line never.
            const int last = kNodeFirmwareEnd - 16;
            EXPECT_EQ(std::vector<Byte>(flash.begin() + last, flash.begin() + last + 16),
                      phase == MemoryCommand::Erase ? std::vector<Byte>(old.begin() + last, old.begin() + last + 16)
                                                    : std::vector<Byte>(16, 0xFF));
        }
        // Nothing outside the firmware area is touched.
        EXPECT_TRUE(std::equal(flash.begin(), flash.begin() + kFirmwareStart, old.begin()));
        EXPECT_EQ(simImage(), config);
        expectStatusAfterAFault();
    }
};

TEST_P(LinkFaultUpdate, NodeFirmwareUpdateInTheErasePhase)
{
    nodeUpdate(MemoryCommand::Erase);
}

TEST_P(LinkFaultUpdate, NodeFirmwareUpdateInTheProgramPhase)
{
    nodeUpdate(MemoryCommand::Write);
}

TEST_P(LinkFaultUpdate, InterfaceFirmwareUpdate)
{
    sim.withInterface([](sim::InterfaceSpec&, std::array<Byte, 256>&, std::vector<Byte>& flash) {
        std::fill(flash.begin() + kFirmwareStart, flash.end(), Byte(0x00));
    });
    const FirmwareLines lines = fullFirmware(kInterfaceFirmwareEnd, kInterfaceId);
    auto* update = bench->get<TFormFirmInterfaceUpdate>(QStringLiteral("FormFirmInterfaceUpdate"));
    ASSERT_TRUE(update);
    runUpdate(update, *checkFirmwareFile(hexFile(lines), kInterfaceFirmwareEnd), false, MemoryCommand::Erase, 50);
    // The interface's messages go straight to the link: after a drop the
    // update cannot go on in the interface's programming mode either.
    EXPECT_EQ(update->Label1->text(), "Erasing memory error.");
    const std::vector<Byte> flash = interfaceFlash();
    EXPECT_EQ(flash[kInterfaceFirmwareEnd - 1], 0x00) << "the last block was never erased";
    EXPECT_FALSE(core().IsConnected()) << "closing the window closes the link";
}

const auto kFaults = ::testing::Values(Fault::Drop, Fault::Gone, Fault::Stall);
struct FaultName {
    std::string operator()(const ::testing::TestParamInfo<Fault>& info) const
    {
        return info.param == Fault::Drop ? "Drop" : info.param == Fault::Gone ? "Gone" : "Stall";
    }
};
INSTANTIATE_TEST_SUITE_P(Faults, LinkFault, kFaults, FaultName());
INSTANTIATE_TEST_SUITE_P(Faults, LinkFaultUpdate, kFaults, FaultName());

}  // namespace
