#include "tools/ConfigFile.h"

#include <algorithm>
#include <QFileInfo>

#include "core/ReadFile.h"
#include "core/SaveFile.h"

namespace vaskor {

QStringList backupLines(const ConfigBytes& image)
{
    QStringList lines;
    lines.reserve(kConfigSize + 1);
    qint64 sum = 0;
    for (Byte b : image) {
        lines << QString::number(b);
        sum += b;
    }
    lines << QString::number(sum);
    return lines;
}

QByteArray backupText(const ConfigBytes& image)
{
    QByteArray text;
    for (const QString& line : backupLines(image)) {
        text += line.toLatin1();
        text += "\r\n";
    }
    return text;
}

bool writeBackupFile(const QString& path, const ConfigBytes& image)
{
    return saveFileAtomically(path, backupText(image));
}

QString backupFileName(const QString& chosen)
{
    const QFileInfo info(chosen);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return chosen.endsWith(QLatin1Char('.')) ? chosen + QStringLiteral("vsc") : chosen + QStringLiteral(".vsc");
    return chosen.left(chosen.size() - suffix.size()) + QStringLiteral("vsc");
}

std::optional<QByteArray> readRestoreFile(const QString& path)
{
    return chosenFileText(path, kMaxRestoreFileSize);
}

QStringList splitFileLines(const QByteArray& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << QString::fromLatin1(text.mid(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << QString::fromLatin1(text.mid(start));
    return lines;
}

namespace {
// A plain decimal number: digits only (leading zeros allowed). Its value,
// or -1 for any other text; values above limit give limit + 1.
qint64 plainDecimal(const QString& s, qint64 limit)
{
    if (s.isEmpty())
        return -1;
    qint64 v = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = std::min(v * 10 + (c.unicode() - '0'), limit + 1);
    }
    return v;
}

bool plainByte(const QString& s, int& value)
{
    const qint64 v = plainDecimal(s, 255);
    if (v < 0 || v > 255)
        return false;
    value = int(v);
    return true;
}

// The sum line read as a number; 0 when it is none.
qint64 sumLine(const QString& s)
{
    constexpr qint64 kLimit = qint64(kConfigSize) * 255;
    return std::max<qint64>(plainDecimal(s, kLimit), 0);
}
}  // namespace

RestoreFile checkRestoreLines(const QStringList& lines)
{
    RestoreFile r;
    if (lines.size() != kConfigSize + 1 && lines.size() != kEepromSize + 1) {
        r.failedCheck = 1;
        return r;
    }
    const int count = int(lines.size()) - 1;
    std::vector<Byte> values;
    values.reserve(count);
    qint64 sum = 0;
    for (int i = 0; i < count; ++i) {
        int v = 0;
        if (!plainByte(lines[i], v)) {
            r.failedCheck = 2;
            return r;
        }
        values.push_back(Byte(v));
        sum += v;
    }
    if (sumLine(lines.last()) != sum) {
        r.failedCheck = 3;
        return r;
    }
    r.values = std::move(values);
    return r;
}

}  // namespace vaskor
