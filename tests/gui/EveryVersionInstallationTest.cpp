// The simulator's installation with a node of every firmware version
// (sim/installations/every-version.json): each firmware window the program
// has finds exactly one node of its own there, and on that node it reads a
// configuration it can show, with boxes in its box list and the node's
// notes in its memo.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "EveryFirmwareWindow.h"
#include "RelayFixture.h"
#include "tools/NodeInfo.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

const QString kInstallation = QStringLiteral(VASKOR_SOURCE_DIR "/sim/installations/every-version.json");

struct InstalledNode {
    sim::NodeSpec spec;
    QString window;  // the firmware window its firmware answer names
    QString notes;
};

// The nodes of the installation file as the simulator takes them (none
// when it refuses the file).
std::vector<InstalledNode> installedNodes()
{
    QFile f(kInstallation);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray json = f.readAll();
    sim::Simulator bus;
    if (!bus.loadJsonText(json))
        return {};
    std::vector<InstalledNode> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).object().value(QStringLiteral("nodes")).toArray()) {
        const QJsonObject o = v.toObject();
        InstalledNode n;
        bus.withNode(o.value(QStringLiteral("node")).toInt(), o.value(QStringLiteral("group")).toInt(1),
                     [&](sim::SimNode& node) { n.spec = node.spec; });
        const sim::NodeSpec& s = n.spec;
        const Byte answer[6] = {Byte(s.hardwareType >> 8), Byte(s.hardwareType), s.hwMajor, s.hwMinorRev, s.appType,
                                s.appVersion};
        n.window = s.hasFirmware ? firmwareWindowName(answer) : QString();
        n.notes = o.value(QStringLiteral("notes")).toString();
        out.push_back(n);
    }
    return out;
}

TEST(EveryVersionInstallation, HoldsOneNodeOfEveryFirmwareWindow)
{
    const std::vector<InstalledNode> nodes = installedNodes();
    ASSERT_FALSE(nodes.empty()) << "the simulator refuses " << qPrintable(kInstallation);
    const std::vector<std::string> windows = firmwareFormNames(false);
    EXPECT_EQ(windows.size(), 38u);
    for (const std::string& w : windows) {
        const auto count = std::count_if(nodes.begin(), nodes.end(),
                                         [&](const InstalledNode& n) { return n.window.toStdString() == w; });
        EXPECT_EQ(count, 1) << w;
    }
    // And no node that names a window the program does not have.
    for (const InstalledNode& n : nodes)
        EXPECT_NE(std::find(windows.begin(), windows.end(), n.window.toStdString()), windows.end())
            << "(" << n.spec.node << "," << n.spec.group << ") " << qPrintable(n.window);
}

// Each window on its node of the installation (moved to the fixture's
// address): every Read it has succeeds on the first try.
class EveryVersionWindowTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        for (const InstalledNode& n : installedNodes())
            if (n.window.toStdString() == GetParam())
                installed = n;
        ASSERT_FALSE(installed.window.isEmpty()) << "no node for " << GetParam();
        FirmwareWindowFixture::SetUp();
    }
    QString windowName() const override { return installed.window; }
    Byte appVersion() const override { return installed.spec.appVersion; }
    sim::NodeSpec nodeSpec() const override
    {
        sim::NodeSpec s = installed.spec;
        s.node = kNode;
        s.group = kGroup;
        return s;
    }
    InstalledNode installed;
};

// A Read button of the page (the families name it differently).
QPushButton* readButton(QWidget* page)
{
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Read") && b->isVisibleTo(page))
            return b;
    return nullptr;
}

TEST_P(EveryVersionWindowTest, ReadsAConfigurationItCanShow)
{
    Dialogs::showModal(frame());
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(Dialogs::takeTexts(), QStringList{});
    QTabWidget* tabs = frame()->PageControl1;
    int reads = 0;
    for (int page = 0; tabs->isVisibleTo(window) && page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        QApplication::processEvents();
        QPushButton* read = readButton(tabs->widget(page));
        if (!read)
            continue;
        SCOPED_TRACE(tabs->tabText(page).toStdString());
        ASSERT_TRUE(read->isEnabled());
        read->click();
        QApplication::processEvents();
        EXPECT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
        ++reads;
    }
    const bool configure = tabs->isVisibleTo(window) && tabs->indexOf(frame()->TabSheet4) >= 0;
    EXPECT_EQ(reads > 0, configure);

    // A window with a box editor lists a box of the node.
    if (frame()->boxEditor()) {
        auto* list = window->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        ASSERT_TRUE(list);
        bool boxes = false;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            boxes |= list->topLevelItem(r)->text(1) != QLatin1String("-");
        EXPECT_TRUE(boxes);
    }
    // A node with notes shows them.
    if (!installed.notes.isEmpty()) {
        QStringList memos;
        for (QPlainTextEdit* m : window->findChildren<QPlainTextEdit*>())
            memos << m->toPlainText();
        QString notes = installed.notes;
        notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_TRUE(memos.contains(notes)) << qPrintable(memos.join(QStringLiteral(" | ")));
    }
}

INSTANTIATE_TEST_SUITE_P(EachFirmware, EveryVersionWindowTest, ::testing::ValuesIn(firmwareFormNames(false)),
                         [](const auto& info) { return info.param.substr(5); });

}  // namespace
