#pragma once
// Names of hardware types and applications.

#include <QString>

#include "core/Frame.h"

namespace vaskor {

struct HardwareDescription {
    QString ModelCode;        // never translated
    QString HardwareName;
    QString ApplicationName;  // only for the universal module
};

// From the data bytes D0..D4 of a hardware-type or firmware answer.
HardwareDescription DescribeHardware(const Byte* d);

// "0".."9" -> 0..9, "A".."F" -> 10..15, anything else 255.
Byte HexDigitValue(QChar c);

// Type cell: ModelCode + " " + D2 + "." + D3 div 10 + " - " + HardwareName.
QString hardwareTypeText(const Byte* d);
// Hardware version cell: D2 "." D3 div 10 " rev." D3 mod 10.
QString hardwareVersionText(Byte d2, Byte d3);
// Firmware version: D2 "." D3 div 10 "." D4 "." D5.
QString firmwareVersionText(const Byte* d);
// Bootloader version: D6 "." D7.
QString bootloaderVersionText(Byte d6, Byte d7);

}  // namespace vaskor
