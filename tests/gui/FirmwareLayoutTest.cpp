// What the user reads in the fixed-size firmware windows and their box
// editor is not cut off, outside the window or away from what it names.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "EveryFirmwareWindow.h"
#include "RelayFixture.h"
#include "app/ProgramWindows.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/relay/gui/RelayWindows.h"

using namespace vaskor;
using namespace vaskor::test;

namespace {

// The name's last number and appVersion() are both 3, and they change together. The typed window
// gives these tests its widgets as members, such as w->Panel2, where the parameterized fixtures
// further down look most of theirs up by object name.
class FirmwareLayoutTest : public WindowFixture<RelayConfigWindow> {
protected:
    QString windowName() const override { return QStringLiteral("Form_3000_1_0_2_3"); }
    Byte appVersion() const override { return 3; }
};

// The gap between the bottom of a caption and the top of what it names.
int gapBelow(QWidget* caption, QWidget* named, QWidget* in)
{
    // Both points are mapped into one common ancestor, because caption and named may have
    // different parents; mapTo() needs in to be an ancestor of both. A caption at y 20 that is 13
    // high ends at 33, so a list at y 36 gives 3. An overlap gives a negative number.
    return named->mapTo(in, QPoint(0, 0)).y() - caption->mapTo(in, QPoint(0, caption->height())).y();
}

TEST_F(FirmwareLayoutTest, IdentityLabelsFitTheirPanel)
{
    open();
    for (QLabel* l : {w->Label1, w->Label2, w->Label3}) {
        const std::string name = l->objectName().toStdString();
        // The point (width, 0) lies one past the label's last pixel, so equality still fits: a
        // label at x 8 that is 145 wide gives 153 in a panel 153 wide.
        EXPECT_LE(l->mapTo(w->Panel2, QPoint(l->width(), 0)).x(), w->Panel2->width()) << name;
        // The whole text has room: in one line, or wrapped in the label's height.
        if (l->wordWrap())
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name;
        else
            EXPECT_GE(l->width(), l->sizeHint().width()) << name;
    }
    // The IdentityPanel rows below list the same width for this window, so a change of the panel's
    // width has to be made in both places.
    EXPECT_EQ(w->Panel2->width(), 153);
}

TEST_F(FirmwareLayoutTest, EveryBoxNumberFitsItsColumn)
{
    open();
    configure();
    QTreeWidget* list = w->ListView1;
    // Each row is measured, since a number with more digits needs more width than the first one.
    // The hint follows the list's own font and item delegate. A failure prints k + 1, the row
    // counted from 1.
    for (int k = 0; k < list->topLevelItemCount(); ++k)
        EXPECT_LE(list->sizeHintForIndex(list->model()->index(k, 0)).width(), list->columnWidth(0)) << k + 1;
}

TEST_F(FirmwareLayoutTest, ControlTabCaptionsStandOverTheirLists)
{
    open();
    EXPECT_LE(gapBelow(w->Label11, w->ListBox1, w->GroupBox2), 8);
    EXPECT_LE(gapBelow(w->Label13, w->ListBox3, w->GroupBox2), 8);
    // In this window Label12 stands over channel check boxes and not over a list, so the gap is
    // measured to the first check box. The version 0 to 2 rows further down pair Label12 with a
    // list.
    EXPECT_LE(gapBelow(w->Label12, w->channelChecks[0], w->GroupBox2), 8);
}

TEST_F(FirmwareLayoutTest, BoxEditorStatusPanelLiesInsideTheEditor)
{
    open();
    configure();
    read();
    // The test relies on this being the same editor that openEditor(0) shows below: the font is
    // set, the children are measured and Cancel is clicked through this pointer.
    auto* editor = qobject_cast<BoxEditor*>(bench->make(QStringLiteral("Form_3000_1_0_2_3_Box")));
    ASSERT_TRUE(editor);
    // Also in a font somewhat larger than this platform's (a desktop's).
    const QFont normal = editor->font();
    QFont larger = normal;
    // The enlarged font needs a base font sized in points: 9 points become 14.4. A font sized in
    // pixels reports -1 here, and Qt ignores a point size that is not positive.
    larger.setPointSizeF(normal.pointSizeF() * 1.6);
    for (const QFont& f : {normal, larger}) {
        // The font is set before the editor opens, and Cancel closes the editor at the end of the
        // round, so the second font also starts from a closed editor.
        editor->setFont(f);
        ASSERT_TRUE(openEditor(0));
        editor->StatusBar1->showMessage(QStringLiteral(" Waiting for a message on the network..."));
        for (QWidget* c : editor->findChildren<QWidget*>()) {
            // Direct children are enough to find a panel that leaves the editor; deeper widgets
            // are placed by their own parents. Hidden ones are skipped because their geometry does
            // not show.
            if (!c->isVisibleTo(editor) || c->parentWidget() != editor)
                continue;
            const QRect g(c->mapTo(editor, QPoint(0, 0)), c->size());
            EXPECT_TRUE(editor->rect().contains(g)) << c->objectName().toStdString() << " " << f.pointSizeF();
        }
        // A status bar can lie inside the editor and still be squeezed flat, so its height is
        // checked against its hint, which grows with the font.
        EXPECT_GE(editor->StatusBar1->height(), editor->StatusBar1->sizeHint().height()) << f.pointSizeF();
        editor->cancelButton()->click();
    }
    editor->setFont(normal);
}

}  // namespace

