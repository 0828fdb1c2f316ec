#include <mutex>
#include <thread>
#include <gtest/gtest.h>

#include "support/FirmwareFiles.h"
#include "support/SimFixture.h"
#include "tools/FirmwareUpdate.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// What an update window would have shown.
struct RecordedView {
    std::mutex m;
    QStringList labels;
    QStringList buttons;
    int maximum = 0;
    int steps = 0;
    UpdateView view()
    {
        UpdateView v;
        v.setLabel = [this](const QString& t) { std::lock_guard g(m); labels << t; };
        v.setButton = [this](const QString& t) { std::lock_guard g(m); buttons << t; };
        v.setGaugeMaximum = [this](int x) { std::lock_guard g(m); maximum = x; };
        v.resetGauge = [this] { std::lock_guard g(m); steps = 0; };
        v.stepGauge = [this] { std::lock_guard g(m); ++steps; };
        return v;
    }
};

void waitForEnd(Worker& w)
{
    for (int i = 0; i < 60000 && w.running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(w.running());
}

// The two data frames of a line: bytes 0..7 and 8..15, 0xFF beyond the record.
std::pair<Data8, Data8> halves(const std::vector<Byte>& d)
{
    Data8 lo = kAllFF, hi = kAllFF;
    for (size_t i = 0; i < d.size(); ++i)
        (i < 8 ? lo[i] : hi[i - 8]) = d[i];
    return {lo, hi};
}

// The firmware area holds the lines of the file and 0xFF everywhere else.
void expectFlashHolds(const std::vector<Byte>& flash, const FirmwareLines& lines, int end)
{
    for (int a = 0x1000; a < end; a += 16) {
        const auto it = lines.find(a);
        for (int i = 0; i < 16; ++i) {
            const Byte expected = it == lines.end() || i >= int(it->second.size()) ? 0xFF : it->second[i];
            ASSERT_EQ(flash[a + i], expected) << std::hex << a + i;
        }
    }
}

const Data8 kNodeId = {0x30, 0x00, 0x01, 0x00, 0x02, 0x04, 0x00, 0x09};

// The image the update writes: every line but one, one line short.
FirmwareImage nodeImage(FirmwareLines& lines)
{
    lines = fullFirmware(kNodeFirmwareEnd, kNodeId);
    lines[0x2000].resize(12);
    lines.erase(0x2010);
    const auto image = checkFirmwareFile(hexFile(lines), kNodeFirmwareEnd);
    EXPECT_TRUE(image);
    return image.value_or(FirmwareImage{});
}

struct NodeUpdate : ::testing::Test {
    SimFixture f;
    RecordedView shown;
    void SetUp() override
    {
        f.sim.addNode(SimFixture::relaySpec(3, 1));
        // A write is ANDed into the old content: without the erase the
        // flash would keep these zero bits.
        f.sim.withNode(3, 1, [](sim::SimNode& n) {
            std::fill(n.flash.begin() + 0x1000, n.flash.begin() + 0x7800, Byte(0x00));
        });
        ASSERT_TRUE(f.connectFast());
        f.clearReceived();
    }
};

}  // namespace

TEST_F(NodeUpdate, ErasesThenProgramsEveryLineByteForByte)
{
    FirmwareLines lines;
    NodeFirmwareUpdateThread worker(*f.core, shown.view());
    worker.setImage(nodeImage(lines));
    worker.setTarget(3, 1);
    worker.start();
    waitForEnd(worker);
    EXPECT_EQ(worker.result(), UpdateResult::Done);

    std::vector<Frame> want;
    want.push_back(requestFrame(FrameType::HardwareType, 240, 240, 3, 1));
    want.push_back(requestFrame(FrameType::EnterProgramming, 240, 240, 3, 1));
    for (int a = 0x1000; a < 0x7800; a += 64) {
        want.push_back(addressFrame(3, 1, std::uint32_t(a), MemoryCommand::Erase));
        want.push_back(dataFrame(3, 1, kAllFF));
    }
    for (const auto& [a, d] : lines) {
        const auto [lo, hi] = halves(d);
        want.push_back(addressFrame(3, 1, std::uint32_t(a), MemoryCommand::Write));
        want.push_back(dataFrame(3, 1, lo));
        want.push_back(addressFrame(3, 1, std::uint32_t(a + 8), MemoryCommand::Write));
        want.push_back(dataFrame(3, 1, hi));
    }
    const std::vector<Frame> got = f.sim.framesReceived();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "frame " << i;

    expectFlashHolds(f.simFlash(3, 1), lines, kNodeFirmwareEnd);
    std::lock_guard g(shown.m);
    EXPECT_EQ(shown.labels, QStringList({"Erasing memory...", "Uploading new firmware into the node...",
                                         "Updating firmware succesfull."}));
    EXPECT_EQ(shown.buttons, QStringList({"Close"}));
    EXPECT_EQ(shown.maximum, 2080);
    EXPECT_EQ(shown.steps, 2080);
}

