#pragma once
// The window of the button firmware MULX 1.0.1.0: six buttons, no tabs and
// no node memory. It shows the buttons' state and simulates presses; its
// worker asks for the status from the showing to the closing, and the
// window never puts the node into programming mode or takes it out.

#include "firmware/button/gui/ButtonPanel.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

class TForm_3000_1_0_1_0 : public FirmwareWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_1_0(TFormMain& main);

    QGroupBox* GroupBox1;  // "Buttons status"
    QGroupBox* GroupBox2;  // "Simulate"
    ButtonPanel panel;

public slots:
    void SpeedButtonMouseDown(int n);
    void SpeedButtonMouseUp(int n);

protected:
    StatusCycle statusCycle() override;
};

}  // namespace vaskor
