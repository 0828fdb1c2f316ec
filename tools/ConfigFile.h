#pragma once
// The configuration backup file (.vsc): one decimal value a line, CR LF,
// the 2304 bytes of a node's configuration image and then their sum. A
// file of 256 values and their sum is also taken on restore.

#include <optional>
#include <vector>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/Functions.h"

namespace vaskor {

// The lines of a backup of the image, the sum line last (2305 lines).
QStringList backupLines(const ConfigBytes& image);
// The file's text: every line ended by CR LF.
QByteArray backupText(const ConfigBytes& image);
// Writes the text atomically (a failed write leaves any old file as it
// was). False when the file could not be written.
bool writeBackupFile(const QString& path, const ConfigBytes& image);
// The name a backup is really written to: its extension replaced by
// ".vsc" (added when it has none).
QString backupFileName(const QString& chosen);

// A backup is about 12 KB; a restore file larger than this is refused
// before it is read whole (a line count check failure, " code1").
constexpr qint64 kMaxRestoreFileSize = 256 * 1024;
// The text of a restore file, or nothing when it is larger than
// kMaxRestoreFileSize; a file that cannot be read gives an empty text.
std::optional<QByteArray> readRestoreFile(const QString& path);

// Lines as the restore reads them: CR LF, CR or LF end a line; text after
// the last line end is one more line.
QStringList splitFileLines(const QByteArray& text);

struct RestoreFile {
    // 0 when the file may be restored, else the number of the failed check:
    // 1 line count, 2 a value line, 3 the sum line.
    int failedCheck = 0;
    std::vector<Byte> values;  // 256 or 2304 values when the file passed
    bool ok() const { return failedCheck == 0; }
    // " code1" .. " code3", appended to "Wrong file.".
    QString codeText() const { return QStringLiteral(" code%1").arg(failedCheck); }
};
// Checks the lines of a restore file in the fixed order: line count, every
// value line a plain decimal number 0..255, the sum line.
RestoreFile checkRestoreLines(const QStringList& lines);

}  // namespace vaskor
