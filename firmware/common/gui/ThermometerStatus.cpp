#include "firmware/common/gui/ThermometerStatus.h"

#include "core/gui/Controls.h"

namespace vaskor {

ThermometerReading thermometerReading(QWidget* parent, qreal scale)
{
    ThermometerReading r;
    r.sign = ui::keepText(ui::label(parent, QStringLiteral("Label34"), QStringLiteral("-")));
    r.temperature = ui::keepText(ui::label(parent, QStringLiteral("Label33"), QStringLiteral("xx.xxxx °C")));
    QFont big = r.temperature->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * scale);
    for (QLabel* l : {r.sign, r.temperature})
        l->setFont(big);
    r.temperature->setAlignment(Qt::AlignCenter);
    r.row = new QHBoxLayout;
    r.row->addStretch();
    r.row->addWidget(r.sign);
    r.row->addWidget(r.temperature);
    r.row->addStretch();
    return r;
}

void showThermometer(const ThermometerLabels& l, const thermometer::Update& u)
{
    using thermometer::State;
    if (u.negative)
        l.sign->setVisible(*u.negative);
    if (u.temperature)
        l.temperature->setText(*u.temperature);
    if (u.thermostat)
        l.thermostat->setText(*u.thermostat);
    if (u.hysteresis)
        l.hysteresis->setText(*u.hysteresis);
    switch (u.state) {
    case State::Low:
        l.state->setText(QStringLiteral("TL"));
        l.state->setStyleSheet(QStringLiteral("color: blue"));
        break;
    case State::High:
        l.state->setText(QStringLiteral("TH"));
        l.state->setStyleSheet(QStringLiteral("color: red"));
        break;
    case State::Unknown:
        l.state->setText(thermometer::noValueText());
        break;
    case State::Keep:
        break;
    }
}

}  // namespace vaskor
