#pragma once
// A main window in its own temporary folder, with small stand-ins for the
// project window and the monitor that record how they are asked to close
// and when they are destroyed.

#include <memory>
#include <QCloseEvent>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/ProgramWindows.h"
#include "core/gui/ChildWindows.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "tests/gui/MainOnBus.h"

namespace vaskor::test {

// What happened to the stand-in child windows, in order.
struct ChildLog {
    QStringList events;  // "ask FormNodes", "destroy FormMonitor", ...
    QString settingsFile;
    bool settingsExistedAtDestroy = false;
    // The main window: no longer one once its own part is gone.
    QPointer<QObject> main;
};

template <class Base> class FakeChild : public Base {
public:
    FakeChild(const QString& name, ChildLog* log) : name_(name), log_(log) {}
    ~FakeChild() override
    {
        if (log_) {
            // A child window must go while the main window is still whole
            // (its part is told when a child goes).
            log_->events << QStringLiteral("destroy ") + name_ +
                                (qobject_cast<TFormMain*>(log_->main.data()) ? QString()
                                                                             : QStringLiteral(" after the main window"));
            log_->settingsExistedAtDestroy |= QFileInfo::exists(log_->settingsFile);
        }
    }
    bool refuseClose = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (log_)
            log_->events << QStringLiteral("ask ") + name_;
        if (refuseClose)
            e->ignore();
        else
            e->accept();
    }

private:
    QString name_;
    ChildLog* log_;
};

using FakeProject = FakeChild<ProjectWindowBase>;

class FakeMonitor : public FakeChild<MonitorBase> {
public:
    using FakeChild::FakeChild;
    void LogFrame(const Frame&, bool) override {}
    void Clear() override { ++cleared; }
    int cleared = 0;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Lang"));
        paths = tempProgramPaths(dir, QStringLiteral("vaskor-programmer.ini"));
        log.settingsFile = paths.settingsFile;
        Dialogs::clearScript();
    }
    void TearDown() override
    {
        // Without asking the children again.
        main.reset();
        Dialogs::clearScript();
    }

    // Makes the main window with the stand-in children; it starts as a
    // test's does unless start says otherwise.
    TFormMain& makeMain(const StartOptions& start = testStart())
    {
        main = std::make_unique<TFormMain>(paths, programWindows(), start);
        log.main = main.get();
        useFakeChildren();
        return *main;
    }
    void useFakeChildren()
    {
        main->projectWindowFactory = [this](TFormMain*) {
            ++projectsMade;
            lastProject = new FakeProject(QStringLiteral("FormNodes"), &log);
            return lastProject.data();
        };
        main->monitorFactory = [this](TFormMain*) {
            ++monitorsMade;
            lastMonitor = new FakeMonitor(QStringLiteral("FormMonitor"), &log);
            return lastMonitor.data();
        };
    }
    // Shown, with the children's frames removed once they closed.
    TFormMain& shownMain()
    {
        makeMain().show();
        return *main;
    }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name)
    {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    QTemporaryDir dir;
    ProgramPaths paths;
    ChildLog log;
    std::unique_ptr<TFormMain> main;
    int projectsMade = 0;
    int monitorsMade = 0;
    QPointer<FakeProject> lastProject;
    QPointer<FakeMonitor> lastMonitor;
};

}  // namespace vaskor::test
