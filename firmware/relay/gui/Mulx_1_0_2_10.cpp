#include "firmware/relay/gui/Mulx_1_0_2_10.h"

namespace vaskor {

TForm_3000_1_0_2_10::TForm_3000_1_0_2_10(TFormMain& main)
    : RelayConfigWindow(main, {{QStringLiteral("Firmware MULX 1.0.2.10"), QStringLiteral("MULX 1.0.2.10"),
                                QStringLiteral("MULX 1.0.2.x"), QStringLiteral("Monostable Relay"),
                                QStringLiteral("2 channel 250V/5A")},
                               QStringLiteral("Form_3000_1_0_2_10_Box"),
                               2, 1280, false})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_10"));
    // The on pictures keep the names of the six-relay windows: Image7, Image8.
    for (int n = 0; n < onPictures.size(); ++n)
        onPictures[n]->setObjectName(QStringLiteral("Image") + QString::number(n + 7));
}

}  // namespace vaskor
