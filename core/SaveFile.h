#pragma once
// Whole-file writes that either replace the file completely or leave the old
// one as it was: the text goes to a temporary file beside it, which takes
// the file's place only when every byte of it has reached the disk.

#include <QByteArray>
#include <QString>

namespace vaskor {

// False when the file could not be written (a full disk, a file-size limit,
// a folder that does not exist or cannot be written); the old file is then
// untouched and no temporary file is left behind.
bool saveFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace vaskor
