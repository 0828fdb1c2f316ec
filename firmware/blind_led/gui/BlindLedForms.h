#pragma once
// The blind and LED controller windows and box editors, each a class with
// its given name declared in one line on its family base (TForm_3000_1_0_7_1
// has a class of its own); their descriptions are their entries in
// BlindLedForms.cpp.

#include "firmware/blind_led/gui/BlindWindow.h"
#include "firmware/blind_led/gui/LedBoxEditor.h"
#include "firmware/blind_led/gui/LedWindows.h"
#include "firmware/common/gui/FormEntries.h"

namespace vaskor {

VASKOR_FORM(TForm_3000_1_0_7_1_Box, BoxEditor);

VASKOR_FORM(TForm_3000_1_0_8_11, LedWindow);
VASKOR_FORM(TForm_3000_1_0_8_12, LedWindow);
VASKOR_FORM(TForm_3000_1_0_8_11_Box, LedBoxEditor);
VASKOR_FORM(TForm_3000_1_0_8_12_Box, LedBoxEditor);

// Adds the family's windows and box editors under their instance names.
void addBlindLedFactories(FormFactories& f);

}  // namespace vaskor