TEST_F(NodeUpdate, FileForAnotherHardwareTypeIsRefusedBeforeAnythingIsErased)
{
    FirmwareLines lines = fullFirmware(kNodeFirmwareEnd, {0x26, 0x20, 0x02, 0x17, 0x01, 0x04, 0x00, 0x01});
    NodeFirmwareUpdateThread worker(*f.core, shown.view());
    worker.setImage(*checkFirmwareFile(hexFile(lines), kNodeFirmwareEnd));
    worker.setTarget(3, 1);
    worker.start();
    waitForEnd(worker);
    EXPECT_EQ(worker.result(), UpdateResult::WrongHardware);
    const std::vector<Frame> got = f.sim.framesReceived();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], requestFrame(FrameType::HardwareType, 240, 240, 3, 1));
    std::lock_guard g(shown.m);
    EXPECT_EQ(shown.labels, QStringList({"The firmware file is for another hardware type."}));
    EXPECT_EQ(shown.buttons, QStringList({"Close"}));
}

TEST_F(NodeUpdate, NodeWithoutFirmwareIsStillUpdatedAndAStopEndsBetweenSteps)
{
    f.sim.withNode(3, 1, [](sim::SimNode& n) { n.spec.hasFirmware = false; });
    FirmwareLines lines;
    NodeFirmwareUpdateThread worker(*f.core, shown.view());
    worker.setImage(nodeImage(lines));
    worker.setTarget(3, 1);
    // Answers 20 ms late: the erase's 416 steps last seconds, far longer
    // than the test takes from seeing the first to the stop.
    f.sim.setAnswerDelay(20);
    worker.start();
    // The stop comes while the worker erases: it has said so and sent an
    // erase step.
    const auto erasing = [&] {
        {
            std::lock_guard g(shown.m);
            if (!shown.labels.contains(QStringLiteral("Erasing memory...")))
                return false;
        }
        for (const Frame& fr : f.sim.framesReceived())
            if (fr.type() == FrameType::Address && fr.d(5) == MemoryCommand::Erase)
                return true;
        return false;
    };
    for (int i = 0; i < 5000 && !erasing(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(erasing());
    worker.stopAndWait();
    EXPECT_EQ(worker.result(), UpdateResult::Stopped);
    const size_t sent = f.framesArrived().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(f.sim.framesReceived().size(), sent);
    // Every frame after the programming request belongs to the erase.
    const auto got = f.sim.framesReceived();
    for (size_t i = 2; i < got.size(); ++i)
        EXPECT_TRUE(got[i].type() == FrameType::Address ? got[i].d(5) == MemoryCommand::Erase : got[i] == dataFrame(3, 1, kAllFF));
    std::lock_guard g(shown.m);
    EXPECT_EQ(shown.labels, QStringList({"Erasing memory..."}));
}

TEST_F(NodeUpdate, SilentNodeIsReportedAndNothingIsErased)
{
    FirmwareLines lines;
    NodeFirmwareUpdateThread worker(*f.core, shown.view());
    worker.setImage(nodeImage(lines));
    worker.setTarget(9, 9);  // no such node
    worker.start();
    waitForEnd(worker);
    EXPECT_EQ(worker.result(), UpdateResult::NotResponding);
    for (const Frame& fr : f.sim.framesReceived())
        EXPECT_EQ(fr, requestFrame(FrameType::HardwareType, 240, 240, 9, 9));
    std::lock_guard g(shown.m);
    EXPECT_EQ(shown.labels, QStringList({"Node is not responding."}));
}

namespace {
struct InterfaceUpdate : ::testing::Test {
    SimFixture f;
    RecordedView shown;
    void SetUp() override
    {
        f.sim.withInterface([](sim::InterfaceSpec&, std::array<Byte, 256>&, std::vector<Byte>& flash) {
            std::fill(flash.begin() + 0x1000, flash.begin() + 0x8000, Byte(0x00));
        });
        ASSERT_TRUE(f.connectFast());
        f.clearReceived();
    }
};
}  // namespace

TEST_F(InterfaceUpdate, ErasesAndProgramsTheWholeInterfaceArea)
{
    // The simulated interface is an Ethernet interface 1.0 (0x2430).
    const Data8 id = {0x24, 0x30, 0x01, 0x00, 0x02, 0x01, 0x00, 0x03};
    FirmwareLines lines = fullFirmware(kInterfaceFirmwareEnd, id);
    lines[0x7F00].resize(2);
    lines.erase(0x4000);
    InterfaceFirmwareUpdateThread worker(*f.core, shown.view());
    worker.setImage(*checkFirmwareFile(hexFile(lines), kInterfaceFirmwareEnd));
    worker.start();
    waitForEnd(worker);
    EXPECT_EQ(worker.result(), UpdateResult::Done);

    std::vector<QByteArray> want;
    want.push_back(InterfaceMessage::request(FrameType::HardwareType));
    want.push_back(InterfaceMessage::request(FrameType::EnterProgramming));
    for (int a = 0x1000; a < 0x8000; a += 64) {
        want.push_back(InterfaceMessage::addressStep(std::uint32_t(a), MemoryCommand::Erase));
        want.push_back(InterfaceMessage::dataStep(kAllFF));
    }
    for (const auto& [a, d] : lines) {
        const auto [lo, hi] = halves(d);
        want.push_back(InterfaceMessage::addressStep(std::uint32_t(a), MemoryCommand::Write));
        want.push_back(InterfaceMessage::dataStep(lo));
        want.push_back(InterfaceMessage::addressStep(std::uint32_t(a + 8), MemoryCommand::Write));
        want.push_back(InterfaceMessage::dataStep(hi));
    }
    const auto got = f.sim.interfaceMessagesReceived();
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(got[i], want[i]) << "message " << i;
    EXPECT_TRUE(f.sim.framesReceived().empty());

    std::vector<Byte> flash;
    f.sim.withInterface([&](sim::InterfaceSpec&, std::array<Byte, 256>&, std::vector<Byte>& fl) { flash = fl; });
    expectFlashHolds(flash, lines, kInterfaceFirmwareEnd);
    std::lock_guard g(shown.m);
    EXPECT_EQ(shown.labels, QStringList({"Erasing memory...", "Uploading new firmware into the node...",
                                         "Updating firmware succesfull."}));
    EXPECT_EQ(shown.maximum, 2240);
    EXPECT_EQ(shown.steps, 2240);
}

TEST_F(InterfaceUpdate, FileForAnotherTypeOrMajorVersionIsRefused)
{
    const Data8 ids[] = {
        {0x30, 0x00, 0x01, 0x00, 0x02, 0x03, 0x00, 0x01},  // a node's firmware
        {0x24, 0x30, 0x02, 0x00, 0x02, 0x01, 0x00, 0x01},  // another major version
    };
    for (const Data8& id : ids) {
        f.clearReceived();
        InterfaceFirmwareUpdateThread worker(*f.core, shown.view());
        worker.setImage(*checkFirmwareFile(hexFile(fullFirmware(kNodeFirmwareEnd, id)), kInterfaceFirmwareEnd));
        worker.start();
        waitForEnd(worker);
        EXPECT_EQ(worker.result(), UpdateResult::WrongHardware);
        const auto got = f.sim.interfaceMessagesReceived();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], InterfaceMessage::request(FrameType::HardwareType));
    }
    std::lock_guard g(shown.m);
    EXPECT_EQ(shown.labels.last(), "The firmware file is for another hardware type.");
}

TEST_F(NodeUpdate, WithoutACheckedFileNothingIsSent)
{
    NodeFirmwareUpdateThread worker(*f.core, shown.view());
    worker.setTarget(3, 1);
    worker.start();
    waitForEnd(worker);
    EXPECT_EQ(worker.result(), UpdateResult::NotRun);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(f.sim.framesReceived().empty());
}
