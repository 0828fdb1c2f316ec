/*
 * Runs a simulated dimmer node. Its module callback answers status requests and carries out or
 * delays instructions, while its tick callback counts down the delay and moves the ramp. Both
 * capture the firmware row and share the state in moduleState, which ensureStarted fills from the
 * EEPROM at first use. execute changes the state and levelReport tells it, so a report follows the
 * change. The hooks use the same state and go through dimmerOf, which turns away nodes that run no
 * known dimmer firmware.
 */
#include "sim/DimmerModule.h"

#include <algorithm>

#include "sim/DedicatedModule.h"
#include "sim/DelayCodes.h"
#include "sim/FirmwareTable.h"

namespace vaskor::sim {

namespace {

// What one dimmer firmware version has.
struct DimmerFirmware {
    Byte version;
    // Codes from this number on are ignored without a report: version 21, with 9, takes SetMax (8)
    // but not SetDimmingTime (9).
    Byte instructions;  // own instruction codes 0 .. instructions - 1
    bool mains;         // a mains report follows the status answer
    bool uptime;        // the uptime comes in a dimmer message of the status answer
    bool calibration;   // settings bytes 43, 44: calibration offset and gain
    bool lastSet;       // keeps the minimum, maximum and dimming time last set (43, 44, 144)
    bool powerUp;       // bytes 45..47: power-up level, flags, last level (written by the node)
    bool timeCode;      // byte 42 is a dimming-time code, else seconds
    int messageType = FrameType::DimmerMessage;
    Byte d4 = 0x00;     // D4 of the level report
};

// The dimmer firmware versions the simulator knows; a new version is one row.
constexpr DimmerFirmware kFirmware[] = {
    {0, 7, false, false, false, false, false, false},   {1, 7, false, false, true, false, false, false},
    {2, 7, true, true, false, false, true, false},      {11, 7, false, false, true, false, true, false},
    {21, 9, true, false, false, false, true, false},    {22, 10, true, false, false, true, true, true},
};

// The dedicated dimmer module LUM reports in its own dimmer message; its
// version 5 is calibrated.
constexpr DimmerFirmware kLumFirmware[] = {
    {4, 7, false, false, false, false, false, false, FrameType::LumDimmerMessage, 0xFF},
    {5, 7, false, false, true, false, false, false, FrameType::LumDimmerMessage, 0xFF},
};

const DimmerFirmware* firmwareOf(const NodeSpec& spec)
{
    // The two tables number their versions separately, so the hardware type decides before the
    // version is looked up.
    return spec.hardwareType == kLumModule ? firmwareFor(kLumFirmware, spec.appVersion) : firmwareFor(kFirmware, spec.appVersion);
}

namespace Code {
constexpr Byte SetTo = 0, Toggle = 1, FadeDown = 2, FadeUp = 3, Stop = 4, Start = 5, SetSoftly = 6, SetMin = 7,
               SetMax = 8, SetDimmingTime = 9, None = 0xFF;
}

namespace Setting {
// Bytes 43 and 44 hold the calibration in some versions and the limits last set in others. No row
// may set both flags, or factorySettings would overwrite one with the other.
constexpr int Minimum = 40, Maximum = 41, DimmingTime = 42, LastSetMinimum = 43, LastSetMaximum = 44,
              LastLevel = 47, LastSetDimmingTime = 144;
}

// The node's state in SimNode::moduleState, so that the hooks reach it.
namespace Slot {
// Bytes 0..15 are taken here and the three counters below fill 16..27, so a new slot has to start
// at 28.
constexpr int Ready = 0, Level = 1, LastInstr = 2, LastValue = 3, WaitInstr = 4, WaitValue = 5, Ramp = 6,
              RampTarget = 7, Remembered = 8, NextStartDown = 9, MainsHi = 10, MainsLo = 11, Minimum = 12,
              Maximum = 13, DimmingTime = 14, Reported = 15;
constexpr int WaitMs = 16, RampMs = 20, SinceReportMs = 24;  // four bytes each
}  // namespace Slot
enum Ramp : Byte { NoRamp = 0, RampUp = 1, RampDown = 2 };

constexpr Byte kDimmerApplication = 6;
constexpr quint16 kMains50Hz = 0x2703;  // 50.0025 Hz
constexpr int kFadeStep = 16;
constexpr int kReportEveryMs = 100;  // while ramping

quint32 get32(const SimNode& n, int slot)
{
    const auto& s = n.moduleState;
    return quint32(s[slot]) << 24 | quint32(s[slot + 1]) << 16 | quint32(s[slot + 2]) << 8 | s[slot + 3];
}

// The highest byte goes first, as get32 expects: 5000 is stored as 0, 0, 0x13, 0x88.
void set32(SimNode& n, int slot, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        n.moduleState[slot + i] = Byte(v >> (24 - 8 * i));
}

// A node fresh from the factory: minimum 0, maximum 255, 10 s, the band
// 0..255, power up at 0.
void factorySettings(SimNode& n, const DimmerFirmware& fw)
{
    // One byte other than 0xFF in 40..47 counts as an existing configuration, and then nothing is
    // filled in, not even bytes still at 0xFF.
    if (std::any_of(n.eeprom.begin() + 40, n.eeprom.begin() + 48, [](Byte b) { return b != 0xFF; }))
        return;
    n.eeprom[Setting::Minimum] = 0;
    n.eeprom[Setting::Maximum] = 255;
    // Both forms mean 10 s: time code 2 stands for 2 x 5 s.
    n.eeprom[Setting::DimmingTime] = fw.timeCode ? 2 : 10;
    if (fw.calibration) {
        n.eeprom[43] = 0;
        n.eeprom[44] = 64;
    }
    if (fw.lastSet) {
        n.eeprom[Setting::LastSetMinimum] = 0;
        n.eeprom[Setting::LastSetMaximum] = 255;
        n.eeprom[Setting::LastSetDimmingTime] = 2;
    }
    if (fw.powerUp) {
        n.eeprom[45] = 0;
        n.eeprom[46] = 0;
        n.eeprom[Setting::LastLevel] = 0;
    }
}

// A node starts dark, with the limits and the dimming time of its EEPROM.
void ensureStarted(SimNode& n)
{
    auto& s = n.moduleState;
    // The EEPROM is read at the first frame or hook, not at installation, so settings written in
    // between still count. Once Ready is set, later changes to these bytes are not picked up.
    if (s[Slot::Ready])
        return;
    s[Slot::Ready] = 1;
    s[Slot::LastInstr] = Code::None;
    // Must be set explicitly, because 0 is the code of SetTo: left at 0, the slot would look like
    // a waiting instruction and tick would switch the light off.
    s[Slot::WaitInstr] = Code::None;
    s[Slot::MainsHi] = Byte(kMains50Hz >> 8);
    s[Slot::MainsLo] = Byte(kMains50Hz & 0xFF);
    s[Slot::Minimum] = n.eeprom[Setting::Minimum];
    s[Slot::Maximum] = n.eeprom[Setting::Maximum];
    s[Slot::DimmingTime] = n.eeprom[Setting::DimmingTime];
}

int dimmingSeconds(const SimNode& n, const DimmerFirmware& fw)
{
    const Byte t = n.moduleState[Slot::DimmingTime];
    // Codes 1..12 give 5 to 60 s; 0 and anything above 12 fall back to 1 s.
    if (fw.timeCode)
        return t == 0 || t > 12 ? 1 : 5 * t;
    return std::max<int>(t, 1);
}

// The two limits may be stored in either order: 200 and 50 still give the range 50..200.
// std::clamp in bounded needs its lower bound not to exceed the upper.
int lowest(const SimNode& n)
{
    return std::min(n.moduleState[Slot::Minimum], n.moduleState[Slot::Maximum]);
}

int highest(const SimNode& n)
{
    return std::max(n.moduleState[Slot::Minimum], n.moduleState[Slot::Maximum]);
}

// Off stays off; any other level is held between minimum and maximum.
Byte bounded(const SimNode& n, int level)
{
    // With limits 10 and 240, level 5 becomes 10 and 250 becomes 240, while 0 stays 0.
    return level <= 0 ? Byte(0) : Byte(std::clamp(level, lowest(n), highest(n)));
}

void setLevel(SimNode& n, const DimmerFirmware& fw, int level)
{
    // Holds the level to a byte only; a caller that wants the minimum and maximum respected passes
    // it through bounded first.
    n.moduleState[Slot::Level] = Byte(std::clamp(level, 0, 255));
    if (fw.powerUp)
        n.eeprom[Setting::LastLevel] = n.moduleState[Slot::Level];
}

void startRamp(SimNode& n, Byte target)
{
    const Byte level = n.moduleState[Slot::Level];
    n.moduleState[Slot::Ramp] = target > level ? RampUp : target < level ? RampDown : NoRamp;
    n.moduleState[Slot::RampTarget] = target;
    // Time left over from an earlier ramp is dropped, so the first step waits its full length.
    set32(n, Slot::RampMs, 0);
}

Frame dimmerMessage(const SimNode& n, const DimmerFirmware& fw, const Data8& d, bool answer)
{
    return Frame::make(fw.messageType, answer, Byte(n.node()), Byte(n.group()), d);
}

// The level with the instruction waiting for its delay, or else the one
// executed last.
Frame levelReport(SimNode& n, const DimmerFirmware& fw, bool answer)
{
    const auto& s = n.moduleState;
    // Every report, whether answer or change, restarts the interval and the comparison by which
    // tick decides on its next one.
    n.moduleState[Slot::Reported] = s[Slot::Level];
    set32(n, Slot::SinceReportMs, 0);
    const bool waiting = s[Slot::WaitInstr] != Code::None;
    const Byte instr = waiting ? s[Slot::WaitInstr] : s[Slot::LastInstr];
    const Byte value = waiting ? s[Slot::WaitValue] : s[Slot::LastValue];
    const Byte delay = waiting ? remainingCode(int(get32(n, Slot::WaitMs))) : Byte(0);
    return dimmerMessage(n, fw, {0xFF, 0xFF, 0x01, s[Slot::Level], fw.d4, instr, value, delay}, answer);
}

void execute(SimNode& n, const DimmerFirmware& fw, Byte instr, Byte p1)
{
    auto& s = n.moduleState;
    const int level = s[Slot::Level];
    // Start and SetSoftly set the ramp themselves. Any other instruction has to end it, or tick
    // would pull the new level on towards the old target; for Stop this is the whole effect.
    if (instr != Code::Start && instr != Code::SetSoftly)
        s[Slot::Ramp] = NoRamp;
    switch (instr) {
    case Code::SetTo:
        setLevel(n, fw, bounded(n, p1));
        break;
    case Code::Toggle:
        if (level > 0) {
            s[Slot::Remembered] = Byte(level);
            setLevel(n, fw, 0);
        } else {
            // With nothing remembered yet, the light comes on at the upper limit.
            setLevel(n, fw, s[Slot::Remembered] ? s[Slot::Remembered] : Byte(highest(n)));
        }
        break;
    case Code::FadeDown:
        // Fading down never switches off: with minimum 10, level 40 goes to 24 and then 10, and
        // with minimum 0 it ends at 1.
        if (level > 0)
            setLevel(n, fw, std::max(level - kFadeStep, std::max(lowest(n), 1)));
        break;
    case Code::FadeUp:
        // From off, a single step reaches at least the minimum: with minimum 40, level 0 goes to
        // 40, not 16.
        setLevel(n, fw, bounded(n, std::max(level + kFadeStep, lowest(n))));
        break;
    case Code::Stop:
        break;
    case Code::Start: {
        // Alternates: up from the bottom, down from the top.
        bool down = s[Slot::NextStartDown];
        if (level >= highest(n))
            down = true;
        else if (level == 0)
            down = false;
        s[Slot::NextStartDown] = !down;
        // Downwards the target is the lower limit, or off if the level is already at or below it.
        startRamp(n, down ? Byte(level > lowest(n) ? lowest(n) : 0) : Byte(highest(n)));
        break;
    }
    case Code::SetSoftly:
        startRamp(n, bounded(n, p1));
        break;
    case Code::SetMin:
        // Only the working copy changes; EEPROM byte 40 keeps the configured minimum. Versions
        // with lastSet also record the new value in byte 43.
        s[Slot::Minimum] = p1;
        if (fw.lastSet)
            n.eeprom[Setting::LastSetMinimum] = p1;
        setLevel(n, fw, bounded(n, level));
        break;
    case Code::SetMax:
        s[Slot::Maximum] = p1;
        if (fw.lastSet)
            n.eeprom[Setting::LastSetMaximum] = p1;
        // A lit level follows the new limit at once: with minimum 10, level 128 drops to 100 when
        // the maximum becomes 100.
        setLevel(n, fw, bounded(n, level));
        break;
    case Code::SetDimmingTime:
        // A code above 12 leaves the dimming time alone but is still noted as the last
        // instruction. lastSet needs no test, since the one version with 10 instructions has it.
        if (p1 <= 12) {
            s[Slot::DimmingTime] = p1;
            n.eeprom[Setting::LastSetDimmingTime] = p1;
        }
        break;
    default:
        return;
    }
    s[Slot::LastInstr] = instr;
    s[Slot::LastValue] = p1;
}

// D2 tells the messages apart: 0x01 for the level, 0xFF for the mains count, 0xF0 for the uptime,
// which fills D4 to D7 from its highest byte.
void statusAnswer(SimNode& n, const DimmerFirmware& fw, std::vector<Frame>& out)
{
    out.push_back(levelReport(n, fw, true));
    const auto& s = n.moduleState;
    if (fw.mains)
        out.push_back(dimmerMessage(n, fw, {0xFF, 0xFF, 0xFF, s[Slot::MainsHi], s[Slot::MainsLo], 0xFF, 0xFF, 0xFF}, true));
    if (fw.uptime) {
        const quint32 up = n.uptimeNow();
        out.push_back(dimmerMessage(
            n, fw, {0xFF, 0xFF, 0xF0, 0xFF, Byte(up >> 24), Byte(up >> 16), Byte(up >> 8), Byte(up)}, true));
    }
}

void tick(SimNode& n, const DimmerFirmware& fw, int elapsedMs, std::vector<Frame>& out)
{
    auto& s = n.moduleState;
    // Before ensureStarted has run, the slots hold no valid state, so no time is counted.
    if (!s[Slot::Ready])
        return;
    if (s[Slot::WaitInstr] != Code::None) {
        // The cast is harmless: the longest delay, code 255, is 72,000,000 ms and fits an int.
        const int left = int(get32(n, Slot::WaitMs)) - elapsedMs;
        if (left > 0) {
            set32(n, Slot::WaitMs, quint32(left));
        } else {
            const Byte instr = s[Slot::WaitInstr], p1 = s[Slot::WaitValue];
            // Cleared before the report, which would otherwise still show the instruction as
            // waiting.
            s[Slot::WaitInstr] = Code::None;
            execute(n, fw, instr, p1);
            out.push_back(levelReport(n, fw, false));
        }
    }
    // A ramp started by the instruction just carried out goes on from here and takes its first
    // steps in this same tick.
    if (s[Slot::Ramp] == NoRamp)
        return;
    // The whole range in the dimming time.
    const int stepMs = std::max(1, dimmingSeconds(n, fw) * 1000 / 255);
    // Time too short for a step is carried over. At 10 s a step takes 39 ms, so a tick of 100 ms
    // moves two levels and keeps 22 ms.
    int acc = int(get32(n, Slot::RampMs)) + elapsedMs;
    int level = s[Slot::Level];
    const int target = s[Slot::RampTarget];
    while (acc >= stepMs && level != target) {
        level += level < target ? 1 : -1;
        acc -= stepMs;
    }
    set32(n, Slot::RampMs, quint32(acc));
    setLevel(n, fw, level);
    if (level == target)
        s[Slot::Ramp] = NoRamp;
    const int since = int(get32(n, Slot::SinceReportMs)) + elapsedMs;
    set32(n, Slot::SinceReportMs, quint32(since));
    // Reports come at most every 100 ms during the ramp, but its end is reported at once so that
    // the final level is known. A level already reported is not repeated.
    if (s[Slot::Level] != s[Slot::Reported] && (since >= kReportEveryMs || s[Slot::Ramp] == NoRamp))
        out.push_back(levelReport(n, fw, false));
}

// The firmware of a node that runs a dimmer module (none for other nodes).
const DimmerFirmware* dimmerOf(const SimNode& n)
{
    // A LUM node is known by its hardware type, since dedicatedNode gives it application 1, not
    // the dimmer application.
    const bool dimmer = n.spec.appType == kDimmerApplication || n.spec.hardwareType == kLumModule;
    return n.module && dimmer ? firmwareOf(n.spec) : nullptr;
}

}  // namespace

void installDimmerModule(SimNode& node)
{
    const DimmerFirmware* fw = firmwareOf(node.spec);
    if (!fw)
        return;
    factorySettings(node, *fw);
    const DimmerFirmware firmware = *fw;
    node.module = [firmware](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        ensureStarted(n);
        if (f.is(FrameType::Status, false)) {
            statusAnswer(n, firmware, out);
            return;
        }
        if (!f.is(FrameType::DirectControl, false))
            return;
        const Byte instr = f.d(5), p1 = f.d(6), p2 = f.d(7);
        if (instr >= firmware.instructions)
            return;
        // Only one instruction can wait: a new delayed one replaces it, and an immediate one
        // cancels it. A running ramp goes on while an instruction waits.
        if (p2 != 0) {
            n.moduleState[Slot::WaitInstr] = instr;
            n.moduleState[Slot::WaitValue] = p1;
            set32(n, Slot::WaitMs, quint32(delayMs(p2)));
        } else {
            n.moduleState[Slot::WaitInstr] = Code::None;
            execute(n, firmware, instr, p1);
        }
        out.push_back(levelReport(n, firmware, false));
    };
    node.tick = [firmware](SimNode& n, int elapsedMs, std::vector<Frame>& out) { tick(n, firmware, elapsedMs, out); };
}

void setDimmerLevel(Simulator& sim, int node, int group, int level)
{
    std::vector<Frame> out;
    sim.withNode(node, group, [&](SimNode& s) {
        const DimmerFirmware* fw = dimmerOf(s);
        if (!fw)
            return;
        ensureStarted(s);
        // Without this, the next tick would carry on towards the old ramp target. The level set
        // here may lie outside the minimum and maximum, and a waiting instruction stays in place.
        s.moduleState[Slot::Ramp] = NoRamp;
        setLevel(s, *fw, level);
        out.push_back(levelReport(s, *fw, false));
    });
    for (const Frame& f : out)
        sim.emitFrame(f);
}

void setMains(Simulator& sim, int node, int group, quint16 count)
{
    sim.withNode(node, group, [&](SimNode& s) {
        if (!dimmerOf(s))
            return;
        // Needed before the write: a first start later on would put the 50 Hz count back.
        ensureStarted(s);
        s.moduleState[Slot::MainsHi] = Byte(count >> 8);
        s.moduleState[Slot::MainsLo] = Byte(count & 0xFF);
    });
}

DimmerNodeState dimmerState(Simulator& sim, int node, int group)
{
    DimmerNodeState st;
    sim.withNode(node, group, [&](SimNode& s) {
        if (!dimmerOf(s))
            return;
        // Reading a fresh node starts it too; otherwise both instruction fields would read 0,
        // which is SetTo, instead of none.
        ensureStarted(s);
        const auto& m = s.moduleState;
        st.level = m[Slot::Level];
        st.minimum = m[Slot::Minimum];
        st.maximum = m[Slot::Maximum];
        st.ramping = m[Slot::Ramp] != NoRamp;
        st.lastInstruction = m[Slot::LastInstr];
        st.lastValue = m[Slot::LastValue];
        st.waitingInstruction = m[Slot::WaitInstr];
    });
    return st;
}

}  // namespace vaskor::sim
