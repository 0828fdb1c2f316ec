#pragma once
// The box editor of the relay window MULX 1.0.2.23: one pair of lists for
// both kinds of instruction, channel check boxes K1..K6; its buttons are
// translated in the section "MULX 1.0.2.2x".

#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/SwitchedListsPart.h"

namespace vaskor {

class TForm_3000_1_0_2_23_Box : public BoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_23_Box(TFormMain& main);
    SwitchedListsPart& relayPart();
};

}  // namespace vaskor
