#pragma once
// Node texts (descriptions, notes) are single bytes in Windows-1250. Every
// byte 0x00..0xFF maps to one character and back, the five bytes the code
// page leaves undefined included, so texts round-trip unchanged.

#include <QByteArray>
#include <QString>

namespace vaskor {

QString fromCp1250(const QByteArray& bytes);
// Characters outside the code page become '?'.
QByteArray toCp1250(const QString& text);
// Shown text of a NUL-padded field: up to the first NUL.
QString nodeTextField(const QByteArray& bytes);

}  // namespace vaskor
