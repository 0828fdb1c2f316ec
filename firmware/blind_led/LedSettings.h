#pragma once
// The LED controller's settings in the configuration image: minimum and
// maximum level of each channel, power-up value, state memory and dimming
// time. Channel c: 0 LED1 (R), 1 LED2 (G), 2 LED3 (B), 3 MASTER. Each
// channel's power-up value reads as a dimmer's: five levels of 63 and
// "Last state" over a flag bit.

#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/SettingCodecs.h"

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
// Channel c's power-up list: "Last state" sets its flag and keeps the
// level; a level clears the flag and stores position x 63.
setting::Codec powerUpSetting(int c);
// The level shown beside it: the last level with "Last state", else the
// stored power-up level.
int powerUpLabel(const Byte* image, int c);

// "Yes", "No": the state memory flag set, clear.
const QStringList& stateMemoryTexts();
setting::Codec stateMemorySetting();

}  // namespace vaskor::led
