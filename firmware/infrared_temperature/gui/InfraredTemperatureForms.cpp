// The infrared receiver, temperature sensor and infrared transmitter
// windows: one entry per window, with its description and its box editor's.
#include "firmware/infrared_temperature/gui/InfraredTemperatureForms.h"

namespace vaskor {

void addInfraredTemperatureFactories(FormFactories& f)
{
    addForms(f, {
        {.name = QStringLiteral("Form_3000_1_0_3_0"),
         .window = window<TForm_3000_1_0_3_0>(InfraredReceiverSpec{
             .frame = infraredReceiverFrame(QStringLiteral("MULX 1.0.3.0"), false)})},
        {.name = QStringLiteral("Form_3000_1_0_3_2"),
         .window = window<TForm_3000_1_0_3_2>(InfraredReceiverSpec{
             .frame = infraredReceiverFrame(QStringLiteral("MULX 1.0.3.2"), true),
             .log = true,
             .clientArea = {698, 429},
             .panelWidth = 153})},
        {.name = QStringLiteral("Form_3000_1_0_4_0"),
         .window = window<TForm_3000_1_0_4_0>(),
         .boxEditor = boxEditor<TForm_3000_1_0_4_0_Box>(temperatureBoxEditor())},
        {.name = QStringLiteral("Form_3000_1_0_5_0"),
         .window = window<TForm_3000_1_0_5_0>(),
         .boxEditor = boxEditor<TForm_3000_1_0_5_0_Box>(transmitterDirectBoxEditor())},
        {.name = QStringLiteral("Form_3000_1_0_5_1"),
         .window = window<TForm_3000_1_0_5_1>(),
         .boxEditor = boxEditor<TForm_3000_1_0_5_1_Box>(transmitterEepromBoxEditor())},
    });
}

}  // namespace vaskor
