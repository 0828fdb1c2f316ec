/*
 * Turns presses of on-screen buttons into frames and incoming frames into button pictures, with
 * both translations supplied by a SimulateButtonsSpec. The constructor wires the picture buttons
 * to the two mouse slots, which have spec_.simulated build a frame and send it through core(). In
 * the other direction statusCycle() hands out a function that decodes a frame and returns the
 * panel update as a closure. The constructor must have filled panel before statusCycle() copies
 * it.
 */
#include "firmware/button/gui/SimulateButtonsWindow.h"

#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/gui/Controls.h"

namespace vaskor {

SimulateButtonsSpec mulx1010Spec()
{
    // Static, so that the decode lambda, which captures nothing, can still use it after this
    // function has returned.
    static constexpr button::Channels kChannels{6, 0, button::Reports::Separate};
    return {.frame = {.caption = QStringLiteral("MULX 1.0.1.0"),
                      .section = QStringLiteral("MULX 1.0.1.0"),
                      .picture = {.kind = ModulePicture::Kind::Buttons, .channels = kChannels.buttons},
                      .notesPage = false,
                      .healthCheck = false,
                      .exitProgrammingOnControl = false,
                      .size = {683, 413},
                      .moduleLabel = QStringLiteral("Button"),
                      .configurePage = false,
                      .exitProgrammingOnClose = false},
            .channels = kChannels,
            .decode = [](const Frame& f, Byte tn, Byte tg) { return button::decodeButtonMessage(f, tn, tg, kChannels); },
            .simulated = &button::simulatedPress};
}

SimulateButtonsWindow::SimulateButtonsWindow(const WindowContext& context, const SimulateButtonsSpec& spec)
    : FirmwareWindow(context, spec.frame), spec_(spec)
{
    if (Label4)
        ui::keepText(Label4);
    const ButtonControls c = buildButtonControls(
        TabSheet3, spec.channels, spec.pictures,
        [this](int n, bool down) { down ? SpeedButtonMouseDown(n) : SpeedButtonMouseUp(n); }, {});
    GroupBox1 = c.status;
    GroupBox2 = c.simulate;
    panel = c.panel;
    auto* page = new QVBoxLayout(TabSheet3);
    page->addWidget(GroupBox1);
    page->addWidget(GroupBox2);
    page->addStretch();
    Edit4 = ui::focusHolder(TabSheet3, QStringLiteral("Edit4"));
    page->addWidget(Edit4);
}

void SimulateButtonsWindow::SpeedButtonMouseDown(int n)
{
    // The target is read at the press itself, so a changed node or group counts from the next
    // click.
    core().SendFrame(spec_.simulated(core().TargetNode, core().TargetGroup, n, true));
}

void SimulateButtonsWindow::SpeedButtonMouseUp(int n)
{
    core().SendFrame(spec_.simulated(core().TargetNode, core().TargetGroup, n, false));
}

StatusCycle SimulateButtonsWindow::statusCycle()
{
    // The lambda below holds these copies and not this: a cycle keeps decoding for the node and
    // group that were set when it was made.
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const ButtonPanel pictures = panel;
    const auto decode = spec_.decode;
    return StatusCycle::statusOnly([=](const Frame& f) -> std::function<void()> {
        const auto change = decode(f, tn, tg);
        if (!change)
            return {};
        return [pictures, c = *change] { showPictureChange(pictures, c); };
    });
}

}  // namespace vaskor
