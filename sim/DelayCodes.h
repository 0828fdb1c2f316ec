#pragma once
// The delay codes of the nodes' instructions, as the simulated modules wait
// for them.

#include <optional>
#include <utility>

#include "core/Frame.h"

namespace vaskor::sim {

// The delay a code names, in milliseconds: 0..60 s by seconds, then by 5 s
// to 5 min, by 1 min to 1 h, by 5 min to 3 h, by 15 min to 20 h.
int delayMs(Byte code);

// The code a waiting instruction reports: the shortest delay that is not
// less than what remains, so it counts down with the time (0 when nothing
// remains).
Byte remainingCode(int remainingMs);

// An instruction of one output waiting for its delay, with its value.
struct DelayedInstruction {
    Byte instruction = 0xFF;  // 0xFF: nothing waits
    Byte value = 0;
    int remainingMs = 0;

    bool waiting() const { return instruction != 0xFF; }
    // Counts the delay down by elapsedMs; once it has run out, the
    // instruction is handed back to be carried out and no longer waits.
    std::optional<DelayedInstruction> takeDue(int elapsedMs)
    {
        if (!waiting())
            return std::nullopt;
        remainingMs -= elapsedMs;
        if (remainingMs > 0)
            return std::nullopt;
        return std::exchange(*this, DelayedInstruction{});
    }
};

}  // namespace vaskor::sim
