#pragma once
// Whole-file reads and writes for tests that work in a temporary folder.

#include <ostream>
#include <QByteArray>
#include <QFile>
#include <QString>

namespace vaskor::test {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// A sparse file of `size` bytes: a hole that reads as zero bytes, then
// tail. It takes no room on the disk beyond its tail.
inline bool writeSparseFile(const QString& path, qint64 size, const QByteArray& tail)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(size - tail.size()) &&
           f.seek(size - tail.size()) && f.write(tail) == tail.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace vaskor::test

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}
