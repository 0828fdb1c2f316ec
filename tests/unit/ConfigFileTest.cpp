/*
 * Checks the text form of a node's configuration in both directions. A backup is one decimal
 * number per line for each of the 2304 bytes, then a line with their sum, all ended by CR LF. On
 * the way back the text is split into lines, which are then checked for their count, their values
 * and their sum, in that order, and the first check that fails gives its number. A restore file
 * may also hold just 256 values. The restore tests build their input with linesOf and spoil single
 * lines of it.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tools/ConfigFile.h"

using namespace vaskor;

namespace {
// A valid restore file of the given values, every line ended by CR LF.
QStringList linesOf(const std::vector<int>& values, qint64 sumDelta = 0)
{
    // The texts carry no line ends, as they stand for a file already split. A sumDelta other than
    // 0 puts the sum line off by that much and leaves the values good.
    QStringList l;
    qint64 sum = 0;
    for (int v : values) {
        l << QString::number(v);
        sum += v;
    }
    l << QString::number(sum + sumDelta);
    return l;
}
}  // namespace

TEST(BackupFile, AllErasedImageGivesValueLinesAndSumWithCrLf)
{
    ConfigBytes image;
    image.fill(0xFF);
    const QByteArray text = backupText(image);
    const QList<QByteArray> lines = text.split('\n');
    // That is 2304 values, the sum, and the empty piece behind the last LF.
    ASSERT_EQ(lines.size(), 2306);  // the last piece follows the final line end
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 2304; ++i)
        ASSERT_EQ(lines[i], QByteArray("255\r")) << i;
    // 2304 * 255 = 587520, so the sum needs far more than a byte or 16 bits.
    EXPECT_EQ(lines[2304], QByteArray("587520\r"));
}

TEST(BackupFile, ValuesAreDecimalWithoutLeadingZerosOffsetZeroFirst)
{
    ConfigBytes image{};
    image[0] = 7;
    image[38] = 12;
    image[2303] = 200;
    const QStringList lines = backupLines(image);
    ASSERT_EQ(lines.size(), 2305);
    EXPECT_EQ(lines[0], "7");
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(lines[38], "12");
    EXPECT_EQ(lines[2303], "200");
    // 7 + 12 + 200 = 219; the zeros in between add nothing but still take a line each.
    EXPECT_EQ(lines[2304], "219");
}

TEST(BackupFile, WrittenFileHoldsTheTextAndAFailedWriteIsReported)
{
    QTemporaryDir dir;
    ConfigBytes image{};
    // The product wraps at 256 (i = 9 gives 279 - 256 = 23), so neighbouring bytes differ and a
    // shifted or swapped one would show.
    for (int i = 0; i < kConfigSize; ++i)
        image[i] = Byte(i * 31);
    const QString path = dir.filePath("node.vsc");
    ASSERT_TRUE(writeBackupFile(path, image));
    QFile f(path);
    // Opened without the Text flag, which could turn CR LF into LF on reading and hide a wrong
    // line end.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), backupText(image));
    // The folder does not exist, so the file can't be created there.
    EXPECT_FALSE(writeBackupFile(dir.filePath("missing/node.vsc"), image));
}

TEST(BackupFile, ChosenNameGetsTheVscExtension)
{
    EXPECT_EQ(backupFileName("/tmp/backup.txt"), "/tmp/backup.vsc");
    EXPECT_EQ(backupFileName("/tmp/backup.vsc"), "/tmp/backup.vsc");
    EXPECT_EQ(backupFileName("/tmp/0012A3F0h"), "/tmp/0012A3F0h.vsc");
    // What follows the last dot is replaced; earlier dots belong to the name.
    EXPECT_EQ(backupFileName("/tmp/a.b.c"), "/tmp/a.b.vsc");
}

TEST(RestoreFile, LinesEndAtCrLfCrOrLfAndAFinalLineEndAddsNoLine)
{
    EXPECT_EQ(splitFileLines("1\r\n2\n3\r4"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(splitFileLines("1\r\n2\r\n"), QStringList({"1", "2"}));
    // The first CR LF ends the line "2", the second ends an empty line, and that one counts.
    EXPECT_EQ(splitFileLines("1\r\n2\r\n\r\n"), QStringList({"1", "2", ""}));
    EXPECT_TRUE(splitFileLines("").isEmpty());
}

TEST(RestoreFile, WholeAndEepromFilesPass)
{
    std::vector<int> whole(2304, 255), eeprom(256, 0);
    eeprom[38] = 12;
    eeprom[39] = 3;
    const RestoreFile a = checkRestoreLines(linesOf(whole));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.values.size(), 2304u);
    const RestoreFile b = checkRestoreLines(linesOf(eeprom));
    ASSERT_TRUE(b.ok());
    ASSERT_EQ(b.values.size(), 256u);
    EXPECT_EQ(b.values[38], 12);
    EXPECT_EQ(b.values[39], 3);
}

TEST(RestoreFile, LeadingZerosAreStillPlainDecimal)
{
    std::vector<int> values(256, 0);
    QStringList l = linesOf(values);
    l[0] = QStringLiteral("0255");
    l[1] = QStringLiteral("007");
    l[2] = QString(30, QLatin1Char('0')) + QStringLiteral("1");
    l[256] = QStringLiteral("000000000000000000263");
    const RestoreFile r = checkRestoreLines(l);
    ASSERT_TRUE(r.ok()) << r.failedCheck;
    EXPECT_EQ(r.values[0], 255);
    EXPECT_EQ(r.values[1], 7);
    EXPECT_EQ(r.values[2], 1);
    l[3] = QStringLiteral("99999999999999999999999");  // far above a byte, no overflow
    // The sum no longer fits either, but the values are checked before it, so the answer is 2 and
    // not 3.
    EXPECT_EQ(checkRestoreLines(l).failedCheck, 2);
}

struct RejectCase {
    const char* name;
    std::function<QStringList()> lines;
    int code;
};

TEST(RestoreFile, EveryRejectionNamesItsCheck)
{
    const std::vector<int> good(2304, 1);
    // The inner lambda copies what it uses, because line and text are gone by the time the case
    // calls it.
    auto with = [&](int line, const QString& text) {
        return [=] {
            QStringList l = linesOf(good);
            l[line] = text;
            return l;
        };
    };
    const RejectCase cases[] = {
        {"trailing empty line", [&] { return linesOf(good) << QString(); }, 1},
        {"too few lines", [&] { QStringList l = linesOf(good); l.removeAt(5); return l; }, 1},
        {"empty file", [] { return QStringList(); }, 1},
        {"letters", with(10, "ab"), 2},
        {"the number 2345", with(10, "2345"), 2},
        {"above a byte", with(10, "256"), 2},
        {"negative", with(10, "-1"), 2},
        {"sign", with(10, "+1"), 2},
        {"leading blank", with(10, " 1"), 2},
        {"hex prefix", with(10, "0x1"), 2},
        {"empty value line", with(10, ""), 2},
        {"sum off by one", [&] { return linesOf(good, 1); }, 3},
        {"sum not a number", with(2304, "abc"), 3},
    };
    for (const auto& c : cases) {
        const RestoreFile r = checkRestoreLines(c.lines());
        EXPECT_EQ(r.failedCheck, c.code) << c.name;
        EXPECT_EQ(r.codeText(), QStringLiteral(" code%1").arg(c.code)) << c.name;
        // A refused file hands out no values, not even those read before the fault.
        EXPECT_TRUE(r.values.empty()) << c.name;
    }
}
