#pragma once
// The relay polarity byte of the bistable relay firmware 1.0.2.23: the
// window writes 0xFE for "Normal" and 0xFF for "Reversed" and reads bit 0
// only, so every value of the byte has a text.

#include "core/Frame.h"
#include "firmware/common/SettingCodecs.h"

namespace vaskor::relay {

constexpr int kPolarityByte = 44;

// Index of the polarity list (0 "Normal", 1 "Reversed") for the byte.
inline int polarityIndex(Byte b)
{
    return b & 1;
}

// The byte written for a list index: 0 "Normal", any other "Reversed".
inline Byte polarityByte(int index)
{
    return index == 0 ? Byte(0xFE) : Byte(0xFF);
}

// The polarity list over the polarity byte.
inline setting::Codec polaritySetting()
{
    return {[](const Byte* img) { return polarityIndex(img[kPolarityByte]); },
            [](Byte* img, int choice) { img[kPolarityByte] = polarityByte(choice); }};
}

}  // namespace vaskor::relay
