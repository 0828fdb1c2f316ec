#pragma once
// The LED controller's settings in the configuration image: minimum and
// maximum level of each channel, power-up value, state memory and dimming
// time. Channel c: 0 LED1 (R), 1 LED2 (G), 2 LED3 (B), 3 MASTER. The
// power-up values and dimming times read as the dimmer's do, once per
// channel.

#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/DimmerSettings.h"

namespace vaskor::led {

constexpr int minimumOffset(int c) { return 40 + 2 * c; }
constexpr int maximumOffset(int c) { return 41 + 2 * c; }
constexpr int powerUpOffset(int c) { return 144 + 2 * c; }
// The level the node shows beside "Last state"; the window never writes it.
constexpr int lastLevelOffset(int c) { return 145 + 2 * c; }
constexpr int kPowerUpFlags = 152;  // bit c: channel c powers up to its last state
constexpr int kStateMemoryBit = 4;  // of the power-up flags (1.0.8.12)
constexpr int dimmingTimeOffset(int c) { return 153 + c; }

// "0 %", "25 %", "50 %", "75%", "100 %", "Last state".
const QStringList& powerUpTexts();

// The power-up list's position for channel c and the level shown beside it.
dimmer::PowerUpShown powerUpShown(const Byte* image, int c);
// Stores a position: "Last state" sets the channel's flag; any other clears
// it and stores the level position x 63.
void setPowerUpChoice(Byte* image, int c, int choice);

bool stateMemory(const Byte* image);
void setStateMemory(Byte* image, bool on);

}  // namespace vaskor::led
