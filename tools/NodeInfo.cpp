/*
 * Asks the target node for its data and writes the answers into its row of the node list. The four
 * requests go through ask, which notes the receive sequence, sends a frame and polls until a
 * callback accepts a frame or the time runs out. RefreshNodeRow repeats the requests for cells
 * still empty, while AskTargetFirmware drives the polling itself because it also watches for
 * traffic from other nodes. The target is read from core at each use, so changing it during a wait
 * changes whose answers are accepted.
 */
#include "tools/NodeInfo.h"

#include <optional>

#include "core/Functions.h"
#include "core/HardwareNames.h"
#include "core/Host.h"
#include "core/Language.h"

namespace vaskor {

HardwareCells hardwareCells(const Byte* d)
{
    // Bytes up to D7 are read, so d must point at a full set of eight data bytes.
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

// A cell of the target's row.
void setCell(Core& core, NodeList* nodes, int cell, const QString& text)
{
    if (nodes)
        nodes->SetNodeListCell(core.targetNodeText(), cell, text);
}

// Polls every 10 ms for up to limitMs; onFrame sees each frame read after
// seen once (seen follows the reads) and answers whether the wait ends.
bool pollNew(Core& core, int limitMs, quint64& seen, const std::function<bool(const Frame&)>& onFrame)
{
    return core.PollFrame(10, limitMs, seen, [&](const Frame& f) {
        // A frame already handled must not reach onFrame again: RequestDescription would append
        // the same eight bytes twice and count one frame as two.
        if (core.rxSequence() == seen)
            return false;  // nothing new was read in this poll
        // Moved on before onFrame decides, so a rejected frame is not offered a second time
        // either.
        seen = core.rxSequence();
        return onFrame(f);
    });
}

// Sends the request to the target and polls for up to limitMs.
bool ask(Core& core, int type, int limitMs, const std::function<bool(const Frame&)>& onFrame)
{
    // Noted before sending, so that even a very quick answer counts as new.
    quint64 seen = core.rxSequence();
    core.SendFrame(targetRequest(core, type));
    return pollNew(core, limitMs, seen, onFrame);
}

}  // namespace

bool RequestHardwareType(Core& core, NodeList* nodes)
{
    return ask(core, FrameType::HardwareType, core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!f.is(FrameType::HardwareType, true) || !fromTarget(core, f))
            return false;
        const HardwareCells c = hardwareCells(f.b.data() + 4);
        setCell(core, nodes, NodeCell::Type, c.type);
        setCell(core, nodes, NodeCell::SerialNumber, c.serial);
        setCell(core, nodes, NodeCell::HardwareVersion, c.hardwareVersion);
        return true;
    });
}

bool RequestFirmwareVersion(Core& core, NodeList* nodes)
{
    return ask(core, FrameType::FirmwareVersion, core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!fromTarget(core, f))
            return false;
        // An error frame is an answer too and ends the wait. Both kinds are read for the
        // bootloader version in D6 and D7, which is why that cell is filled after the branches.
        const Byte* d = f.b.data() + 4;
        if (f.is(FrameType::FirmwareVersion, true))
            setCell(core, nodes, NodeCell::FirmwareVersion, firmwareCell(d));
        else if (f.is(FrameType::Error, true))
            setCell(core, nodes, NodeCell::FirmwareVersion, errorFirmwareCell(d[0]));
        else
            return false;
        setCell(core, nodes, NodeCell::BootloaderVersion, bootloaderVersionText(d[6], d[7]));
        return true;
    });
}

bool RequestDescription(Core& core, NodeList* nodes)
{
    // The description comes as two frames of eight bytes, hence the doubled time limit and the
    // count. The halves are appended in the order they arrive, so the cell has to be empty
    // beforehand, as RefreshNodeRow arranges.
    int frames = 0;
    ask(core, FrameType::Description, 2 * core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!f.is(FrameType::Description, true) || !fromTarget(core, f))
            return false;
        if (nodes)
            nodes->AppendNodeListCell(core.targetNodeText(), NodeCell::Description,
                                      QByteArray(reinterpret_cast<const char*>(f.b.data() + 4), 8));
        return ++frames == 2;
    });
    return false;
}

bool RequestSupplyVoltage(Core& core, NodeList* nodes)
{
    return ask(core, FrameType::SupplyVoltage, core.settings().ResponseTimeout, [&](const Frame& f) {
        if (!f.is(FrameType::SupplyVoltage, true) || !fromTarget(core, f))
            return false;
        setCell(core, nodes, NodeCell::SupplyVoltage, voltageText(f.d(0), f.d(1), QStringLiteral(" V")));
        return true;
    });
}

