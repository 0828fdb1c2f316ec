#include "firmware/common/gui/EepromImageWindow.h"

#include <QHBoxLayout>

#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
#include "firmware/common/gui/BoxList.h"

namespace vaskor {

namespace {
QString message(const char* text)
{
    return Translate(QStringLiteral("Message"), QString::fromLatin1(text));
}

const QString kVaskor = QStringLiteral("VASKOR");
constexpr int kBoxTable = 64;
}  // namespace

EepromImageWindow::EepromImageWindow(TFormMain& main, const FirmwareWindowSpec& spec, const EepromImageSpec& eeprom)
    : FirmwareWindow(main, spec), eeprom_(eeprom)
{
    GroupBox4 = new QGroupBox(TabSheet4);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    ListView1 = boxlist::make(GroupBox4, eeprom_.boxes);
    BitBtn3 = new QPushButton(QStringLiteral("Read"), GroupBox4);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4 = new QPushButton(QStringLiteral("Erase"), GroupBox4);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn5 = new QPushButton(QStringLiteral("Save"), GroupBox4);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn5->setToolTip(QStringLiteral("Zapisz ustawienia"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BitBtn3, BitBtn4, BitBtn5}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto* listRow = new QHBoxLayout(GroupBox4);
    listRow->addWidget(ListView1, 1);
    listRow->addLayout(buttons);
    auto* page = new QVBoxLayout(TabSheet4);
    page->addWidget(GroupBox4, 1);
    settingsArea = new QVBoxLayout;
    page->addLayout(settingsArea);

    const auto list = [this](const char* name, const QStringList& items) {
        auto* l = new QListWidget(TabSheet3);
        l->setObjectName(QString::fromLatin1(name));
        l->addItems(items);
        return l;
    };
    ListBox3 = list("ListBox3", box::delayTexts());
    ListBox4 = list("ListBox4", eeprom_.instructions);
    ListBox5 = list("ListBox5", box::numberList(1, eeprom_.boxes));
    ListBox6 = list("ListBox6", box::numberList(0, eeprom_.boxes - 1, QStringLiteral("+ ")));
    for (QListWidget* l : {ListBox4, ListBox5, ListBox6})
        l->hide();

    connect(BitBtn3, &QPushButton::clicked, this, &EepromImageWindow::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &EepromImageWindow::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &EepromImageWindow::BitBtn5Click);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &EepromImageWindow::ListView1DblClick);
}

void EepromImageWindow::resetBeforeControl()
{
    core().EepromImage.fill(0);
    imageRead_ = false;
}

void EepromImageWindow::resetAfterControl()
{
    takeReadImage(false);
    boxlist::reset(ListView1);
    resetSettings();
}

void EepromImageWindow::translateMember()
{
    translateItems(section(), ListBox4);
    translateHeader(section(), ListView1);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, BitBtn5})
        translateInPlace(section(), w);
}

void EepromImageWindow::takeReadImage(bool read)
{
    imageRead_ = read;
    if (!read)
        core().EepromImage.fill(0);
    // After a failed or refused Read nothing can be saved, erased or edited
    // until the next good one.
    ListView1->setEnabled(read);
    BitBtn4->setEnabled(read);
    BitBtn5->setEnabled(read);
    enableSettings(read);
}

box::Listing EepromImageWindow::listing() const
{
    box::Listing l;
    l.instructions = listTexts(ListBox4);
    l.ownCount = eeprom_.ownCount;
    l.boxes = eeprom_.boxes;
    l.anyInGroup = Translate(section(), QStringLiteral("any in group"));
    return l;
}

bool EepromImageWindow::ShowConfig(const EepromBytes& image, bool withMarks)
{
    return boxlist::fill(ListView1, image.data(), box::kEepromImageLayout, listing(), withMarks) && showSettings(image);
}

bool EepromImageWindow::ConfigChanged() const
{
    if (!imageRead_)
        return false;
    return boxlist::marksDiffer(ListView1, core().EepromImage.data(), box::kEepromImageLayout) ||
           core().EditedEepromImage != core().EepromImage;
}

bool EepromImageWindow::SaveConfig()
{
    Core& c = core();
    boxlist::marksToImage(ListView1, c.EditedEepromImage.data(), box::kEepromImageLayout);
    if (!c.WriteNodeEeprom(c.EditedEepromImage, 0, kEepromSize - 1))
        return false;
    Dialogs::message(message("Configuration has been saved."));
    c.EepromImage = c.EditedEepromImage;
    ShowConfig(c.EepromImage, true);
    return true;
}

