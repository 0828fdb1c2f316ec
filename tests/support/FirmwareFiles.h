#pragma once
// Intel HEX text for firmware-file tests: records with correct checksums
// and whole firmware images.

#include <array>
#include <map>
#include <vector>
#include <QByteArray>

#include "core/Frame.h"

namespace vaskor::test {

// ":" length address type data checksum, upper-case, no line end.
QByteArray hexRecord(int address, const std::vector<Byte>& data, int type = 0);

// A firmware image by 16-byte line address.
using FirmwareLines = std::map<int, std::vector<Byte>>;
// Every line of kFirmwareStart..end with bytes derived from the address,
// the identity block at 0x1010.
FirmwareLines fullFirmware(int end, const Data8& idBlock);
// The file text: the records of the lines, CR LF, then an end record.
QByteArray hexFile(const FirmwareLines& lines);

}  // namespace vaskor::test
