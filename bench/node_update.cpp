// A full node firmware update (416 erase blocks, 1664 lines: 7488
// exchanges) against the simulator over loopback TCP, with
// ResponseTimeout 50. Prints the time of the update, the time the worker
// spent blocked waiting for answers (the poll pauses, which end as soon as
// a whole frame waits) and its share, and what the 1-ms poll pauses before
// every read would cost if each were served in full.

#include <cstdio>
#include <ctime>
#include <thread>

#include "core/Functions.h"
#include "sim/Simulator.h"
#include "tools/FirmwareFile.h"
#include "tools/FirmwareUpdate.h"

using namespace vaskor;

namespace {

class QuietHost : public Host {
public:
    bool onUiThread() const override { return true; }
    bool callOnUi(const std::function<bool()>& fn) override { return fn(); }
    void postToUi(std::function<void()>) override {}
    void message(const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    void newProject() override { project_ = true; }
    bool projectOpen() const override { return project_; }
    void setStatusPanel(int, const QString&) override {}
    void setConnectButtons(bool) override {}
    void listInterface(const QString&, const QString&, const QString&, const QString&) override {}
    void unlistInterface() override {}
    bool hasNodeRow(const QString&) override { return false; }
    void setNodeListCell(const QString&, int, const QString&) override {}
    void appendNodeListBytes(const QString&, int, const QByteArray&) override {}
    void setNodeTreeIcon(const QString&, bool) override {}
    void connectingShow() override {}
    void connectingSetLabel(const QString&) override {}
    void connectingRepaint() override {}
    void connectingClose() override {}
    void progressShow(int) override {}
    void progressSetMaximum(int) override {}
    void progressStep() override {}
    void progressReset() override {}
    void progressClose() override {}
    void logSentFrame(const Frame&) override {}
    void logReceivedFrame(const Frame&) override {}

private:
    bool project_ = false;
};

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The update with the worker thread's processor time measured around it.
class MeasuredUpdate : public NodeFirmwareUpdateThread {
public:
    using NodeFirmwareUpdateThread::NodeFirmwareUpdateThread;
    double wallSeconds = 0, cpuSeconds = 0;

protected:
    void run() override
    {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadCpuSeconds();
        NodeFirmwareUpdateThread::run();
        cpuSeconds = threadCpuSeconds() - c0;
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

QByteArray record(int address, const Byte* data)
{
    QByteArray r = QByteArray(":10") + QByteArray::number(address, 16).rightJustified(4, '0').toUpper() + "00";
    unsigned sum = 0x10 + (address >> 8) + (address & 0xFF);
    for (int i = 0; i < 16; ++i) {
        r += QByteArray::number(data[i], 16).rightJustified(2, '0').toUpper();
        sum += data[i];
    }
    return r + QByteArray::number((-int(sum)) & 0xFF, 16).rightJustified(2, '0').toUpper() + "\r\n";
}

}  // namespace

int main()
{
    sim::Simulator sim;
    sim::NodeSpec spec;
    spec.node = 3;
    spec.group = 1;
    sim.addNode(spec);
    const quint16 port = sim.listenTcp(0);

    Settings settings;
    settings.LinkPort = 0;
    settings.InterfaceIp = QStringLiteral("127.0.0.1");
    settings.InterfacePort = QString::number(port);
    settings.ResponseTimeout = 50;
    QuietHost host;
    Core core(settings, host);
    host.newProject();
    if (!core.OpenRawLink()) {
        std::fprintf(stderr, "cannot reach the simulator\n");
        return 1;
    }

    QByteArray text;
    for (int a = kFirmwareStart; a < kNodeFirmwareEnd; a += 16) {
        Byte line[16];
        for (int i = 0; i < 16; ++i)
            line[i] = Byte(a * 3 + i);
        if (a == kFirmwareIdAddress) {
            const Byte id[8] = {0x30, 0x00, 0x01, 0x00, 0x02, 0x03, 0x00, 0x01};
            std::copy(id, id + 8, line);
        }
        text += record(a, line);
    }
    text += ":00000001FF\r\n";
    const auto image = checkFirmwareFile(text, kNodeFirmwareEnd);
    if (!image) {
        std::fprintf(stderr, "firmware file refused\n");
        return 1;
    }

    UpdateView view;
    view.setLabel = [](const QString&) {};
    view.setButton = [](const QString&) {};
    view.setGaugeMaximum = [](int) {};
    view.resetGauge = [] {};
    view.stepGauge = [] {};
    MeasuredUpdate update(core, view);
    update.setImage(*image);
    update.setTarget(3, 1);
    sim.clearReceived();
    update.start();
    while (update.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    update.stopAndWait();
    if (update.result() != UpdateResult::Done) {
        std::fprintf(stderr, "update failed\n");
        return 1;
    }
    const size_t frames = sim.framesReceived().size();
    const double blocked = update.wallSeconds - update.cpuSeconds;
    // Every answered exchange reads after one prescribed 1-ms pause.
    const double fullPauses = double(frames) * 0.001;
    std::printf("node_update_time: %.3f s\n", update.wallSeconds);
    std::printf("node_update_frames_sent: %zu frames\n", frames);
    std::printf("node_update_per_exchange: %.1f us\n", update.wallSeconds / double(frames) * 1e6);
    std::printf("node_update_wait_time: %.3f s\n", blocked);
    std::printf("node_update_wait_share: %.1f %%\n", 100.0 * blocked / update.wallSeconds);
    std::printf("node_update_full_prescribed_pauses: %.3f s\n", fullPauses);
    std::printf("node_update_time_with_full_pauses: %.3f s\n", update.cpuSeconds + std::max(blocked, fullPauses));
    return 0;
}
