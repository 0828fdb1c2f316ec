// Configuration backup files: the input is a restore file, then an image.
// - A file that passes the checks gives 256 or 2304 values whose sum is its
//   last line, each a line of the file read as a plain decimal number.
// - A backup of any image passes the checks and gives the image back.
// - A failed check names one of the three codes.

#include "fuzz/FuzzSupport.h"
#include "tools/ConfigFile.h"

using namespace vaskor;
using namespace vaskor::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = splitFileLines(text);
    // No line holds a line end; joined again they hold every other byte.
    qsizetype chars = 0;
    for (const QString& l : lines) {
        FUZZ_CHECK(!l.contains(u'\r') && !l.contains(u'\n'));
        chars += l.size();
    }
    FUZZ_CHECK(chars == text.size() - text.count('\r') - text.count('\n'));

    const RestoreFile r = checkRestoreLines(lines);
    FUZZ_CHECK(r.failedCheck >= 0 && r.failedCheck <= 3);
    if (r.ok()) {
        FUZZ_CHECK(r.values.size() == size_t(lines.size() - 1));
        FUZZ_CHECK(r.values.size() == kEepromSize || r.values.size() == kConfigSize);
        qint64 sum = 0;
        for (size_t i = 0; i < r.values.size(); ++i) {
            FUZZ_CHECK(lines[qsizetype(i)].toInt() == r.values[i]);
            sum += r.values[i];
        }
        FUZZ_CHECK(lines.last().toLongLong() == sum);
    } else {
        FUZZ_CHECK(r.values.empty());
        FUZZ_CHECK(r.codeText() == QStringLiteral(" code%1").arg(r.failedCheck));
    }

    // An image from the input (padded with its own bytes): its backup
    // restores to it. Its 2305 lines cost more than the rest: one input in
    // sixteen.
    if (size == 0 || (data[0] & 15) != 0)
        return 0;
    ConfigBytes image{};
    for (int i = 0; i < kConfigSize; ++i)
        image[i] = data[size_t(i) % size];
    const QByteArray backup = backupText(image);
    const RestoreFile back = checkRestoreLines(splitFileLines(backup));
    FUZZ_CHECK(back.ok());
    FUZZ_CHECK(std::equal(back.values.begin(), back.values.end(), image.begin(), image.end()));
    return 0;
}
