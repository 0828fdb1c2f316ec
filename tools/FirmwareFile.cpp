#include "tools/FirmwareFile.h"

#include <QHash>

#include "core/HardwareNames.h"
#include "core/ReadFile.h"

namespace vaskor {

QString firmwareIdentityText(const FirmwareIdBlock& b)
{
    const QString type = QStringLiteral("%1").arg(firmwareHardwareType(b), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("Type: 0x%1   Version: %2.%3.%4.%5   Revision: %6")
        .arg(type)
        .arg(b[2])
        .arg(b[3] / 10)
        .arg(b[4])
        .arg(b[5])
        .arg(b[6] * 256 + b[7]);
}

namespace {

// Hex value of one digit in either case (for telling where a record lies).
int anyCaseDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int anyCaseByte(const QByteArray& t, qsizetype at)
{
    if (at + 1 >= t.size())
        return -1;
    const int h = anyCaseDigit(t[at]), l = anyCaseDigit(t[at + 1]);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

Byte upperByte(const QByteArray& t, qsizetype at)
{
    return Byte(HexDigitValue(QLatin1Char(t[at])) * 16 + HexDigitValue(QLatin1Char(t[at + 1])));
}

bool upperHex(const QByteArray& t, qsizetype from, qsizetype count)
{
    if (from + count > t.size())
        return false;
    for (qsizetype i = from; i < from + count; ++i)
        if (HexDigitValue(QLatin1Char(t[i])) == 255)
            return false;
    return true;
}

bool lineEnd(char c)
{
    return c == '\r' || c == '\n';
}

struct Found {
    qsizetype pos = -1;  // of the ':'
    int length = 0;
};

bool blank(char c)
{
    return c == ' ' || c == '\t' || lineEnd(c);
}

const QByteArray kEndOfFile = QByteArrayLiteral(":00000001FF");

// Where the end-of-file record stands, or -1 when the file does not end with
// it on a line of its own (nothing but blanks after it): a file cut short
// anywhere has lost it.
qsizetype endOfFileRecord(const QByteArray& text)
{
    qsizetype end = text.size();
    while (end > 0 && blank(text[end - 1]))
        --end;
    const qsizetype at = end - kEndOfFile.size();
    if (at < 0 || text.mid(at, kEndOfFile.size()) != kEndOfFile)
        return -1;
    qsizetype before = at;
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t'))
        --before;
    return before == 0 || lineEnd(text[before - 1]) ? at : -1;
}

}  // namespace

std::optional<QByteArray> readFirmwareFile(const QString& path)
{
    return chosenFileText(path, kMaxFirmwareFileSize);
}

std::optional<FirmwareImage> checkFirmwareFile(const QByteArray& text, int areaEnd)
{
    const qsizetype endOfFile = endOfFileRecord(text);
    if (endOfFile < 0)
        return std::nullopt;
    // First occurrence of every upper-case data-record head, by address and
    // length: what the head search of the update finds.
    QHash<int, qsizetype> heads;  // address << 8 | length -> position
    QHash<int, int> recordsPerLine;

    // The base that the extended-address records put under the 16-bit
    // addresses of the data records after them. The head search knows only
    // the 16-bit address, so a data record above a base other than 0 that
    // either address places in the area would be written where it does not
    // belong, or not at all.
    std::uint32_t base = 0;
    for (qsizetype p = text.indexOf(':'); p >= 0; p = text.indexOf(':', p + 1)) {
        const int len = anyCaseByte(text, p + 1);
        const int hi = anyCaseByte(text, p + 3);
        const int lo = anyCaseByte(text, p + 5);
        const int type = anyCaseByte(text, p + 7);
        if (len < 0 || hi < 0 || lo < 0 || type < 0)
            return std::nullopt;  // not a readable record
        if (type == 1) {
            if (p != endOfFile)
                return std::nullopt;  // records after the end of the file
            continue;
        }
        if (type == 2 || type == 4) {
            const int b0 = anyCaseByte(text, p + 9), b1 = anyCaseByte(text, p + 11);
            if (len != 2 || b0 < 0 || b1 < 0)
                return std::nullopt;  // where the records after it lie is unknown
            const std::uint32_t value = std::uint32_t(b0 * 256 + b1);
            base = type == 4 ? value << 16 : value << 4;
            continue;
        }
        const int address = hi * 256 + lo;
        const std::uint32_t placed = base + std::uint32_t(address);
        const bool inArea = address < areaEnd && address + len > kFirmwareStart;
        const bool placedInArea = placed < std::uint32_t(areaEnd) && placed + std::uint32_t(len) > std::uint32_t(kFirmwareStart);
        if (!inArea && !placedInArea)
            continue;  // outside the firmware area: not used, not checked
        if (type > 5)
            return std::nullopt;
        if (type != 0)
            continue;
        // A data record in the area: the line scheme must be able to place it.
        if (base != 0 || address < kFirmwareStart)
            return std::nullopt;
        if (len < 2 || len > 16 || address % 16 != 0)
            return std::nullopt;
        const qsizetype digits = 2 * (len + 5);  // length, address, type, data, checksum
        if (!upperHex(text, p + 1, digits))
            return std::nullopt;
        qsizetype end = p + 1 + digits;
        while (end < text.size() && !lineEnd(text[end]) && (text[end] == ' ' || text[end] == '\t'))
            ++end;
        if (end < text.size() && !lineEnd(text[end]))
            return std::nullopt;  // more characters than the record holds
        unsigned sum = 0;
        for (int i = 0; i < len + 5; ++i)
            sum += upperByte(text, p + 1 + 2 * i);
        if ((sum & 0xFF) != 0)
            return std::nullopt;
        if (++recordsPerLine[address] > 1)
            return std::nullopt;  // a second record for one line is never placed
        heads.insert(address << 8 | len, p);
    }

    auto find = [&](int address, int minLen) {
        Found f;
        for (int len = minLen; len <= 16; ++len) {
            const auto it = heads.constFind(address << 8 | len);
            if (it != heads.constEnd()) {
                f.pos = it.value();
                f.length = len;
                return f;
            }
        }
        return f;
    };

    FirmwareImage image;
    const Found id = find(kFirmwareIdAddress, 4);
    if (id.pos < 0 || id.length < 8)
        return std::nullopt;
    for (int i = 0; i < 8; ++i)
        image.idBlock[i] = upperByte(text, id.pos + 9 + 2 * i);

    for (int a = kFirmwareStart; a < areaEnd; a += 16) {
        const Found r = find(a, 2);
        if (r.pos < 0) {
            if (a == kFirmwareStart)
                return std::nullopt;  // the update would fail before its first line
            continue;
        }
        FirmwareLine line;
        line.address = a;
        line.bytes.fill(0xFF);
        for (int i = 0; i < r.length; ++i)
            line.bytes[i] = upperByte(text, r.pos + 9 + 2 * i);
        image.lines.push_back(line);
    }
    return image;
}

}  // namespace vaskor
