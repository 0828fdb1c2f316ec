// What `cmake --install` puts under a prefix: the program and the simulator,
// the language folder where the installed program looks for it, the desktop
// entry and the program's icon in the XDG layout; and the installed program
// starts and finds its language folder.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vaskor {
namespace {

// The keys of a desktop entry's [Desktop Entry] group.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    QFile f(path);
    // An unreadable or missing file gives an empty map, so keys.value() answers an empty string
    // for each key and the comparisons in the test fail with a message.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Each header line switches the flag, so keys of other groups stay out. A value is cut at
        // the first '=' alone: "Exec=a --x=1" would give the key "Exec" and the value "a --x=1".
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

// Installs anew for each test, into a temporary prefix that goes away with the fixture. A failed
// ASSERT in SetUp keeps the test's body from running on a half-made installation.
class Installation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefix.isValid());
        QProcess install;
        // Merged so that the readAll() in the failure message also shows what CMake wrote to
        // standard error.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(VASKOR_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(VASKOR_BUILD_DIR), QStringLiteral("--prefix"), prefix.path()});
        ASSERT_TRUE(install.waitForFinished(120000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    }
    QString installed(const QString& path) const { return QDir(prefix.path()).filePath(path); }
    QTemporaryDir prefix;
};

TEST_F(Installation, HoldsTheProgramsItsLanguageFolderDesktopEntryAndIcon)
{
    for (const char* program : {"bin/vaskor-programmer", "bin/vaskor-sim"})
        EXPECT_TRUE(QFileInfo(installed(QLatin1String(program))).isExecutable()) << program;
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("share/vaskor-programmer/Lang"))).isDir());

    // The desktop entry starts the installed program and names the icon,
    // which the icon theme's folders hold.
    const QString entry = installed(QStringLiteral("share/applications/vaskor-programmer.desktop"));
    const QMap<QString, QString> keys = desktopEntry(entry);
    EXPECT_EQ(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(keys.value(QStringLiteral("Name")), QStringLiteral("VASKOR Programmer"));
    EXPECT_EQ(keys.value(QStringLiteral("Exec")), QStringLiteral("vaskor-programmer"));
    EXPECT_EQ(keys.value(QStringLiteral("Icon")), QStringLiteral("vaskor-programmer"));
    for (const char* icon : {"48x48/apps/vaskor-programmer.png", "256x256/apps/vaskor-programmer.png",
                             "scalable/apps/vaskor-programmer.svg"})
        EXPECT_TRUE(QFileInfo(installed(QStringLiteral("share/icons/hicolor/") + QLatin1String(icon))).isFile()) << icon;
    // The validator is optional: where it isn't on the PATH this part is skipped and the test can
    // still pass.
    const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validate.isEmpty()) {
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(validate, {entry});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0);
        // Silence is required as well as exit code 0, so a mere warning fails too.
        EXPECT_EQ(check.readAll().toStdString(), "");
    }
}

TEST_F(Installation, InstalledProgramStartsAndFindsItsLanguageFolder)
{
    // Declared before the process object, hence destroyed after it: the folder is still there
    // while the program runs.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values set in the shell that runs the tests must not reach the program and change the
    // outcome.
    for (const char* own : {"VASKOR_LANG", "VASKOR_SETTINGS"})
        env.remove(QLatin1String(own));
    // Qt's offscreen platform lets the program open its window on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vaskor.paths.info=true"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(installed(QStringLiteral("bin/vaskor-programmer")),
                  {QStringLiteral("--settings"), home.filePath(QStringLiteral("vaskor-programmer.ini"))});
    ASSERT_TRUE(program.waitForStarted(10000));

    const QString folder = QDir::cleanPath(installed(QStringLiteral("share/vaskor-programmer/Lang")));
    // The line end is part of the text looked for, so a longer path that merely begins with the
    // folder doesn't match.
    const QByteArray expected = "language folder: " + folder.toUtf8() + "\n";
    QByteArray told;
    QElapsedTimer t;
    t.start();
    // Output may arrive in pieces, so it's gathered before the search. waitForReadyRead watches
    // standard output, the default read channel; for standard error the 100 ms act as a polling
    // interval.
    while (!told.contains(expected) && program.state() == QProcess::Running && t.elapsed() < 30000) {
        program.waitForReadyRead(100);
        told += program.readAllStandardError();
    }
    EXPECT_TRUE(told.contains(expected)) << told.toStdString();
    // It goes on running (its main window up) until it is ended: a second
    // passes without its end.
    program.waitForFinished(1000);
    EXPECT_EQ(program.state(), QProcess::Running) << (told + program.readAllStandardError()).toStdString();
    // Asks first and kills after ten seconds, so that no process is left running.
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(5000);
    }
}

}  // namespace
}  // namespace vaskor
