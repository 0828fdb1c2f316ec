/*
 * Simulates a four-channel LED node through two callbacks that installLedModule hangs on the node.
 * The module callback answers status requests and runs instructions as frames arrive; the tick
 * callback moves delays, soft dimming and the colour program on with time. Both share one
 * LedState, which holds motion in progress, while levels, last instructions, speed and program
 * number lie in SimNode::moduleState. Level changes pass through setLevel, which applies the
 * EEPROM limits and marks the channel dirty; the callbacks then turn dirty channels into LED
 * messages.
 */
#include "sim/LedModule.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "sim/DelayCodes.h"
#include "sim/NodeImage.h"

namespace vaskor::sim {

namespace {

constexpr int kLedMessage = 0x308;
constexpr int kChannels = 4;
constexpr int kMaster = 3;
constexpr int kInstructionCount = 33;
constexpr int kLimits = 40;        // EEPROM 40 + 2c minimum, 41 + 2c maximum
constexpr int kDimmingTimes = 153; // EEPROM 153 + c: codes 0..12
constexpr int kStepLevels = 16;    // one step up or down
constexpr int kMovingReportMs = 100;
constexpr int kProgramReportMs = 250;
constexpr Byte kSlowestSpeed = 12;

// The firmware versions the simulator knows (1.0.8.11 and 1.0.8.12 take
// the same instructions); a new version is one row.
constexpr Byte kVersions[] = {11, 12};

// Instruction groups: four codes each, one per channel, then the colour ones.
enum : Byte {
    // Codes below SetRgb split by arithmetic, so the group values must stay multiples of four: 19
    // gives 19 / 4 * 4 = 16 (SetSoftly) and 19 % 4 = 3 (MASTER).
    SetLevel = 0, Toggle = 4, StepDown = 8, StepUp = 12, SetSoftly = 16, StopDimming = 20, StartDimming = 24,
    SetRgb = 28, SetRgbSpeed = 29, RgbSpeedUp = 30, RgbSpeedDown = 31, Program = 32,
};

// Where the observable state lies in SimNode::moduleState: the test hooks
// read it there.
constexpr int kLevel = 0, kInstruction = 4, kValue = 8, kSpeed = 12, kProgram = 13;

struct Channel {
    // -1 means no soft setting is running; 0 is a real target, a soft switch-off.
    int target = -1;      // level a soft setting moves to
    int ramp = 0;         // +1 / -1 while a Start dims it
    // Starts at -1 so that a first Start between the limits dims upwards.
    int lastRamp = -1;
    Byte remembered = 255;  // level a toggle turns back on
    // Fraction of a level not yet moved, carried from tick to tick.
    double travel = 0;
    int sinceReport = 0;
    bool dirty = false;   // changed and not yet reported
    // One slot per channel: a later delayed instruction replaces the one waiting.
    DelayedInstruction pending;
};

struct LedState {
    Channel ch[kChannels];
    double hue = 0;       // of the colour program, 0..360
    int sinceProgramReport = 0;
};

// Code 0 needs its own case because the result is a divisor in dim and in the colour program.
int secondsOfCode(Byte code)
{
    return code == 0 ? 1 : 5 * code;  // 1s, 5s, 10s .. 60s
}

int dimmingMs(const SimNode& n, int c)
{
    const Byte code = n.eeprom[size_t(kDimmingTimes + c)];
    return secondsOfCode(code <= kSlowestSpeed ? code : 0) * 1000;  // an erased time counts as the shortest
}

// A level within the channel's limits; 0 stays off. An erased minimum
// (0xFF) counts as none.
Byte limited(const SimNode& n, int c, int level)
{
    level = std::clamp(level, 0, 255);
    // Off is let through before the minimum applies, or a channel with a minimum could not be
    // switched off.
    if (level == 0)
        return 0;
    const int lo = n.eeprom[size_t(kLimits + 2 * c)] == 0xFF ? 0 : n.eeprom[size_t(kLimits + 2 * c)];
    const int hi = n.eeprom[size_t(kLimits + 2 * c + 1)];
    if (lo > hi)
        return Byte(level);
    // With limits 10 and 240, level 5 becomes 10 and 250 becomes 240. Callers ask for level 1 or
    // 255 to learn the lowest lit level or the highest.
    return Byte(std::clamp(level, std::max(lo, 1), hi));
}

// While a delayed instruction waits, the message carries that instruction, its value and the time
// left instead of the last executed one; the level is the present one either way.
Frame ledMessage(const SimNode& n, const LedState& s, int c, bool answer)
{
    const Channel& ch = s.ch[c];
    const bool waiting = ch.pending.waiting();
    const Data8 d = {0xFF,
                     0xFF,
                     Byte(c + 1),
                     n.moduleState[kLevel + c],
                     0x00,
                     waiting ? ch.pending.instruction : n.moduleState[kInstruction + c],
                     waiting ? ch.pending.value : n.moduleState[kValue + c],
                     waiting ? remainingCode(ch.pending.remainingMs) : Byte(0)};
    return Frame::make(kLedMessage, answer, Byte(n.node()), Byte(n.group()), d);
}

void setLevel(SimNode& n, LedState& s, int c, int level)
{
    Byte& now = n.moduleState[kLevel + c];
    const Byte to = limited(n, c, level);
    // Compared after limiting, so a request that ends at the present level reports nothing by
    // itself.
    if (to != now)
        s.ch[c].dirty = true;
    now = to;
}

// Marks the channel dirty even if its level stayed the same, so an executed instruction is
// reported too.
void note(SimNode& n, LedState& s, int c, Byte instr, Byte value)
{
    n.moduleState[kInstruction + c] = instr;
    n.moduleState[kValue + c] = value;
    s.ch[c].dirty = true;
}

// The colour of the program at its hue, full brightness.
void showHue(SimNode& n, LedState& s)
{
    // The hue circle has six sectors of 60 degrees, with one colour full, one partial and one off.
    // Hue 90 gives h = 1.5, x = 0.5 and sector 1: green 255, red 128, blue 0, before the limits.
    const double h = s.hue / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double rgb[3] = {0, 0, 0};
    const int sector = int(h) % 6;
    const int big[6] = {0, 1, 1, 2, 2, 0}, small[6] = {1, 0, 2, 1, 0, 2};
    rgb[big[sector]] = 1.0;
    rgb[small[sector]] = x;
    for (int c = 0; c < 3; ++c)
        setLevel(n, s, c, int(std::lround(rgb[c] * 255)));
}

// Runs a channel instruction (codes 0..27) on channel c.
void executeOnChannel(SimNode& n, LedState& s, int c, Byte instr, Byte value)
{
    Channel& ch = s.ch[c];
    const int level = n.moduleState[kLevel + c];
    const int lo = limited(n, c, 1);
    // A new instruction ends the soft setting or ramp in progress; lastRamp survives, since the
    // next Start needs it.
    ch.target = -1;
    ch.ramp = 0;
    switch (instr / 4 * 4) {
    case SetLevel:
        setLevel(n, s, c, value);
        break;
    case Toggle:
        if (level > 0) {
            // Stored on a toggle to off; a channel set to 0 in another way comes back at the level
            // remembered before.
            ch.remembered = Byte(level);
            setLevel(n, s, c, 0);
        } else {
            setLevel(n, s, c, ch.remembered);
        }
        break;
    case StepDown:
        // Stepping down halts at the minimum before it switches off: with a minimum of 10, level
        // 20 goes to 10 and the next step to 0.
        setLevel(n, s, c, level - kStepLevels < lo ? (level > lo ? lo : 0) : level - kStepLevels);
        break;
    case StepUp:
        setLevel(n, s, c, level + kStepLevels);
        break;
    case SetSoftly:
        // Limited now because dim compares the limited level with it: a target above the maximum
        // would never be met and the channel would count as moving forever.
        ch.target = limited(n, c, value);
        ch.travel = 0;
        break;
    // Nothing left to do: the target and ramp were cleared above.
    case StopDimming:
        break;
    case StartDimming:
        // An unlit channel can only go up and one at its maximum goes down; in between, Start
        // reverses the last ramp, so Start, Stop, Start changes direction.
        if (level == 0)
            ch.ramp = 1;
        else if (level >= limited(n, c, 255))
            ch.ramp = -1;
        else
            ch.ramp = -ch.lastRamp;
        ch.lastRamp = ch.ramp;
        ch.travel = 0;
        break;
    default:
        break;
    }
    note(n, s, c, instr, value);
}

// Runs a colour instruction (codes 28..32) on the three colour channels.
void executeColour(SimNode& n, LedState& s, Byte instr, Byte p1, Byte p2)
{
    Byte& speed = n.moduleState[kSpeed];
    switch (instr) {
    case SetRgb: {
        n.moduleState[kProgram] = 0;
        // Five bits per colour, packed from the top of p1 to bit 1 of p2. 0xFC, 0x08 gives 31, 16
        // and 4, so levels 248, 128 and 32; the highest level reachable this way is 248.
        const int r5 = p1 / 8, g5 = (p1 % 8) * 4 + p2 / 64, b5 = (p2 / 2) % 32;
        const int levels[3] = {r5 * 8, g5 * 8, b5 * 8};
        for (int c = 0; c < 3; ++c) {
            s.ch[c].target = -1;
            s.ch[c].ramp = 0;
            setLevel(n, s, c, levels[c]);
        }
        break;
    }
    case SetRgbSpeed:
        speed = std::min(p1, kSlowestSpeed);
        break;
    case RgbSpeedUp:  // faster: a shorter time
        speed = speed > 0 ? Byte(speed - 1) : Byte(0);
        break;
    case RgbSpeedDown:
        speed = std::min(Byte(speed + 1), kSlowestSpeed);
        break;
    case Program:
        n.moduleState[kProgram] = p1;
        s.hue = 0;
        // Number 0 stops the program and leaves the channels at their last colour.
        if (p1 != 0)
            showHue(n, s);
        break;
    default:
        return;
    }
    for (int c = 0; c < 3; ++c)
        note(n, s, c, instr, p1);
}

// Moves a soft setting or a Start on; true while the channel moves.
bool dim(SimNode& n, LedState& s, int c, int elapsedMs)
{
    Channel& ch = s.ch[c];
    if (ch.target < 0 && ch.ramp == 0)
        return false;
    // The dimming time covers 255 levels. At 10s, 100ms is worth 2.55 levels: 2 are moved now and
    // 0.55 waits in travel, so short ticks lose nothing.
    ch.travel += double(elapsedMs) * 255.0 / dimmingMs(n, c);
    const int steps = int(ch.travel);
    ch.travel -= steps;
    const int level = n.moduleState[kLevel + c];
    if (ch.target >= 0) {
        // Bounded by the target, so a long tick cannot overshoot it.
        const int to = level < ch.target ? std::min(level + steps, ch.target) : std::max(level - steps, ch.target);
        setLevel(n, s, c, to);
        if (n.moduleState[kLevel + c] == ch.target)
            ch.target = -1;
    } else {
        const int to = level + ch.ramp * steps;
        setLevel(n, s, c, to);
        const int now = n.moduleState[kLevel + c];
        if ((ch.ramp > 0 && now >= limited(n, c, 255)) || (ch.ramp < 0 && now == 0))
            ch.ramp = 0;
    }
    return ch.target >= 0 || ch.ramp != 0;
}

}  // namespace

void installLedModule(SimNode& node)
{
    if (std::find(std::begin(kVersions), std::end(kVersions), node.spec.appVersion) == std::end(kVersions))
        return;
    // Both lambdas hold the pointer, so they see the same state and it lives as long as either of
    // them.
    auto state = std::make_shared<LedState>();
    for (int c = 0; c < kChannels; ++c) {
        node.moduleState[kLevel + c] = 0;
        node.moduleState[kInstruction + c] = 0xFF;
        node.moduleState[kValue + c] = 0;
    }
    node.moduleState[kSpeed] = 2;
    node.moduleState[kProgram] = 0;
    node.module = [state](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        LedState& s = *state;
        // A status answer leaves the dirty flags alone, so a held-back report still follows.
        if (f.is(0x109, false)) {
            for (int c = 0; c < kChannels; ++c)
                out.push_back(ledMessage(n, s, c, true));
            return;
        }
        if (!f.is(0x10A, false))
            return;
        const Byte instr = f.d(5), p1 = f.d(6), p2 = f.d(7);
        if (instr >= kInstructionCount)
            return;
        if (instr >= SetRgb) {
            executeColour(n, s, instr, p1, p2);
        } else {
            const int c = instr % 4;
            Channel& ch = s.ch[c];
            // p2 is the delay code. Stop and Start run at once whatever it holds.
            if (instr < StopDimming && p2 != 0) {  // the instructions that take a delay
                ch.pending = {.instruction = instr, .value = p1, .remainingMs = delayMs(p2)};
                ch.dirty = true;
            } else {
                // An immediate instruction cancels the delayed one waiting on its channel.
                ch.pending = {};
                executeOnChannel(n, s, c, instr, p1);
            }
        }
        for (int c = 0; c < kChannels; ++c)
            if (s.ch[c].dirty) {
                s.ch[c].dirty = false;
                s.ch[c].sinceReport = 0;
                out.push_back(ledMessage(n, s, c, false));
            }
    };
    node.tick = [state](SimNode& n, int elapsedMs, std::vector<Frame>& out) {
        LedState& s = *state;
        if (n.programming)
            return;
        bool program = false;
        if (n.moduleState[kProgram] != 0) {
            // The speed code gives the time for a full circle: code 2 is 10s, so 1000ms turns the
            // hue by 36 degrees.
            s.hue = std::fmod(s.hue + 360.0 * elapsedMs / (secondsOfCode(n.moduleState[kSpeed]) * 1000.0), 360.0);
            s.sinceProgramReport += elapsedMs;
            // The hue advances on each tick, but the channels follow at this interval, which
            // bounds the message rate.
            if (s.sinceProgramReport >= kProgramReportMs) {
                s.sinceProgramReport = 0;
                showHue(n, s);
                program = true;
            }
        }
        for (int c = 0; c < kChannels; ++c) {
            Channel& ch = s.ch[c];
            // Runs before dim, so a delayed soft setting starts moving in the tick it falls due.
            if (const auto due = ch.pending.takeDue(elapsedMs))
                executeOnChannel(n, s, c, due->instruction, due->value);
            const bool moving = dim(n, s, c, elapsedMs);
            ch.sinceReport += elapsedMs;
            // A moving channel reports at most every 100ms unless the program has just set the
            // colours; one that has stopped reports at once, so its final level is not held back.
            if (!ch.dirty || (moving && ch.sinceReport < kMovingReportMs && !program))
                continue;
            ch.dirty = false;
            ch.sinceReport = 0;
            out.push_back(ledMessage(n, s, c, false));
        }
    };
}

// Channels count from 1 here and from 0 in moduleState. For an unknown node the callback does not
// run and the defaults are returned.
LedNow ledNow(Simulator& sim, int node, int group, int channel)
{
    LedNow now;
    sim.withNode(node, group, [&](SimNode& n) {
        now.level = n.moduleState[kLevel + channel - 1];
        now.instruction = n.moduleState[kInstruction + channel - 1];
        now.value = n.moduleState[kValue + channel - 1];
    });
    return now;
}

Byte ledSpeed(Simulator& sim, int node, int group)
{
    Byte v = 0;
    sim.withNode(node, group, [&](SimNode& n) { v = n.moduleState[kSpeed]; });
    return v;
}

Byte ledProgram(Simulator& sim, int node, int group)
{
    Byte v = 0;
    sim.withNode(node, group, [&](SimNode& n) { v = n.moduleState[kProgram]; });
    return v;
}

void writeLedDemoConfiguration(SimNode& n)
{
    setImageBytes(n, kLimits, {0, 255, 0, 255, 0, 255, 10, 240});  // MASTER from 10 to 240
    setImageBytes(n, 144, {0, 0, 0, 0, 0, 0, 252, 180, 0x08});    // MASTER powers up to its last state
    setImageBytes(n, kDimmingTimes, {2, 2, 2, 1});                  // 10s for the colours, 5s for MASTER
    for (int o = 64; o < 80; ++o)
        imageByte(n, o) = 0;
    imageByte(n, 64) = 0x0F;  // boxes 1..4 enabled
    for (int o = 80; o < 144; ++o)
        imageByte(n, o) = 0xFF;
    // Must follow the 0xFF fill above, which would erase it.
    setImageBytes(n, 80, {0x44, 0x44});  // boxes 1..4 compare their first byte only
    // The hall button (5,1): 1 toggles MASTER, 2 sets a warm white, 3 runs
    // the colour program; any node of group 1 sending 0x10 dims MASTER to 200.
    setImageBytes(n, 256, {5, 1, 0x01, 0xFF, 0xFF, 7, 0xFF, 0});
    setImageBytes(n, 264, {5, 1, 0x02, 0xFF, 0xFF, SetRgb, 0xFC, 0x08});
    setImageBytes(n, 272, {0, 1, 0x10, 0xFF, 0xFF, 19, 200, 0});
    setImageBytes(n, 280, {5, 1, 0x03, 0xFF, 0xFF, Program, 1, 0});
    // Needs installLedModule to have run already, since that sets the level to 0.
    n.moduleState[kLevel + kMaster] = 180;  // powered up to its last state
    const char note[] = "Living room LED strip\r\nMASTER limited to 10..240";
    for (int i = 0; i < 1024; ++i)
        imageByte(n, kNotesOffset + i) = i < int(sizeof note) - 1 ? Byte(note[i]) : Byte(0);
}

}  // namespace vaskor::sim
