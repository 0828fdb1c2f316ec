/*
 * Translates the LED controller's power-up and state memory choices between list positions and
 * bytes of the configuration image. The power-up flags of the channels and the state memory bit
 * share the one byte at kPowerUpFlags, so a change to one must leave the other bits as they are.
 */
#include "firmware/blind_led/LedSettings.h"

#include "firmware/common/DimmerSettings.h"

namespace vaskor::led {

namespace {
constexpr dimmer::SettingsMeaning kChannelPowerUp{.powerUp = true, .lastStateChoice = true};
}  // namespace

const QStringList& powerUpTexts()
{
    static const QStringList texts = dimmer::powerUpTexts(kChannelPowerUp);
    return texts;
}

setting::Codec powerUpSetting(int c)
{
    // Channel 2 has the flag mask 1 << 2 = 4 and its level at 144 + 2 * 2 = 148.
    return setting::flagOr(kPowerUpFlags, Byte(1 << c), dimmer::kLastStateChoice,
                           setting::scaled(powerUpOffset(c), dimmer::kPowerUpStep));
}

int powerUpLabel(const Byte* image, int c)
{
    // The shift brings channel c's flag down to bit 0; flags of higher channels still stand above
    // it.
    return dimmer::powerUpShown(kChannelPowerUp, image[powerUpOffset(c)], Byte(image[kPowerUpFlags] >> c),
                                image[lastLevelOffset(c)])
        .label;
}

const QStringList& stateMemoryTexts()
{
    static const QStringList texts = {QStringLiteral("Yes"), QStringLiteral("No")};
    return texts;
}

setting::Codec stateMemorySetting()
{
    constexpr Byte kBit = 1 << kStateMemoryBit;
    // Positions run against the bit: set is position 0, clear is position 1.
    return {[](const Byte* image) { return image[kPowerUpFlags] & kBit ? 0 : 1; },
            [](Byte* image, int choice) {
                Byte& flags = image[kPowerUpFlags];
                // With kBit = 16, flags of 0x05 become 0x15 for choice 0 and stay 0x05 for choice
                // 1.
                flags = choice == 0 ? Byte(flags | kBit) : Byte(flags & ~kBit);
            }};
}

}  // namespace vaskor::led
