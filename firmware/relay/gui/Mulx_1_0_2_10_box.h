#pragma once
// The box editor of the relay window MULX 1.0.2.10: channel check boxes K1
// and K2.

#include "firmware/relay/gui/RelayWindows.h"

namespace vaskor {

class TForm_3000_1_0_2_10_Box : public RelayBoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_10_Box(TFormMain& main);
};

}  // namespace vaskor
