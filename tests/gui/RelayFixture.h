#pragma once
// A firmware window, its box editor and the health window on a window
// bench (no main window) whose core is connected to a simulator with one
// relay node: the fixture of the firmware window tests. The identity panels
// read the bench's node list, which a test fills with listRows().

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "core/Language.h"
#include "core/gui/ChildWindows.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/FirmwareWindow.h"
#include "sim/Simulator.h"
#include "support/ImageBuilder.h"
#include "support/SimFixture.h"
#include "support/Loopback.h"
#include "tests/gui/WindowBench.h"

namespace vaskor::test {

inline bool waitUntil(const std::function<bool()>& done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

constexpr int kNode = 5, kGroup = 1;
// The node's uptime when the test starts: 1d 2h 3min 4s.
constexpr quint32 kNodeUptime = 93784;

class FirmwareWindowFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    sim::Simulator sim;
    std::unique_ptr<WindowBench> bench;
    QWidget* window = nullptr;
    virtual QString windowName() const = 0;
    virtual Byte appVersion() const = 0;
    // The node under test (a relay node unless the fixture says otherwise).
    virtual sim::NodeSpec nodeSpec() const { return SimFixture::relaySpec(kNode, kGroup); }

    void SetUp() override
    {
        const quint16 port = sim.listenTcp(0);
        sim::NodeSpec spec = nodeSpec();
        spec.uptime = kNodeUptime;
        spec.appVersion = appVersion();
        spec.health = {3, 2, 23, 12, 1, 2, 3};
        spec.healthMax = {0, 0, 25, 4, 7, 8, 9};
        sim.addNode(spec);
        setLanguageFile(QStringLiteral("Default"));
        bench = std::make_unique<WindowBench>();
        Settings& s = bench->settings();
        pointAtLoopback(s, port);
        s.ResponseTimeout = 50;
        ASSERT_TRUE(bench->core().OpenRawLink());
        bench->core().TargetNode = kNode;
        bench->core().TargetGroup = kGroup;
        window = bench->make(windowName());
        ASSERT_TRUE(window);
        bench->make(windowName() + QStringLiteral("_Box"));
        bench->make(QStringLiteral("FormHealth"));
        Dialogs::clearScript();
        Dialogs::takeTexts();
    }

    void TearDown() override
    {
        setLanguageFile(QStringLiteral("Default"));
        if (window && window->isVisible()) {
            Dialogs::pushAnswer(Answer::No);
            window->close();
        }
        Dialogs::clearScript();
        bench.reset();
        sim.stop();
    }

    Core& core() { return bench->core(); }

    // A node-list row as the identity panels show it.
    struct IdentityRow {
        QString caption, description, serial;
    };
    // The node list holds these rows, and no others.
    void listRows(const QList<IdentityRow>& rows)
    {
        NodeList& nodes = bench->nodeList();
        nodes.clearNodes();
        for (const IdentityRow& r : rows)
            nodes.addNodeRow(r.caption, {r.description, QString(), r.serial});
    }

    // Whether the label shows an uptime the node has had since the test
    // began: its count goes on, and on a loaded machine the first answer
    // may come some seconds after the start.
    bool showsNodeUptime(const QLabel* label)
    {
        quint32 now = 0;
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { now = n.uptimeNow(); });
        for (quint32 s = kNodeUptime; s <= now; ++s)
            if (label->text() == QStringLiteral("Uptime: %1d %2h %3min %4s")
                                     .arg(s / 86400)
                                     .arg(s / 3600 % 24)
                                     .arg(s / 60 % 60)
                                     .arg(s % 60))
                return true;
        return false;
    }
    // A language file of the given sections, in use until the test ends.
    void useLanguage(const QByteArray& sections)
    {
        QDir(dir.path()).mkpath(QStringLiteral("Lang"));
        QFile f(dir.filePath(QStringLiteral("Lang/Test.lng")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[File]\r\nLanguage=Test\r\n" + sections);
        f.close();
        setLanguageFolder(dir.filePath(QStringLiteral("Lang")));
        setLanguageFile(QStringLiteral("Test.lng"));
    }
    // An erased image that names the test node (0x26, 0x27).
    static ConfigBytes erasedImage() { return ConfigImage().node(kNode, kGroup); }
    ConfigBytes simImage()
    {
        ConfigBytes out{};
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) {
            std::copy(n.eeprom.begin(), n.eeprom.end(), out.begin());
            std::copy(n.flash.begin() + 0x7800, n.flash.begin() + 0x8000, out.begin() + 256);
        });
        return out;
    }
    void setSimImage(const ConfigBytes& image)
    {
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) {
            std::copy(image.begin(), image.begin() + 256, n.eeprom.begin());
            std::copy(image.begin() + 256, image.end(), n.flash.begin() + 0x7800);
        });
    }
    // The window shown, its Configure tab chosen, its Read pressed.
    FirmwareWindow* frame() { return qobject_cast<FirmwareWindow*>(window); }
    void open()
    {
        Dialogs::showModal(frame());
        ASSERT_TRUE(window->isVisible());
        ASSERT_TRUE(frame()->statusRunning());
    }
    void configure()
    {
        frame()->PageControl1->setCurrentIndex(1);
        ASSERT_FALSE(frame()->statusRunning());
    }
    void read()
    {
        frame()->readButton()->click();
        ASSERT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    }
    // The question a Read asks when the window cannot show the image.
    static QString notCompatibleQuestion()
    {
        return QStringLiteral("Current configuration is not compatible with this firmware. Do you want to erase config?");
    }
    // Read pressed on an image the window cannot show, the answer given to
    // the erase question it asks.
    void readNotCompatible(Answer answer)
    {
        Dialogs::pushAnswer(answer);
        frame()->readButton()->click();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{notCompatibleQuestion()});
    }
    void openAndRead(const ConfigBytes& image)
    {
        setSimImage(image);
        open();
        configure();
        read();
    }
    // The same for a node whose EEPROM holds e (the EEPROM-image windows).
    void openAndRead(const EepromBytes& e)
    {
        setSimEeprom(e);
        open();
        configure();
        read();
    }
    // Row 1 ticked, then the Control tab chosen and Yes given to the
    // question: the edit saved.
    void saveAskedOnControlTab()
    {
        window->findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItem(1)->setCheckState(0, Qt::Checked);
        sim.clearReceived();
        Dialogs::pushAnswer(Answer::Yes);
        frame()->PageControl1->setCurrentIndex(0);
        EXPECT_EQ(Dialogs::takeTexts(),
                  (QStringList{QStringLiteral("Save settings?"), QStringLiteral("Configuration has been saved.")}));
    }
    // The window's box editor, shown for row k by the box list's double
    // click (none when it did not come up).
    BoxEditor* openEditor(int k)
    {
        auto* editor = qobject_cast<BoxEditor*>(bench->make(windowName() + QStringLiteral("_Box")));
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        if (editor && list) {
            list->setCurrentItem(list->topLevelItem(k));
            QMetaObject::invokeMethod(window, "ListView1DblClick");
        }
        return editor && editor->isVisible() ? editor : nullptr;
    }
    QString cell(int row, int col)
    {
        return window->findChild<QTreeWidget*>(QStringLiteral("ListView1"))->topLevelItem(row)->text(col);
    }
    EepromBytes simEeprom()
    {
        EepromBytes e{};
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { e = n.eeprom; });
        return e;
    }
    void setSimEeprom(const EepromBytes& e)
    {
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { n.eeprom = e; });
    }
    // Box k of the node's EEPROM box table (0x40 + 8 k).
    void setBox(int k, const box::Entry& b)
    {
        sim.withNode(kNode, kGroup, [&](sim::SimNode& n) { std::copy(b.begin(), b.end(), n.eeprom.begin() + 0x40 + 8 * k); });
    }
    box::Entry simBox(int k)
    {
        const EepromBytes e = simEeprom();
        box::Entry b;
        std::copy_n(e.begin() + 0x40 + 8 * k, 8, b.begin());
        return b;
    }
    // The ExitProgramming frames the node received before the first
    // StatusRequest from now on (the Control tab's worker starts with one).
    int exitsBeforeStatus()
    {
        const auto statusAt = [&] {
            const std::vector<Frame> got = sim.framesReceived();
            for (size_t i = 0; i < got.size(); ++i)
                if (got[i].type() == FrameType::Status && !got[i].isResponse())
                    return int(i);
            return -1;
        };
        if (!waitUntil([&] { return statusAt() >= 0; }))
            return -1;
        const std::vector<Frame> got = sim.framesReceived();
        int n = 0;
        for (int i = 0; i < statusAt(); ++i)
            n += got[size_t(i)].type() == FrameType::ExitProgramming;
        return n;
    }
    int sentCount(const std::function<bool(const Frame&)>& which)
    {
        int n = 0;
        for (const Frame& f : sim.framesReceived())
            n += which(f);
        return n;
    }
    // The frames of a type the node received, in order.
    std::vector<Frame> sentFrames(int type)
    {
        std::vector<Frame> out;
        for (const Frame& f : sim.framesReceived())
            if (f.type() == type)
                out.push_back(f);
        return out;
    }
    // Waits until the node has received at least n frames of a type.
    bool waitForSent(int type, size_t n)
    {
        return waitUntil([&] { return sentFrames(type).size() >= n; });
    }
};

