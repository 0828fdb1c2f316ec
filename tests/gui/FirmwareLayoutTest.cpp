// What the user reads in the fixed-size firmware windows and their box
// editor is not cut off, outside the window or away from what it names.
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "RelayFixture.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/relay/gui/RelayWindows.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

class FirmwareLayoutTest : public WindowFixture<RelayConfigWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_3"); }
    Byte appVersion() const override { return 3; }
};

// The gap between the bottom of a caption and the top of what it names.
int gapBelow(QWidget* caption, QWidget* named, QWidget* in)
{
    return named->mapTo(in, QPoint(0, 0)).y() - caption->mapTo(in, QPoint(0, caption->height())).y();
}

TEST_F(FirmwareLayoutTest, IdentityLabelsFitTheirPanel)
{
    open();
    for (QLabel* l : {w->Label1, w->Label2, w->Label3}) {
        const std::string name = l->objectName().toStdString();
        EXPECT_LE(l->mapTo(w->Panel2, QPoint(l->width(), 0)).x(), w->Panel2->width()) << name;
        // The whole text has room: in one line, or wrapped in the label's height.
        if (l->wordWrap())
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name;
        else
            EXPECT_GE(l->width(), l->sizeHint().width()) << name;
    }
    EXPECT_EQ(w->Panel2->width(), 153);
}

TEST_F(FirmwareLayoutTest, EveryBoxNumberFitsItsColumn)
{
    open();
    configure();
    QTreeWidget* list = w->ListView1;
    for (int k = 0; k < list->topLevelItemCount(); ++k)
        EXPECT_LE(list->sizeHintForIndex(list->model()->index(k, 0)).width(), list->columnWidth(0)) << k + 1;
}

TEST_F(FirmwareLayoutTest, ControlTabCaptionsStandOverTheirLists)
{
    open();
    EXPECT_LE(gapBelow(w->Label11, w->ListBox1, w->GroupBox2), 8);
    EXPECT_LE(gapBelow(w->Label13, w->ListBox3, w->GroupBox2), 8);
    EXPECT_LE(gapBelow(w->Label12, w->channelChecks[0], w->GroupBox2), 8);
}

TEST_F(FirmwareLayoutTest, BoxEditorStatusPanelLiesInsideTheEditor)
{
    open();
    configure();
    read();
    auto* editor = qobject_cast<BoxEditor*>(main->registry().find(QStringLiteral("Form_3000_1_0_2_3_Box")));
    ASSERT_TRUE(editor);
    // Also in a font somewhat larger than this platform's (a desktop's).
    const QFont normal = editor->font();
    QFont larger = normal;
    larger.setPointSizeF(normal.pointSizeF() * 1.6);
    for (const QFont& f : {normal, larger}) {
        editor->setFont(f);
        ASSERT_TRUE(openEditor(0));
        editor->StatusBar1->showMessage(QStringLiteral(" Waiting for a message on the network..."));
        for (QWidget* c : editor->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(editor) || c->parentWidget() != editor)
                continue;
            const QRect g(c->mapTo(editor, QPoint(0, 0)), c->size());
            EXPECT_TRUE(editor->rect().contains(g)) << c->objectName().toStdString() << " " << f.pointSizeF();
        }
        EXPECT_GE(editor->StatusBar1->height(), editor->StatusBar1->sizeHint().height()) << f.pointSizeF();
        editor->BitBtn4->click();
    }
    editor->setFont(normal);
}

}  // namespace
