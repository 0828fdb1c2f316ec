#include "firmware/common/gui/BoxImageWindow.h"

#include <QHBoxLayout>

#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "core/gui/Main.h"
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

BoxImageWindow::BoxImageWindow(TFormMain& main, const FirmwareWindowSpec& spec, const BoxTableSpec& table,
                               const box::Layout& layout)
    : FirmwareWindow(main, spec), table_(table), layout_(layout)
{
    GroupBox4 = new QGroupBox(TabSheet4);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    ListView1 = boxlist::make(GroupBox4, table_.shownBoxes);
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
    ListBox4 = list("ListBox4", table_.instructions);
    ListBox5 = list("ListBox5", box::numberList(1, table_.boxNumbers));
    ListBox6 = list("ListBox6", box::numberList(0, table_.boxNumbers - 1, QStringLiteral("+ ")));
    for (QListWidget* l : {ListBox4, ListBox5, ListBox6})
        l->hide();

    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &BoxImageWindow::ListView1DblClick);
}

void BoxImageWindow::translateMember()
{
    translateItems(section(), ListBox4);
    translateHeader(section(), ListView1);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn3, BitBtn4, BitBtn5})
        translateInPlace(section(), w);
}

void BoxImageWindow::forgetImage()
{
    clearImage();
    imageRead_ = false;
}

void BoxImageWindow::takeReadImage(bool read)
{
    imageRead_ = read;
    if (!read)
        clearImage();
    ListView1->setEnabled(read);
    BitBtn4->setEnabled(read);
    BitBtn5->setEnabled(read);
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
    return l;
}

void BoxImageWindow::ListView1DblClick()
{
    if (!imageRead_ || selectedBox() < 0)
        return;
    if (auto* editor = qobject_cast<QDialog*>(mainWindow().registry().find(table_.boxEditor)))
        Dialogs::showModal(editor);
}

int BoxImageWindow::selectedBox() const
{
    return boxlist::selectedRow(ListView1);
}

BoxLists BoxImageWindow::boxLists() const
{
    return {listTexts(ListBox4), listTexts(ListBox3), listTexts(ListBox5), listTexts(ListBox6), table_.ownCount,
            ownParameters()};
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
