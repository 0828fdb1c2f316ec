#pragma once
// What the fuzz targets share: taking typed values from the input, a
// temporary folder of the process, and checks that stop the run with a
// message (libFuzzer then keeps the input that broke the property).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace vaskor::fuzz {

// A property that must hold for every input.
#define FUZZ_CHECK(cond)                                                                   \
    do {                                                                                   \
        if (!(cond)) {                                                                     \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (0)

// Reads the input from the front; past its end every value is 0 or empty.
class Input {
public:
    Input(const uint8_t* data, size_t size) : p_(data), left_(size) {}
    uint8_t byte()
    {
        if (left_ == 0)
            return 0;
        --left_;
        return *p_++;
    }
    bool flag() { return byte() & 1; }
    // A number in 0..n-1 (n > 0).
    int below(int n) { return n <= 1 ? 0 : int(((byte() << 8) | byte()) % unsigned(n)); }
    QByteArray bytes(size_t n)
    {
        n = std::min(n, left_);
        QByteArray b(reinterpret_cast<const char*>(p_), qsizetype(n));
        p_ += n;
        left_ -= n;
        return b;
    }
    // A piece whose length the input tells first (at most max bytes).
    QByteArray piece(size_t max) { return bytes(std::min<size_t>(max, byte())); }
    QByteArray rest() { return bytes(left_); }
    size_t left() const { return left_; }

private:
    const uint8_t* p_;
    size_t left_;
};

// A folder of this process's own for targets that need real files.
// (in memory where the system has such a folder: the targets write files
// for every input).
inline const QDir& workFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/vaskor-fuzz-XXXXXX")
                                                                        : QString());
    static const QDir d(dir.path());
    return d;
}

inline bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace vaskor::fuzz
