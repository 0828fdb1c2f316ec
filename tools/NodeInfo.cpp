#include "tools/NodeInfo.h"

#include <mutex>
#include <optional>

#include "core/Functions.h"
#include "core/HardwareNames.h"
#include "core/Host.h"
#include "core/Language.h"

namespace vaskor {

HardwareCells hardwareCells(const Byte* d)
{
    return {hardwareTypeText(d), serialText(d[4], d[5], d[6], d[7]), hardwareVersionText(d[2], d[3])};
}

QString firmwareCell(const Byte* d)
{
    return firmwareVersionText(d) + QStringLiteral(" - ") + DescribeHardware(d).ApplicationName;
}

QString errorFirmwareCell(Byte d0)
{
    return Translate(QStringLiteral("Search"), d0 == 3 ? QStringLiteral("blank node") : QStringLiteral("firmware error"));
}

namespace {

Frame targetRequest(Core& core, int type)
{
    const Settings& s = core.settings();
    return requestFrame(type, Byte(s.ComputerNode), Byte(s.ComputerGroup), core.TargetNode, core.TargetGroup);
}

bool fromTarget(const Core& core, const Frame& f)
{
    return f.node() == core.TargetNode && f.group() == core.TargetGroup;
}

// Sends the request and polls every 10 ms for up to limitMs; onFrame sees
// each frame read after the request once and answers whether the wait ends.
bool ask(Core& core, int type, int limitMs, const std::function<bool(const Frame&)>& onFrame)
{
    quint64 seen = core.rxSequence();
    core.SendFrame(targetRequest(core, type));
    return core.PollFrame(10, limitMs, seen, [&](const Frame& f) {
        if (core.rxSequence() == seen)
            return false;  // nothing new was read in this poll
        seen = core.rxSequence();
        return onFrame(f);
    });
}

}  // namespace

bool RequestHardwareType(Core& core, NodeRow* row)
{
    return ask(core, FrameType::HardwareType, core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!f.is(FrameType::HardwareType, true) || !fromTarget(core, f))
            return false;
        if (row) {
            const HardwareCells c = hardwareCells(f.b.data() + 4);
            row->setCell(NodeCell::Type, c.type);
            row->setCell(NodeCell::SerialNumber, c.serial);
            row->setCell(NodeCell::HardwareVersion, c.hardwareVersion);
        }
        return true;
    });
}

bool RequestFirmwareVersion(Core& core, NodeRow* row)
{
    return ask(core, FrameType::FirmwareVersion, core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!fromTarget(core, f))
            return false;
        const Byte* d = f.b.data() + 4;
        if (f.is(FrameType::FirmwareVersion, true)) {
            if (row)
                row->setCell(NodeCell::FirmwareVersion, firmwareCell(d));
        } else if (f.is(FrameType::Error, true)) {
            if (row)
                row->setCell(NodeCell::FirmwareVersion, errorFirmwareCell(d[0]));
        } else {
            return false;
        }
        if (row)
            row->setCell(NodeCell::BootloaderVersion, bootloaderVersionText(d[6], d[7]));
        return true;
    });
}

bool RequestDescription(Core& core, NodeRow* row)
{
    int frames = 0;
    ask(core, FrameType::Description, 2 * core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!f.is(FrameType::Description, true) || !fromTarget(core, f))
            return false;
        if (row)
            row->appendDescription(QByteArray(reinterpret_cast<const char*>(f.b.data() + 4), 8));
        return ++frames == 2;
    });
    return false;
}

bool RequestSupplyVoltage(Core& core, NodeRow* row)
{
    return ask(core, FrameType::SupplyVoltage, core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!f.is(FrameType::SupplyVoltage, true) || !fromTarget(core, f))
            return false;
        if (row)
            row->setCell(NodeCell::SupplyVoltage, voltageText(f.d(0), f.d(1), QStringLiteral(" V")));
        return true;
    });
}

