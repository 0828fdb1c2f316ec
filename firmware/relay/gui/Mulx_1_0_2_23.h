#pragma once
// The relay window of firmware MULX 1.0.2.23: six bistable relays K1..K6
// whose polarity can be reversed (image byte 44, the list bound in its
// description in RelayForms.cpp), on the configuration-image relay window.
// Erase clears only the 96 boxes shown.

#include "firmware/relay/gui/RelayWindows.h"

namespace vaskor {

class TForm_3000_1_0_2_23 : public RelayConfigWindow {
    Q_OBJECT
public:
    TForm_3000_1_0_2_23(const WindowContext& context, const RelayWindowSpec& spec);

    // Configure tab: the relay polarity (the box list's group is GroupBox5).
    QGroupBox* GroupBox4;
    QComboBox* ComboBox7;
};

}  // namespace vaskor
