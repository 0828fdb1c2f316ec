/*
 * Opens the simulator's end of the link, writes its port or terminal into the settings and then
 * builds the core on them. Waiting works by polling against a deadline, and the simulator's memory
 * is reached inside withNode() callbacks. host.sent and sentMark_ tie the two ends together: their
 * difference says how many frames the simulator should have received since the last clearing.
 */
#include "support/SimFixture.h"

#include <thread>

void vaskor::PrintTo(const Frame& f, std::ostream* os)
{
    *os << '[' << f.hex().toStdString() << ']';
}

namespace vaskor::test {

SimFixture::SimFixture(Transport transport)
{
    settings.ResponseTimeout = 50;
    if (transport == Tcp) {
        port = sim.listenTcp(0);
        settings.LinkPort = 0;
        settings.InterfaceIp = QStringLiteral("127.0.0.1");
        settings.InterfacePort = QString::number(port);
    } else {
        ptyPath = sim.openPty();
        settings.LinkPort = 1;
        settings.comDevices[1] = ptyPath;
    }
    nodes.open();
    // Made last, when the settings already name the port or terminal just opened and the node list
    // is open.
    core = std::make_unique<Core>(settings, host, &nodes);
}

SimFixture::~SimFixture()
{
    // The core goes before the simulator stops; left to the members' own destruction, it would
    // outlive the stop.
    core.reset();
    sim.stop();
}

bool SimFixture::connect()
{
    return core->EnsureConnected() && waitForClient();
}

bool SimFixture::connectFast()
{
    host.newProject();
    return core->OpenRawLink() && waitForClient();
}

bool SimFixture::waitForClient()
{
    // Only the TCP link has a connection to wait for; over the terminal the answer is true at
    // once.
    if (settings.LinkPort != 0)
        return true;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!sim.hasClient()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void SimFixture::setTarget(int node, int group)
{
    core->TargetNode = Byte(node);
    core->TargetGroup = Byte(group);
}

QStringList SimFixture::row(const QString& nodeText) const
{
    const int r = nodes.FindNodeRow(nodeText);
    QStringList cells;
    // Without a row the list stays empty, so a comparison with expected cells fails instead of
    // reading row -1.
    if (r >= 0)
        for (int c = 0; c < NodeCell::Count; ++c)
            cells << nodes.rowCell(r, c);
    return cells;
}

QString SimFixture::interfaceTree() const
{
    for (int e = 0; e < nodes.treeEntryCount(); ++e)
        if (nodes.treeEntryKind(e) == NodeList::EntryKind::Interface)
            return nodes.treeEntryText(e);
    return {};
}

bool SimFixture::treeIcon(const QString& nodeText) const
{
    return nodes.treeEntryProgramming(nodes.FindTreeNodeIndex(nodeText));
}

std::vector<Frame> SimFixture::framesArrived()
{
    size_t sent = 0;
    {
        std::lock_guard g(host.m);
        // An unsigned difference, so host.sent must not shrink below the mark between two
        // clearings. With 7 frames logged and the mark at 5, two are waited for. The lock ends
        // before the wait, as logSentFrame() needs it too.
        sent = host.sent.size() - sentMark_;
    }
    sim.waitForFrames(sent, 5000);
    return sim.framesReceived();
}

void SimFixture::clearReceived()
{
    // Called before the lock is taken, because it locks host.m itself.
    framesArrived();
    std::lock_guard g(host.m);
    sim.clearReceived();
    // Set under the same lock as the clearing, so no frame is logged between the two.
    sentMark_ = host.sent.size();
}

bool SimFixture::waitForBytes(int n, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The bytes are looked at before the clock, so a timeout of 0 still finds those already there.
    while (core->BytesWaiting() < n) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<Frame> SimFixture::readFrames(int count, int ms, const std::function<bool(const Frame&)>& keep)
{
    std::vector<Frame> got;
    quint64 seen = core->rxSequence();
    core->PollFrame(1, ms, seen, [&](const Frame& fr) {
        // The poll shows the last frame again until a new one is read.
        if (core->rxSequence() == seen)
            return false;
        // Marks the frame as seen before keep judges it, so a frame that keep refuses is not
        // offered again.
        seen = core->rxSequence();
        if (keep(fr))
            got.push_back(fr);
        return int(got.size()) >= count;
    });
    return got;
}

EepromBytes SimFixture::simEeprom(int node, int group)
{
    EepromBytes out{};
    sim.withNode(node, group, [&](sim::SimNode& n) { out = n.eeprom; });
    return out;
}

std::vector<Byte> SimFixture::simFlash(int node, int group)
{
    std::vector<Byte> out;
    sim.withNode(node, group, [&](sim::SimNode& n) { out = n.flash; });
    return out;
}

ConfigBytes SimFixture::simConfigImage(int node, int group)
{
    ConfigBytes out{};
    sim.withNode(node, group, [&](sim::SimNode& n) {
        std::copy(n.eeprom.begin(), n.eeprom.end(), out.begin());
        // 0x800 bytes of flash follow the 256 of EEPROM: image byte 256 is flash 0x7800, byte 2303
        // is flash 0x7FFF. The flash vector must reach 0x8000.
        std::copy(n.flash.begin() + 0x7800, n.flash.begin() + 0x8000, out.begin() + 256);
    });
    return out;
}

void SimFixture::setSimConfigImage(int node, int group, const ConfigBytes& image)
{
    sim.withNode(node, group, [&](sim::SimNode& n) {
        // The same mapping backwards; flash below 0x7800 keeps its content.
        std::copy(image.begin(), image.begin() + 256, n.eeprom.begin());
        std::copy(image.begin() + 256, image.end(), n.flash.begin() + 0x7800);
    });
}

QByteArray hexBytes(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

sim::NodeSpec SimFixture::relaySpec(int node, int group)
{
    return sim::universalNode(node, group, 2, 3, 0x00120301, QByteArrayLiteral("Relay"));
}

}  // namespace vaskor::test
