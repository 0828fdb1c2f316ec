#pragma once
// The thermometer's status as the windows of both thermometer firmwares show
// it: the temperature in large bold type with its minus sign apart, the
// thermostat value, the hysteresis and the state (TL in blue, TH in red).
// Each window lays the labels out its own way and keeps its own event field.

#include <QHBoxLayout>
#include <QLabel>

#include "firmware/common/Thermometer.h"

namespace vaskor {

// The minus sign ("-", Label34) and the temperature ("xx.xxxx °C", Label33)
// in bold type `scale` times the usual size, side by side in the middle of
// `row`.
struct ThermometerReading {
    QLabel* sign;
    QLabel* temperature;
    QHBoxLayout* row;
};
ThermometerReading thermometerReading(QWidget* parent, qreal scale);

// The labels a thermometer message changes.
struct ThermometerLabels {
    QLabel* sign;
    QLabel* temperature;
    QLabel* thermostat;
    QLabel* hysteresis;
    QLabel* state;
};
// Shows what one message changed; what it leaves without a value stays.
void showThermometer(const ThermometerLabels& l, const thermometer::Update& u);

}  // namespace vaskor
