#include "firmware/blind_led/LedSettings.h"

namespace vaskor::led {

namespace {
constexpr int kLevelStep = 63;  // 0, 25, 50, 75, 100 % as 0, 63, 126, 189, 252
}

const QStringList& powerUpTexts()
{
    static const QStringList texts = {QStringLiteral("0 %"),   QStringLiteral("25 %"),  QStringLiteral("50 %"),
                                      QStringLiteral("75%"),   QStringLiteral("100 %"), QStringLiteral("Last state")};
    return texts;
}

int powerUpChoice(const Byte* image, int c)
{
    if ((image[kPowerUpFlags] >> c) & 1)
        return kLastState;
    return image[powerUpOffset(c)] / kLevelStep;
}

int powerUpShown(const Byte* image, int c)
{
    return (image[kPowerUpFlags] >> c) & 1 ? image[lastLevelOffset(c)] : image[powerUpOffset(c)];
}

void setPowerUpChoice(Byte* image, int c, int choice)
{
    Byte& flags = image[kPowerUpFlags];
    if (choice == kLastState) {
        flags = Byte(flags | (1 << c));
        return;
    }
    flags = Byte(flags & ~(1 << c));
    image[powerUpOffset(c)] = Byte(choice * kLevelStep);
}

bool stateMemory(const Byte* image)
{
    return (image[kPowerUpFlags] >> kStateMemoryBit) & 1;
}

void setStateMemory(Byte* image, bool on)
{
    Byte& flags = image[kPowerUpFlags];
    flags = on ? Byte(flags | (1 << kStateMemoryBit)) : Byte(flags & ~(1 << kStateMemoryBit));
}

}  // namespace vaskor::led
