// Weak stand-ins for the codec's text routines, so that the firmware
// windows link on a branch without the codec; the codec's own definitions
// take their place wherever they are linked.

#include "core/Cp1250.h"
#include "core/Note.h"

namespace vaskor {

__attribute__((weak)) QString fromCp1250(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

__attribute__((weak)) QByteArray toCp1250(const QString& text)
{
    return text.toLatin1();
}

__attribute__((weak)) QString DescribeFrame(const Frame& f)
{
    return f.hex();
}

}  // namespace vaskor
