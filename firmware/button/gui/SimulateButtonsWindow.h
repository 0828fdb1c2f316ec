#pragma once
// The button windows without tabs and without node memory (MULX 1.0.1.0,
// the PSHB modules): they show the buttons' state and simulate presses
// under the module's own identifier. The worker asks for the status from
// the showing to the closing; the window never puts the node into
// programming mode or takes it out. What a module's message is and how a
// simulated press reads are fields of the description.

#include <functional>
#include <optional>

#include "firmware/button/gui/ButtonPanel.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

struct SimulateButtonsSpec {
    FirmwareWindowSpec frame{};
    button::Channels channels{6, 0, button::Reports::Separate};
    ButtonPictureNames pictures{.pressedBase = 6};
    // What a frame of node tn,tg changes of the pictures (nothing: not the
    // module's message).
    std::function<std::optional<button::PictureChange>(const Frame&, Byte tn, Byte tg)> decode{};
    // The press (down) or release of button n as if node tn,tg had sent it.
    std::function<Frame(Byte tn, Byte tg, int n, bool down)> simulated{};
};

class SimulateButtonsWindow : public FirmwareWindow {
    Q_OBJECT
public:
    SimulateButtonsWindow(const WindowContext& context, const SimulateButtonsSpec& spec);

    QGroupBox* GroupBox1;  // "Buttons status"
    QGroupBox* GroupBox2;  // "Simulate"
    ButtonPanel panel;
    QLineEdit* Edit4;  // takes the focus, so that the node's fields open without it

public slots:
    void SpeedButtonMouseDown(int n);
    void SpeedButtonMouseUp(int n);

protected:
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return Edit4; }

private:
    SimulateButtonsSpec spec_;
};

// The description of MULX 1.0.1.0.
SimulateButtonsSpec mulx1010Spec();

}  // namespace vaskor
