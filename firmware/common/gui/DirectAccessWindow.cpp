#include "firmware/common/gui/DirectAccessWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/gui/BoxList.h"

namespace vaskor {

DirectAccessWindow::DirectAccessWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const DirectAccessSpec& direct)
    : FirmwareWindow(context, spec), direct_(direct)
{
    boxGroup = ui::group(TabSheet4, direct_.boxGroup, direct_.boxGroupTitle);
    ListView1 = boxlist::make(boxGroup, direct_.boxes, false,
                              {.delay = direct_.delayColumn, .last = direct_.lastColumn, .widths = direct_.columnWidths});
    CGauge2 = ui::named(new QProgressBar(boxGroup), QStringLiteral("CGauge2"));
    CGauge2->setValue(0);
    BitBtn3 = ui::button(boxGroup, direct_.readButton, QStringLiteral("Read"));
    BitBtn4 = ui::button(boxGroup, direct_.eraseButton, QStringLiteral("Erase"));
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {BitBtn3, BitBtn4})
        side->addWidget(b);
    side->addWidget(CGauge2);
    side->addStretch();
    auto* row = new QHBoxLayout(boxGroup);
    row->addWidget(ListView1, 1);
    row->addLayout(side);
    configureArea = new QVBoxLayout(TabSheet4);
    configureArea->addWidget(boxGroup, 1);

    ListBox3 = ui::keepText(ui::list(TabSheet3, QStringLiteral("ListBox3"), box::delayTexts()));
    settings_ = SettingsBinding(direct_.settings);
    settings_.attach(this, [] { return nullptr; });

    connect(BitBtn3, &QPushButton::clicked, this, &DirectAccessWindow::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &DirectAccessWindow::BitBtn4Click);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &DirectAccessWindow::ListView1DblClick);
}

QString DirectAccessWindow::text(const char* english) const
{
    return Translate(section(), QString::fromLatin1(english));
}

void DirectAccessWindow::resetAfterControl()
{
    opening_ = false;
    // Every showing starts from an unread box list: nothing of another
    // node's boxes or of an earlier showing stays.
    boxlist::clearRows(ListView1);
    settings_.reset();
    settings_.enable(true);
}

void DirectAccessWindow::TabSheet4Show()
{
    if (direct_.rowsResetOnConfigure)
        boxlist::clearRows(ListView1);
}

bool DirectAccessWindow::pageLeft(int from, int to)
{
    // The showing selects Configure and then Control: the node is not taken
    // out of programming mode for that, only when the user leaves the tab.
    if (direct_.exitOnConfigureLeft && !opening_ && from == pageIndex(TabSheet4))
        TabSheet4Exit();
    if (to == pageIndex(TabSheet4))
        TabSheet4Show();
    return true;
}

void DirectAccessWindow::TabSheet4Exit()
{
    if (PageControl1->currentIndex() != pageIndex(TabSheet4))
        core().ExitNodeProgramming(core().TargetNode, core().TargetGroup);
}

bool DirectAccessWindow::step(int address, Byte command, Data8& data)
{
    // Address and data frames with their echoes; a write or erase step is
    // accepted only on the whole echo of the eight bytes sent.
    return core().MemoryStep(configOffsetAddress(address), command, data);
}

void DirectAccessWindow::showRow(int k, const box::Entry& e)
{
    boxlist::setCells(ListView1, k, rowTextsOf(k, e));
}

void DirectAccessWindow::BitBtn3Click()
{
    Core& c = core();
    if (!c.EnterNodeProgramming(c.TargetNode, c.TargetGroup))
        return;
    CGauge2->setMaximum(32);
    CGauge2->setValue(0);
    readStarted();
    EepromBytes buffer{};
    for (int a = 0; a < 256; a += 8) {
        CGauge2->setValue(CGauge2->value() + 1);
        CGauge2->repaint();
        Data8 d = kAllFF;
        if (!step(a, MemoryCommand::Read, d)) {
            Dialogs::message(text("Transmission error."));
            CGauge2->setValue(0);
            readFailed();
            return;
        }
        std::copy(d.begin(), d.end(), buffer.begin() + a);
    }
    readImage(buffer);
    for (int k = 0; k < direct_.boxes; ++k) {
        box::Entry e;
        std::copy_n(buffer.begin() + direct_.table + 8 * k, 8, e.begin());
        showRow(k, e);
    }
    settings_.show(buffer.data());
    readDone();
    Dialogs::message(text("Configuration has been read."));
    CGauge2->setValue(0);
}

void DirectAccessWindow::BitBtn4Click()
{
    const QString eraseSection = direct_.eraseSection.isEmpty() ? section() : direct_.eraseSection;
    const auto text = [&](const char* english) { return Translate(eraseSection, QString::fromLatin1(english)); };
    if (Dialogs::question(text("Erase all data in boxes?"), direct_.eraseCaption) != Answer::Yes)
        return;
    Core& c = core();
    if (!c.EnterNodeProgramming(c.TargetNode, c.TargetGroup))
        return;
    CGauge2->setMaximum(direct_.boxes);
    CGauge2->setValue(0);
    for (int k = 0; k < direct_.boxes; ++k) {
        CGauge2->setValue(CGauge2->value() + 1);
        CGauge2->repaint();
        Data8 d = kAllFF;
        if (!step(direct_.table + 8 * k, MemoryCommand::Write, d)) {
            Dialogs::message(text("Transmission error."));
            return;
        }
        boxlist::clearRow(ListView1, k);
    }
    Dialogs::message(text("Data in boxes have been erased."));
    CGauge2->setValue(0);
}

void DirectAccessWindow::ListView1DblClick()
{
    Core& c = core();
    if (!c.EnterNodeProgramming(c.TargetNode, c.TargetGroup) || selectedBox() < 0)
        return;
    if (QDialog* editor = boxEditor())
        Dialogs::showModal(editor);
}

int DirectAccessWindow::selectedBox() const
{
    return boxlist::selectedRow(ListView1);
}

bool DirectAccessWindow::loadBox(int k, box::Entry& e, Byte& flags)
{
    flags = 7;
    loaded_ = false;
    if (k < 0 || k >= direct_.boxes)
        return false;
    Data8 d = kAllFF;
    if (!step(direct_.table + 8 * k, MemoryCommand::Read, d)) {
        Dialogs::message(text("Transmission error."));
        return false;
    }
    std::copy(d.begin(), d.end(), e.begin());
    loaded_ = true;
    return true;
}

bool DirectAccessWindow::storeReady()
{
    // The connection is checked first; the editor's catch goes on when it fails.
    return core().EnsureConnected();
}

bool DirectAccessWindow::writeBox(int k, const box::Entry& e)
{
    if (k < 0 || k >= direct_.boxes || !loaded_ || !core().EnsureConnected())
        return false;
    Data8 d;
    std::copy(e.begin(), e.end(), d.begin());
    if (!step(direct_.table + 8 * k, MemoryCommand::Write, d)) {
        Dialogs::message(text("Transmission error."));
        return false;
    }
    return true;
}

bool DirectAccessWindow::storeBox(int k, const box::Entry& e, Byte, bool)
{
    if (!writeBox(k, e))
        return false;
    boxlist::setCells(ListView1, k, storedRowTexts(k, e));
    return true;
}

BoxEditorStyle directEditorStyle()
{
    return {.catchVariant = status::kOlderCatch, .markFollowsInstruction = false, .catchDisablesButton = false};
}

}  // namespace vaskor
