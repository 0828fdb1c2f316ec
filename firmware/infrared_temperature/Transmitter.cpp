#include "firmware/infrared_temperature/Transmitter.h"

#include <algorithm>

namespace vaskor::irtemp {

Ranges protocolRanges(Byte code)
{
    switch (code) {
    case SendSirc12:
    case SendRc5x:
        return {32, 128};
    case SendSirc15:
        return {256, 128};
    case SendSamsung:
    case SendNec:
        return {256, 256};
    default:
        return {0, 0};
    }
}

namespace {
constexpr Byte kSony = 1, kPhilips = 0, kSamsung = 7, kNec = 64;
// NEC codes of our own choosing for the two keys whose NEC code nobody
// gave; no other key sends them.
constexpr Byte kNecPower = 18, kNecVolumeUp = 26;
}  // namespace

const std::array<Key, 22>& keypad()
{
    using K = KeyCode;
    static const std::array<Key, 22> keys = {{
        {"SpeedButton11", "Power ", K{kSony, 21}, K{kPhilips, 12}, K{kSamsung, 2}, K{kNec, kNecPower}},
        {"SpeedButton1", "1", K{kSony, 0}, K{kPhilips, 1}, K{kSamsung, 4}, K{kNec, 1}},
        {"SpeedButton2", "2", K{kSony, 1}, K{kPhilips, 2}, K{kSamsung, 5}, K{kNec, 2}},
        {"SpeedButton3", "3", K{kSony, 2}, K{kPhilips, 3}, K{kSamsung, 6}, K{kNec, 3}},
        {"SpeedButton4", "4", K{kSony, 3}, K{kPhilips, 4}, K{kSamsung, 8}, K{kNec, 4}},
        {"SpeedButton5", "5", K{kSony, 4}, K{kPhilips, 5}, K{kSamsung, 9}, K{kNec, 5}},
        {"SpeedButton6", "6", K{kSony, 5}, K{kPhilips, 6}, K{kSamsung, 10}, K{kNec, 6}},
        {"SpeedButton7", "7", K{kSony, 6}, K{kPhilips, 7}, K{kSamsung, 12}, K{kNec, 7}},
        {"SpeedButton8", "8", K{kSony, 7}, K{kPhilips, 8}, K{kSamsung, 13}, K{kNec, 8}},
        {"SpeedButton9", "9", K{kSony, 8}, K{kPhilips, 9}, K{kSamsung, 14}, K{kNec, 9}},
        {"SpeedButton10", "0", K{kSony, 9}, K{kPhilips, 0}, K{kSamsung, 17}, K{kNec, 10}},
        {"SpeedButton17", "-/--", K{kSony, 13}, K{kPhilips, 10}, std::nullopt, K{kNec, 11}},
        {"SpeedButton18", "AV", K{kSony, 37}, K{kPhilips, 11}, K{kSamsung, 1}, K{kNec, 20}},
        {"SpeedButton12", "CH+", K{kSony, 16}, K{kPhilips, 32}, K{kSamsung, 18}, K{kNec, 27}},
        {"SpeedButton13", "CH-", K{kSony, 17}, K{kPhilips, 33}, K{kSamsung, 16}, K{kNec, 31}},
        {"SpeedButton16", "Mute", K{kSony, 20}, K{kPhilips, 13}, K{kSamsung, 15}, K{kNec, 16}},
        {"SpeedButton14", "Vol+", K{kSony, 18}, K{kPhilips, 16}, K{kSamsung, 7}, K{kNec, kNecVolumeUp}},
        {"SpeedButton15", "Vol-", K{kSony, 19}, K{kPhilips, 17}, K{kSamsung, 11}, K{kNec, 30}},
        {"SpeedButton19", "TXT", K{kSony, 76}, K{kPhilips, 107}, std::nullopt, std::nullopt},
        {"SpeedButton21", "TXT", K{kSony, 77}, K{kPhilips, 108}, std::nullopt, std::nullopt},
        {"SpeedButton22", "TXT", K{kSony, 78}, K{kPhilips, 109}, std::nullopt, std::nullopt},
        {"SpeedButton20", "TXT", K{kSony, 79}, K{kPhilips, 110}, std::nullopt, std::nullopt},
    }};
    return keys;
}

std::optional<KeyCode> keyCode(const Key& key, Byte protocol)
{
    switch (protocol) {
    case SendSirc12:
        return key.sirc12;
    case SendRc5x:
        return key.rc5x;
    case SendSamsung:
        return key.samsung;
    case SendNec:
        return key.nec;
    default:
        return std::nullopt;
    }
}

std::array<QString, 3> transmitterRowTexts(const QStringList& instructions, const QString& anyInGroup,
                                           const box::Entry& e, Byte flags)
{
    using namespace box;
    const QString dash = QStringLiteral("-");
    const Byte code = e[Field::Instruction];
    if (code == Empty)
        return {dash, dash, dash};
    QString instruction;
    if (code == SendReceivedCode)
        instruction = instructions.value(2);
    else if (code == SendSirc12 || code == SendSirc15)
        instruction = instructions.value(code) + QStringLiteral(": [") + hexByte(e[Field::Param1]) + QLatin1Char(' ') +
                      hexByte(e[Field::Param2]) + QLatin1Char(']');
    else
        instruction = QString::number(code);
    const QString node = e[Field::Node] == 0 ? anyInGroup + QLatin1Char(' ') + QString::number(e[Field::Group])
                                             : nodeText(e[Field::Node], e[Field::Group]);
    QStringList sends;
    for (int i = 0; i < 3; ++i)
        sends << ((flags >> (2 - i)) & 1 ? hexByte(e[Field::Data1 + i]) : QStringLiteral("0xXX"));
    return {instruction, node, sends.join(QLatin1Char(' '))};
}

}  // namespace vaskor::irtemp
