// Translate() against a language file of a realistic size: lookups per
// second once the file is cached (a hit, a text not in the file, one thread
// and four threads), without a language file, and the time to take in a
// changed file.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "core/Language.h"

using namespace vaskor;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kSections = 40;
constexpr int kKeysPerSection = 60;

QString section(int s)
{
    return QStringLiteral("Section %1").arg(s);
}

QString english(int k)
{
    return QStringLiteral("English text number %1 of the window.").arg(k);
}

QByteArray languageFile(const char* tag)
{
    QByteArray data = "[File]\nLanguage=Polski\n";
    for (int s = 0; s < kSections; ++s) {
        data += "\n[" + section(s).toUtf8() + "]\n";
        for (int k = 0; k < kKeysPerSection; ++k)
            data += english(k).toUtf8() + "=T\xC5\x82umaczenie " + QByteArray::number(k) + ' ' + tag + '\n';
    }
    return data;
}

// Lookups per second over a fixed set of texts, from `threads` threads.
double rate(const QStringList& sections, const QStringList& texts, int threads, double seconds)
{
    std::atomic<long> total{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            long n = 0;
            int i = t;
            while (!stop.load(std::memory_order_relaxed)) {
                for (int j = 0; j < 256; ++j, ++i) {
                    const QString r = Translate(sections[i % sections.size()], texts[i % texts.size()]);
                    if (r.isEmpty())
                        std::abort();
                }
                n += 256;
            }
            total += n;
        });
    }
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (std::thread& t : pool)
        t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return double(total.load()) / elapsed;
}

}  // namespace

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("polski.lng"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(languageFile("a"));
    }
    setLanguageFolder(dir.path());
    setLanguageFile(QStringLiteral("polski.lng"));

    QStringList sections, hits, misses;
    for (int s = 0; s < kSections; ++s)
        sections << section(s);
    for (int k = 0; k < kKeysPerSection; ++k) {
        hits << english(k);
        misses << QStringLiteral("A text that is not in the file %1.").arg(k);
    }
    Translate(sections[0], hits[0]);  // fill the cache

    std::printf("translate_lookup_hit: %.0f lookups/s\n", rate(sections, hits, 1, 1.0));
    std::printf("translate_lookup_miss: %.0f lookups/s\n", rate(sections, misses, 1, 1.0));
    std::printf("translate_lookup_hit_4_threads: %.0f lookups/s\n", rate(sections, hits, 4, 1.0));

    // Time to take in a changed file: one rewrite, then the first lookup.
    constexpr int kReloads = 50;
    double reloadSeconds = 0;
    for (int i = 0; i < kReloads; ++i) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        f.write(languageFile(i % 2 ? "a" : "bb"));
        f.close();
        const auto start = Clock::now();
        Translate(sections[0], hits[0]);
        reloadSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::printf("translate_reload_%d_keys: %.3f ms\n", kSections * kKeysPerSection, reloadSeconds * 1000 / kReloads);

    setLanguageFile(QStringLiteral("Default"));
    std::printf("translate_lookup_no_file: %.0f lookups/s\n", rate(sections, hits, 1, 1.0));
    return 0;
}
