/*
 * Decides which frames the bus monitor lists and builds the two texts shown for a frame, working
 * on the frame alone.
 */
#include "tools/Monitor.h"

#include "core/Language.h"
#include "core/Note.h"

namespace vaskor {

bool monitorLists(const Frame& f)
{
    if (f.b[0] < 0x10)
        return false;
    if (f.b[0] == 0x10 && (f.b[1] == 0x00 || f.b[1] == 0x01))
        return false;
    return true;
}

QString monitorFrameText(const Frame& f)
{
    static const char digits[] = "0123456789ABCDEF";
    QString s;
    // The text takes 38 characters: 24 hex digits, two and three blanks around node and group, and
    // nine single blanks. The reserve therefore covers it without growing the string.
    s.reserve(12 * 3 + 3);
    for (int i = 0; i < 12; ++i) {
        if (i == 2)
            s += QLatin1String("  ");
        else if (i == 4)
            s += QLatin1String("   ");
        else if (i > 0)
            s += QLatin1Char(' ');
        s += QLatin1Char(digits[f.b[i] >> 4]);
        s += QLatin1Char(digits[f.b[i] & 0x0F]);
    }
    return s;
}

QString monitorNoteText(const Frame& f)
{
    return Translate(QStringLiteral("Monitor"), QStringLiteral("Node")) + QStringLiteral(" (") + QString::number(f.b[2]) +
           QLatin1Char(',') + QString::number(f.b[3]) + QStringLiteral(") - ") + DescribeFrame(f);
}

}  // namespace vaskor
