// The translation of a firmware window at its showing: one pass over its
// controls translates captions, titles, items, column titles and page
// captions in the window's section (the identity labels in
// "NodeSettings"), and leaves alone what is never translated: channel
// names, the delay and box-number lists, the version label and the Notes
// page's caption.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "RelayFixture.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

struct Window {
    const char* name;
    Byte app;
    const char* section;
};

void PrintTo(const Window& w, std::ostream* os)
{
    *os << w.name;
}

class WindowTranslationTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<Window> {
protected:
    QString windowName() const override { return QString::fromLatin1(GetParam().name); }
    Byte appVersion() const override { return GetParam().app; }

    QString text(const char* name)
    {
        QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            return g->title();
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    QString item(const char* list, int i)
    {
        auto* l = window->findChild<QListWidget*>(QString::fromLatin1(list));
        return l ? l->item(i)->text() : QString();
    }
};

TEST_P(WindowTranslationTest, TranslatesItsTextsAndKeepsWhatIsNeverTranslated)
{
    // Every key maps to "T " + key, in the window's section and in NodeSettings.
    const QStringList keys = {"Relays status", "All control instructions", "Instructions", "Send", "Read", "Control",
                              "Configure", "Notes", "Toggle", "Box", "Execute instruction", "K1", "0s", "1", "+ 0",
                              "ENABLE BOX", "MULX 1.0.2.3", "Node ID on the network:"};
    QByteArray file;
    for (const QString& section : {QString::fromLatin1(GetParam().section), QStringLiteral("NodeSettings")}) {
        file += "[" + section.toLatin1() + "]\r\n";
        for (const QString& k : keys)
            file += k.toLatin1() + "=T " + k.toLatin1() + "\r\n";
    }
    useLanguage(file);
    open();
    const auto t = [](const char* key) { return QStringLiteral("T ") + QString::fromLatin1(key); };

    EXPECT_EQ(text("GroupBox1"), t("Relays status"));
    EXPECT_EQ(text("GroupBox2"), t("All control instructions"));
    EXPECT_EQ(text("Label11"), t("Instructions"));
    EXPECT_EQ(text("BitBtn2"), t("Send"));
    EXPECT_EQ(text("BitBtn3"), t("Read"));
    EXPECT_EQ(text("Label1"), t("Node ID on the network:"));
    EXPECT_EQ(item("ListBox1", 2), t("Toggle"));
    EXPECT_EQ(frame()->PageControl1->tabText(0), t("Control"));
    EXPECT_EQ(frame()->PageControl1->tabText(1), t("Configure"));
    auto* boxes = window->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    EXPECT_EQ(boxes->headerItem()->text(0), t("Box"));
    EXPECT_EQ(boxes->headerItem()->text(1), t("Execute instruction"));
    if (QListWidget* all = window->findChild<QListWidget*>(QStringLiteral("ListBox4")))
        EXPECT_EQ(all->item(all->count() - 3)->text(), t("ENABLE BOX"));

    // Never translated.
    EXPECT_EQ(text("StaticText1"), QStringLiteral("K1"));
    EXPECT_EQ(item("ListBox3", 0), QStringLiteral("0s"));
    if (window->findChild<QListWidget*>(QStringLiteral("ListBox5"))) {
        EXPECT_EQ(item("ListBox5", 0), QStringLiteral("1"));
        EXPECT_EQ(item("ListBox6", 0), QStringLiteral("+ 0"));
    }
    if (auto* k1 = window->findChild<QCheckBox*>(QStringLiteral("CheckBox4")))
        EXPECT_EQ(k1->text(), QStringLiteral("K1"));
    if (frame()->PageControl1->count() > 2)
        EXPECT_EQ(frame()->PageControl1->tabText(2), QStringLiteral("Notes"));
    EXPECT_FALSE(frame()->StaticText13->text().startsWith(QStringLiteral("T ")));
}

INSTANTIATE_TEST_SUITE_P(EachVariant, WindowTranslationTest,
                         ::testing::Values(Window{"Form_3000_1_0_2_3", 3, "MULX 1.0.2.x"},
                                           Window{"Form_3000_1_0_2_21", 21, "MULX 1.0.2.21"},
                                           Window{"Form_3000_1_0_2_1", 1, "MULX 1.0.2.1"}),
                         [](const auto& info) { return std::string(info.param.name).substr(10); });

}  // namespace
