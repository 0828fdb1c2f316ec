#pragma once
// The node's notes: 1024 bytes of single-byte text padded with NUL bytes.
// The memo shows line breaks as one character; the node keeps CR LF.

#include <QByteArray>
#include <QString>

namespace vaskor::notes {

constexpr int kAreaSize = 1024;
constexpr int kStored = 1023;  // the last byte always stays NUL
// Where the area lies in a configuration image (it ends the image).
constexpr int kConfigImageOffset = 1280;

// The memo text of a notes area: its bytes up to the first NUL.
QString fromArea(const QByteArray& area);
// Bytes the node keeps for a memo text (line breaks as CR LF).
QByteArray storedBytes(const QString& memo);
int storedLength(const QString& memo);
// The 1024 bytes of the area: at most the first 1023 stored bytes, then NUL.
QByteArray toArea(const QString& memo);

}  // namespace vaskor::notes
