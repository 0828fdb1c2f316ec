#pragma once
// A simulated node's memory as the configuration image maps it: offsets
// 0..255 are the EEPROM, 256..2303 the flash at 0x7800..0x7FFF.

#include "sim/Simulator.h"

namespace vaskor::sim {

constexpr int kConfigImageSize = 2304;
// The notes: 1024 bytes of the configuration image from 1280 on.
constexpr int kNotesOffset = 1280;
constexpr int kNotesSize = 1024;

inline Byte& imageByte(SimNode& n, int offset)
{
    return offset < 256 ? n.eeprom[size_t(offset)] : n.flash[size_t(0x7800 + offset - 256)];
}

inline Byte imageByte(const SimNode& n, int offset)
{
    return offset < 256 ? n.eeprom[size_t(offset)] : n.flash[size_t(0x7800 + offset - 256)];
}

// Stores bytes from offset on.
inline void setImageBytes(SimNode& n, int offset, std::initializer_list<Byte> bytes)
{
    for (Byte b : bytes)
        imageByte(n, offset++) = b;
}

}  // namespace vaskor::sim
