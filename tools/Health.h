#pragma once
// The health answer of a node: its receive and transmit buffer levels,
// overflows, CAN engine reinitialisations and error registers.

#include <array>
#include <optional>
#include <QString>

#include "core/Frame.h"

namespace vaskor {

constexpr int kHealthRxBufferSize = 20;
constexpr int kHealthTxBufferSize = 11;

struct HealthUpdate {
    // D0 = 1: values since restart (value rows 0..8 and the four gauges);
    // D0 = 2: maximum-ever values (value rows 2..8; rows 0 and 1 and the
    // gauges are not shown).
    bool sinceRestart = true;
    // The value texts, top to bottom: RX level now, TX level now, RX
    // maximum, TX maximum, RX overflowed, TX overflowed, reinitialisations,
    // receive errors, transmit errors.
    std::array<QString, 9> rows;
    // RX now, TX now, RX maximum, TX maximum, each clamped to its buffer size.
    std::array<int, 4> gauges{};
};

// The update a frame brings, or none: only a health answer (11 51, or 11 50)
// of the given node with D0 = 1 or 2 changes anything.
std::optional<HealthUpdate> DecodeHealthAnswer(const Frame& f, Byte targetNode, Byte targetGroup);

}  // namespace vaskor
