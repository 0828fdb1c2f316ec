#include "firmware/common/gui/BoxImageWindow.h"

#include <QHBoxLayout>

#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "firmware/common/gui/BoxList.h"
#include "firmware/common/gui/Controls.h"

namespace vaskor {

QString messageText(const char* text)
{
    return Translate(QStringLiteral("Message"), QString::fromLatin1(text));
}

QString vaskorCaption()
{
    return QStringLiteral("VASKOR");
}

BoxImageWindow::BoxImageWindow(TFormMain& main, const FirmwareWindowSpec& spec, const BoxTableSpec& table,
                               const box::Layout& layout)
    : FirmwareWindow(main, spec), table_(table), layout_(layout)
{
    boxGroup = ui::group(TabSheet4, table_.boxGroup);
    ListView1 = boxlist::make(boxGroup, table_.shownBoxes);
    BitBtn3 = ui::button(boxGroup, QStringLiteral("BitBtn3"), QStringLiteral("Read"));
    BitBtn4 = ui::button(boxGroup, QStringLiteral("BitBtn4"), QStringLiteral("Erase"));
    BitBtn5 = ui::button(boxGroup, QStringLiteral("BitBtn5"), QStringLiteral("Save"));
    BitBtn5->setToolTip(QStringLiteral("Zapisz ustawienia"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* listRow = new QHBoxLayout(boxGroup);
    listRow->addWidget(ListView1, 1);
    listRow->addLayout(buttons);
    auto* page = new QVBoxLayout(TabSheet4);
    page->addWidget(boxGroup, 1);
    settingsArea = new QVBoxLayout;
    page->addLayout(settingsArea);

    // The delay and box-number lists are never translated; the hidden list
    // of all instructions is.
    ListBox3 = ui::keepText(ui::list(TabSheet3, QStringLiteral("ListBox3"), box::delayTexts()));
    ListBox4 = ui::list(TabSheet3, QStringLiteral("ListBox4"), table_.instructions);
    ListBox5 = ui::keepText(ui::list(TabSheet3, QStringLiteral("ListBox5"), box::numberList(1, table_.boxNumbers)));
    ListBox6 = ui::keepText(
        ui::list(TabSheet3, QStringLiteral("ListBox6"), box::numberList(0, table_.boxNumbers - 1, QStringLiteral("+ "))));
    for (QListWidget* l : {ListBox4, ListBox5, ListBox6})
        l->hide();

    settings_ = SettingsBinding(table_.settings);
    settings_.attach(this, [this]() -> Byte* { return imageRead_ ? editedBytes() : nullptr; });
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &BoxImageWindow::ListView1DblClick);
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
    if (!imageRead_ || selectedBox() < 0)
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
