#pragma once
// The exchanges of the node and interface settings windows: identifier and
// description frames and their answers, the default-identifier request,
// the firmware questions, and the interface's own memory steps.

#include <optional>
#include <QByteArray>
#include <QString>

#include "core/Functions.h"

namespace vaskor {

// Node memory where a node keeps its identifier and description.
constexpr int kNodeIdBlockAddress = 0x20;      // EEPROM 0x20..0x27: six 0xFF, node, group
constexpr int kNodeIdNodeOffset = 38;
constexpr int kNodeIdGroupOffset = 39;
constexpr int kDescriptionAddress = 0x30;      // EEPROM 0x30..0x3F, NUL-padded
constexpr int kDescriptionOffset = 48;
constexpr int kDescriptionSize = 16;

// The 16 description bytes: the text as single bytes, at most 16, then NULs.
QByteArray descriptionBytes(const QString& text);

// The default identifier shown for a serial text of 8 upper-case hex
// digits and "h" (its third and fourth byte); false for any other text.
bool defaultIdFromSerial(const QString& serial, int& node, int& group);

// Node tools exchange rule: the frame is sent, then polled for every 10 ms
// for ResponseTimeout ms; up to tries tries, each sending again.
bool nodeToolExchange(Core& core, const Frame& request, const std::function<bool(const Frame&)>& match,
                      int tries = Core::kTries, int pauseBeforePollMs = 0);

// Writes the identifier block (six 0xFF, node, group) at EEPROM 0x20 of
// the node tn,tg, which must be in programming mode.
bool writeNodeIdentifier(Core& core, Byte tn, Byte tg, Byte node, Byte group);
// Writes the 16 description bytes at EEPROM 0x30 (two blocks).
bool writeNodeDescription(Core& core, Byte tn, Byte tg, const QByteArray& bytes16);
// Asks tn,tg to take its default identifier and waits for its answer under
// node,group.
bool requestDefaultId(Core& core, Byte tn, Byte tg, Byte node, Byte group);

// Sends a FirmwareVersionRequest and listens for a bootloader's ErrorFrame
// from tn,tg: its D0, or nothing when none came.
std::optional<Byte> firmwareErrorAnswer(Core& core, Byte tn, Byte tg);
// Asks tn,tg for its hardware type: the answer's D0..D7, or nothing.
std::optional<Data8> requestHardwareType(Core& core, Byte tn, Byte tg, int pollPauseMs, int tries);

// --- the interface's own memory
// One step: the 13-byte message is written, then polled for at pauseMs for
// ResponseTimeout ms; the answer's bytes 0..10 must equal expect (and byte
// 12 be 0xA5 when asked); up to 10 tries.
bool interfaceStep(Core& core, const QByteArray& message, const QByteArray& expect, int pauseMs, bool testEnd);
// Address and data step of one 8-byte block of the interface's memory.
bool interfaceMemoryStep(Core& core, std::uint32_t address, Byte command, const Data8& data, int pauseMs,
                         bool testEnd);
// Writes the 16 description bytes at the interface's EEPROM 0x30.
bool writeInterfaceDescription(Core& core, const QByteArray& bytes16);
// The interface's identification answer D0..D7, or nothing.
std::optional<Data8> requestInterfaceIdentification(Core& core);

}  // namespace vaskor
