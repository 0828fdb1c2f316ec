#pragma once
// The firmware tables of the simulated modules: one entry per application
// version the module knows, with what that version does.

#include <cstddef>

#include "core/Frame.h"

namespace vaskor::sim {

// The entry of a table for an application version; none when the module
// has no such firmware (the node then stays without the module).
template <class Firmware, std::size_t N> const Firmware* firmwareFor(const Firmware (&table)[N], Byte version)
{
    for (const Firmware& f : table)
        if (f.version == version)
            return &f;
    return nullptr;
}

}  // namespace vaskor::sim
