#include <gtest/gtest.h>

#include "support/FirmwareFiles.h"
#include "tools/FirmwareFile.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {
const Data8 kId = {0x30, 0x00, 0x01, 0x00, 0x02, 0x03, 0x00, 0x07};

std::vector<Byte> bytes(int n, Byte first = 0x11)
{
    std::vector<Byte> d(n);
    for (int i = 0; i < n; ++i)
        d[i] = Byte(first + i);
    return d;
}

// A small valid file: lines 0x1000 and 0x1010 and whatever extra holds.
QByteArray smallFile(const QByteArray& extra = {})
{
    std::vector<Byte> id(kId.begin(), kId.end());
    id.resize(16, 0x55);
    return hexRecord(0x1000, bytes(16)) + "\r\n" + hexRecord(0x1010, id) + "\r\n" + extra + ":00000001FF\r\n";
}
}  // namespace

TEST(FirmwareIdentity, TextShowsTypeVersionAndRevision)
{
    EXPECT_EQ(firmwareIdentityText(kId), "Type: 0x3000   Version: 1.0.2.3   Revision: 7");
    EXPECT_EQ(firmwareIdentityText({0x26, 0x2A, 2, 35, 1, 4, 0x01, 0x02}), "Type: 0x262A   Version: 2.3.1.4   Revision: 258");
}

TEST(FirmwareFile, FullFileGivesEveryLineAndTheIdentityBlock)
{
    const FirmwareLines lines = fullFirmware(kNodeFirmwareEnd, kId);
    const auto image = checkFirmwareFile(hexFile(lines), kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->idBlock, kId);
    ASSERT_EQ(image->lines.size(), 1664u);
    for (const FirmwareLine& l : image->lines) {
        const auto& want = lines.at(l.address);
        ASSERT_TRUE(std::equal(want.begin(), want.end(), l.bytes.begin())) << std::hex << l.address;
    }
}

TEST(FirmwareFile, ShortRecordIsFilledWithFFAndMissingLinesAreSkipped)
{
    const auto image = checkFirmwareFile(smallFile(hexRecord(0x2000, bytes(12, 0xA0)) + "\r\n"), kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->lines.size(), 3u);
    EXPECT_EQ(image->lines[2].address, 0x2000);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(image->lines[2].bytes[i], Byte(0xA0 + i));
    for (int i = 12; i < 16; ++i)
        EXPECT_EQ(image->lines[2].bytes[i], 0xFF);
}

TEST(FirmwareFile, IdentityRecordOfEightBytesIsEnough)
{
    const QByteArray text = hexRecord(0x1000, bytes(16)) + "\n" +
                            hexRecord(0x1010, std::vector<Byte>(kId.begin(), kId.end())) + "\n";
    const auto image = checkFirmwareFile(text, kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->idBlock, kId);
    EXPECT_EQ(image->lines[1].bytes[8], 0xFF);
}

TEST(FirmwareFile, RecordsOutsideTheAreaAreNeitherUsedNorChecked)
{
    QByteArray outside = hexRecord(0x7800, bytes(16)) + "\r\n";  // configuration flash of a node
    outside += ":10080000zz\r\n";                                   // below the area, broken
    outside += hexRecord(0x0800, bytes(16)).toLower() + "\r\n";
    const auto image = checkFirmwareFile(smallFile(outside), kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->lines.size(), 2u);
    // For the interface 0x7800 lies inside its area and is programmed.
    const auto forInterface = checkFirmwareFile(smallFile(hexRecord(0x7800, bytes(16)) + "\r\n"), kInterfaceFirmwareEnd);
    ASSERT_TRUE(forInterface);
    EXPECT_EQ(forInterface->lines.back().address, 0x7800);
}

