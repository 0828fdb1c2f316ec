#pragma once
// How a settings control of a Configure tab shows bytes of an image and
// writes its choice back: the control's choice is a list index (a drop-down)
// or 0/1 (a check box); a value without a choice shows as -1.
//
// The codecs are pure functions over the image, so each rule is tested
// without a window; the binding that drives the controls is
// firmware/common/gui/BoundSettings.h.

#include <functional>
#include <QString>

#include "core/Frame.h"

namespace vaskor::setting {

struct Codec {
    // The choice the image shows (-1: none; a drop-down also shows none for
    // an index it has no item for).
    std::function<int(const Byte* image)> show{};
    // Writes a choice (never -1) into the image.
    std::function<void(Byte* image, int choice)> take{};
};

// Index = byte - first (levels "0".."255": first 0; running times "1s"..:
// first 1); the choice i is written as i + first.
Codec byteIndex(int offset, int first = 0);
// Index = the bits of mask, shifted down; the choice replaces those bits
// and keeps the others.
Codec bits(int offset, Byte mask);
// One bit: a check box, or a drop-down "No"/"Yes" (index 0/1).
Codec bit(int offset, int bit);
// Index = byte div step (power-up levels: step 63, so 252..255 show the
// fifth item); the choice i is written as i x step.
Codec scaled(int offset, int step);
// A signed byte at index value + zeroAt (temperatures -55..125: zeroAt 55).
Codec signedIndex(int offset, int zeroAt);
// A list whose item `flagIndex` stands for a flag bit ("Last state"): the
// flag set shows that item; otherwise `value` shows. Choosing the item sets
// the flag and leaves the value; any other item clears the flag and writes
// the value. With wholeByte the flag byte is written whole (1 or 0) instead
// of its bit alone.
Codec flagOr(int flagOffset, Byte flagMask, int flagIndex, const Codec& value, bool wholeByte = false);

// The text of a value label: the byte in decimal, then suffix ("42 s").
std::function<QString(const Byte* image)> decimal(int offset, const QString& suffix = QString());

}  // namespace vaskor::setting
