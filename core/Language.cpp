#include "core/Language.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <QDir>
#include <QFile>

#include "core/IniFile.h"

namespace vaskor {

namespace {

const QString kDefault = QStringLiteral("Default");

// What identifies one state of a file: a rewrite changes the time or the
// size, a replacement by rename the inode.
struct FileStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const FileStamp& o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec &&
               ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

// False when the path names no regular file.
bool stampOf(const QByteArray& path, FileStamp& stamp)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtime = st.st_mtim;
    stamp.ctime = st.st_ctim;
    return true;
}

using Table = IniFile::Table;

struct State {
    std::mutex mutex;
    QString folder;
    QString file;  // file-name part of the setting
    // The parsed file of the last lookup.
    QByteArray cachedPath;
    FileStamp cachedStamp;
    std::shared_ptr<const Table> cached;
};

State& state()
{
    static State s;
    return s;
}

QString pathOf(const QString& folder, const QString& file)
{
    if (file.isEmpty() || file == kDefault)
        return {};
    return QDir(folder).filePath(file);
}

// The parsed chosen file, or null when there is none. The lock is not held
// while the file is read.
std::shared_ptr<const Table> currentTable()
{
    State& s = state();
    QByteArray path;
    FileStamp cachedStamp;
    std::shared_ptr<const Table> cached;
    {
        std::lock_guard g(s.mutex);
        path = QFile::encodeName(pathOf(s.folder, s.file));
        if (path == s.cachedPath) {
            cachedStamp = s.cachedStamp;
            cached = s.cached;
        }
    }
    if (path.isEmpty())
        return nullptr;
    FileStamp before;
    if (!stampOf(path, before))
        return nullptr;
    if (cached && before == cachedStamp)
        return cached;

    IniFile ini;
    if (!ini.load(QFile::decodeName(path)))
        return nullptr;
    auto table = std::make_shared<const Table>(ini.table());
    // A file that changed while it was read is used once and read again on
    // the next lookup.
    FileStamp after;
    if (stampOf(path, after) && after == before) {
        std::lock_guard g(s.mutex);
        s.cachedPath = path;
        s.cachedStamp = before;
        s.cached = table;
    }
    return table;
}

}  // namespace

QString translateKey(const QString& section, const QString& key, const QString& fallback)
{
    const std::shared_ptr<const Table> table = currentTable();
    if (!table)
        return fallback;
    const auto sec = table->constFind(IniFile::lookupName(section));
    if (sec == table->constEnd())
        return fallback;
    const auto it = sec->constFind(IniFile::lookupName(key));
    return it == sec->constEnd() ? fallback : *it;
}

QString Translate(const QString& section, const QString& english)
{
    if (section.compare(QLatin1String("ALL"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return translateKey(section, english, english);
}

void setLanguageFolder(const QString& folder)
{
    std::lock_guard g(state().mutex);
    state().folder = folder;
}

QString languageFolder()
{
    std::lock_guard g(state().mutex);
    return state().folder;
}

QString languageFileNamePart(const QString& setting)
{
    const qsizetype cut = std::max(setting.lastIndexOf(u'/'), setting.lastIndexOf(u'\\'));
    const QString name = setting.mid(cut + 1);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

void setLanguageFile(const QString& fileName)
{
    const QString name = languageFileNamePart(fileName);
    std::lock_guard g(state().mutex);
    state().file = name;
}

QString languageFilePath()
{
    std::lock_guard g(state().mutex);
    return pathOf(state().folder, state().file);
}

QStringList languageFiles()
{
    QDir dir(languageFolder());
    return dir.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
}

QString languageName(const QString& fileName)
{
    const QString name = languageFileNamePart(fileName);
    if (name.isEmpty())
        return {};
    IniFile ini;
    if (!ini.load(QDir(languageFolder()).filePath(name)))
        return {};
    return ini.value(u"File", u"Language", QString());
}

}  // namespace vaskor
