#pragma once
// Whole-file reads with a size limit: a file larger than any real one of its
// kind, or a device that never ends, is refused after reading at most one
// byte beyond the limit, whatever size the system tells for it.

#include <optional>
#include <QByteArray>
#include <QString>

namespace vaskor {

struct FileContents {
    enum Result { Read, Unreadable, TooLarge };
    Result result = Unreadable;
    QByteArray bytes;  // empty unless Read
    bool ok() const { return result == Read; }
};

// Unreadable when the file does not exist, is a folder or cannot be read;
// TooLarge when it holds more than maxBytes bytes.
FileContents readFileUpTo(const QString& path, qint64 maxBytes);
// The text of a file the user chose: nothing when it is larger than
// maxBytes, an empty text when it cannot be read.
std::optional<QByteArray> chosenFileText(const QString& path, qint64 maxBytes);

}  // namespace vaskor
