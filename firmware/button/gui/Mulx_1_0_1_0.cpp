#include "firmware/button/gui/Mulx_1_0_1_0.h"

#include <QVBoxLayout>

#include "core/Functions.h"
#include "firmware/common/gui/Controls.h"

namespace vaskor {

namespace {
const button::Channels kChannels{6, 0, button::Reports::Separate};

FirmwareWindowSpec frame()
{
    return {.caption = QStringLiteral("MULX 1.0.1.0"),
            .section = QStringLiteral("MULX 1.0.1.0"),
            .notesPage = false,
            .healthCheck = false,
            .exitProgrammingOnControl = false,
            .size = {683, 413},
            .moduleLabel = QStringLiteral("Button"),
            .configurePage = false,
            .exitProgrammingOnClose = false};
}
}  // namespace

TForm_3000_1_0_1_0::TForm_3000_1_0_1_0(TFormMain& main) : FirmwareWindow(main, frame())
{
    ui::keepText(Label4);
    const ButtonControls c = buildButtonControls(
        TabSheet3, kChannels, {.pressedBase = 6},
        [this](int n, bool down) { down ? SpeedButtonMouseDown(n) : SpeedButtonMouseUp(n); }, {});
    GroupBox1 = c.status;
    GroupBox2 = c.simulate;
    panel = c.panel;
    auto* page = new QVBoxLayout(TabSheet3);
    page->addWidget(GroupBox1);
    page->addWidget(GroupBox2);
    page->addStretch();
}

void TForm_3000_1_0_1_0::SpeedButtonMouseDown(int n)
{
    core().SendFrame(button::simulatedPress(core().TargetNode, core().TargetGroup, n, true));
}

void TForm_3000_1_0_1_0::SpeedButtonMouseUp(int n)
{
    core().SendFrame(button::simulatedPress(core().TargetNode, core().TargetGroup, n, false));
}

StatusCycle TForm_3000_1_0_1_0::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const ButtonPanel pictures = panel;
    return {.uptime = false,
            .health = false,
            .healthToWindow = false,
            .pauseAfterStatusMs = 0,
            .decode = [=](const Frame& f) { return pictureWork(f, tn, tg, kChannels, pictures); }};
}

}  // namespace vaskor
