#pragma once
// The delay codes of the nodes' instructions, as the simulated modules wait
// for them.

#include "core/Frame.h"

namespace vaskor::sim {

// The delay a code names, in milliseconds: 0..60 s by seconds, then by 5 s
// to 5 min, by 1 min to 1 h, by 5 min to 3 h, by 15 min to 20 h.
int delayMs(Byte code);

// The code a waiting instruction reports: the shortest delay that is not
// less than what remains, so it counts down with the time (0 when nothing
// remains).
Byte remainingCode(int remainingMs);

}  // namespace vaskor::sim