namespace {

struct ControlTab {
    const char* window;
    Byte app;
    std::vector<std::pair<const char*, const char*>> captionedLists;  // caption, list
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as ControlTab. Without it a failing row would be printed as raw bytes.
void PrintTo(const ControlTab& c, std::ostream* os)
{
    *os << c.window;
}

// The rows cover several windows, so this fixture has no typed window pointer, and the test finds
// captions and lists by object name. A name in a row that matches no widget fails the test at its
// ASSERT_TRUE.
class ControlTabLayoutTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<ControlTab> {
protected:
    QString windowName() const override { return QString::fromLatin1(GetParam().window); }
    Byte appVersion() const override { return GetParam().app; }
};

// The captions sit on their lists, the lists take the group's free height,
// and no list item is cut.
TEST_P(ControlTabLayoutTest, CaptionsSitOnListsThatTakeTheFreeHeight)
{
    open();
    auto* group = window->findChild<QGroupBox*>(QStringLiteral("GroupBox2"));
    ASSERT_TRUE(group);
    for (const auto& [captionName, listName] : GetParam().captionedLists) {
        auto* caption = window->findChild<QLabel*>(QString::fromLatin1(captionName));
        auto* list = window->findChild<QListWidget*>(QString::fromLatin1(listName));
        ASSERT_TRUE(caption && list) << captionName << " " << listName;
        // The caption's text is as near as its widget: the caption is no taller than its line.
        EXPECT_LE(caption->height(), caption->sizeHint().height() + 4) << captionName;
        EXPECT_LE(gapBelow(caption, list, group), 8) << captionName;
        const int bottom = list->mapTo(group, QPoint(0, list->height())).y();
        // The list may end at most 16 pixels above the group's lower edge: in a group 300 high its
        // bottom must be at 284 or lower.
        EXPECT_GE(bottom, group->height() - 16) << listName;
        // The viewport is compared and not the list, because the frame and a vertical scroll bar
        // take width from the items. The column hint is the width of the widest item.
        EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0)) << listName;
    }
}

// Dropping 10 characters removes "Form_3000_", which all these rows share, and leaves a test name
// such as 1_0_2_3. A row for other hardware could then collide with an existing name, and
// GoogleTest requires unique ones.
INSTANTIATE_TEST_SUITE_P(
    EachVariant, ControlTabLayoutTest,
    ::testing::Values(ControlTab{"Form_3000_1_0_2_3", 3, {{"Label11", "ListBox1"}, {"Label13", "ListBox3"}}},
                      ControlTab{"Form_3000_1_0_2_10", 10, {{"Label11", "ListBox1"}, {"Label13", "ListBox3"}}},
                      ControlTab{"Form_3000_1_0_2_2", 2,
                                 {{"Label11", "ListBox1"}, {"Label12", "ListBox2"}, {"Label13", "ListBox3"}}},
                      ControlTab{"Form_3000_1_0_2_1", 1,
                                 {{"Label11", "ListBox1"}, {"Label12", "ListBox2"}, {"Label13", "ListBox3"}}},
                      ControlTab{"Form_3000_1_0_2_0", 0, {{"Label11", "ListBox1"}, {"Label12", "ListBox3"}}}),
    [](const auto& info) { return std::string(info.param.window).substr(10); });

}  // namespace

