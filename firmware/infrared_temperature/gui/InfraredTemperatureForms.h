#pragma once
// The infrared receiver, temperature sensor and infrared transmitter
// windows and box editors, each a class with its given name declared in one
// line on its family base; their descriptions are their entries in
// InfraredTemperatureForms.cpp.

#include "firmware/common/gui/FormEntries.h"
#include "firmware/infrared_temperature/gui/InfraredReceiverWindows.h"
#include "firmware/infrared_temperature/gui/TemperatureWindow.h"
#include "firmware/infrared_temperature/gui/TransmitterWindows.h"

namespace vaskor {

VASKOR_FORM(TForm_3000_1_0_3_0, InfraredReceiverWindow);
VASKOR_FORM(TForm_3000_1_0_3_2, InfraredReceiverWindow);

VASKOR_FORM(TForm_3000_1_0_4_0, TemperatureSensorWindow);
VASKOR_FORM(TForm_3000_1_0_4_0_Box, BoxEditor);

VASKOR_FORM(TForm_3000_1_0_5_1, TransmitterEepromWindow);
VASKOR_FORM(TForm_3000_1_0_5_0, TransmitterDirectWindow);
VASKOR_FORM(TForm_3000_1_0_5_1_Box, BoxEditor);
VASKOR_FORM(TForm_3000_1_0_5_0_Box, BoxEditor);

// Adds the family's windows and box editors under their instance names.
void addInfraredTemperatureFactories(FormFactories& f);

}  // namespace vaskor
