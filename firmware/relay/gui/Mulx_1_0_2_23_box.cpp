#include "firmware/relay/gui/Mulx_1_0_2_23_box.h"

namespace vaskor {

TForm_3000_1_0_2_23_Box::TForm_3000_1_0_2_23_Box(TFormMain& main)
    : RelayBoxEditor(main, QStringLiteral("Form_3000_1_0_2_23"), 6, MaskDelayPart::Style::SharedList)
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_23_Box"));
    setButtonSection(QStringLiteral("MULX 1.0.2.2x"));
    relayPart().setKeepPositions(true);
}

}  // namespace vaskor