namespace {

struct IdentityPanel {
    const char* window;
    Byte app;
    // In pixels, and compared exactly, not as a minimum.
    int width;
};

void PrintTo(const IdentityPanel& p, std::ostream* os)
{
    *os << p.window;
}

class IdentityPanelTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<IdentityPanel> {
protected:
    QString windowName() const override { return QString::fromLatin1(GetParam().window); }
    Byte appVersion() const override { return GetParam().app; }
};

// The identity panel has its window's width, and its captions have room in it.
TEST_P(IdentityPanelTest, PanelHasItsWidthAndItsCaptionsFit)
{
    open();
    FirmwareWindow* w = frame();
    EXPECT_EQ(w->Panel2->width(), GetParam().width);
    for (QLabel* l : {w->Label1, w->Label2, w->Label3}) {
        const std::string name = l->objectName().toStdString();
        EXPECT_LE(l->mapTo(w->Panel2, QPoint(l->width(), 0)).x(), w->Panel2->width()) << name;
        // A wrapping label needs more height the narrower it is, so the height is asked for at the
        // label's present width: text that breaks into two lines of 13 pixels needs at least 26.
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << name;
    }
}

// Here 5 characters are dropped, so the hardware number stays in the test name: the rows cover
// several hardware types.
INSTANTIATE_TEST_SUITE_P(EachWidth, IdentityPanelTest,
                         ::testing::Values(IdentityPanel{"Form_3000_1_0_2_3", 3, 153},
                                           IdentityPanel{"Form_3000_1_0_2_0", 0, 177},
                                           IdentityPanel{"Form_3000_1_0_6_0", 0, 177},
                                           IdentityPanel{"Form_2610_2_1_1_4", 4, 177},
                                           IdentityPanel{"Form_2610_2_1_1_5", 5, 177},
                                           IdentityPanel{"Form_2510_2_1_1_3", 3, 177},
                                           IdentityPanel{"Form_2510_2_2_1_3", 3, 177}),
                         [](const auto& info) { return std::string(info.param.window).substr(5); });

struct OlderEditor {
    const char* window;
    // These repeat the last two numbers of the window's name: Form_3000_1_0_4_0 has appType 4 and
    // app 0. The node is built from them, so they must agree with the name.
    Byte appType, app;
};

void PrintTo(const OlderEditor& e, std::ostream* os)
{
    *os << e.window;
}

class OlderEditorLayoutTest : public FirmwareWindowFixture, public ::testing::WithParamInterface<OlderEditor> {
protected:
    QString windowName() const override { return QString::fromLatin1(GetParam().window); }
    Byte appVersion() const override { return GetParam().app; }
    sim::NodeSpec nodeSpec() const override
    {
        sim::NodeSpec s = SimFixture::relaySpec(kNode, kGroup);
        s.appType = GetParam().appType;
        return s;
    }
};

// The width a combo box needs to show text whole.
int widthFor(QComboBox* c, const QString& text)
{
    QStyleOptionComboBox opt;
    // The style adds the frame and the arrow to the bare text size, and how much depends on the
    // platform's style, so no fixed margin is used. If it adds 25 to a text 80 wide, the result is
    // 105.
    opt.initFrom(c);
    opt.currentText = text;
    const QSize contents(c->fontMetrics().horizontalAdvance(text), c->fontMetrics().height());
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, contents, c).width();
}

// With every instruction chosen, the instruction, value and delay lists
// show each of their items whole, within the instruction group.
TEST_P(OlderEditorLayoutTest, InstructionListsShowEveryItemWhole)
{
    open();
    configure();
    // The button is found by its text, and a Read on a tab page that is not showing is passed
    // over. The loop stops after one click, so exactly one message is expected below; with no such
    // button the message list is empty and the test ends there.
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Read") && b->isVisibleTo(window)) {
            b->click();
            break;
        }
    ASSERT_EQ(Dialogs::takeTexts(), QStringList{QStringLiteral("Configuration has been read.")});
    BoxEditor* editor = openEditor(0);
    ASSERT_TRUE(editor);
    QComboBox* lists[3];
    for (int i = 0; i < 3; ++i) {
        lists[i] = editor->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(i + 1));
        ASSERT_TRUE(lists[i]) << i + 1;
    }
    // The group is whatever holds the first list. The other lists must lie somewhere inside it
    // too, since mapTo() below needs it as their ancestor.
    auto* group = qobject_cast<QWidget*>(lists[0]->parent());
    ASSERT_GT(lists[0]->count(), 0);
    for (int n = 0; n < lists[0]->count(); ++n) {
        lists[0]->setCurrentIndex(n);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // it is emitted by hand to let the editor react to the instruction as it would to a click.
        emit lists[0]->activated(n);
        for (QComboBox* c : lists) {
            // A list that is hidden for the chosen instruction has nothing to show and is not
            // measured.
            if (!c->isVisibleTo(editor))
                continue;
            const QRect g(c->mapTo(group, QPoint(0, 0)), c->size());
            EXPECT_TRUE(group->rect().contains(g)) << c->objectName().toStdString();
            int widest = 0;
            QString text;
            // The items are measured anew for each instruction, as the choice may change what the
            // lists offer. The widest text is kept for the failure message; an empty list leaves
            // widest at 0 and passes.
            for (int k = 0; k < c->count(); ++k)
                if (widthFor(c, c->itemText(k)) > widest) {
                    widest = widthFor(c, c->itemText(k));
                    text = c->itemText(k);
                }
            EXPECT_GE(c->width(), widest) << c->objectName().toStdString() << " \"" << text.toStdString()
                                          << "\" with \"" << lists[0]->itemText(n).toStdString() << "\"";
        }
    }
    editor->cancelButton()->click();
}

