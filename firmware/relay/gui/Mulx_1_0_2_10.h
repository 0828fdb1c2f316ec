#pragma once
// The relay window of firmware MULX 1.0.2.10: two monostable relays, K1 and
// K2, on the configuration-image relay window.

#include "firmware/relay/gui/RelayWindows.h"

namespace vaskor {

class TForm_3000_1_0_2_10 : public RelayConfigWindow {
    Q_OBJECT
public:
    static constexpr int RelayInstructionCount = 3;
    explicit TForm_3000_1_0_2_10(TFormMain& main);

public slots:
    void Image1Click() { ImageClick(1); }
    void Image2Click() { ImageClick(2); }
    void ComboBox1Change() { PowerUpChange(1); }
    void ComboBox2Change() { PowerUpChange(2); }
};

}  // namespace vaskor
