// The code page of node texts (Windows-1250, every byte a character): the
// input is the bytes of a node text.
// - Every byte string comes back unchanged through the text shown.
// - A text made of the code page's characters goes to bytes and back.
// - The shown text of a NUL-padded field is the text up to the first NUL.

#include "core/Cp1250.h"
#include "fuzz/FuzzSupport.h"

using namespace vaskor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = fromCp1250(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(toCp1250(text) == bytes);
    const qsizetype nul = bytes.indexOf('\0');
    FUZZ_CHECK(nodeTextField(bytes) == fromCp1250(nul < 0 ? bytes : bytes.left(nul)));
    // Any text: a character outside the code page becomes one '?', also
    // one written as a surrogate pair.
    const QString any = QString::fromUtf8(bytes);
    const QList<uint> points = any.toUcs4();
    const QByteArray single = toCp1250(any);
    FUZZ_CHECK(single.size() == points.size());
    const QString back = fromCp1250(single);
    for (qsizetype i = 0; i < points.size(); ++i)
        FUZZ_CHECK(back[i].unicode() == points[i] || back[i] == u'?');
    return 0;
}
