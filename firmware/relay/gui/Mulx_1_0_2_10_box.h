#pragma once
// The box editor of the relay window MULX 1.0.2.10: channel check boxes K1
// and K2.

#include "firmware/relay/gui/RelayWindows.h"
#include "firmware/common/gui/FormEntries.h"

namespace vaskor {

VASKOR_FORM(TForm_3000_1_0_2_10_Box, RelayBoxEditor);

}  // namespace vaskor
