#pragma once
// Node information: the requests that ask the target for its hardware type,
// firmware version, description and supply voltage, the texts that the
// answers give the node list, Refresh and Restart, and the firmware answer
// that decides which firmware window opens. Runs on the calling thread
// (the user-interface thread); the row is reached through NodeRow.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/Frame.h"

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

// The target's row of the node list, as the requests see it.
class NodeRow {
public:
    virtual ~NodeRow() = default;
    virtual QString cell(int cell) const = 0;
    // The Description cell has no bytes at all (NUL bytes count as an answer).
    virtual bool descriptionEmpty() const = 0;
    virtual void setCell(int cell, const QString& text) = 0;
    virtual void appendDescription(const QByteArray& bytes) = 0;
};

// One request to the target (core.TargetNode, core.TargetGroup) and its
// wait; row may be null (the answer is then taken but not written).
bool RequestHardwareType(Core& core, NodeRow* row);
bool RequestFirmwareVersion(Core& core, NodeRow* row);
// Always false, as every caller expects.
bool RequestDescription(Core& core, NodeRow* row);
bool RequestSupplyVoltage(Core& core, NodeRow* row);

// Clears the row's cells and asks, in ten rounds, for what is still empty.
// True when Serial Number, Firmware Version, Description and Supply
// Voltage are all filled at the end.
bool RefreshNodeRow(Core& core, NodeRow& row);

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

// The absolute index (tree order, from 0) of the first tree entry whose
// text equals nodeText, letter case significant; -1 when none. An entry
// text with "(" after its first character is compared without the part
// from the character before that "(" on ("Nodes (12)" as "Nodes").
int FindTreeNodeIndex(const QStringList& entryTextsInTreeOrder, const QString& nodeText);

// Node number or group number read from a tree entry's text: the digits
// between open and close; -1 when they are not a number 0..255.
int nodeTextNumber(const QString& text, QChar open, QChar close);

}  // namespace vaskor
