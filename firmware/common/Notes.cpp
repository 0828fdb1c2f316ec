/*
 * Converts notes between the memo's text and the node's fixed-size area; storedBytes alone sets
 * line breaks and encoding, so the length and the area agree on them.
 */
#include "firmware/common/Notes.h"

#include "core/Cp1250.h"

namespace vaskor::notes {

QString fromArea(const QByteArray& area)
{
    QByteArray bytes = area.left(kAreaSize);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return fromCp1250(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QByteArray storedBytes(const QString& memo)
{
    QString t = memo;
    // CR LF is reduced to LF first; otherwise an existing pair would become CR CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toCp1250(t);
}

int storedLength(const QString& memo)
{
    return int(storedBytes(memo).size());
}

QByteArray toArea(const QString& memo)
{
    QByteArray b = storedBytes(memo).left(kStored);
    b.append(QByteArray(kAreaSize - b.size(), '\0'));
    return b;
}

}  // namespace vaskor::notes
