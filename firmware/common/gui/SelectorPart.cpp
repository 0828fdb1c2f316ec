#include "firmware/common/gui/SelectorPart.h"

#include <QVBoxLayout>

#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

namespace {
void refill(QComboBox* c, const QStringList& items)
{
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(-1);
}
}  // namespace

void SelectorPart::build(BoxEditor&, QGroupBox* group)
{
    Label1 = new QLabel(QStringLiteral("Execute instruction"), group);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(group);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(group);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox3 = new QComboBox(group);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    auto* v = new QVBoxLayout(group);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, ComboBox1, ComboBox2, ComboBox3})
        v->addWidget(w);
    v->addStretch();
    connect(ComboBox1, &QComboBox::activated, this, &SelectorPart::ComboBox1Change);
}

void SelectorPart::translate(const QString& section)
{
    translateInPlace(section, Label1);
}

void SelectorPart::fill(const BoxLists& lists)
{
    lists_ = lists;
    refill(ComboBox1, lists.instructions);
}

void SelectorPart::ComboBox1Change()
{
    // Both lists take the items of the instruction's kind and their first item.
    const bool boxInstruction = ComboBox1->currentIndex() >= lists_.ownCount;
    refill(ComboBox2, boxInstruction ? lists_.boxNumbers : lists_.ownParameters);
    refill(ComboBox3, boxInstruction ? lists_.boxCounts : lists_.delays);
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
}

void SelectorPart::load(const box::Entry& e)
{
    const Byte code = e[box::Field::Instruction];
    if (code == box::Empty) {
        ComboBox1->setCurrentIndex(-1);
        ComboBox1Change();
        ComboBox2->setCurrentIndex(-1);
        ComboBox3->setCurrentIndex(-1);
        return;
    }
    // Own instructions first, then the box instructions from EnableBox on;
    // a code between them has no item.
    selectIndex(ComboBox1, code < lists_.ownCount     ? code
                           : code >= box::EnableBox ? code - box::EnableBox + lists_.ownCount
                                                    : -1);
    ComboBox1Change();
    selectIndex(ComboBox2, e[box::Field::Param1]);
    selectIndex(ComboBox3, e[box::Field::Param2]);
}

void SelectorPart::clear()
{
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3})
        c->setCurrentIndex(-1);
}

void SelectorPart::store(box::Entry& e) const
{
    const auto index = [](QComboBox* c) { return c->currentIndex() < 0 ? Byte(0xFF) : Byte(c->currentIndex()); };
    const int i = ComboBox1->currentIndex();
    e[box::Field::Instruction] = i < 0 ? Byte(0xFF) : i < lists_.ownCount ? Byte(i) : Byte(i - lists_.ownCount + box::EnableBox);
    e[box::Field::Param1] = index(ComboBox2);
    e[box::Field::Param2] = index(ComboBox3);
}

}  // namespace vaskor
