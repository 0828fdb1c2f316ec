#pragma once
// What the connect procedure takes from the interface's own answers: the
// interface's tree text and the cells of its row in the node list. Each
// decoder sees the 13 bytes of an interface message as RxFrame holds them
// and answers nothing for any other message. Kept out of the codec (Frame.h),
// which the simulator links alone, because the texts name the hardware.

#include <optional>
#include <QByteArray>
#include <QString>

#include "core/Frame.h"

namespace vaskor::InterfaceMessage {

// The identification answer AA 10 41 (laid out as a HardwareTypeResponse).
struct Identification {
    QString treeText;  // "Ethernet - NAVO 1.0", "unknown 2.1": never translated
    QString type;
    QString serial;
    QString hardwareVersion;
};
std::optional<Identification> identification(const Byte* msg);

// The firmware answer AA 10 61, or the ErrorFrame AA 1F 11 in its place
// ("node blank" for D0 = 3, "firmware error" otherwise, both untranslated).
struct FirmwareCells {
    QString firmwareVersion;
    QString bootloaderVersion;
};
std::optional<FirmwareCells> firmware(const Byte* msg);

// One description answer AA 10 E1: its eight characters as bytes.
std::optional<QByteArray> descriptionPart(const Byte* msg);

// The supply voltage answer AA 10 C1: "12.03V".
std::optional<QString> supplyVoltage(const Byte* msg);

}  // namespace vaskor::InterfaceMessage
