#include "tools/FirmwareUpdate.h"

#include "core/Language.h"
#include "tools/NodeTools.h"

namespace vaskor {

namespace {
const QString kNodeSection = QStringLiteral("NodeSettings");
const QString kInterfaceSection = QStringLiteral("IntSettings");

Data8 half(const FirmwareLine& line, int h)
{
    Data8 d;
    for (int i = 0; i < 8; ++i)
        d[i] = line.bytes[8 * h + i];
    return d;
}
}  // namespace

QString FirmwareUpdateThread::T(const QString& section, const QString& text) const
{
    return Translate(section, text);
}

UpdateResult FirmwareUpdateThread::eraseAndProgram(int areaEnd, const QString& section,
                                                   const std::function<bool(std::uint32_t, Byte, const Data8&)>& step)
{
    const QString close = T(section, QStringLiteral("Close"));
    view_.setLabel(T(section, QStringLiteral("Erasing memory...")));
    for (int a = kFirmwareStart; a < areaEnd; a += 64) {
        if (stopRequested())
            return UpdateResult::Stopped;
        view_.stepGauge();
        if (!step(std::uint32_t(a), MemoryCommand::Erase, kAllFF)) {
            if (stopRequested())
                return UpdateResult::Stopped;
            view_.setLabel(T(section, QStringLiteral("Erasing memory error.")));
            view_.setButton(close);
            return UpdateResult::EraseFailed;
        }
    }

    view_.setLabel(T(section, QStringLiteral("Uploading new firmware into the node...")));
    bool ok = true;
    auto next = image_.lines.cbegin();
    for (int a = kFirmwareStart; a < areaEnd && ok; a += 16) {
        if (stopRequested())
            return UpdateResult::Stopped;
        view_.stepGauge();
        while (next != image_.lines.cend() && next->address < a)
            ++next;
        if (next == image_.lines.cend() || next->address != a) {
            // A checked file always holds the first line.
            if (a == kFirmwareStart)
                ok = false;
            continue;
        }
        ok = step(std::uint32_t(a), MemoryCommand::Write, half(*next, 0)) &&
             step(std::uint32_t(a + 8), MemoryCommand::Write, half(*next, 1));
    }
    if (!ok && stopRequested())
        return UpdateResult::Stopped;
    view_.setLabel(T(section, ok ? QStringLiteral("Updating firmware succesfull.") : QStringLiteral("Uploading firmware error.")));
    view_.setButton(close);
    return ok ? UpdateResult::Done : UpdateResult::ProgramFailed;
}

bool FirmwareUpdateThread::connected(const QString& section)
{
    if (core_.EnsureConnected())
        return true;
    view_.setLabel(Translate(QStringLiteral("Message"), QStringLiteral("Not connected")));
    view_.setButton(T(section, QStringLiteral("Close")));
    finish(UpdateResult::NotConnected);
    return false;
}

bool FirmwareUpdateThread::imageUsable() const
{
    return !image_.lines.empty() && image_.lines.front().address == kFirmwareStart;
}

void NodeFirmwareUpdateThread::run()
{
    view_.resetGauge();
    if (!imageUsable())
        return;  // nothing is erased for a file that would fail
    if (!connected(kNodeSection))
        return;
    const auto& s = core_.settings();
    const Byte tn = tn_, tg = tg_;

    // The file must be for the node's hardware: a node without firmware
    // still tells its type.
    const auto type = requestHardwareType(core_, tn, tg, 1, Core::kTries);
    if (stopRequested()) {
        finish(UpdateResult::Stopped);
        return;
    }
    if (!type) {
        view_.setLabel(T(kNodeSection, QStringLiteral("Node is not responding.")));
        finish(UpdateResult::NotResponding);
        return;
    }
    if ((((*type)[0] << 8) | (*type)[1]) != firmwareHardwareType(image_.idBlock)) {
        view_.setLabel(Translate(QStringLiteral("Message"), QStringLiteral("The firmware file is for another hardware type.")));
        view_.setButton(T(kNodeSection, QStringLiteral("Close")));
        finish(UpdateResult::WrongHardware);
        return;
    }

    // Programming mode without the program-wide flag and the status bar.
    const quint64 since = core_.rxSequence();
    core_.SendFrame(requestFrame(FrameType::EnterProgramming, Byte(s.ComputerNode), Byte(s.ComputerGroup), tn, tg));
    const bool entered = core_.PollFrame(10, s.ResponseTimeout + 500, since, [&](const Frame& f) {
        return f.isFrom(FrameType::EnterProgramming, true, tn, tg);
    }, true);
    if (!entered) {
        if (stopRequested()) {
            finish(UpdateResult::Stopped);
            return;
        }
        view_.setLabel(T(kNodeSection, QStringLiteral("Node is not responding.")));
        finish(UpdateResult::NotResponding);
        return;
    }

    view_.setGaugeMaximum(kGaugeMaximum);
    finish(eraseAndProgram(kNodeFirmwareEnd, kNodeSection, [&](std::uint32_t address, Byte command, const Data8& data) {
        Data8 d = data;
        return core_.MemoryStep(tn, tg, address, command, d);
    }));
}

void InterfaceFirmwareUpdateThread::run()
{
    view_.resetGauge();
    if (!imageUsable())
        return;
    if (!connected(kInterfaceSection))
        return;
    // A universal module acting as interface has the type of a node: its
    // hardware version tells them apart.
    const auto id = requestInterfaceIdentification(core_);
    if (stopRequested()) {
        finish(UpdateResult::Stopped);
        return;
    }
    if (!id) {
        view_.setLabel(QStringLiteral("Interfejs nie odpowiada."));
        view_.setButton(T(kInterfaceSection, QStringLiteral("Close")));
        finish(UpdateResult::NotResponding);
        return;
    }
    if ((*id)[0] != image_.idBlock[0] || (*id)[1] != image_.idBlock[1] || (*id)[2] != image_.idBlock[2]) {
        view_.setLabel(Translate(QStringLiteral("Message"), QStringLiteral("The firmware file is for another hardware type.")));
        view_.setButton(T(kInterfaceSection, QStringLiteral("Close")));
        finish(UpdateResult::WrongHardware);
        return;
    }
    if (!core_.EnterInterfaceProgramming()) {
        finish(stopRequested() ? UpdateResult::Stopped : UpdateResult::NotResponding);
        return;
    }
    view_.setGaugeMaximum(kGaugeMaximum);
    finish(eraseAndProgram(kInterfaceFirmwareEnd, kInterfaceSection, [&](std::uint32_t address, Byte command, const Data8& data) {
        return interfaceMemoryStep(core_, address, command, data, 1, true);
    }));
}

}  // namespace vaskor