bool RefreshNodeRow(Core& core, NodeList& nodes)
{
    // An empty cell marks a question still open. Old values left in place would keep their
    // questions from being asked again.
    for (int c = 0; c < NodeCell::Count; ++c)
        setCell(core, &nodes, c, QString());
    // The row is looked up anew at every question: a request finds it again.
    const auto empty = [&](int cell) {
        const int r = nodes.FindNodeRow(core.targetNodeText());
        if (cell == NodeCell::Description)
            return nodes.rowDescriptionBytes(r).isEmpty();
        return nodes.rowCell(r, cell).isEmpty();
    };
    auto complete = [&] {
        return !empty(NodeCell::SerialNumber) && !empty(NodeCell::FirmwareVersion) && !empty(NodeCell::Description) &&
               !empty(NodeCell::SupplyVoltage);
    };
    // Once all four cells are filled, the remaining rounds send nothing. For a silent node on a
    // working link the polling limits add up to five response time-outs a round (one each, two for
    // the description), so fifty over ten rounds.
    for (int round = 0; round < 10; ++round) {
        if (empty(NodeCell::SerialNumber))
            RequestHardwareType(core, &nodes);
        if (empty(NodeCell::FirmwareVersion))
            RequestFirmwareVersion(core, &nodes);
        if (empty(NodeCell::Description))
            RequestDescription(core, &nodes);
        if (empty(NodeCell::SupplyVoltage))
            RequestSupplyVoltage(core, &nodes);
        // No more rounds on a link that is gone (the requests have tried to
        // bring it back).
        if (!core.IsConnected())
            break;
    }
    // Asked again after the loop, because the cells may all have been filled in the very round in
    // which the link was lost.
    return complete();
}

void RestartTarget(Core& core)
{
    // Programming mode is left before the restart request goes out. No answer is awaited, so the
    // caller does not learn here whether the node restarted.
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
    std::optional<Core::Clock::time_point> firstFrame;
    const auto take = [&](const Frame& f) {
        // Set before the sender is checked, so a frame from any node starts this clock.
        if (!firstFrame)
            firstFrame = Core::Clock::now();
        if (!fromTarget(core, f))
            return false;
        const Byte* d = f.b.data() + 4;
        if (f.is(FrameType::FirmwareVersion, true)) {
            answer.kind = FirmwareAnswer::Version;
            answer.windowName = firmwareWindowName(d);
        } else if (f.is(FrameType::Error, true)) {
            answer.kind = FirmwareAnswer::Error;
            answer.errorCode = d[0];
        }
        // Other frame types from the target leave the kind at None, and the wait goes on.
        return answer.kind != FirmwareAnswer::None;
    };
    quint64 seen = core.rxSequence();
    core.SendFrame(targetRequest(core, FrameType::FirmwareVersion));
    if (pollNew(core, rt, seen, take))
        return answer;
    // Frames of others that keep coming are read on for one time-out after
    // the first of them came.
    if (firstFrame && core.IsConnected()) {
        // With a time-out of 500 ms and a first foreign frame after 300 ms, the first wait ends at
        // 500 ms and about 300 ms are left, so listening stops near 800 ms. Rounding up keeps a
        // last fraction of a millisecond from being dropped.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*firstFrame + std::chrono::milliseconds(rt) -
                                                                         Core::Clock::now()).count();
        if (left > 0)
            pollNew(core, int(left), seen, take);
    }
    return answer;
}

int nodeTextNumber(const QString& text, QChar open, QChar close)
{
    // For "(12,7)" the pair '(' and ',' gives 12, and ',' and ')' gives 7. Without the opening
    // character the search yields -1 and reading starts at the beginning of the text; without the
    // closing one, end is -1 and the text is refused.
    const int start = text.indexOf(open) + 1;
    const int end = text.indexOf(close);
    if (end < start)
        return -1;
    const QString digits = text.mid(start, end - start);
    // Three digits at most, so toInt cannot overflow; "256" passes here and is refused by the
    // range test at the end.
    if (digits.isEmpty() || digits.size() > 3)
        return -1;
    // Only the ASCII digits pass, which keeps out signs and blanks that toInt might accept.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    const int v = digits.toInt();
    return v <= 255 ? v : -1;
}

}  // namespace vaskor
