// The blind and LED controller windows: one entry per window, with its
// description and its box editor's.
#include "firmware/blind_led/gui/BlindLedForms.h"

namespace vaskor {

void addBlindLedFactories(FormFactories& f)
{
    addForms(f, {
        {.name = QStringLiteral("Form_3000_1_0_7_1"),
         .window = window<TForm_3000_1_0_7_1>(),
         .boxEditor = boxEditor<TForm_3000_1_0_7_1_Box>(blindBoxEditor())},
        {.name = QStringLiteral("Form_3000_1_0_8_11"),
         .window = window<TForm_3000_1_0_8_11>(LedWindowSpec{.version = QStringLiteral("1.0.8.11")}),
         .boxEditor = boxEditor<TForm_3000_1_0_8_11_Box>(ledBoxEditor())},
        {.name = QStringLiteral("Form_3000_1_0_8_12"),
         .window = window<TForm_3000_1_0_8_12>(
             LedWindowSpec{.version = QStringLiteral("1.0.8.12"), .stateMemory = true}),
         .boxEditor = boxEditor<TForm_3000_1_0_8_12_Box>(ledBoxEditor())},
    });
}

}  // namespace vaskor
