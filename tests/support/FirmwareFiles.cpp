#include "support/FirmwareFiles.h"

namespace vaskor::test {

QByteArray hexRecord(int address, const std::vector<Byte>& data, int type)
{
    std::vector<Byte> bytes = {Byte(data.size()), Byte(address >> 8), Byte(address), Byte(type)};
    bytes.insert(bytes.end(), data.begin(), data.end());
    unsigned sum = 0;
    for (Byte b : bytes)
        sum += b;
    bytes.push_back(Byte(-int(sum) & 0xFF));
    QByteArray out = ":";
    for (Byte b : bytes)
        out += QByteArray::number(b, 16).rightJustified(2, '0').toUpper();
    return out;
}

FirmwareLines fullFirmware(int end, const Data8& idBlock)
{
    FirmwareLines lines;
    for (int a = 0x1000; a < end; a += 16) {
        std::vector<Byte> d(16);
        for (int i = 0; i < 16; ++i)
            d[i] = Byte((a >> 4) * 7 + i * 13 + (a >> 8));
        lines[a] = d;
    }
    for (int i = 0; i < 8; ++i)
        lines[0x1010][i] = idBlock[i];
    return lines;
}

QByteArray hexFile(const FirmwareLines& lines)
{
    QByteArray text = hexRecord(0, {0x00, 0x00}, 4) + "\r\n";
    for (const auto& [a, d] : lines)
        text += hexRecord(a, d) + "\r\n";
    text += ":00000001FF\r\n";
    return text;
}

}  // namespace vaskor::test
