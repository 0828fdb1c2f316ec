#include "firmware/blind_led/LedSettings.h"

namespace vaskor::led {

namespace {
// Each channel's power-up value is a dimmer's: five levels and "Last state".
constexpr dimmer::SettingsMeaning kChannelPowerUp{.powerUp = true, .lastStateChoice = true};
}  // namespace

const QStringList& powerUpTexts()
{
    static const QStringList texts = dimmer::powerUpTexts(kChannelPowerUp);
    return texts;
}

dimmer::PowerUpShown powerUpShown(const Byte* image, int c)
{
    return dimmer::powerUpShown(kChannelPowerUp, image[powerUpOffset(c)], Byte(image[kPowerUpFlags] >> c),
                                image[lastLevelOffset(c)]);
}

void setPowerUpChoice(Byte* image, int c, int choice)
{
    Byte bit = Byte((image[kPowerUpFlags] >> c) & 1);
    dimmer::choosePowerUp(kChannelPowerUp, choice, image[powerUpOffset(c)], bit);
    dimmer::setFlag(image[kPowerUpFlags], Byte(1 << c), bit & 1);
}

bool stateMemory(const Byte* image)
{
    return (image[kPowerUpFlags] >> kStateMemoryBit) & 1;
}

void setStateMemory(Byte* image, bool on)
{
    dimmer::setFlag(image[kPowerUpFlags], Byte(1 << kStateMemoryBit), on);
}

}  // namespace vaskor::led
