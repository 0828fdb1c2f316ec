#pragma once
// The relay window of firmware MULX 1.0.2.10: two monostable relays, K1 and
// K2, on the configuration-image relay window (description in RelayForms.cpp).

#include "firmware/relay/gui/RelayWindows.h"
#include "firmware/common/gui/FormEntries.h"

namespace vaskor {

VASKOR_FORM(TForm_3000_1_0_2_10, RelayConfigWindow);

}  // namespace vaskor
