// Saving on a full disk: a write that really fails half-way (the file-size
// limit of a child process) cancels the save and leaves the old file byte for
// byte, with no temporary file beside it.

#include <functional>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/IniFile.h"
#include "core/Settings.h"
#include "support/FileSizeLimit.h"
#include "support/TempFiles.h"
#include "tools/ConfigFile.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

struct SaveCase {
    const char* what;
    const char* file;
    std::function<bool(const QString& path)> save;
};

Settings someSettings()
{
    Settings s;
    s.LinkPort = 0;
    s.InterfaceIp = QStringLiteral("192.168.100.200");
    s.InterfacePort = QStringLiteral("5000");
    s.LanguageFile = QStringLiteral("polski.lng");
    return s;
}

ConfigBytes someImage()
{
    ConfigBytes image;
    for (int i = 0; i < kConfigSize; ++i)
        image[i] = Byte(i * 7);
    return image;
}

const SaveCase kSaves[] = {
    {"settings file", "vaskor.ini", [](const QString& p) { return writeSettingsFile(p, someSettings(), true); }},
    {"project file", "plant.vsk", [](const QString& p) { return writeProjectFile(p, someSettings()); }},
    {"backup file", "node.vsc", [](const QString& p) { return writeBackupFile(p, someImage()); }},
    {"INI file", "a.ini",
     [](const QString& p) {
         IniFile ini;
         ini.setData(QByteArray("[A]\n") + "k=" + QByteArray(300, 'x') + "\n");
         return ini.save(p);
     }},
};

}  // namespace

TEST(FullDisk, AFailedWriteCancelsTheSaveAndKeepsTheOldFile)
{
    // 22 bytes, as a settings file of one key; the new text is far longer
    // than the limit, the old one fits in it.
    const QByteArray old = "[Settings]\r\nCOM=10\r\n\r\n";
    ASSERT_EQ(old.size(), 22);
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        writeFile(path, old);
        EXPECT_EQ(inChildWithFileSizeLimit(64, [&] { return c.save(path); }), 1) << "the save answers false";
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(c.file)});

        // A new file that cannot be written whole is not left cut off either.
        const QString fresh = dir.filePath(QStringLiteral("new-") + QString::fromLatin1(c.file));
        EXPECT_EQ(inChildWithFileSizeLimit(64, [&] { return c.save(fresh); }), 1);
        EXPECT_FALSE(QFileInfo::exists(fresh));

        // Below the limit the same save goes through.
        EXPECT_EQ(inChildWithFileSizeLimit(1 << 20, [&] { return c.save(path); }), 0);
        EXPECT_NE(readFile(path), old);
    }
}