TEST(FirmwareFile, NodeFirmwareInTheInterfaceAreaProgramsOnlyItsLines)
{
    const auto image = checkFirmwareFile(hexFile(fullFirmware(kNodeFirmwareEnd, kId)), kInterfaceFirmwareEnd);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->lines.size(), 1664u);
    EXPECT_EQ(image->lines.back().address, 0x77F0);
}

TEST(FirmwareFile, EveryFileTheUpdateCouldNotWriteWhollyIsRefused)
{
    QByteArray badChecksum = hexRecord(0x2000, bytes(16));
    badChecksum[badChecksum.size() - 1] = badChecksum.endsWith('0') ? '1' : '0';
    QByteArray lowerCase = hexRecord(0x20A0, bytes(16, 0xA0)).toLower();
    lowerCase[0] = ':';
    std::vector<Byte> shortId(kId.begin(), kId.begin() + 4);
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"no identity record", hexRecord(0x1000, bytes(16)) + "\r\n"},
        {"identity record of four bytes", hexRecord(0x1000, bytes(16)) + "\r\n" + hexRecord(0x1010, shortId) + "\r\n"},
        {"no record for 0x1000", hexRecord(0x1010, std::vector<Byte>(kId.begin(), kId.end())) + "\r\n"},
        {"lower-case digits", smallFile(lowerCase + "\r\n")},
        {"not on a 16-byte line", smallFile(hexRecord(0x2008, bytes(8)) + "\r\n")},
        {"longer than a line", smallFile(hexRecord(0x2000, bytes(32)) + "\r\n")},
        {"one byte record", smallFile(hexRecord(0x2000, bytes(1)) + "\r\n")},
        {"bad checksum", smallFile(badChecksum + "\r\n")},
        {"unknown record type", smallFile(hexRecord(0x2000, bytes(4), 7) + "\r\n")},
        {"non-hex data", smallFile(":10200000" + QByteArray(32, 'G') + "00\r\n")},
        {"truncated record", smallFile(hexRecord(0x2000, bytes(16)).left(20) + "\r\n")},
        {"characters after the record", smallFile(hexRecord(0x2000, bytes(16)) + "00\r\n")},
        {"unreadable record head", smallFile(":1Z\r\n")},
        {"reaching into the area from below", smallFile(hexRecord(0x0FF8, bytes(16)) + "\r\n")},
        {"linear base under an area address", smallFile(hexRecord(0, {0x00, 0x01}, 4) + "\r\n" + hexRecord(0x2000, bytes(16)) + "\r\n")},
        {"segment base placing a record in the area", smallFile(hexRecord(0, {0x01, 0x00}, 2) + "\r\n" + hexRecord(0x0000, bytes(16)) + "\r\n")},
        {"unreadable extended address", smallFile(hexRecord(0, {0x01}, 4) + "\r\n")},
        {"two records for one line", smallFile(hexRecord(0x2000, bytes(16)) + "\r\n" + hexRecord(0x2000, bytes(4)) + "\r\n")},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(checkFirmwareFile(c.text, kNodeFirmwareEnd)) << c.name;
    EXPECT_TRUE(checkFirmwareFile(smallFile(), kNodeFirmwareEnd));
}

TEST(FirmwareFile, ExtendedAddressesOutsideTheAreaLeaveTheFileValid)
{
    // Configuration words and EEPROM data above 64 KiB, then the base back
    // at 0 for more of the area.
    QByteArray extra = hexRecord(0, {0x00, 0x30}, 4) + "\r\n" + hexRecord(0x0000, bytes(14)) + "\r\n";
    extra += hexRecord(0, {0x00, 0xF0}, 4) + "\r\n" + hexRecord(0x0000, bytes(16)) + "\r\n";
    extra += hexRecord(0, {0x00, 0x00}, 4) + "\r\n" + hexRecord(0x2000, bytes(16)) + "\r\n";
    const auto image = checkFirmwareFile(smallFile(extra), kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->lines.size(), 3u);
    EXPECT_EQ(image->lines[2].address, 0x2000);
}
