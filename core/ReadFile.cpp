/*
 * Reads a whole file under a byte limit, keeping too large apart from unreadable, and folds that
 * outcome into an optional text.
 */
#include "core/ReadFile.h"

#include <QFile>

namespace vaskor {

FileContents readFileUpTo(const QString& path, qint64 maxBytes)
{
    FileContents c;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    // A regular file that says it is larger is refused unread.
    if (!f.isSequential() && f.size() > maxBytes) {
        c.result = FileContents::TooLarge;
        return c;
    }
    // With a limit of 10, 11 bytes are asked for: getting 11 means too large, while a file of
    // exactly 10 passes.
    QByteArray bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return c;
    if (bytes.size() > maxBytes) {
        c.result = FileContents::TooLarge;
        return c;
    }
    c.result = FileContents::Read;
    c.bytes = std::move(bytes);
    return c;
}

std::optional<QByteArray> chosenFileText(const QString& path, qint64 maxBytes)
{
    FileContents file = readFileUpTo(path, maxBytes);
    if (file.result == FileContents::TooLarge)
        return std::nullopt;
    return std::move(file.bytes);
}

}  // namespace vaskor
