/*
 * Builds the show and take pairs that translate between image bytes and a control's choice. The
 * lambdas capture their parameters by copy, so a codec stays usable after its builder returns.
 * Offsets are not checked here: the caller must pass an image that reaches them.
 */
#include "firmware/common/SettingCodecs.h"

#include <bit>

namespace vaskor::setting {

Codec byteIndex(int offset, int first)
{
    return {[=](const Byte* img) { return int(img[offset]) - first; },
            [=](Byte* img, int choice) { img[offset] = Byte(choice + first); }};
}

Codec bits(int offset, Byte mask)
{
    // Mask 0x30 gives shift 4: byte 0x25 shows 2, and taking 1 keeps 0x05 of the old byte and
    // stores 0x15.
    const int shift = std::countr_zero(unsigned(mask));
    return {[=](const Byte* img) { return (img[offset] & mask) >> shift; },
            [=](Byte* img, int choice) {
                img[offset] = Byte((img[offset] & ~mask) | ((choice << shift) & mask));
            }};
}

Codec bit(int offset, int bit)
{
    return bits(offset, Byte(1 << bit));
}

Codec scaled(int offset, int step)
{
    return {[=](const Byte* img) { return img[offset] / step; },
            [=](Byte* img, int choice) { img[offset] = Byte(choice * step); }};
}

Codec signedIndex(int offset, int zeroAt)
{
    // With zeroAt 55, byte 0xF6 is -10 and shows index 45.
    return {[=](const Byte* img) { return int(static_cast<signed char>(img[offset])) + zeroAt; },
            [=](Byte* img, int choice) { img[offset] = Byte(choice - zeroAt); }};
}

Codec flagOr(int flagOffset, Byte flagMask, int flagIndex, const Codec& value, bool wholeByte)
{
    return {[=](const Byte* img) { return img[flagOffset] & flagMask ? flagIndex : value.show(img); },
            [=](Byte* img, int choice) {
                const bool flag = choice == flagIndex;
                // Reading tests flagMask in either mode, so a whole-byte flag reads back as set
                // only if the mask includes bit 0.
                if (wholeByte)
                    img[flagOffset] = flag ? Byte(1) : Byte(0);
                else
                    img[flagOffset] = flag ? Byte(img[flagOffset] | flagMask) : Byte(img[flagOffset] & ~flagMask);
                if (!flag)
                    value.take(img, choice);
            }};
}

std::function<QString(const Byte* image)> decimal(int offset, const QString& suffix)
{
    return [=](const Byte* img) { return QString::number(img[offset]) + suffix; };
}

}  // namespace vaskor::setting