INSTANTIATE_TEST_SUITE_P(EachVariant, OlderEditorLayoutTest,
                         ::testing::Values(OlderEditor{"Form_3000_1_0_2_0", 2, 0}, OlderEditor{"Form_3000_1_0_2_1", 2, 1},
                                           OlderEditor{"Form_3000_1_0_4_0", 4, 0},
                                           OlderEditor{"Form_3000_1_0_6_0", 6, 0},
                                           OlderEditor{"Form_3000_1_0_6_1", 6, 1}),
                         [](const auto& info) { return std::string(info.param.window).substr(10); });

}  // namespace

namespace {

// A window of each firmware, opened on a node of that firmware.
class WindowFitTest : public EveryFirmwareFixture {};

// Whether w lies inside a list's or an editor's scrolled contents, which
// may reach beyond what is shown.
bool scrolled(const QWidget* w)
{
    // The test is on the viewport and not on the area, so the area itself, its viewport and parts
    // beside the viewport, such as a tree's header, still count as unscrolled. The walk goes on to
    // the top, so an outer scroll area is found as well.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w))
            return true;
    return false;
}

// On every tab, what the window shows lies whole inside what holds it, and
// nothing is squeezed below the room its layout needs.
TEST_P(WindowFitTest, EveryTabFitsTheClientArea)
{
    Dialogs::showModal(frame());
    ASSERT_TRUE(window->isVisible());
    QTabWidget* tabs = frame()->PageControl1;
    // A window without visible tabs counts as one page. The tab widget is used below only when
    // there is more than one page, so a null pointer is never followed.
    const int pages = tabs && tabs->isVisibleTo(window) ? tabs->count() : 1;
    for (int page = 0; page < pages; ++page) {
        if (pages > 1) {
            tabs->setCurrentIndex(page);
            // Messages raised by showing the tab are taken and dropped, so that they do not pile
            // up; this test judges room alone.
            Dialogs::takeTexts();
        }
        // Layout changes wait in the event queue, so without this the geometry read below could
        // still be that of the previous tab.
        QApplication::processEvents();
        const std::string on = pages > 1 ? tabs->tabText(page).toStdString() : std::string("the window");
        for (QWidget* c : window->findChildren<QWidget*>()) {
            // A control that takes no room (a focus holder) shows nothing.
            if (!c->isVisibleTo(window) || c->isWindow() || scrolled(c) || c->size().isEmpty())
                continue;
            const std::string name = c->objectName().toStdString() + " (" + c->metaObject()->className() + ") on " + on;
            // geometry() is in the parent's coordinates, so each widget is held against its direct
            // parent: at x 150 and 60 wide it reaches 210 and fails in a parent 200 wide. As the
            // search is recursive, the check covers each level of nesting.
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()))
                << name << " at " << c->geometry().x() << "," << c->geometry().y() << " " << c->width() << "x"
                << c->height() << " in " << c->parentWidget()->width() << "x" << c->parentWidget()->height();
            // A widget of fixed size can be smaller than its layout needs. Its children may then
            // be squeezed together while still lying inside it, which the check above would pass.
            if (QLayout* l = c->layout()) {
                const QSize need = l->minimumSize();
                EXPECT_TRUE(c->width() >= need.width() && c->height() >= need.height())
                    << name << " is " << c->width() << "x" << c->height() << ", needs " << need.width() << "x"
                    << need.height();
            }
        }
        // findChildren() does not return the window itself, so its own layout is checked
        // separately.
        if (QLayout* l = window->layout()) {
            const QSize need = l->minimumSize();
            EXPECT_TRUE(window->width() >= need.width() && window->height() >= need.height())
                << "the window is " << window->width() << "x" << window->height() << ", needs " << need.width()
                << "x" << need.height() << " on " << on;
        }
    }
}

// The names come from the program's registered forms, so a new firmware window is tested without
// adding a row here. Box editors are left out by the false.
INSTANTIATE_TEST_SUITE_P(EachFirmware, WindowFitTest, ::testing::ValuesIn(firmwareFormNames(false)),
                         [](const auto& info) { return info.param.substr(5); });

}  // namespace
