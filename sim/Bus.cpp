// The simulated bus: the interface's own messages, the nodes' answers to
// the requests of the catalogue, programming mode and memory steps.

#include "sim/SimulatorImpl.h"

#include "sim/NodeImage.h"

namespace vaskor::sim {

namespace {

// Message types are (first byte << 4) | (second byte >> 4), so the bytes 02 00 give 0x020.
constexpr int kTypeInterfaceExit = 0x020;

// Both numbers must match exactly; 0 is no wildcard here.
bool isTarget(const SimNode& n, Byte node, Byte group)
{
    return n.spec.node == node && n.spec.group == group;
}

// Bytes not given stay 0xFF, and those beyond the eighth are ignored.
Data8 data8(std::initializer_list<Byte> bytes)
{
    Data8 d = kAllFF;
    int i = 0;
    for (Byte b : bytes)
        if (i < 8)
            d[i++] = b;
    return d;
}

// Numbers go high byte first: serial 0x00012A05 becomes 00 01 2A 05 in bytes 4..7.
Data8 hardwareData(int type, Byte major, Byte minorRev, quint32 serial)
{
    return data8({Byte(type >> 8), Byte(type), major, minorRev, Byte(serial >> 24), Byte(serial >> 16),
                  Byte(serial >> 8), Byte(serial)});
}

Data8 firmwareData(int type, Byte major, Byte minorRev, Byte appType, Byte appVersion, Byte bootMajor, Byte bootMinor)
{
    return data8({Byte(type >> 8), Byte(type), major, minorRev, appType, appVersion, bootMajor, bootMinor});
}

// The bootloader version sits in bytes 6 and 7 as in firmwareData, so it can be read from either
// answer.
Data8 errorData(Byte code, Byte bootMajor, Byte bootMinor)
{
    return data8({code, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, bootMajor, bootMinor});
}

// Needs eight readable bytes at p.
Data8 slice(const Byte* p)
{
    Data8 d;
    for (int i = 0; i < 8; ++i)
        d[i] = p[i];
    return d;
}

// One memory: 256 bytes of EEPROM at F0 00 xx and a flash 0x0000..0x7FFF.
struct Memory {
    // Borrowed from the node or the interface for the handling of one message; writes land
    // directly in their memory.
    std::array<Byte, 256>& eeprom;
    std::vector<Byte>& flash;
    // Either flag pointer may be null: the interface passes none for the id.
    bool* idWritten;        // set when EEPROM 0x26/0x27 is written
    bool* firmwareWritten;  // set when the firmware area changes

    // Only the low byte may vary: F00026 is EEPROM byte 0x26, while F00126 counts as a flash
    // address, beyond the flash's end.
    static bool isEeprom(quint32 a) { return (a & 0xFFFF00u) == 0xF00000u; }

    // The start address alone chooses the memory. A read at F000FC gives the last four EEPROM
    // bytes and then four 0xFF; it neither wraps nor runs on into flash.
    Data8 read(quint32 a) const
    {
        Data8 d = kAllFF;
        for (int i = 0; i < 8; ++i) {
            const quint32 x = a + quint32(i);
            if (isEeprom(a)) {
                if ((a & 0xFF) + quint32(i) < 256)
                    d[i] = eeprom[(a & 0xFF) + i];
            } else if (x < flash.size()) {
                d[i] = flash[x];
            }
        }
        return d;
    }

    void noteFirmware(quint32 a)
    {
        // Changes below 0x1000 or from 0x7800 on do not count as new firmware.
        if (firmwareWritten && a >= 0x1000 && a < 0x7800)
            *firmwareWritten = true;
    }

    // EEPROM bytes are replaced; flash bits can only be cleared by a write.
    void write(quint32 a, const Data8& d)
    {
        for (int i = 0; i < 8; ++i) {
            if (isEeprom(a)) {
                const quint32 o = (a & 0xFF) + quint32(i);
                if (o < 256) {
                    eeprom[o] = d[i];
                    // Set by the write itself, even when the value stays the same.
                    if ((o == 0x26 || o == 0x27) && idWritten)
                        *idWritten = true;
                }
            } else {
                const quint32 x = a + quint32(i);
                if (x < flash.size()) {
                    // Writing 0x3C over 0xF0 leaves 0x30, so a block must be erased before new
                    // contents can be stored as sent.
                    flash[x] &= d[i];
                    noteFirmware(x);
                }
            }
        }
    }