void EepromImageWindow::BitBtn5Click()
{
    if (imageRead_)
        SaveConfig();
}

void EepromImageWindow::BitBtn3Click()
{
    if (ConfigChanged() &&
        Dialogs::question(message("Configuration has been changed. Save settings?"), kVaskor) == Answer::Yes) {
        SaveConfig();
        return;
    }
    Core& c = core();
    if (!c.ReadNodeEeprom()) {
        takeReadImage(false);
        return;
    }
    // The image becomes the working copy only once it is shown; one that
    // cannot be shown is never saved.
    if (!ShowConfig(c.EepromImage, true)) {
        takeReadImage(false);
        if (eeprom_.offerErase &&
            Dialogs::question(message("Current configuration is not compatible with this firmware. Do you want to erase config?"),
                              QString()) != Answer::No)
            c.ClearNodeEepromRange(40, kEepromSize - 1);
        return;
    }
    takeReadImage(true);
    c.EditedEepromImage = c.EepromImage;
    Dialogs::message(message("Configuration has been read."));
}

void EepromImageWindow::BitBtn4Click()
{
    if (!imageRead_ || Dialogs::question(message("Erase all data in boxes?"), QString()) != Answer::Yes)
        return;
    Core& c = core();
    if (!c.ClearNodeEepromRange(kBoxTable, kEepromSize - 1))
        return;
    std::fill(c.EditedEepromImage.begin() + kBoxTable, c.EditedEepromImage.end(), Byte(0xFF));
    std::fill(c.EepromImage.begin() + kBoxTable, c.EepromImage.end(), Byte(0xFF));
    Dialogs::message(message("Data in boxes have been erased."));
    for (int k = 0; k < ListView1->topLevelItemCount(); ++k)
        for (int col = 1; col < 5; ++col)
            ListView1->topLevelItem(k)->setText(col, QStringLiteral("-"));
}

bool EepromImageWindow::TabSheet4Exit()
{
    if (!ConfigChanged())
        return true;
    if (Dialogs::question(message("Save settings?"), kVaskor) == Answer::Yes)
        return SaveConfig();
    core().EditedEepromImage = core().EepromImage;
    ShowConfig(core().EepromImage, true);
    return true;
}

bool EepromImageWindow::pageLeft(int from, int)
{
    return from != pageIndex(TabSheet4) || TabSheet4Exit();
}

bool EepromImageWindow::closeQuery()
{
    return TabSheet4Exit();
}

void EepromImageWindow::ListView1DblClick()
{
    if (!imageRead_ || selectedBox() < 0)
        return;
    if (auto* editor = qobject_cast<QDialog*>(mainWindow().registry().find(eeprom_.boxEditor)))
        Dialogs::showModal(editor);
}

int EepromImageWindow::selectedBox() const
{
    return boxlist::selectedRow(ListView1);
}

BoxLists EepromImageWindow::boxLists() const
{
    return {listTexts(ListBox4), listTexts(ListBox3), listTexts(ListBox5), listTexts(ListBox6), eeprom_.ownCount, ownParameters()};
}

QStringList EepromImageWindow::ownParameters() const
{
    return {};
}

bool EepromImageWindow::loadBox(int k, box::Entry& e, Byte& flags)
{
    if (k < 0 || k >= eeprom_.boxes)
        return false;
    e = box::entryAt(core().EditedEepromImage.data(), box::kEepromImageLayout, k);
    flags = box::compareFlags(core().EditedEepromImage.data(), box::kEepromImageLayout, k);
    return true;
}

bool EepromImageWindow::boxShowable(const box::Entry& e) const
{
    return box::rowTexts(listing(), e, 0).has_value();
}

bool EepromImageWindow::boxMark(int k) const
{
    return k >= 0 && k < eeprom_.boxes && ListView1->topLevelItem(k)->checkState(0) == Qt::Checked;
}

bool EepromImageWindow::storeBox(int k, const box::Entry& e, Byte flags, bool mark)
{
    if (k < 0 || k >= eeprom_.boxes || !boxShowable(e))
        return false;
    boxlist::setMark(ListView1, k, mark);
    box::setEntry(core().EditedEepromImage.data(), box::kEepromImageLayout, k, e);
    box::setCompareFlags(core().EditedEepromImage.data(), box::kEepromImageLayout, k, flags);
    ShowConfig(core().EditedEepromImage, false);
    return true;
}

}  // namespace vaskor
