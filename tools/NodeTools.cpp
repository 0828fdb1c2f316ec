/*
 * Carries out the single exchanges that read and write a node's or the interface's own settings.
 * Nodes are reached with frames, the interface itself with 13-byte messages, but the pattern is
 * shared: note the receive sequence, send, poll for a matching answer. Repeated exchanges stop
 * early once core.mayRetry refuses. Memory is written in blocks of eight bytes, so a description
 * takes two writes. Nothing is kept here between calls.
 */
#include "tools/NodeTools.h"

#include "core/Cp1250.h"
#include "core/HardwareNames.h"

namespace vaskor {

QByteArray descriptionBytes(const QString& text)
{
    // The second cut holds the limit on bytes, whatever the conversion returns, and so keeps the
    // padding length from going negative. The result has exactly 16 bytes, which the two block
    // reads of the description writers depend on.
    QByteArray b = toCp1250(text.left(kDescriptionSize)).left(kDescriptionSize);
    b.append(QByteArray(kDescriptionSize - b.size(), '\0'));
    return b;
}

bool defaultIdFromSerial(const QString& serial, int& node, int& group)
{
    if (serial.size() != 9 || serial[8] != QLatin1Char('h'))
        return false;
    // All eight digits are checked before node and group are assigned, so a refused text leaves
    // both untouched.
    for (int i = 0; i < 8; ++i)
        if (HexDigitValue(serial[i]) == 255)
            return false;
    // "AB12030Ah" gives node 3 (digits "03") and group 10 (digits "0A").
    node = HexDigitValue(serial[4]) * 16 + HexDigitValue(serial[5]);
    group = HexDigitValue(serial[6]) * 16 + HexDigitValue(serial[7]);
    return true;
}

bool nodeToolExchange(Core& core, const Frame& request, const std::function<bool(const Frame&)>& match, int tries,
                      int pauseBeforePollMs)
{
    const int rt = core.settings().ResponseTimeout;
    for (int t = 0; t < tries; ++t) {
        // Noted anew for each try, so a try looks for frames that arrive after its own start.
        const quint64 since = core.rxSequence();
        core.SendFrame(request);
        core.Pause(pauseBeforePollMs);
        if (core.PollFrame(10, rt, since, match))
            return true;
        // No try follows on a link that is gone.
        if (!core.mayRetry())
            return false;
    }
    return false;
}

namespace {
// Copies eight bytes; bytes must hold at least from + 8 of them, since the length is not checked
// here.
Data8 block(const QByteArray& bytes, int from)
{
    Data8 d;
    for (int i = 0; i < 8; ++i)
        d[i] = Byte(bytes[from + i]);
    return d;
}
}  // namespace

bool writeNodeIdentifier(Core& core, Byte tn, Byte tg, Byte node, Byte group)
{
    // The whole block is written at once, with node and group in its last two bytes, at 0x26 and
    // 0x27. These are the offsets 38 and 39 named in the header.
    Data8 d = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, node, group};
    return core.MemoryStep(tn, tg, 0xF00000u | kNodeIdBlockAddress, MemoryCommand::Write, d);
}

bool writeNodeDescription(Core& core, Byte tn, Byte tg, const QByteArray& bytes16)
{
    // The halves go to 0xF00030 and 0xF00038. When the second write fails, the first half is
    // already new in the node, so a caller should repeat the whole description.
    for (int half = 0; half < 2; ++half) {
        Data8 d = block(bytes16, 8 * half);
        if (!core.MemoryStep(tn, tg, 0xF00000u | std::uint32_t(kDescriptionAddress + 8 * half), MemoryCommand::Write, d))
            return false;
    }
    return true;
}

bool requestDefaultId(Core& core, Byte tn, Byte tg, Byte node, Byte group)
{
    const auto& s = core.settings();
    const Frame request = requestFrame(FrameType::DefaultId, Byte(s.ComputerNode), Byte(s.ComputerGroup), tn, tg);
    return nodeToolExchange(core, request, [&](const Frame& f) {
        // The long pause before polling makes one try last up to twice ResponseTimeout plus 500
        // ms.
        return f.b[0] == 0x10 && f.b[1] == 0x71 && f.node() == node && f.group() == group;
    }, Core::kTries, s.ResponseTimeout + 500);
}

