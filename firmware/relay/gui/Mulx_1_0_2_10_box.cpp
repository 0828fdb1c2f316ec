#include "firmware/relay/gui/Mulx_1_0_2_10_box.h"

namespace vaskor {

TForm_3000_1_0_2_10_Box::TForm_3000_1_0_2_10_Box(TFormMain& main)
    : RelayBoxEditor(main, QStringLiteral("Form_3000_1_0_2_10"), 2)
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_10_Box"));
}

}  // namespace vaskor