bool RefreshNodeRow(Core& core, NodeRow& row)
{
    for (int c = 0; c <= NodeCell::SupplyVoltage; ++c)
        row.setCell(c, QString());
    auto complete = [&] {
        return !row.cell(NodeCell::SerialNumber).isEmpty() && !row.cell(NodeCell::FirmwareVersion).isEmpty() &&
               !row.descriptionEmpty() && !row.cell(NodeCell::SupplyVoltage).isEmpty();
    };
    for (int round = 0; round < 10; ++round) {
        if (row.cell(NodeCell::SerialNumber).isEmpty())
            RequestHardwareType(core, &row);
        if (row.cell(NodeCell::FirmwareVersion).isEmpty())
            RequestFirmwareVersion(core, &row);
        if (row.descriptionEmpty())
            RequestDescription(core, &row);
        if (row.cell(NodeCell::SupplyVoltage).isEmpty())
            RequestSupplyVoltage(core, &row);
        // No more rounds on a link that is gone (the requests have tried to
        // bring it back).
        if (!core.IsConnected())
            break;
    }
    return complete();
}

void RestartTarget(Core& core)
{
    core.ExitNodeProgramming(core.TargetNode, core.TargetGroup);
    core.Pause(1);
    core.SendFrame(targetRequest(core, FrameType::Restart));
}

QString firmwareWindowName(const Byte* d)
{
    return QStringLiteral("Form_%1_%2_%3_%4_%5")
        .arg(QStringLiteral("%1").arg(int(d[0]) * 256 + d[1], 4, 16, QLatin1Char('0')).toUpper())
        .arg(d[2])
        .arg(d[3] / 10)
        .arg(d[4])
        .arg(d[5]);
}

FirmwareAnswer AskTargetFirmware(Core& core)
{
    FirmwareAnswer answer;
    const int rt = core.settings().ResponseTimeout;
    core.SendFrame(targetRequest(core, FrameType::FirmwareVersion));
    // Reading frames that keep coming (a bus that never falls silent) ends
    // one time-out after the first frame came.
    std::optional<Core::Clock::time_point> readEnd;
    for (int round = 0; round < rt; round += 10) {
        // Wait up to the time-out for a whole frame.
        const auto deadline = Core::Clock::now() + std::chrono::milliseconds(rt);
        while (core.IsConnected() && core.BytesWaiting() <= 11 && Core::Clock::now() < deadline)
            core.PauseForUnit(10, 12);
        if (core.BytesWaiting() <= 11)
            break;
        if (!readEnd)
            readEnd = Core::Clock::now() + std::chrono::milliseconds(rt);
        else if (Core::Clock::now() >= *readEnd)
            break;
        do {
            std::lock_guard g(core.linkLock());
            if (!core.ReceiveFrame())
                break;
            const Frame f = core.rxFrame();
            if (!fromTarget(core, f))
                continue;
            const Byte* d = f.b.data() + 4;
            if (f.is(FrameType::FirmwareVersion, true)) {
                answer.kind = FirmwareAnswer::Version;
                answer.windowName = firmwareWindowName(d);
                return answer;
            }
            if (f.is(FrameType::Error, true)) {
                answer.kind = FirmwareAnswer::Error;
                answer.errorCode = d[0];
                return answer;
            }
        } while (core.BytesWaiting() > 11 && Core::Clock::now() < *readEnd);
    }
    return answer;
}

int FindTreeNodeIndex(const QStringList& texts, const QString& nodeText)
{
    for (int i = 0; i < texts.size(); ++i) {
        QString t = texts[i];
        const int open = t.indexOf(QLatin1Char('('), 1);
        if (open >= 1)
            t.truncate(open - 1);
        if (t == nodeText)
            return i;
    }
    return -1;
}

int nodeTextNumber(const QString& text, QChar open, QChar close)
{
    const int start = text.indexOf(open) + 1;
    const int end = text.indexOf(close);
    if (end < start)
        return -1;
    const QString digits = text.mid(start, end - start);
    if (digits.isEmpty() || digits.size() > 3)
        return -1;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    const int v = digits.toInt();
    return v <= 255 ? v : -1;
}

}  // namespace vaskor
