#pragma once
// The windows of the dedicated modules: the PSHB button module, the OPRC
// infrared receiver, the SWT relay module and the LUM dimmer, each a class
// with its given name declared in one line on another family's base; their
// descriptions are their entries in DedicatedForms.cpp.

#include "firmware/button/gui/SimulateButtonsWindow.h"
#include "firmware/common/gui/FormEntries.h"
#include "firmware/dimmer/gui/DimmerDirectWindows.h"
#include "firmware/infrared_temperature/gui/InfraredReceiverWindows.h"
#include "firmware/relay/gui/RelayDirectWindows.h"

namespace vaskor {

VASKOR_FORM(TForm_2510_2_1_1_3, SimulateButtonsWindow);
VASKOR_FORM(TForm_2510_2_2_1_3, SimulateButtonsWindow);
VASKOR_FORM(TForm_2520_2_2_1_3, InfraredReceiverWindow);

VASKOR_FORM(TForm_2620_2_3_1_4, RelayDirectWindow);
VASKOR_FORM(TForm_2620_2_2_1_3, RelayDirectWindow);
VASKOR_FORM(TForm_2620_2_3_1_4_Box, BoxEditor);
VASKOR_FORM(TForm_2620_2_2_1_3_Box, BoxEditor);

VASKOR_FORM(TForm_2610_2_1_1_4, DimmerDirectWindow);
VASKOR_FORM(TForm_2610_2_1_1_5, DimmerDirectWindow);
VASKOR_FORM(TForm_2610_2_1_1_4_Box, BoxEditor);
VASKOR_FORM(TForm_2610_2_1_1_5_Box, BoxEditor);

// Adds the family's windows and box editors under their instance names.
void addDedicatedFactories(FormFactories& f);

}  // namespace vaskor
