/*
 * Simulates a controller of up to four blinds, reachable through the module and tick callbacks of
 * a SimNode. A frame of type 0x10A executes an instruction at once or stores it with a delay, and
 * the tick counts delays down, moves the blinds and reports them. Position, motion and last
 * instruction lie in the node's moduleState, where the test hooks reach them; the rest is in a
 * BlindState shared by both callbacks. Install the module before setting positions, since
 * installing puts every blind fully up.
 */
#include "sim/BlindModule.h"

#include <memory>

#include "sim/DelayCodes.h"
#include "sim/FirmwareTable.h"
#include "sim/NodeImage.h"

namespace vaskor::sim {

namespace {

constexpr int kBlindMessage = 0x307;
constexpr int kRunningTimes = 40;      // EEPROM 40..43: delay codes 1..108
constexpr int kDefaultRunningMs = 30000;  // a running time not set
constexpr int kMovingReportMs = 250;

// The firmware versions the simulator knows; a new version is one row.
struct BlindFirmware {
    // At most 4 blinds: BlindState and the moduleState blocks have room for four each.
    Byte version;
    int blinds;
};
constexpr BlindFirmware kFirmware[] = {{1, 4}};

enum Motion : Byte { Stopped = 0, Down = 1, Up = 2 };
enum Instruction : Byte { Stop = 0, UpStop = 1, DownStop = 2, GoUp = 3, GoDown = 4, Start = 5 };

// Where the observable state of blind i (0..) lies in SimNode::moduleState:
// the test hooks read and set it there.
constexpr int kPosition = 0, kMotion = 4, kInstruction = 8;

struct Blind {
    Byte lastDirection = Up;
    DelayedInstruction pending;
    double travel = 0;    // part of a position step moved so far
    int sinceReport = 0;
};

struct BlindState {
    int blinds = 4;
    Blind b[4];
};

// Read anew for each movement step, so a changed EEPROM byte acts on a blind already under way.
// Code 0 and codes above 108, such as the 0xFF of erased memory, give the default.
int runningMs(const SimNode& n, int i)
{
    const Byte code = n.eeprom[size_t(kRunningTimes + i)];
    return code >= 1 && code <= 108 ? delayMs(code) : kDefaultRunningMs;
}

Frame blindMessage(const SimNode& n, const BlindState& s, int i, bool answer)
{
    const Blind& b = s.b[i];
    // While a delay runs, the message names the instruction to come and the time left, not the one
    // last executed.
    const bool waiting = b.pending.waiting();
    const Data8 d = {0xFF,
                     0xFF,
                     Byte(i + 1),
                     n.moduleState[kPosition + i],
                     n.moduleState[kMotion + i],
                     waiting ? b.pending.instruction : n.moduleState[kInstruction + i],
                     Byte(1 << i),
                     waiting ? remainingCode(b.pending.remainingMs) : Byte(0)};
    return Frame::make(kBlindMessage, answer, Byte(n.node()), Byte(n.group()), d);
}

// Also reverses a moving blind without a stop between. The direction is remembered even when the
// blind is already at that end and stays stopped.
void go(SimNode& n, Blind& b, int i, Byte direction)
{
    const Byte pos = n.moduleState[kPosition + i];
    b.lastDirection = direction;
    b.travel = 0;
    b.sinceReport = 0;
    const bool atEnd = (direction == Up && pos == 255) || (direction == Down && pos == 0);
    n.moduleState[kMotion + i] = atEnd ? Stopped : direction;
}

void execute(SimNode& n, Blind& b, int i, Byte instr)
{
    const bool moving = n.moduleState[kMotion + i] != Stopped;
    switch (instr) {
    case Stop:
        n.moduleState[kMotion + i] = Stopped;
        break;
    case UpStop:
    case DownStop:
        // One button does both: any movement, in either direction, is stopped, and only a resting
        // blind starts.
        if (moving)
            n.moduleState[kMotion + i] = Stopped;
        else
            go(n, b, i, instr == UpStop ? Up : Down);
        break;
    case GoUp:
        go(n, b, i, Up);
        break;
    case GoDown:
        go(n, b, i, Down);
        break;
    case Start:  // on in the direction it last went
        if (!moving)
            go(n, b, i, b.lastDirection);
        break;
    default:
        // An unknown instruction is not recorded as the last one executed.
        return;
    }
    n.moduleState[kInstruction + i] = instr;
}

// Moves a running blind; true when it should report now.
bool move(SimNode& n, Blind& b, int i, int elapsedMs)
{
    const Byte motion = n.moduleState[kMotion + i];
    if (motion == Stopped)
        return false;
    Byte& pos = n.moduleState[kPosition + i];
    // A full run is 255 steps. With 30000 ms, a tick of 10 ms is 0.085 of a step, so the fraction
    // must be kept between ticks; 1000 ms gives 8.5, which moves 8 steps and keeps 0.5.
    b.travel += double(elapsedMs) * 255.0 / runningMs(n, i);
    while (b.travel >= 1.0) {
        b.travel -= 1.0;
        if (motion == Up && pos < 255)
            ++pos;
        else if (motion == Down && pos > 0)
            --pos;
    }
    // The end position is reported at once, without waiting for the report interval.
    if ((motion == Up && pos == 255) || (motion == Down && pos == 0)) {
        n.moduleState[kMotion + i] = Stopped;
        return true;
    }
    b.sinceReport += elapsedMs;
    if (b.sinceReport < kMovingReportMs)
        return false;
    b.sinceReport = 0;
    return true;
}

}  // namespace

void installBlindModule(SimNode& node)
{
    const BlindFirmware* fw = firmwareFor(kFirmware, node.spec.appVersion);
    if (!fw)
        return;
    // Both callbacks hold this one object: the delay stored by module is the one tick counts down.
    auto state = std::make_shared<BlindState>();
    state->blinds = fw->blinds;
    for (int i = 0; i < fw->blinds; ++i) {
        node.moduleState[kPosition + i] = 255;
        node.moduleState[kMotion + i] = Stopped;
        node.moduleState[kInstruction + i] = 0xFF;
    }
    node.module = [state](SimNode& n, const Frame& f, std::vector<Frame>& out) {
        BlindState& s = *state;
        if (f.is(0x109, false)) {
            for (int i = 0; i < s.blinds; ++i)
                out.push_back(blindMessage(n, s, i, true));
            return;
        }
        if (!f.is(0x10A, false))
            return;
        const Byte instr = f.d(5), mask = f.d(6), delay = f.d(7);
        // Refused before any blind is touched, so a bad instruction neither cancels a waiting one
        // nor sends a message.
        if (instr > Start)
            return;
        // Mask 0x03 means blinds 1 and 2; bits beyond the last blind are ignored.
        for (int i = 0; i < s.blinds; ++i) {
            if (!((mask >> i) & 1))
                continue;
            Blind& b = s.b[i];
            if (delay == 0) {
                // An immediate instruction cancels a waiting one; a delayed one replaces it, and
                // the blind goes on as it was until then.
                b.pending = {};
                execute(n, b, i, instr);
            } else {
                b.pending = {.instruction = instr, .remainingMs = delayMs(delay)};
            }
            out.push_back(blindMessage(n, s, i, false));
        }
    };
    node.tick = [state](SimNode& n, int elapsedMs, std::vector<Frame>& out) {
        BlindState& s = *state;
        // Time spent in programming mode is not made up later: blinds and delays stand still.
        if (n.programming)
            return;
        for (int i = 0; i < s.blinds; ++i) {
            Blind& b = s.b[i];
            bool report = false;
            if (const auto due = b.pending.takeDue(elapsedMs)) {
                execute(n, b, i, due->instruction);
                report = true;
            }
            // Runs after the due instruction, so a blind just started moves in this same tick, and
            // both changes share one message.
            if (move(n, b, i, elapsedMs))
                report = true;
            if (report)
                out.push_back(blindMessage(n, s, i, false));
        }
    };
}

// Blind must be 1..4. The zeros of BlindNow come back when the callback is not run.
BlindNow blindNow(Simulator& sim, int node, int group, int blind)
{
    BlindNow now;
    sim.withNode(node, group, [&](SimNode& n) {
        now.position = n.moduleState[kPosition + blind - 1];
        now.motion = n.moduleState[kMotion + blind - 1];
        now.instruction = n.moduleState[kInstruction + blind - 1];
    });
    return now;
}

// Changes the position only: no message goes out, and a moving blind continues from the new place.
void setBlindPosition(Simulator& sim, int node, int group, int blind, Byte position)
{
    sim.withNode(node, group, [&](SimNode& n) { n.moduleState[kPosition + blind - 1] = position; });
}

void writeBlindDemoConfiguration(SimNode& n)
{
    setImageBytes(n, kRunningTimes, {20, 25, 30, 60});  // 20s, 25s, 30s, 1min
    // Clears the whole enable range first, so boxes not named below stay off.
    for (int o = 64; o < 80; ++o)
        imageByte(n, o) = 0;
    imageByte(n, 64) = 0x07;  // boxes 1..3 enabled, box 4 not
    for (int o = 80; o < 144; ++o)
        imageByte(n, o) = 0xFF;
    setImageBytes(n, 80, {0x44, 0x44});  // boxes 1..4 compare their first byte only
    // When the hall button (5,1) sends 1: UP/STOP blinds 1 and 2; 2: DOWN/STOP;
    // any node of group 1 sending 0x10: all blinds down in 1 min; 3: toggle box 3.
    setImageBytes(n, 256, {5, 1, 0x01, 0xFF, 0xFF, UpStop, 0x03, 0});
    setImageBytes(n, 264, {5, 1, 0x02, 0xFF, 0xFF, DownStop, 0x03, 0});
    setImageBytes(n, 272, {0, 1, 0x10, 0xFF, 0xFF, GoDown, 0x0F, 60});
    setImageBytes(n, 280, {5, 1, 0x03, 0xFF, 0xFF, 223, 2, 0});
    n.moduleState[kPosition + 1] = 128;  // blind 2 half down
}

}  // namespace vaskor::sim