// The fixture with the window as its own class.
// A fixture of the window whose instance name is given, on a node of the
// hardware and firmware that the name tells (Form_HHHH_major_minor_app_version).
class NamedWindowFixture : public FirmwareWindowFixture {
protected:
    virtual QString name() const = 0;
    QStringList parts() const { return name().split(QLatin1Char('_')); }
    QString windowName() const override { return name(); }
    Byte appVersion() const override { return Byte(parts()[5].toInt()); }
    sim::NodeSpec nodeSpec() const override
    {
        const QStringList p = parts();
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.hardwareType = p[1].toInt(nullptr, 16);
        s.hwMajor = Byte(p[2].toInt());
        s.hwMinorRev = Byte(p[3].toInt() * 10);
        s.appType = Byte(p[4].toInt());
        return s;
    }
};

template <class Window> class WindowFixture : public FirmwareWindowFixture {
protected:
    Window* w = nullptr;
    void SetUp() override
    {
        FirmwareWindowFixture::SetUp();
        w = qobject_cast<Window*>(window);
        ASSERT_TRUE(w);
    }
};

// A fixture over a table of windows: each row names the window (`name`)
// and the node's firmware (`appType`, `app`).
template <class Row> class WindowTableFixture : public FirmwareWindowFixture, public ::testing::WithParamInterface<Row> {
protected:
    QString windowName() const override { return QString::fromLatin1(this->GetParam().name); }
    Byte appVersion() const override { return this->GetParam().app; }
    sim::NodeSpec nodeSpec() const override
    {
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.appType = this->GetParam().appType;
        return s;
    }
};

// The test of a row named "Form_3000_1_0_2_2" is named "1_0_2_2".
template <class Row> std::string windowVersion(const ::testing::TestParamInfo<Row>& i)
{
    return std::string(i.param.name).substr(10);
}

}  // namespace vaskor::test
