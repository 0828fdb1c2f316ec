/*
 * Checks that a firmware file in Intel HEX form is accepted only if an update could write it
 * completely. Texts are put together from records and given to checkFirmwareFile with the end of
 * the area, which starts at 0x1000 and reaches further for the interface than for a node. An
 * accepted text comes back as 16-byte lines plus the eight identity bytes from 0x1010; a refused
 * one gives no image. The refusal cases mostly add one defect to a file that passes without it, so
 * the defect alone explains the result. The last test covers reading from disk, where the size
 * limit applies before any content is checked.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/FirmwareFiles.h"
#include "support/TempFiles.h"
#include "tools/FirmwareFile.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {
// The bytes are the type (0x3000), four version numbers and the revision, which is 7 here.
const Data8 kId = {0x30, 0x00, 0x01, 0x00, 0x02, 0x03, 0x00, 0x07};
const QByteArray kEnd = ":00000001FF\r\n";

// The values rise by one from first, so that a byte in the wrong place is noticed.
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
    // Fills the identity up to a whole line. The 0x55 bytes are not part of the identity block,
    // which ends after eight bytes.
    id.resize(16, 0x55);
    // extra goes in front of the end record and has to bring its own line ends, since hexRecord
    // gives none.
    return hexRecord(0x1000, bytes(16)) + "\r\n" + hexRecord(0x1010, id) + "\r\n" + extra + kEnd;
}
}  // namespace

TEST(FirmwareIdentity, TextShowsTypeVersionAndRevision)
{
    EXPECT_EQ(firmwareIdentityText(kId), "Type: 0x3000   Version: 1.0.2.3   Revision: 7");
    // Type and revision have their high byte first: 0x01 0x02 is 258. The version byte 35 is 0x23
    // and shows as 3, so its 0x20 does not reach the text.
    EXPECT_EQ(firmwareIdentityText({0x26, 0x2A, 2, 35, 1, 4, 0x01, 0x02}), "Type: 0x262A   Version: 2.3.1.4   Revision: 258");
}

TEST(FirmwareFile, FullFileGivesEveryLineAndTheIdentityBlock)
{
    const FirmwareLines lines = fullFirmware(kNodeFirmwareEnd, kId);
    const auto image = checkFirmwareFile(hexFile(lines), kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->idBlock, kId);
    // The area from 0x1000 up to 0x7800 has 0x6800 bytes, which is 1664 lines of 16.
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
    // The identity line and 0x2000 follow each other in the result: the gap between them makes no
    // lines of its own.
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
                            hexRecord(0x1010, std::vector<Byte>(kId.begin(), kId.end())) + "\n:00000001FF\n";
    const auto image = checkFirmwareFile(text, kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->idBlock, kId);
    // The identity record fills only half of its line; the other half reads as 0xFF like the rest
    // of any short record.
    EXPECT_EQ(image->lines[1].bytes[8], 0xFF);
}

TEST(FirmwareFile, RecordsOutsideTheAreaAreNeitherUsedNorChecked)
{
    QByteArray outside = hexRecord(0x7800, bytes(16)) + "\r\n";  // configuration flash of a node
    // The head can still be read and places the record at 0x0800. That is enough to pass over it,
    // so its broken data does no harm.
    outside += ":10080000zz\r\n";                                   // below the area, broken
    // Lower-case digits would refuse the file inside the area, but not here.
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
    // The last line is 16 bytes below the node's end of 0x7800. The rest of the larger interface
    // area gets no filler lines.
    EXPECT_EQ(image->lines.back().address, 0x77F0);
}

TEST(FirmwareFile, EveryFileTheUpdateCouldNotWriteWhollyIsRefused)
{
    QByteArray badChecksum = hexRecord(0x2000, bytes(16));
    // Swaps the last digit for another valid one, so that the record fails by its sum and not by
    // its form.
    badChecksum[badChecksum.size() - 1] = badChecksum.endsWith('0') ? '1' : '0';
    // Data from 0xA0 on makes sure there are letters that lower case can change.
    QByteArray lowerCase = hexRecord(0x20A0, bytes(16, 0xA0)).toLower();
    lowerCase[0] = ':';
    std::vector<Byte> shortId(kId.begin(), kId.begin() + 4);
    // Three cases turn on the address. A linear base of 1 moves 0x2000 to 0x12000, and the file is
    // refused rather than the record passed over. A segment base of 0x0100 counts times 16 and so
    // moves 0x0000 to 0x1000, into the area. The record at 0x0FF8 starts outside but ends at
    // 0x1007.
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"no identity record", hexRecord(0x1000, bytes(16)) + "\r\n" + kEnd},
        {"identity record of four bytes",
         hexRecord(0x1000, bytes(16)) + "\r\n" + hexRecord(0x1010, shortId) + "\r\n" + kEnd},
        {"no record for 0x1000", hexRecord(0x1010, std::vector<Byte>(kId.begin(), kId.end())) + "\r\n" + kEnd},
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
        {"only the end record", kEnd},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(checkFirmwareFile(c.text, kNodeFirmwareEnd)) << c.name;
    // The counterpart to the cases above: without an addition the small file passes.
    EXPECT_TRUE(checkFirmwareFile(smallFile(), kNodeFirmwareEnd));
}

TEST(FirmwareFile, ExtendedAddressesOutsideTheAreaLeaveTheFileValid)
{
    // Configuration words and EEPROM data above 64 KiB, then the base back
    // at 0 for more of the area.
    QByteArray extra = hexRecord(0, {0x00, 0x30}, 4) + "\r\n" + hexRecord(0x0000, bytes(14)) + "\r\n";
    extra += hexRecord(0, {0x00, 0xF0}, 4) + "\r\n" + hexRecord(0x0000, bytes(16)) + "\r\n";
    // Sets the base back to 0 first. Without that, 0x2000 would still stand under the base 0x00F0
    // and the file would be refused.
    extra += hexRecord(0, {0x00, 0x00}, 4) + "\r\n" + hexRecord(0x2000, bytes(16)) + "\r\n";
    const auto image = checkFirmwareFile(smallFile(extra), kNodeFirmwareEnd);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->lines.size(), 3u);
    EXPECT_EQ(image->lines[2].address, 0x2000);
}

// A file cut short has lost its end record, wherever the cut fell: the
// update would erase the whole area and write only what is left.
TEST(FirmwareFile, AFileCutShortIsRefused)
{
    const QByteArray full = hexFile(fullFirmware(kNodeFirmwareEnd, kId));
    // Each record starts with a colon, so the last colon is the start of the end record.
    const qsizetype endRecord = full.lastIndexOf(':');
    const qsizetype middle = full.indexOf(":10400000");  // line 0x4000 of 0x1000..0x77F0
    ASSERT_GT(middle, 0);
    const qsizetype afterIdentity = full.indexOf(":10102000");  // after the extended address, 0x1000 and 0x1010
    ASSERT_GT(afterIdentity, 0);
    QByteArray endInTheMiddle = full;
    // The copy then has an end record in the middle and its usual one at the end, with valid
    // records between them.
    endInTheMiddle.insert(middle, kEnd);
    // A full data record has 43 characters: the colon, 8 for the head, 32 for the data and 2 for
    // the checksum. Cutting at middle + 42 thus leaves one checksum digit, and middle - 1 takes
    // only the line feed from the record before.
    const struct {
        const char* name;
        QByteArray text;
    } cut[] = {
        {"inside a record", full.left(middle + 20)},
        {"inside a record's checksum", full.left(middle + 42)},
        {"at a record boundary after the first records", full.left(afterIdentity)},
        {"at a record boundary in the middle", full.left(middle)},
        {"within the line end of a record", full.left(middle - 1)},
        {"after the last data record", full.left(endRecord)},
        {"after the last data record, before its line end", full.left(endRecord - 2)},
        {"the end record missing its checksum", full.left(endRecord) + ":00000001\r\n"},
        {"the end record cut inside its head", full.left(endRecord) + ":000000"},
        {"the end record in lower case", full.left(endRecord) + ":00000001ff\r\n"},
        {"the end record not on a line of its own", full.left(endRecord - 2) + kEnd},
        {"records after an end record", endInTheMiddle},
        {"text after the end record", full + "x\r\n"},
    };
    for (const int area : {kNodeFirmwareEnd, kInterfaceFirmwareEnd}) {
        for (const auto& c : cut)
            EXPECT_FALSE(checkFirmwareFile(c.text, area)) << c.name << " " << std::hex << area;
        // Whole files pass, with blank lines or none after the end record.
        EXPECT_TRUE(checkFirmwareFile(full, area));
        EXPECT_TRUE(checkFirmwareFile(full + "\r\n \t\r\n\n", area));
        // Without the last two characters the end record has no line end, which is allowed.
        EXPECT_TRUE(checkFirmwareFile(full.left(full.size() - 2), area));
        // replace changes the array it is called on, so it works on a copy and full stays as it is
        // for the second area.
        QByteArray lf = full;
        EXPECT_TRUE(checkFirmwareFile(lf.replace("\r\n", "\n"), area));
    }
}

// A firmware file is about 75 KB; a larger file than any firmware is
// refused after reading one byte beyond the limit, however large it is.
TEST(FirmwareFile, FilesBeyondTheSizeLimitAreRefusedUnread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray full = hexFile(fullFirmware(kNodeFirmwareEnd, kId));
    const QString path = dir.filePath(QStringLiteral("f.vsf"));
    // Blank lines in front keep the file valid.
    auto padded = [&](qint64 size) { return QByteArray(size - full.size(), '\n') + full; };

    // The limit itself is still allowed; one byte more, as below, is not.
    writeFile(path, padded(kMaxFirmwareFileSize));
    const auto atTheLimit = readFirmwareFile(path);
    ASSERT_TRUE(atTheLimit);
    EXPECT_EQ(atTheLimit->size(), kMaxFirmwareFileSize);
    EXPECT_TRUE(checkFirmwareFile(*atTheLimit, kNodeFirmwareEnd));

    writeFile(path, padded(kMaxFirmwareFileSize + 1));
    EXPECT_FALSE(readFirmwareFile(path));
    // The cast keeps the shift in 64 bits. The file is 100 MiB long with the firmware text in it.
    ASSERT_TRUE(writeSparseFile(path, qint64(100) << 20, full));
    EXPECT_FALSE(readFirmwareFile(path));

    // A file that cannot be read is an empty text, which no check passes.
    const auto missing = readFirmwareFile(dir.filePath(QStringLiteral("missing.vsf")));
    // A file over the limit gives no value, while an unreadable one gives an empty value, so
    // callers can tell the two apart.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->isEmpty());
}
