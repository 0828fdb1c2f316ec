// Where the program finds its settings file and its language files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/gui/ProgramPaths.h"

namespace vaskor::test {
namespace {

class ProgramPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        program = dir.filePath(QStringLiteral("bin/vaskor-programmer"));
        config = dir.filePath(QStringLiteral("config"));
        installed = dir.filePath(QStringLiteral("share/Lang"));
    }
    ProgramPaths resolve(const QStringList& options, const QProcessEnvironment& env = QProcessEnvironment())
    {
        return resolveProgramPaths(QStringList{program} + options, env, program, config, installed);
    }
    QTemporaryDir dir;
    QString program, config, installed;
};

TEST_F(ProgramPathsTest, SettingsBesideTheProgramAndInstalledLanguagesByDefault)
{
    const ProgramPaths p = resolve({});
    EXPECT_EQ(p.settingsFile, dir.filePath(QStringLiteral("bin/vaskor-programmer.ini")));
    EXPECT_EQ(p.languageFolder, installed);
}

TEST_F(ProgramPathsTest, LanguagesBesideTheProgramWhenThatFolderExists)
{
    QDir(dir.path()).mkpath(QStringLiteral("bin/Lang"));
    EXPECT_EQ(resolve({}).languageFolder, dir.filePath(QStringLiteral("bin/Lang")));
}

TEST_F(ProgramPathsTest, SettingsInTheUserFolderWhenTheProgramFolderCannotBeWritten)
{
    // A program folder that is no folder (root may write anywhere else).
    program = dir.filePath(QStringLiteral("notafolder/vaskor-programmer"));
    QFile f(dir.filePath(QStringLiteral("notafolder")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(resolve({}).settingsFile, QDir(config).filePath(QStringLiteral("vaskor-programmer.ini")));
}

TEST_F(ProgramPathsTest, OptionsOverTheEnvironmentOverTheDefaults)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("VASKOR_SETTINGS"), QStringLiteral("/tmp/env.ini"));
    env.insert(QStringLiteral("VASKOR_LANG"), QStringLiteral("/tmp/envlang"));
    ProgramPaths p = resolve({}, env);
    EXPECT_EQ(p.settingsFile, QStringLiteral("/tmp/env.ini"));
    EXPECT_EQ(p.languageFolder, QStringLiteral("/tmp/envlang"));

    p = resolve({"--settings", "/tmp/opt.ini", "--lang", "/tmp/optlang"}, env);
    EXPECT_EQ(p.settingsFile, QStringLiteral("/tmp/opt.ini"));
    EXPECT_EQ(p.languageFolder, QStringLiteral("/tmp/optlang"));

    // Other options, such as the windowing platform's, may stand beside.
    p = resolve({"-platform", "offscreen", "--settings=/tmp/x.ini"});
    EXPECT_EQ(p.settingsFile, QStringLiteral("/tmp/x.ini"));
}

}  // namespace
}  // namespace vaskor::test
