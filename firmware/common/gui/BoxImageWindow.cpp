#include "firmware/common/gui/BoxImageWindow.h"

#include <QHBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/gui/BoxList.h"

namespace vaskor {

QString messageText(const char* text)
{
    return Translate(QStringLiteral("Message"), QString::fromLatin1(text));
}

QString vaskorCaption()
{
    return QStringLiteral("VASKOR");
}

BoxImageWindow::BoxImageWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const BoxTableSpec& table,
                               const box::Layout& layout)
    : FirmwareWindow(context, spec), table_(table), layout_(layout)
{
    const bool boxes = table_.shownBoxes > 0;
    boxGroup = ui::group(TabSheet4, table_.boxGroup);
    ListView1 = boxlist::make(boxGroup, table_.shownBoxes, true,
                              {.delay = table_.delayColumn, .gridLines = table_.gridLines});
    ListView1->setVisible(boxes);
    BitBtn3 = ui::button(boxGroup, table_.readButton, QStringLiteral("Read"));
    BitBtn4 = table_.eraseButton.isEmpty() ? nullptr : ui::button(boxGroup, table_.eraseButton, QStringLiteral("Erase"));
    BitBtn5 = ui::button(boxGroup, table_.saveButton, QStringLiteral("Save"));
    BitBtn5->setToolTip(QStringLiteral("Zapisz ustawienia"));
    auto* buttons = boxes ? new QVBoxLayout : static_cast<QBoxLayout*>(new QHBoxLayout);
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5})
        if (b)
            buttons->addWidget(b);
    buttons->addStretch();
    auto* listRow = new QHBoxLayout(boxGroup);
    listRow->addWidget(ListView1, 1);
    listRow->addLayout(buttons, boxes ? 0 : 1);
    auto* page = new QVBoxLayout(TabSheet4);
    settingsArea = new QVBoxLayout;
    // Without a box list the settings take the page, the buttons below them.
    if (boxes) {
        page->addWidget(boxGroup, 1);
        page->addLayout(settingsArea);
    } else {
        page->addLayout(settingsArea, 1);
        page->addWidget(boxGroup);
    }

    // The delay and box-number lists are never translated; the hidden list
    // of all instructions is.
    ListBox3 = table_.delayList.isEmpty()
                   ? nullptr
                   : ui::keepText(ui::list(TabSheet3, table_.delayList, box::delayTexts()));
    ListBox4 = ui::list(TabSheet3, table_.instructionList, table_.instructions);
    ListBox5 = ui::keepText(ui::list(TabSheet3, table_.boxNumberList, box::numberList(1, table_.boxNumbers)));
    ListBox6 = ui::keepText(
        ui::list(TabSheet3, table_.boxCountList, box::numberList(0, table_.boxNumbers - 1, QStringLiteral("+ "))));
    for (QListWidget* l : {ListBox4, ListBox5, ListBox6})
        l->hide();

    settings_ = SettingsBinding(table_.settings);
    settings_.attach(this, [this]() -> Byte* { return imageRead_ ? editedBytes() : nullptr; });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &BoxImageWindow::ListView1DblClick);
    connect(BitBtn3, &QPushButton::clicked, this, &BoxImageWindow::BitBtn3Click);
    connect(BitBtn5, &QPushButton::clicked, this, &BoxImageWindow::BitBtn5Click);
}

void BoxImageWindow::resetBeforeControl()
{
    forgetImage();
}

void BoxImageWindow::resetAfterControl()
{
    takeReadImage(false);
    boxlist::reset(ListView1);
    resetAllSettings();
}

void BoxImageWindow::BitBtn5Click()
{
    if (imageRead_)
        SaveConfig();
}

void BoxImageWindow::BitBtn3Click()
{
    if (ConfigChanged() &&
        Dialogs::question(messageText("Configuration has been changed. Save settings?"), vaskorCaption()) == Answer::Yes) {
        SaveConfig();
        return;
    }
    if (!readNodeImage()) {
        takeReadImage(false);
        return;
    }
    acceptReadImage();
}

bool BoxImageWindow::acceptReadImage()
{
    // The image becomes the working copy only once it is shown; one that
    // cannot be shown is never saved.
    if (!showReadImage()) {
        takeReadImage(false);
        if (offersErase() &&
            Dialogs::question(messageText("Current configuration is not compatible with this firmware. Do you want to erase config?"),
                              QString()) != Answer::No)
            eraseUnshowable();
        return false;
    }
    takeReadImage(true);
    editReadImage();
    Dialogs::message(messageText("Configuration has been read."), QString());
    return true;
}

void BoxImageWindow::forgetImage()
{
    clearImage();
    imageRead_ = false;
}

void BoxImageWindow::resetAllSettings()
{
    settings_.reset();
    resetSettings();
}

void BoxImageWindow::takeReadImage(bool read)
{
    imageRead_ = read;
    if (!read)
        clearImage();
    ListView1->setEnabled(read);
    if (BitBtn4)
        BitBtn4->setEnabled(read);
    BitBtn5->setEnabled(read);
    settings_.enable(read);
    enableSettings(read);
    readStateChanged(read);
}

box::Listing BoxImageWindow::listing() const
{
    box::Listing l;
    l.instructions = listTexts(ListBox4);
    l.ownCount = table_.ownCount;
    l.boxes = table_.boxNumbers;
    l.anyInGroup = Translate(section(), QStringLiteral("any in group"));
    l.unknownCodesAsNumbers = table_.unknownCodesAsNumbers;
    return l;
}

void BoxImageWindow::ListView1DblClick()
{
    if (!imageRead_)
        return;
    Core& c = core();
    if (table_.editorEntersProgramming && !c.EnterNodeProgramming(c.TargetNode, c.TargetGroup))
        return;
    if (selectedBox() < 0)
        return;
    if (QDialog* editor = boxEditor())
        Dialogs::showModal(editor);
}

int BoxImageWindow::selectedBox() const
{
    return boxlist::selectedRow(ListView1);
}

BoxLists BoxImageWindow::boxLists() const
{
    BoxLists l;
    l.instructions = listTexts(ListBox4);
    l.delays = listTexts(ListBox3);
    l.boxNumbers = listTexts(ListBox5);
    l.boxCounts = listTexts(ListBox6);
    l.ownCount = table_.ownCount;
    l.ownParameters = ownParameters();
    l.moreParameters = moreParameters();
    return l;
}

bool BoxImageWindow::boxMark(int k) const
{
    return k >= 0 && k < table_.shownBoxes && ListView1->topLevelItem(k)->checkState(0) == Qt::Checked;
}

bool BoxImageWindow::loadBox(int k, box::Entry& e, Byte& flags)
{
    if (k < 0 || k >= table_.shownBoxes)
        return false;
    e = box::entryAt(editedBytes(), layout_, k);
    flags = box::compareFlags(editedBytes(), layout_, k);
    return true;
}

bool BoxImageWindow::boxShowable(const box::Entry& e) const
{
    return box::rowTexts(listing(), e, 0).has_value();
}

bool BoxImageWindow::storeBox(int k, const box::Entry& e, Byte flags, bool mark)
{
    if (k < 0 || k >= table_.shownBoxes || !boxShowable(e))
        return false;
    boxlist::setMark(ListView1, k, mark);
    box::setEntry(editedBytes(), layout_, k, e);
    box::setCompareFlags(editedBytes(), layout_, k, flags);
    showEdited();
    return true;
}

}  // namespace vaskor
