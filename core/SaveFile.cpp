#include "core/SaveFile.h"

#include <QSaveFile>

namespace vaskor {

bool saveFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    // Unbuffered: a buffered write answers success for bytes that have not
    // been written yet, and a failure of the final flush does not keep
    // commit() from putting the cut-off file in place of the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bytes) != bytes.size() || f.error() != QFileDevice::NoError || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace vaskor
