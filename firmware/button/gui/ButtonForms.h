#pragma once
// The button firmware windows and box editors, each a class with its given
// name declared in one line on its family base; their descriptions are
// their entries in ButtonForms.cpp.

#include "firmware/button/gui/ButtonWindows.h"
#include "firmware/button/gui/Mulx_1_0_1_33.h"
#include "firmware/button/gui/SimulateButtonsWindow.h"
#include "firmware/common/gui/FormEntries.h"

namespace vaskor {

// Over the configuration image (TForm_3000_1_0_1_33 has controls of its own).
VASKOR_FORM(TForm_3000_1_0_1_2, ButtonConfigWindow);
VASKOR_FORM(TForm_3000_1_0_1_3, ButtonConfigWindow);
VASKOR_FORM(TForm_3000_1_0_1_21, ButtonConfigWindow);
VASKOR_FORM(TForm_3000_1_0_1_31, ButtonConfigWindow);
VASKOR_FORM(TForm_3000_1_0_1_1, ButtonConfigWindow);
VASKOR_FORM(TForm_3000_1_0_1_2_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_1_3_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_1_21_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_1_31_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_1_33_Box, BoxEditor);

// Without tabs and node memory.
VASKOR_FORM(TForm_3000_1_0_1_0, SimulateButtonsWindow);

// Adds the family's windows and box editors under their instance names.
void addButtonFactories(FormFactories& f);

}  // namespace vaskor
