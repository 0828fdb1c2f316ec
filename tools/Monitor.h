#pragma once
// What the bus monitor shows of a frame: whether it is listed at all, the
// frame text with its byte groups set apart, and the note.

#include <QString>

#include "core/Frame.h"

namespace vaskor {

// The programming frames (every type below 0x100) and EnterProgrammingRequest
// with its answer (10 00, 10 01) are not listed.
bool monitorLists(const Frame& f);

// The twelve bytes as upper-case hex: type bytes, two blanks, node and group,
// three blanks, the eight data bytes ("10 40  F0 F0   FF FF 03 01 ...").
QString monitorFrameText(const Frame& f);

// "Node (n,g) - " and the frame's description, in the user's language.
QString monitorNoteText(const Frame& f);

}  // namespace vaskor
