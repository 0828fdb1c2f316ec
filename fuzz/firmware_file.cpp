// Firmware files (Intel HEX): the input is a file, or the records to make
// one of.
// - What an accepted file writes is exactly its records' bytes: every line
//   holds the data of the first record head (":" length address "00",
//   upper-case, shorter records first) for its address, 0xFF beyond the
//   record's length, and a line without a record is not written.
// - A file made of well-formed records for distinct lines, the first line
//   and the identity block among them, is accepted and writes those lines.
// - An accepted file ends with the end record (blank lines may follow); cut
//   short before it, the file is refused.

#include <map>
#include <QHash>

#include "fuzz/FuzzSupport.h"
#include "tools/FirmwareFile.h"

using namespace vaskor;
using namespace vaskor::fuzz;

namespace {

int digit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Where each record head (":" length address "00", upper-case) first
// stands in the text, by length << 16 | address.
QHash<int, qsizetype> firstHeads(const QByteArray& text)
{
    QHash<int, qsizetype> heads;
    for (qsizetype p = text.indexOf(':'); p >= 0 && p + 9 <= text.size(); p = text.indexOf(':', p + 1)) {
        int v[4] = {};
        bool hex = true;
        for (int i = 0; i < 4 && hex; ++i) {
            const int h = digit(text[p + 1 + 2 * i]), l = digit(text[p + 2 + 2 * i]);
            hex = h >= 0 && l >= 0;
            v[i] = h * 16 + l;
        }
        if (hex && v[3] == 0 && !heads.contains(v[0] << 16 | v[1] << 8 | v[2]))
            heads.insert(v[0] << 16 | v[1] << 8 | v[2], p);
    }
    return heads;
}

// The record an update takes for a line: position of its head and length.
std::pair<qsizetype, int> firstRecord(const QHash<int, qsizetype>& heads, int address, int minLength)
{
    for (int len = minLength; len <= 16; ++len)
        if (const auto it = heads.constFind(len << 16 | address); it != heads.constEnd())
            return {*it, len};
    return {-1, 0};
}

Byte dataByte(const QByteArray& text, qsizetype record, int i)
{
    const qsizetype at = record + 9 + 2 * i;
    FUZZ_CHECK(at + 1 < text.size());
    const int h = digit(text[at]), l = digit(text[at + 1]);
    FUZZ_CHECK(h >= 0 && l >= 0);  // an accepted file has only upper-case hex records
    return Byte(h * 16 + l);
}

void checkAgainstRecords(const QByteArray& text, const FirmwareImage& image, int areaEnd)
{
    const QHash<int, qsizetype> heads = firstHeads(text);
    const auto [idAt, idLength] = firstRecord(heads, kFirmwareIdAddress, 4);
    FUZZ_CHECK(idAt >= 0 && idLength >= 8);
    for (int i = 0; i < 8; ++i)
        FUZZ_CHECK(image.idBlock[i] == dataByte(text, idAt, i));
    auto line = image.lines.cbegin();
    FUZZ_CHECK(line != image.lines.cend() && line->address == kFirmwareStart);
    for (int a = kFirmwareStart; a < areaEnd; a += 16) {
        const auto [at, length] = firstRecord(heads, a, 2);
        if (at < 0) {
            FUZZ_CHECK(line == image.lines.cend() || line->address != a);
            continue;
        }
        FUZZ_CHECK(line != image.lines.cend() && line->address == a);
        for (int i = 0; i < 16; ++i)
            FUZZ_CHECK(line->bytes[i] == (i < length ? dataByte(text, at, i) : 0xFF));
        ++line;
    }
    FUZZ_CHECK(line == image.lines.cend());
}

QByteArray record(int address, const QByteArray& data)
{
    QByteArray body;
    body += char(data.size());
    body += char(address >> 8);
    body += char(address);
    body += char(0);
    body += data;
    unsigned sum = 0;
    for (char c : body)
        sum += uchar(c);
    body += char(-sum);
    return ':' + body.toHex().toUpper() + "\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const int areaEnd = in.flag() ? kNodeFirmwareEnd : kInterfaceFirmwareEnd;
    if (in.flag()) {
        // A file of the input's own text.
        const QByteArray text = in.rest();
        if (const auto image = checkFirmwareFile(text, areaEnd)) {
            checkAgainstRecords(text, *image, areaEnd);
            // It ends with its end record, and the same file cut short
            // anywhere before it is refused.
            const qsizetype end = text.lastIndexOf(':');
            FUZZ_CHECK(end >= 0 && text.mid(end, 11) == ":00000001FF" && text.mid(end + 11).trimmed().isEmpty());
            FUZZ_CHECK(!checkFirmwareFile(text.left(end), areaEnd));
            FUZZ_CHECK(!checkFirmwareFile(text.left(end / 2), areaEnd));
        }
        return 0;
    }
    // A file made of records: line index and length from the input.
    std::map<int, QByteArray> lines;
    lines[kFirmwareStart] = in.bytes(2 + in.below(15));
    lines[kFirmwareIdAddress] = in.bytes(8 + in.below(9));
    for (int n = in.below(24); n > 0; --n) {
        const int address = kFirmwareStart + 16 * in.below((areaEnd - kFirmwareStart) / 16);
        lines.emplace(address, in.bytes(2 + in.below(15)));
    }
    QByteArray text = ":020000040000FA\r\n";
    for (const auto& [address, bytes] : lines)
        if (bytes.size() >= 2)
            text += record(address, bytes);
    text += ":00000001FF\r\n";
    const auto image = checkFirmwareFile(text, areaEnd);
    if (lines[kFirmwareStart].size() < 2 || lines[kFirmwareIdAddress].size() < 8) {
        FUZZ_CHECK(!image);
        return 0;
    }
    FUZZ_CHECK(image);
    checkAgainstRecords(text, *image, areaEnd);
    size_t written = 0;
    for (const auto& [address, bytes] : lines)
        written += bytes.size() >= 2;
    FUZZ_CHECK(image->lines.size() == written);
    for (const FirmwareLine& l : image->lines)
        for (int i = 0; i < 16; ++i)
            FUZZ_CHECK(l.bytes[i] == (i < lines[l.address].size() ? Byte(lines[l.address][i]) : 0xFF));
    return 0;
}
