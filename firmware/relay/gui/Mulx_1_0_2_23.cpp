#include "firmware/relay/gui/Mulx_1_0_2_23.h"

#include "firmware/relay/RelayPolarity.h"

namespace vaskor {

TForm_3000_1_0_2_23::TForm_3000_1_0_2_23(TFormMain& main)
    : RelayConfigWindow(main, {{QStringLiteral("Firmware MULX 1.0.2.23"), QStringLiteral("MULX 1.0.2.23"),
                                QStringLiteral("MULX 1.0.2.x"), QStringLiteral("Bistable Relay"),
                                QStringLiteral("6 channel 250V/5A")},
                               QStringLiteral("Form_3000_1_0_2_23_Box"),
                               6, 1024, false, true})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_23"));
    // The box list's group is GroupBox5 here; GroupBox4 is the polarity.
    GroupBox5 = GroupBox4;
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    PolarityGroup = new QGroupBox(QStringLiteral("Relay polarity"), TabSheet4);
    PolarityGroup->setObjectName(QStringLiteral("GroupBox4"));
    ComboBox7 = new QComboBox(PolarityGroup);
    ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
    ComboBox7->addItems({QStringLiteral("Normal"), QStringLiteral("Reversed")});
    auto* l = new QVBoxLayout(PolarityGroup);
    l->addWidget(ComboBox7);
    settingsArea->addWidget(PolarityGroup);
    connect(ComboBox7, &QComboBox::activated, this, &TForm_3000_1_0_2_23::ComboBox7Change);
}

void TForm_3000_1_0_2_23::translateMember()
{
    RelayConfigWindow::translateMember();
    translateInPlace(section(), PolarityGroup);
    translateItems(section(), ComboBox7);
}

bool TForm_3000_1_0_2_23::showSettings(const ConfigBytes& image)
{
    if (!RelayConfigWindow::showSettings(image))
        return false;
    const QSignalBlocker b(ComboBox7);
    ComboBox7->setCurrentIndex(relay::polarityIndex(image[relay::kPolarityByte]));
    return true;
}

void TForm_3000_1_0_2_23::enableSettings(bool on)
{
    RelayConfigWindow::enableSettings(on);
    ComboBox7->setEnabled(on);
}

void TForm_3000_1_0_2_23::resetSettings()
{
    RelayConfigWindow::resetSettings();
    const QSignalBlocker b(ComboBox7);
    ComboBox7->setCurrentIndex(-1);
    ComboBox7->setEnabled(false);
}

void TForm_3000_1_0_2_23::ComboBox7Change()
{
    if (!imageRead() || ComboBox7->currentIndex() < 0)
        return;
    edited()[relay::kPolarityByte] = relay::polarityByte(ComboBox7->currentIndex());
}

}  // namespace vaskor
