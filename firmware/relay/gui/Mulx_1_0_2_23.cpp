#include "firmware/relay/gui/Mulx_1_0_2_23.h"

#include "core/gui/Controls.h"

namespace vaskor {

TForm_3000_1_0_2_23::TForm_3000_1_0_2_23(const WindowContext& context, const RelayWindowSpec& spec)
    : RelayConfigWindow(context, spec)
{
    GroupBox4 = ui::group(TabSheet4, QStringLiteral("GroupBox4"), QStringLiteral("Relay polarity"));
    ComboBox7 = ui::combo(GroupBox4, QStringLiteral("ComboBox7"), {QStringLiteral("Normal"), QStringLiteral("Reversed")});
    (new QVBoxLayout(GroupBox4))->addWidget(ComboBox7);
    settingsArea->addWidget(GroupBox4);
}

}  // namespace vaskor
