#include "core/Language.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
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
bool stampOf(const char* path, FileStamp& stamp)
{
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    stamp.dev = st.st_dev;
    stamp.ino = st.st_ino;
    stamp.size = st.st_size;
    stamp.mtime = st.st_mtim;
    stamp.ctime = st.st_ctim;
    return true;
}

using Table = IniFile::Table;

// The absolute path of a language file in the folder, or empty when the name
// names no such file: "Default", a name with a NUL (which would cut the path
// short) or one that is not a plain file name. An absolute path is never
// taken for one of the program's built-in resources (":x.lng").
QString languageFileIn(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name == kDefault || name.contains(QChar(0)) || name != languageFileNamePart(name))
        return {};
    // Joined by hand: QDir takes a name starting with ':' for a resource
    // path of its own and gives it back unchanged.
    return QDir(folder).absolutePath() + QLatin1Char('/') + name;
}

// Nothing of Qt's implicitly shared data is shared between threads here: the
// state keeps plain strings, and lookups hand out deep copies.
struct State {
    std::mutex mutex;
    std::u16string folder;
    std::u16string file;  // file-name part of the setting
    std::string path;     // encoded path of the chosen file, empty for none
    // The parsed file of the last lookup.
    std::string cachedPath;
    FileStamp cachedStamp;
    std::shared_ptr<const Table> cached;
};

State& state()
{
    static State s;
    return s;
}

QString deepCopy(const QString& s)
{
    return QString(s.unicode(), s.size());
}

void updatePathLocked(State& s)
{
    const QString path = languageFileIn(QString::fromStdU16String(s.folder), QString::fromStdU16String(s.file));
    s.path = path.isEmpty() ? std::string() : QFile::encodeName(path).toStdString();
}

// The parsed chosen file, or null when there is none. The lock is not held
// while the file is read.
std::shared_ptr<const Table> currentTable()
{
    State& s = state();
    std::string path;
    FileStamp cachedStamp;
    std::shared_ptr<const Table> cached;
    {
        std::lock_guard g(s.mutex);
        path = s.path;
        if (path == s.cachedPath) {
            cachedStamp = s.cachedStamp;
            cached = s.cached;
        }
    }
    if (path.empty())
        return nullptr;
    FileStamp before;
    if (!stampOf(path.c_str(), before))
        return nullptr;
    if (cached && before == cachedStamp)
        return cached;
    if (before.size > kMaxLanguageFileSize)
        return nullptr;  // no language file is that large: English

    IniFile ini;
    if (!ini.load(QFile::decodeName(path.c_str()), kMaxLanguageFileSize))
        return nullptr;
    auto table = std::make_shared<const Table>(ini.table());
    // A file that changed while it was read is used once and read again on
    // the next lookup.
    FileStamp after;
    if (stampOf(path.c_str(), after) && after == before) {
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
    return it == sec->constEnd() ? fallback : deepCopy(*it);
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
    state().folder = folder.toStdU16String();
    updatePathLocked(state());
}

QString languageFolder()
{
    std::lock_guard g(state().mutex);
    return QString::fromStdU16String(state().folder);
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
    state().file = name.toStdU16String();
    updatePathLocked(state());
}

QString languageFilePath()
{
    std::lock_guard g(state().mutex);
    return QFile::decodeName(state().path.c_str());
}

QStringList languageFiles()
{
    QDir dir(languageFolder());
    return dir.entryList({QStringLiteral("*.lng")}, QDir::Files, QDir::Name);
}

QString languageName(const QString& fileName)
{
    const QString path = languageFileIn(languageFolder(), languageFileNamePart(fileName));
    if (path.isEmpty())
        return {};
    return IniFile::readValue(path, u"File", u"Language", kMaxLanguageFileSize).value_or(QString());
}

}  // namespace vaskor