    // EEPROM loses just the eight bytes from the address on, flash the whole 64-byte block around
    // it: 0x1250 clears 0x1240..0x127F. One check of the block's start is enough, because both
    // limits of the firmware area are multiples of 64.
    void erase(quint32 a)
    {
        if (isEeprom(a)) {
            write(a, kAllFF);
            return;
        }
        const quint32 block = a & ~quint32(63);
        for (quint32 x = block; x < block + 64 && x < flash.size(); ++x)
            flash[x] = 0xFF;
        noteFirmware(block);
    }
};

// After a firmware update the node answers with what its flash holds.
void adoptFirmware(const std::vector<Byte>& flash, bool& hasFirmware, Byte& appType, Byte& appVersion)
{
    if (flash.size() < kFirmwareIdAddress + 8)
        return;
    const Byte* id = flash.data() + kFirmwareIdAddress;
    // Two 0xFF bytes where the hardware type belongs mean an erased id block, so there is no
    // firmware to name.
    if (id[0] == 0xFF && id[1] == 0xFF) {
        hasFirmware = false;
        return;
    }
    hasFirmware = true;
    appType = id[4];
    appVersion = id[5];
}

// Written ids and firmware take effect only here. Until then the node keeps answering under its
// old number, so that the rest of the programming sequence still reaches it.
void leaveProgramming(SimNode& n)
{
    n.programming = false;
    n.haveAddress = false;
    if (n.idWritten) {
        const Byte node = n.eeprom[0x26], group = n.eeprom[0x27];
        // A zero in either byte keeps both old numbers.
        if (node != 0 && group != 0) {
            n.spec.node = node;
            n.spec.group = group;
        }
    }
    if (n.firmwareWritten) {
        adoptFirmware(n.flash, n.spec.hasFirmware, n.spec.appType, n.spec.appVersion);
        // Later firmware requests are answered by an error frame with this code.
        if (!n.spec.hasFirmware)
            n.spec.errorCode = 3;
    }
    // Cleared so that the next session adopts only what it has written itself.
    n.idWritten = n.firmwareWritten = false;
}

}  // namespace

// The spec's value is a starting point to which the whole seconds since the start are added. The
// steady clock keeps changes of the system time out of it.
quint32 SimNode::uptimeNow() const
{
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    return spec.uptime + quint32(s);
}

void writeFirmwareIdBlock(std::vector<Byte>& flash, int hardwareType, Byte hwMajor, Byte hwMinorRev, Byte appType,
                          Byte appVersion)
{
    if (flash.size() < kFirmwareIdAddress + 8)
        return;
    // The same layout adoptFirmware reads: application type in byte 4, its version in byte 5.
    const Byte id[8] = {Byte(hardwareType >> 8), Byte(hardwareType), hwMajor, hwMinorRev, appType, appVersion, 0, 1};
    std::copy(id, id + 8, flash.begin() + kFirmwareIdAddress);
}

// Runs from general to special: everything erased, then id, description and firmware block, and
// last the spec's own memory bytes, which win where they overlap.
void initNodeMemory(SimNode& n)
{
    n.eeprom.fill(0xFF);
    n.eeprom[0x26] = Byte(n.spec.node);
    n.eeprom[0x27] = Byte(n.spec.group);
    // Always 16 bytes, cut or filled with zeros, because the description is answered in two halves
    // of eight.
    for (int i = 0; i < 16; ++i)
        n.eeprom[0x30 + i] = i < n.spec.description.size() ? Byte(n.spec.description[i]) : 0;
    n.flash.assign(kNodeFlashSize, 0xFF);
    if (n.spec.hasFirmware)
        writeFirmwareIdBlock(n.flash, n.spec.hardwareType, n.spec.hwMajor, n.spec.hwMinorRev, n.spec.appType,
                             n.spec.appVersion);
    // The configuration its description (NodeSpec) gives; bytes beyond the
    // image are left out.
    for (const NodeSpec::MemoryBytes& m : n.spec.memory)
        for (qsizetype i = 0; i < m.bytes.size(); ++i)
            if (const qint64 at = qint64(m.offset) + i; at >= 0 && at < kConfigImageSize)
                imageByte(n, int(at)) = Byte(m.bytes[i]);
}

// --- output -------------------------------------------------------------

int Simulator::Impl::connectedMask() const
{
    // One bit for each connection slot: slots 0 and 2 in use give 5.
    int mask = 0;
    for (int i = 0; i < kConnections; ++i)
        if (conns[i].fd >= 0)
            mask |= 1 << i;
    return mask;
}

void Simulator::Impl::schedule(int mask, const QByteArray& bytes, SimClock::time_point due)
{
    // A stalled simulator discards its output here; nothing is kept for later sending.
    if (mask == 0 || bytes.isEmpty() || stalled)
        return;
    // Keep the order of everything sent: nothing overtakes what is queued.
    if (!queue.empty() && due < queue.back().due)
        due = queue.back().due;
    if (!splitWrites) {
        queue.push_back({due, mask, bytes});
    } else {
        // A 12-byte frame leaves as 5, 5 and 2 bytes at 0, 1 and 2 ms, so the receiver has to join
        // the pieces. Whatever is queued next waits at least for the last piece.
        for (int i = 0; i < bytes.size(); i += 5) {
            queue.push_back({due, mask, bytes.mid(i, 5)});
            due += std::chrono::milliseconds(1);
        }
    }
    // The loop itself takes the queue's first due time into its next wait.
    if (std::this_thread::get_id() != busThread)
        wakeUp();
}

// Uses up one planned loss for this request type. The entry goes when its count reaches zero.
bool Simulator::Impl::dropOne(int requestType)
{
    auto it = drops.find(requestType);
    if (it == drops.end() || it->second <= 0)
        return false;
    if (--it->second == 0)
        drops.erase(it);
    return true;
}

// Each frame spends a drop of its own: with one drop planned, a description answer loses its first
// half and still sends the second. All frames share one due time and leave in their order.
void Simulator::Impl::answer(int conn, int requestType, std::vector<Frame> out, int extraDelayMs)
{
    const auto due = SimClock::now() + std::chrono::milliseconds(answerDelayMs + extraDelayMs);
    for (Frame& f : out) {
        if (dropOne(requestType))
            continue;
        // Used once, on the first frame that was not dropped. The frames are taken by value, so
        // the flipped bits reach no one but the receiver.
        if (auto c = corruptions.find(requestType); c != corruptions.end()) {
            f.b[size_t(c->second.byteIndex)] ^= c->second.mask;
            corruptions.erase(c);
        }
        schedule(1 << conn, f.toBytes(), due);
    }
}

// The counterpart of answer() for the interface's messages; it obeys drops but looks up no
// corruptions.
void Simulator::Impl::answerMessage(int conn, int requestType, const QByteArray& msg)
{
    if (dropOne(requestType))
        return;
    schedule(1 << conn, msg, SimClock::now() + std::chrono::milliseconds(answerDelayMs));
}

// --- input --------------------------------------------------------------

void Simulator::Impl::input(int conn, const char* data, int size)
{
    constexpr int kRawCap = 16 << 20;
    if (raw.size() < kRawCap)
        raw.append(data, std::min<qsizetype>(size, kRawCap - raw.size()));
    // What the program sent is kept for the tests, within bounds.
    constexpr size_t kFramesCap = 2000000, kMessagesCap = 1000000;
    // Holds the unfinished end of earlier input, since a message may arrive in several pieces.
    QByteArray& in = conns[conn].in;
    in.append(data, size);
    // Messages to the interface start with AA; everything else is a frame.
    qsizetype pos = 0;
    for (;;) {
        const qsizetype left = in.size() - pos;
        if (left <= 0)
            break;
        const Byte* p = reinterpret_cast<const Byte*>(in.constData() + pos);
        if (p[0] == 0xAA) {
            if (left < 3)
                break;
            int len = 13;
            // These headers always mean 13 bytes and must not be tested for the short form: AA 03
            // 00 with data beginning 03 A5 would pass as a complete 5-byte message, and the rest
            // would be read as something else.
            const bool withData = p[2] == 0x00 && (p[1] == 0x02 || p[1] == 0x03 || p[1] == 0x04);
            if (!withData) {
                if (left < 5)
                    break;
                // The short form is AA, two type bytes, their sum modulo 256 and A5. Anything else
                // after AA is taken as 13 bytes long.
                if (p[4] == 0xA5 && p[3] == Byte(p[1] + p[2]))
                    len = 5;
            }
            if (left < len)
                break;
            const QByteArray msg = in.mid(pos, len);
            pos += len;
            // Recorded even while stalled, so tests can see what was sent and left unanswered. A
            // full record stops the recording, not the handling.
            if (messages.size() < kMessagesCap)
                messages.push_back(msg);
            if (!stalled)
                handleInterfaceMessage(conn, msg);
        } else {
            if (left < 12)
                break;
            const Frame f = Frame::fromBytes(p);
            pos += 12;
            if (frames.size() < kFramesCap)
                frames.push_back(f);
            if (!stalled)
                handleFrame(conn, f);
        }
    }
    // Cuts off all complete messages in one go; pos now stands at the first incomplete one, which
    // waits for the next input.
    in.remove(0, pos);
    received.notify_all();
}

void Simulator::Impl::handleInterfaceMessage(int conn, const QByteArray& msg)
{
    // Silences the interface alone; frames to the nodes are still handled.
    if (iface.silent)
        return;
    const Byte t1 = Byte(msg[1]), t2 = Byte(msg[2]);
    // Bytes 10 20 give type 0x102. The lowest bit of the second byte is not part of the type but
    // marks an answer, as in 10 21.
    const int type = (t1 << 4) | (t2 >> 4);
    if (t2 & 1)
        return;  // an answer, not a request
    const InterfaceSpec& s = iface;
    // Drops are counted under the type of the request, whatever type the answer has.
    auto reply = [&](int t, const Data8& d) { answerMessage(conn, type, InterfaceMessage::withData(t, true, d)); };
    // A short message has no data and leaves these at 0xFF.
    Data8 d = kAllFF;
    if (msg.size() == 13)
        for (int i = 0; i < 8; ++i)
            d[i] = Byte(msg[3 + i]);
    Memory mem{ifaceEeprom, ifaceFlash, nullptr, &ifaceFirmwareWritten};

    switch (type) {
    case FrameType::HardwareType:
        reply(FrameType::HardwareType, hardwareData(s.hardwareType, s.hwMajor, s.hwMinorRev, s.serial));
        break;
    case FrameType::FirmwareVersion:
        if (s.hasFirmware)
            reply(FrameType::FirmwareVersion,
                  firmwareData(s.hardwareType, s.hwMajor, s.hwMinorRev, s.appType, s.appVersion, s.bootMajor, s.bootMinor));
        else
            answerMessage(conn, type, InterfaceMessage::withData(FrameType::Error, true, errorData(3, s.bootMajor, s.bootMinor)));
        break;
    case FrameType::Description:
        reply(FrameType::Description, slice(ifaceEeprom.data() + 0x30));
        reply(FrameType::Description, slice(ifaceEeprom.data() + 0x38));
        break;
    case FrameType::SupplyVoltage:
        reply(FrameType::SupplyVoltage, data8({Byte(s.supplyRaw >> 8), Byte(s.supplyRaw)}));
        break;
    case FrameType::EnterProgramming:
        ifaceProgramming = true;
        // An address from before is forgotten, so data is refused until a new one has come.
        ifaceHaveAddress = false;
        reply(FrameType::EnterProgramming, kAllFF);
        break;
    case kTypeInterfaceExit:
        // Takes over the version from flash only if the firmware area was changed. This request
        // gets no answer.
        if (ifaceProgramming && ifaceFirmwareWritten)
            adoptFirmware(ifaceFlash, iface.hasFirmware, iface.appType, iface.appVersion);
        ifaceProgramming = false;
        ifaceHaveAddress = false;
        ifaceFirmwareWritten = false;
        break;
    case FrameType::Address:
        if (!ifaceProgramming || msg.size() != 13)
            break;
        // A 24-bit address, high byte first, with the command in byte 5. Both hold until the next
        // address message.
        ifaceAddress = (quint32(d[0]) << 16) | (quint32(d[1]) << 8) | d[2];
        ifaceCommand = d[5];
        ifaceHaveAddress = true;
        reply(FrameType::Address, d);
        break;
    case FrameType::Data:
        if (!ifaceProgramming || !ifaceHaveAddress || msg.size() != 13)
            break;
        // The address does not advance by itself. A write or erase is answered with the bytes
        // received, not with what the memory then holds, and an unknown command gets no answer.
        if (ifaceCommand == MemoryCommand::Read) {
            reply(FrameType::Data, mem.read(ifaceAddress));
        } else if (ifaceCommand == MemoryCommand::Write) {
            mem.write(ifaceAddress, d);
            reply(FrameType::Data, d);
        } else if (ifaceCommand == MemoryCommand::Erase) {
            mem.erase(ifaceAddress);
            reply(FrameType::Data, d);
        }
        break;
    default:
        break;
    }
}

void Simulator::Impl::handleFrame(int conn, const Frame& f)
{
    if (f.isResponse())
        return;
    const int type = f.type();
    // Target of the ordinary requests, taken from the data bytes. Programming frames cannot use
    // it, as byte 2 of an address frame is part of the memory address.
    const Byte tn = f.d(2), tg = f.d(3);

    // Programming frames name their target in bytes 2 and 3.
    if (type == FrameType::ExitProgramming || type == FrameType::Address || type == FrameType::Data) {
        for (SimNode& n : nodes) {
            // A node outside programming mode ignores these frames without an answer.
            if (!isTarget(n, f.node(), f.group()) || !n.programming)
                continue;
            Memory mem{n.eeprom, n.flash, &n.idWritten, &n.firmwareWritten};
            // Copied before anything is handled, so the answer carries the number the request was
            // sent to.
            const Byte node = Byte(n.spec.node), group = Byte(n.spec.group);
            Data8 d;
            for (int i = 0; i < 8; ++i)
                d[i] = f.d(i);
            if (type == FrameType::ExitProgramming) {
                leaveProgramming(n);
            } else if (type == FrameType::Address) {
                n.address = (quint32(d[0]) << 16) | (quint32(d[1]) << 8) | d[2];
                n.command = d[5];
                n.haveAddress = true;
                answer(conn, type, {Frame::make(type, true, node, group, d)});
            } else if (n.haveAddress) {
                // Only a read replaces the data; write and erase echo it.
                Data8 out = d;
                if (n.command == MemoryCommand::Read)
                    out = mem.read(n.address);
                else if (n.command == MemoryCommand::Write)
                    mem.write(n.address, d);
                else if (n.command == MemoryCommand::Erase)
                    mem.erase(n.address);
                else
                    continue;
                answer(conn, type, {Frame::make(type, true, node, group, out)});
            }
            break;
        }
        return;
    }

    const bool group = type == FrameType::GroupHardwareType || type == FrameType::GroupFirmwareVersion ||
                       type == FrameType::GroupSupplyVoltage || type == FrameType::GroupDescription;
    if (group) {
        // Counts the answering nodes of the group, to space their answers: with a gap of 10 ms
        // they come 0, 10 and 20 ms after the normal delay. Nodes of other groups take no slot.
        int k = 0;
        for (SimNode& n : nodes) {
            if (n.spec.group != tg)
                continue;
            std::vector<Frame> out;
            const Byte node = Byte(n.spec.node), grp = Byte(n.spec.group);
            const NodeSpec& s = n.spec;
            if (type == FrameType::GroupHardwareType)
                out.push_back(Frame::make(type, true, node, grp, hardwareData(s.hardwareType, s.hwMajor, s.hwMinorRev, s.serial)));
            else if (type == FrameType::GroupFirmwareVersion)
                out.push_back(s.hasFirmware ? Frame::make(type, true, node, grp,
                                                          firmwareData(s.hardwareType, s.hwMajor, s.hwMinorRev, s.appType,
                                                                       s.appVersion, s.bootMajor, s.bootMinor))
                                            : Frame::make(FrameType::Error, true, node, grp,
                                                          errorData(s.errorCode, s.bootMajor, s.bootMinor)));
            else if (type == FrameType::GroupSupplyVoltage)
                out.push_back(Frame::make(type, true, node, grp, data8({Byte(s.supplyRaw >> 8), Byte(s.supplyRaw)})));
            else {
                // Two frames of eight bytes, first half first; the receiver joins them by order,
                // as nothing in the data tells them apart.
                out.push_back(Frame::make(type, true, node, grp, slice(n.eeprom.data() + 0x30)));
                out.push_back(Frame::make(type, true, node, grp, slice(n.eeprom.data() + 0x38)));
            }
            answer(conn, type, std::move(out), k * groupGapMs);
            ++k;
        }
        return;
    }

    if (type >= 0x200) {
        // Module messages: every family module may react.
        for (SimNode& n : nodes) {
            if (!n.module)
                continue;
            std::vector<Frame> out;
            // The module itself decides whether the message concerns it; leaving out empty sends
            // nothing.
            n.module(n, f, out);
            answer(conn, type, std::move(out));
        }
        return;
    }

    // Runs on after a match, so two nodes with the same number both answer, unlike in the
    // programming branch, which ends at the first.
    for (SimNode& n : nodes) {
        if (!isTarget(n, tn, tg))
            continue;
        // A reference, so it shows changes made to the spec below, while node and grp keep the
        // numbers from before.
        const NodeSpec& s = n.spec;
        const Byte node = Byte(s.node), grp = Byte(s.group);
        std::vector<Frame> out;
        switch (type) {
        case FrameType::EnterProgramming:
            // A repeated request is answered again but leaves the session's address and its record
            // of written memory alone.
            if (!n.programming) {
                n.programming = true;
                n.haveAddress = false;
                n.idWritten = n.firmwareWritten = false;
            }
            out.push_back(Frame::make(type, true, node, grp, data8({0xFF, 0xFF, node, grp})));
            break;
        case FrameType::Restart:
            // Comes first so that a number or firmware just written takes effect with the restart.
            if (n.programming)
                leaveProgramming(n);
            n.spec.uptime = 0;
            n.started = std::chrono::steady_clock::now();
            // The highest values in healthMax survive a restart; only the health request with 2 in
            // byte 0 clears them too.
            n.spec.health.fill(0);
            break;
        case FrameType::HardwareType:
            out.push_back(Frame::make(type, true, node, grp, hardwareData(s.hardwareType, s.hwMajor, s.hwMinorRev, s.serial)));
            break;
        case FrameType::FirmwareVersion:
            out.push_back(s.hasFirmware ? Frame::make(type, true, node, grp,
                                                      firmwareData(s.hardwareType, s.hwMajor, s.hwMinorRev, s.appType,
                                                                   s.appVersion, s.bootMajor, s.bootMinor))
                                        : Frame::make(FrameType::Error, true, node, grp,
                                                      errorData(s.errorCode, s.bootMajor, s.bootMinor)));
            break;
        case FrameType::DefaultId: {
            // Without a set default the number comes from the serial number's low bytes:
            // 0x00012A05 gives node 42, group 5.
            const int dn = s.defaultNode ? s.defaultNode : int((s.serial >> 8) & 0xFF);
            const int dg = s.defaultGroup ? s.defaultGroup : int(s.serial & 0xFF);
            n.spec.node = dn;
            n.spec.group = dg;
            // EEPROM must follow the spec, as leaveProgramming takes the number from there after
            // an id write. The answer already goes out under the new number.
            n.eeprom[0x26] = Byte(dn);
            n.eeprom[0x27] = Byte(dg);
            out.push_back(Frame::make(type, true, Byte(dn), Byte(dg), data8({0xFF, 0xFF, Byte(dn), Byte(dg)})));
            break;
        }
        case FrameType::SupplyVoltage:
            out.push_back(Frame::make(type, true, node, grp, data8({Byte(s.supplyRaw >> 8), Byte(s.supplyRaw)})));
            break;
        case FrameType::Description:
            out.push_back(Frame::make(type, true, node, grp, slice(n.eeprom.data() + 0x30)));
            out.push_back(Frame::make(type, true, node, grp, slice(n.eeprom.data() + 0x38)));
            break;
        case FrameType::Uptime: {
            const quint32 up = n.uptimeNow();
            out.push_back(Frame::make(type, true, node, grp,
                                      data8({0xFF, 0xFF, 0xFF, 0xFF, Byte(up >> 24), Byte(up >> 16), Byte(up >> 8), Byte(up)})));
            break;
        }
        case FrameType::Health:
            // A 1 asks for both sets, sent as two frames marked 1 (current) and 2 (highest) in
            // byte 0. A 2 clears both sets and gets no answer.
            if (f.d(0) == 1) {
                Data8 now{1}, max{2};
                for (int i = 0; i < 7; ++i) {
                    now[1 + i] = s.health[i];
                    max[1 + i] = s.healthMax[i];
                }
                out.push_back(Frame::make(type, true, node, grp, now));
                out.push_back(Frame::make(type, true, node, grp, max));
            } else if (f.d(0) == 2) {
                n.spec.health.fill(0);
                n.spec.healthMax.fill(0);
            }
            break;
        case FrameType::Status:
        case FrameType::DirectControl:
            if (n.module)
                n.module(n, f, out);
            break;
        default:
            break;
        }
        answer(conn, type, std::move(out));
    }
}

void Simulator::Impl::tick()
{
    const auto now = SimClock::now();
    const int elapsed = int(std::chrono::duration_cast<std::chrono::milliseconds>(now - lastTick).count());
    // Returns without moving lastTick, so short intervals add up: calls at 4, 8 and 12 ms make one
    // tick of 12 ms.
    if (elapsed < 10)
        return;
    lastTick = now;
    for (SimNode& n : nodes) {
        if (!n.tick)
            continue;
        std::vector<Frame> out;
        n.tick(n, elapsed, out);
        for (const Frame& f : out)
            schedule(connectedMask(), f.toBytes(), now);
    }
}

}  // namespace vaskor::sim
