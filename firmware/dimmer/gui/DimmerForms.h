#pragma once
// The dimmer firmware windows and box editors, each a class with its given
// name declared in one line on its family base; their descriptions are
// their entries in DimmerForms.cpp.

#include "firmware/common/gui/FormEntries.h"
#include "firmware/dimmer/gui/DimmerDirectWindows.h"
#include "firmware/dimmer/gui/DimmerWindows.h"

namespace vaskor {

// Over the configuration image.
VASKOR_FORM(TForm_3000_1_0_6_2, DimmerConfigWindow);
VASKOR_FORM(TForm_3000_1_0_6_11, DimmerConfigWindow);
VASKOR_FORM(TForm_3000_1_0_6_21, DimmerConfigWindow);
VASKOR_FORM(TForm_3000_1_0_6_22, DimmerConfigWindow);
VASKOR_FORM(TForm_3000_1_0_6_2_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_6_11_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_6_21_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_6_22_Box, BoxEditor);

// With direct access.
VASKOR_FORM(TForm_3000_1_0_6_0, DimmerDirectWindow);
VASKOR_FORM(TForm_3000_1_0_6_1, DimmerDirectWindow);
VASKOR_FORM(TForm_3000_1_0_6_0_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_6_1_Box, BoxEditor);

// Adds the family's windows and box editors under their instance names.
void addDimmerFactories(FormFactories& f);

}  // namespace vaskor
