#include "firmware/infrared_temperature/InfraredCodes.h"

#include <algorithm>
#include <iterator>

#include "core/Language.h"
#include "firmware/common/BoxRecords.h"

namespace vaskor::infrared {

namespace {

constexpr Byte kSirc12 = 0, kSirc15 = 1, kRc5 = 2;

struct Name {
    Byte code;
    const char* name;
};

template <size_t N>
const char* find(const Name (&table)[N], Byte code)
{
    const auto it = std::find_if(std::begin(table), std::end(table), [code](const Name& n) { return n.code == code; });
    return it == std::end(table) ? nullptr : it->name;
}

constexpr Name kSirc12Devices[] = {{0x01, "TV"},   {0x02, "VIDEO2"}, {0x07, "VIDEO3"},    {0x0D, "RADIO"},
                                   {0x0E, "TAPE"}, {0x0F, "MD"},     {0x10, "AMPLIFIER"}, {0x11, "CD"}};
constexpr Name kSirc12Tv[] = {{0x0C, "1-"},        {0x0D, "2-"},       {0x10, "CHANNEL +"}, {0x11, "CHANNEL -"},
                              {0x12, "VOLUME +"},  {0x13, "VOLUME -"}, {0x14, "MUTE"},      {0x15, "STANDBY"},
                              {0x16, "NORMAL"},    {0x25, "TV/VIDEO"}, {0x36, "SLEEP"},     {0x3A, "DISPLAY"},
                              {0x74, "+"},         {0x75, "-"},        {0x7C, "SELECT"}};
constexpr Name kSirc12Radio[] = {{0x10, "CHANNEL +"}, {0x11, "CHANNEL -"}};
constexpr Name kSirc12Amplifier[] = {{0x12, "VOLUME +"}, {0x13, "VOLUME -"}};
constexpr Name kSirc15Devices[] = {{0x3A, "DVD"}, {0xB7, "SAT"}};
constexpr Name kRc5Devices[] = {{0x00, "TV1"}, {0x01, "TV2"}, {0x05, "VCR1"}, {0x06, "VCR2"}};
constexpr Name kRc5Tv1[] = {{0x0A, "./.."},    {0x0C, "STANDBY"},  {0x0D, "MUTE"}, {0x10, "VOLUME +"},
                            {0x11, "VOLUME -"}, {0x3C, "TELETEXT"}, {0x3F, "TV"}};
constexpr Name kRc5Vcr1[] = {{0x30, "PAUSE"}, {0x32, "REW"}, {0x34, "FF"}, {0x35, "PLAY"}, {0x36, "STOP"}};

QString text(const char* name)
{
    return name ? QString::fromLatin1(name) : QString();
}

}  // namespace

QString protocolName(Byte p)
{
    switch (p) {
    case kSirc12:
        return QStringLiteral("SIRC 12bit (SONY)");
    case kSirc15:
        return QStringLiteral("SIRC 15bit (SONY)");
    case kRc5:
        return QStringLiteral("RC5 (PHILIPS)");
    default:
        return QString();
    }
}

QString deviceName(Byte p, Byte a)
{
    switch (p) {
    case kSirc12:
        return text(find(kSirc12Devices, a));
    case kSirc15:
        return text(find(kSirc15Devices, a));
    case kRc5:
        return text(find(kRc5Devices, a));
    default:
        return QString();
    }
}

QString keyName(Byte p, Byte a, Byte c)
{
    if (p == kSirc12) {
        // The digit keys of every SIRC 12 bit device, "1" first and "0" last.
        if (c <= 9)
            return QString::number((c + 1) % 10);
        switch (a) {
        case 0x01:
            return text(find(kSirc12Tv, c));
        case 0x0D:
            return text(find(kSirc12Radio, c));
        case 0x10:
            return text(find(kSirc12Amplifier, c));
        default:
            return QString();
        }
    }
    if (p == kRc5) {
        if (a == 0x00)
            return c <= 9 ? QString::number(c) : text(find(kRc5Tv1, c));
        if (a == 0x05)
            return text(find(kRc5Vcr1, c));
    }
    return QString();
}

CodeTexts codeTexts(Byte p, Byte a, Byte c, const QString& section)
{
    if (endsTransmission(p)) {
        const QString end = Translate(section, QStringLiteral("end of transmission"));
        return {end, end, end};
    }
    const QString dash = QStringLiteral(" - ");
    return {protocolName(p), box::hexByte(a) + dash + deviceName(p, a), box::hexByte(c) + dash + keyName(p, a, c)};
}

}  // namespace vaskor::infrared
