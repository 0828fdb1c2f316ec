#include "sim/RelayModule.h"

#include <memory>

#include "sim/DedicatedModule.h"
#include "sim/DelayCodes.h"
#include "sim/FirmwareTable.h"

namespace vaskor::sim {

namespace {

// How one relay firmware version takes its instructions.
// What the instruction codes mean: 0 off / 1 on / 2 toggle, 0 on / 1 off /
// 2 toggle (with 3: on for the named channels and off for the rest), or nine
// codes that each name their channels (off, on, toggle of K1 and K2, K1, K2).
enum class Codes { OffOnToggle, OnOffToggle, OnOffToggleRest, Combined };
enum class Channels { Mask, Selector };         // parameter 1: bit mask or channel selector

struct RelayFirmware {
    Byte version;
    int channels;
    Codes codes;
    Channels param;
    int messageType = FrameType::RelayMessage;
    Byte d4 = 0x00;  // D4 of the relay message
};

// The relay firmware versions the simulator knows; a new version is one row.
constexpr RelayFirmware kFirmware[] = {
    {0, 2, Codes::Combined, Channels::Mask},  {1, 6, Codes::OnOffToggleRest, Channels::Selector},
    {2, 6, Codes::OnOffToggleRest, Channels::Selector},  {21, 6, Codes::OnOffToggle, Channels::Selector},
    {3, 6, Codes::OffOnToggle, Channels::Mask},      {4, 6, Codes::OffOnToggle, Channels::Mask},
    {10, 2, Codes::OffOnToggle, Channels::Mask},     {11, 6, Codes::OffOnToggle, Channels::Mask},
    {22, 6, Codes::OffOnToggle, Channels::Mask},     {23, 6, Codes::OffOnToggle, Channels::Mask},
};

// The dedicated relay module SWT (K1 and K2, or K1 alone) reports in its
// own relay message.
constexpr RelayFirmware kSwtFirmware[] = {
    {4, 2, Codes::Combined, Channels::Mask, FrameType::SwtRelayMessage, 0xFF},
    {3, 1, Codes::OffOnToggle, Channels::Mask, FrameType::SwtRelayMessage, 0xFF},
};

const RelayFirmware* firmwareOf(const NodeSpec& spec)
{
    return spec.hardwareType == kSwtModule ? firmwareFor(kSwtFirmware, spec.appVersion) : firmwareFor(kFirmware, spec.appVersion);
}

struct Pending {
    Byte instr = 0xFF;
    Byte mask = 0;
    Byte delay = 0;
    int remainingMs = 0;
};

struct RelayState {
    RelayFirmware fw;
    quint8 on = 0;  // bit n - 1: Kn on
    Pending pending[8];
};

// Channel bits named by parameter 1.
quint8 channelBits(const RelayFirmware& fw, Byte p1)
{
    const quint8 all = quint8((1 << fw.channels) - 1);
    if (fw.param == Channels::Mask)
        return quint8(p1 & all);
    if (p1 == 0)
        return all;
    if (p1 <= fw.channels)
        return quint8(1 << (p1 - 1));
    if (p1 >= 7 && p1 <= 10)  // K1 up to K2 .. K5
        return quint8(((1 << (p1 - 5)) - 1) & all);
    return 0;
}

Frame relayMessage(const SimNode& n, const RelayState& s, int channel, bool answer)
{
    const Pending& p = s.pending[channel - 1];
    Data8 d = {0xFF, 0xFF, Byte(channel), Byte((s.on >> (channel - 1)) & 1 ? 0xFF : 0x00), s.fw.d4, p.instr,
               p.instr == 0xFF ? Byte(0) : p.mask, p.instr == 0xFF ? Byte(0) : remainingCode(p.remainingMs)};
    return Frame::make(s.fw.messageType, answer, Byte(n.node()), Byte(n.group()), d);
}

// The channels and the plain instruction (0 off, 1 on, 2 toggle) of a
// combined code.
void combined(Byte code, quint8& bits, Byte& action)
{
    static const quint8 kBits[] = {3, 3, 1, 1, 2, 2, 3, 1, 2};
    static const Byte kAction[] = {0, 1, 0, 1, 0, 1, 2, 2, 2};
    bits = code < 9 ? kBits[code] : 0;
    action = code < 9 ? kAction[code] : 0xFF;
}

constexpr Byte kOnAndRestOff = 3;

// Applies an instruction to one channel now; p1 is its channel parameter.
void apply(RelayState& s, int channel, Byte instr, Byte p1 = 0)
{
    if (instr == kOnAndRestOff && s.fw.codes == Codes::OnOffToggleRest) {
        // On for the channels it names, off for the rest (0 on / 1 off).
        apply(s, channel, (channelBits(s.fw, p1) >> (channel - 1)) & 1 ? 0 : 1);
        return;
    }
    if (s.fw.codes == Codes::Combined) {
        quint8 bits;
        combined(instr, bits, instr);
        s.fw.codes = Codes::OffOnToggle;
        apply(s, channel, instr);
        s.fw.codes = Codes::Combined;
        return;
    }
    const quint8 bit = quint8(1 << (channel - 1));
    const bool off = s.fw.codes == Codes::OffOnToggle ? instr == 0 : instr == 1;
    const bool on = s.fw.codes == Codes::OffOnToggle ? instr == 1 : instr == 0;
    if (off)
        s.on &= quint8(~bit);
    else if (on)
        s.on |= bit;
    else if (instr == 2)
        s.on ^= bit;
}

}  // namespace

void installRelayModule(SimNode& node)
{
    const RelayFirmware* fw = firmwareOf(node.spec);
    if (!fw)
        return;
    auto state = std::make_shared<RelayState>();
    state->fw = *fw;
    node.module = [state](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        RelayState& s = *state;
        if (f.is(0x109, false)) {
            for (int c = 1; c <= s.fw.channels; ++c)
                out.push_back(relayMessage(n, s, c, true));
            return;
        }
        if (!f.is(0x10A, false))
            return;
        const Byte instr = f.d(5), p1 = f.d(6), p2 = f.d(7);
        quint8 bits;
        if (s.fw.codes == Codes::Combined) {
            Byte action;
            combined(instr, bits, action);
            if (action == 0xFF)
                return;
        } else if (instr == kOnAndRestOff && s.fw.codes == Codes::OnOffToggleRest) {
            bits = quint8((1 << s.fw.channels) - 1);  // every channel changes
        } else {
            if (instr > 2)
                return;
            bits = channelBits(s.fw, p1);
        }
        for (int c = 1; c <= s.fw.channels; ++c) {
            if (!((bits >> (c - 1)) & 1))
                continue;
            Pending& p = s.pending[c - 1];
            if (p2 == 0) {
                p = Pending{};
                apply(s, c, instr, p1);
            } else {
                p = Pending{instr, Byte(s.fw.param == Channels::Mask ? bits : p1), p2, delayMs(p2)};
            }
            out.push_back(relayMessage(n, s, c, false));
        }
    };
    node.tick = [state](SimNode& n, int elapsedMs, std::vector<Frame>& out) {
        RelayState& s = *state;
        for (int c = 1; c <= s.fw.channels; ++c) {
            Pending& p = s.pending[c - 1];
            if (p.instr == 0xFF)
                continue;
            p.remainingMs -= elapsedMs;
            if (p.remainingMs > 0)
                continue;
            const Byte instr = p.instr, p1 = p.mask;
            p = Pending{};
            apply(s, c, instr, p1);
            out.push_back(relayMessage(n, s, c, false));
        }
    };
}

}  // namespace vaskor::sim