std::optional<Byte> firmwareErrorAnswer(Core& core, Byte tn, Byte tg)
{
    const auto& s = core.settings();
    const quint64 since = core.rxSequence();
    core.SendFrame(requestFrame(FrameType::FirmwareVersion, Byte(s.ComputerNode), Byte(s.ComputerGroup), tn, tg));
    // An empty result says only that no error frame came; a silent node looks the same as one with
    // working firmware.
    std::optional<Byte> code;
    // Other answers are passed over: a node with firmware costs the whole wait.
    const auto end = Core::Clock::now() + std::chrono::milliseconds(s.ResponseTimeout);
    while (!code && Core::Clock::now() < end) {
        // Each poll gets just the time left, so several turns of the loop together still keep to
        // one response time-out.
        core.PollFrame(10, int(std::chrono::duration_cast<std::chrono::milliseconds>(end - Core::Clock::now()).count()),
                       since, [&](const Frame& f) {
                           if (f.isFrom(FrameType::Error, true, tn, tg))
                               code = f.d(0);
                           return code.has_value();
                       });
        if (!core.mayRetry())
            break;
    }
    return code;
}

std::optional<Data8> requestHardwareType(Core& core, Byte tn, Byte tg, int pollPauseMs, int tries)
{
    const auto& s = core.settings();
    const Frame request = requestFrame(FrameType::HardwareType, Byte(s.ComputerNode), Byte(s.ComputerGroup), tn, tg);
    std::optional<Data8> answer;
    for (int t = 0; t < tries && !answer; ++t) {
        const quint64 since = core.rxSequence();
        core.SendFrame(request);
        // The poll's own result is not needed: answer is set exactly when a frame matched, and
        // that also ends the loop.
        core.PollFrame(pollPauseMs, s.ResponseTimeout, since, [&](const Frame& f) {
            if (!f.isFrom(FrameType::HardwareType, true, tn, tg))
                return false;
            Data8 d;
            for (int i = 0; i < 8; ++i)
                d[i] = f.d(i);
            answer = d;
            return true;
        });
        if (!core.mayRetry())
            break;
    }
    return answer;
}

bool interfaceStep(Core& core, const QByteArray& message, const QByteArray& expect, int pauseMs, bool testEnd)
{
    const int rt = core.settings().ResponseTimeout;
    // Noted once, before the first try, unlike in nodeToolExchange: a late answer to an earlier
    // sending can still satisfy a later try.
    const quint64 since = core.rxSequence();
    for (int t = 0; t < Core::kTries; ++t) {
        core.WriteInterfaceMessage(message);
        if (core.PollInterfaceMessage(pauseMs, rt, since, [&](const std::array<Byte, 13>& m) {
                // Only as many bytes as expect holds are compared, so a shorter expect leaves the
                // rest of the message open.
                for (int i = 0; i < expect.size() && i < 13; ++i)
                    if (m[i] != Byte(expect[i]))
                        return false;
                return !testEnd || m[12] == 0xA5;
            }))
            return true;
        if (!core.mayRetry())
            return false;
    }
    return false;
}

bool interfaceMemoryStep(Core& core, std::uint32_t address, Byte command, const Data8& data, int pauseMs, bool testEnd)
{
    QByteArray message = InterfaceMessage::addressStep(address, command);
    QByteArray expect = message.left(11);
    // The expected answer repeats the first eleven bytes sent, except that byte 2 is 0x01.
    expect[2] = char(0x01);
    // The data step is built from the data alone and carries no address, so it must not go out
    // before the address step is confirmed.
    if (!interfaceStep(core, message, expect, pauseMs, testEnd))
        return false;
    message = InterfaceMessage::dataStep(data);
    expect = message.left(11);
    expect[2] = char(0x01);
    return interfaceStep(core, message, expect, pauseMs, testEnd);
}

bool writeInterfaceDescription(Core& core, const QByteArray& bytes16)
{
    // The end byte is not tested here. A failed first half stops the write before the second is
    // sent.
    for (int half = 0; half < 2; ++half)
        if (!interfaceMemoryStep(core, 0xF00000u | std::uint32_t(kDescriptionAddress + 8 * half), MemoryCommand::Write,
                                 block(bytes16, 8 * half), 10, false))
            return false;
    return true;
}

std::optional<Data8> requestInterfaceIdentification(Core& core)
{
    const int rt = core.settings().ResponseTimeout;
    std::optional<Data8> answer;
    for (int t = 0; t < Core::kTries && !answer; ++t) {
        const quint64 since = core.rxSequence();
        core.WriteInterfaceMessage(InterfaceMessage::request(FrameType::HardwareType));
        core.PollInterfaceMessage(1, rt, since, [&](const std::array<Byte, 13>& m) {
            // The first three bytes identify the answer; D0 to D7 follow in bytes 3 to 10.
            if (m[0] != 0xAA || m[1] != 0x10 || m[2] != 0x41)
                return false;
            Data8 d;
            for (int i = 0; i < 8; ++i)
                d[i] = m[3 + i];
            answer = d;
            return true;
        });
        if (!core.mayRetry())
            break;
    }
    return answer;
}

}  // namespace vaskor
