#pragma once
// The relay firmware windows and box editors, each a class with its given
// name declared in one line on its family base; their descriptions are
// their entries in RelayForms.cpp.

#include "firmware/common/gui/FormEntries.h"
#include "firmware/relay/gui/Mulx_1_0_2_23.h"
#include "firmware/relay/gui/RelayDirectWindows.h"
#include "firmware/relay/gui/RelayEepromWindows.h"
#include "firmware/relay/gui/RelayWindows.h"

namespace vaskor {

// Over the configuration image (TForm_3000_1_0_2_23 has controls of its own).
VASKOR_FORM(TForm_3000_1_0_2_3, RelayConfigWindow);
VASKOR_FORM(TForm_3000_1_0_2_4, RelayConfigWindow);
VASKOR_FORM(TForm_3000_1_0_2_11, RelayConfigWindow);
VASKOR_FORM(TForm_3000_1_0_2_22, RelayConfigWindow);
VASKOR_FORM(TForm_3000_1_0_2_10, RelayConfigWindow);
VASKOR_FORM(TForm_3000_1_0_2_3_Box, RelayBoxEditor);
VASKOR_FORM(TForm_3000_1_0_2_4_Box, RelayBoxEditor);
VASKOR_FORM(TForm_3000_1_0_2_11_Box, RelayBoxEditor);
VASKOR_FORM(TForm_3000_1_0_2_22_Box, RelayBoxEditor);
VASKOR_FORM(TForm_3000_1_0_2_10_Box, RelayBoxEditor);
VASKOR_FORM(TForm_3000_1_0_2_23_Box, RelayBoxEditor);

// Over the EEPROM image.
VASKOR_FORM(TForm_3000_1_0_2_2, RelayEepromWindow);
VASKOR_FORM(TForm_3000_1_0_2_21, RelayEepromWindow);
VASKOR_FORM(TForm_3000_1_0_2_2_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_2_21_Box, BoxEditor);

// With direct access.
VASKOR_FORM(TForm_3000_1_0_2_0, RelayDirectWindow);
VASKOR_FORM(TForm_3000_1_0_2_1, RelayDirectWindow);
VASKOR_FORM(TForm_3000_1_0_2_0_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_2_1_Box, BoxEditor);

// Adds the family's windows and box editors under their instance names.
void addRelayFactories(FormFactories& f);

}  // namespace vaskor
