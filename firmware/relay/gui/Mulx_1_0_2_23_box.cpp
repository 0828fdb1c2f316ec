#include "firmware/relay/gui/Mulx_1_0_2_23_box.h"

#include "core/gui/Main.h"
#include "firmware/relay/gui/Mulx_1_0_2_23.h"

namespace vaskor {

TForm_3000_1_0_2_23_Box::TForm_3000_1_0_2_23_Box(TFormMain& main)
    : BoxEditor(
          main, QStringLiteral("MULX 1.0.2.x"),
          [&main]() -> BoxStore* { return main.registry().get<TForm_3000_1_0_2_23>(QStringLiteral("Form_3000_1_0_2_23")); },
          std::make_unique<SwitchedListsPart>(6))
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_23_Box"));
    setButtonSection(QStringLiteral("MULX 1.0.2.2x"));
}

SwitchedListsPart& TForm_3000_1_0_2_23_Box::relayPart()
{
    return static_cast<SwitchedListsPart&>(part());
}

}  // namespace vaskor
