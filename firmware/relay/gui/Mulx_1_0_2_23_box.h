#pragma once
// The box editor of the relay window MULX 1.0.2.23: one pair of lists for
// both kinds of instruction that keeps its positions across a change of
// instruction, channel check boxes K1..K6; its buttons are translated in
// the section "MULX 1.0.2.2x".

#include "firmware/relay/gui/RelayWindows.h"
#include "firmware/common/gui/FormEntries.h"

namespace vaskor {

VASKOR_FORM(TForm_3000_1_0_2_23_Box, RelayBoxEditor);

}  // namespace vaskor
