#pragma once
// Firmware files (.vsf, Intel HEX text) and the identity block of a
// firmware. The update takes the firmware area in 16-byte lines; each
// line comes from the first data record whose head (":" length address
// "00", upper-case hex) names the line's address, shorter records first.
// Before anything is sent the whole file is checked: every record the
// update would use, the identity record and the record of the first line;
// a data record that reaches into the area without starting on one of its
// lines, or that lies above an extended base other than 0 while either
// address falls in the area, refuses the file. So does a file that does not
// end with the end-of-file record ":00000001FF" (blank lines may follow):
// a file cut short would leave the rest of the area erased.

#include <array>
#include <optional>
#include <vector>
#include <QByteArray>
#include <QString>

#include "core/Frame.h"

namespace vaskor {

constexpr int kFirmwareStart = 0x1000;
constexpr int kFirmwareIdAddress = 0x1010;
constexpr int kNodeFirmwareEnd = 0x7800;       // node firmware area 0x1000..0x77FF
constexpr int kInterfaceFirmwareEnd = 0x8000;  // interface firmware area 0x1000..0x7FFF

// The 8 bytes at flash 0x1010: hardware type (2), hardware version (2),
// application type, application version, revision (2).
using FirmwareIdBlock = Data8;

// "Type: 0x3000   Version: 1.0.2.3   Revision: 7".
QString firmwareIdentityText(const FirmwareIdBlock& b);
inline int firmwareHardwareType(const FirmwareIdBlock& b) { return (b[0] << 8) | b[1]; }

struct FirmwareLine {
    int address = 0;
    std::array<Byte, 16> bytes{};  // bytes beyond the record's length are 0xFF
};

struct FirmwareImage {
    FirmwareIdBlock idBlock{};
    std::vector<FirmwareLine> lines;  // ascending; lines without a record are absent
};

// A firmware file holds at most the 1792 lines of the interface's area,
// about 80 KB of text; a file beyond this size is none.
constexpr qint64 kMaxFirmwareFileSize = 1 << 20;
// The text of a chosen firmware file: nothing when it is larger than
// kMaxFirmwareFileSize (never more than one byte beyond it is read), empty
// when it cannot be read.
std::optional<QByteArray> readFirmwareFile(const QString& path);

// Checks the whole file for the firmware area kFirmwareStart..areaEnd and
// answers what the update writes, or nothing when the file must be refused.
std::optional<FirmwareImage> checkFirmwareFile(const QByteArray& text, int areaEnd);

}  // namespace vaskor
