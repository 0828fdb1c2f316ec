#pragma once
// Node information: the requests that ask the target for its hardware type,
// firmware version, description and supply voltage, the texts that the
// answers give the node list, Refresh and Restart, and the firmware answer
// that decides which firmware window opens. Runs on the calling thread
// (the user-interface thread); the answers go into the target's row of the
// node list (NodeList).

#include <QByteArray>
#include <QString>

#include "core/Frame.h"
#include "core/NodeList.h"

namespace vaskor {

class Core;

// --- cell texts (d points at D0 of the answer) ----------------------------
struct HardwareCells {
    QString type;             // Type (1)
    QString serial;           // Serial Number (2)
    QString hardwareVersion;  // Hardware Version (3)
};
HardwareCells hardwareCells(const Byte* d);
// Firmware Version (4) of a FirmwareVersionResponse: "1.0.2.3 - relay".
QString firmwareCell(const Byte* d);
// Firmware Version (4) after an ErrorFrame: translated "blank node" for
// D0 = 3, "firmware error" otherwise.
QString errorFirmwareCell(Byte d0);

// One request to the target (core.TargetNode, core.TargetGroup) and its
// wait; the answer is written into the target's row of the list, when there
// is a list (it may be null) and the row (the answer is taken all the same).
bool RequestHardwareType(Core& core, NodeList* nodes);
bool RequestFirmwareVersion(Core& core, NodeList* nodes);
// Always false, as every caller expects.
bool RequestDescription(Core& core, NodeList* nodes);
bool RequestSupplyVoltage(Core& core, NodeList* nodes);

// Clears the cells of the target's row and asks, in ten rounds, for what is
// still empty. True when Serial Number, Firmware Version, Description and
// Supply Voltage are all filled at the end.
bool RefreshNodeRow(Core& core, NodeList& nodes);

// Takes the target out of programming mode and sends RestartRequest.
void RestartTarget(Core& core);

// --- the firmware answer that names the target's firmware window ----------
struct FirmwareAnswer {
    enum Kind { None, Version, Error } kind = None;
    QString windowName;  // Version: "Form_3000_1_0_2_3"
    Byte errorCode = 0;  // Error: D0 of the ErrorFrame
};
// "Form_" + D0 D1 as four upper-case hex digits + "_" D2 "_" D3 div 10
// "_" D4 "_" D5.
QString firmwareWindowName(const Byte* d);
// Sends FirmwareVersionRequest to the target and waits for its answer.
FirmwareAnswer AskTargetFirmware(Core& core);

// Node number or group number read from a tree entry's text: the digits
// between open and close; -1 when they are not a number 0..255.
int nodeTextNumber(const QString& text, QChar open, QChar close);

}  // namespace vaskor
