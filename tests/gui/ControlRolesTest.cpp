// The controls every firmware window and box editor answers by their role
// are the ones that do that work, whatever their object names: Read, Erase
// and Save on the Configure tab (none where the tab has no such button),
// Close and Health Check in the frame, and the editors' four buttons.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "EveryFirmwareWindow.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// The buttons below page captioned text.
QList<QPushButton*> captioned(QWidget* page, const QString& text)
{
    QList<QPushButton*> out;
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->text() == text)
            out << b;
    return out;
}

class WindowRolesTest : public EveryFirmwareFixture {};

TEST_P(WindowRolesTest, EachRoleIsTheButtonOfItsWork)
{
    FirmwareWindow* w = frame();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->closeButton()->text(), QStringLiteral("Close"));
    EXPECT_EQ(w->healthButton()->text(), QStringLiteral("Health Check"));
    const std::pair<QPushButton*, const char*> roles[] = {
        {w->readButton(), "Read"}, {w->eraseButton(), "Erase"}, {w->saveButton(), "Save"}};
    for (const auto& [role, text] : roles) {
        const QList<QPushButton*> onConfigure = captioned(w->TabSheet4, QString::fromLatin1(text));
        if (role)
            EXPECT_EQ(onConfigure, QList<QPushButton*>{role}) << text;
        else
            EXPECT_TRUE(onConfigure.isEmpty()) << text << " without a role";
    }
    if (QListWidget* all = w->instructionList())
        EXPECT_FALSE(all->isVisibleTo(w));
}

INSTANTIATE_TEST_SUITE_P(EachFirmware, WindowRolesTest, ::testing::ValuesIn(firmwareFormNames(false)),
                         [](const auto& info) { return info.param.substr(5); });

class EditorRolesTest : public EveryFirmwareFixture {};

TEST_P(EditorRolesTest, EachRoleIsTheButtonOfItsWork)
{
    auto* editor = qobject_cast<BoxEditor*>(window);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->clearButton()->text(), QStringLiteral("Clear"));
    EXPECT_EQ(editor->catchButton()->text(), QStringLiteral("Catch"));
    EXPECT_EQ(editor->okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(editor->cancelButton()->text(), QStringLiteral("Cancel"));
}

INSTANTIATE_TEST_SUITE_P(EachFirmware, EditorRolesTest, ::testing::ValuesIn(firmwareFormNames(true)),
                         [](const auto& info) { return info.param.substr(5); });

}  // namespace
