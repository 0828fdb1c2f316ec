#pragma once
// The relay window of firmware MULX 1.0.2.23: six bistable relays K1..K6
// whose polarity can be reversed (image byte 44), on the
// configuration-image relay window. Erase clears only the 96 boxes shown.

#include "firmware/relay/gui/RelayWindows.h"

namespace vaskor {

class TForm_3000_1_0_2_23 : public RelayConfigWindow {
    Q_OBJECT
public:
    static constexpr int RelayInstructionCount = 3;
    explicit TForm_3000_1_0_2_23(TFormMain& main);

    // Configure tab: the relay polarity ("GroupBox4") and the group of the
    // box list ("GroupBox5").
    QGroupBox* PolarityGroup;
    QComboBox* ComboBox7;
    QGroupBox* GroupBox5;

public slots:
    void Image1Click() { ImageClick(1); }
    void Image2Click() { ImageClick(2); }
    void Image3Click() { ImageClick(3); }
    void Image4Click() { ImageClick(4); }
    void Image5Click() { ImageClick(5); }
    void Image6Click() { ImageClick(6); }
    void ComboBox1Change() { PowerUpChange(1); }
    void ComboBox2Change() { PowerUpChange(2); }
    void ComboBox3Change() { PowerUpChange(3); }
    void ComboBox4Change() { PowerUpChange(4); }
    void ComboBox5Change() { PowerUpChange(5); }
    void ComboBox6Change() { PowerUpChange(6); }
    void ComboBox7Change();

protected:
    bool showSettings(const ConfigBytes& image) override;
    void enableSettings(bool on) override;
    void resetSettings() override;
    void translateMember() override;
};

}  // namespace vaskor
