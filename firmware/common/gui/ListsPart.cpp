#include "firmware/common/gui/ListsPart.h"

#include <QGridLayout>

#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

void ListsPart::build(BoxEditor&, QGroupBox* group)
{
    Label1 = new QLabel(QStringLiteral("Execute"), group);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("instruction"), group);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    for (int i = 0; i < 3; ++i) {
        auto* c = new QComboBox(group);
        c->setObjectName(QStringLiteral("ComboBox") + QString::number(i + 1));
        (i == 0 ? ComboBox1 : i == 1 ? ComboBox2 : ComboBox3) = c;
        grid->addWidget(c, 1, i);
        // A pick replaces a value kept from the node.
        connect(c, &QComboBox::activated, this, [this, i] { kept_[i].reset(); });
    }
    ComboBox2->setVisible(shown_);
}

void ListsPart::translate(const QString& section)
{
    translateInPlace(section, Label1);
    translateInPlace(section, Label2);
}

void ListsPart::fill(const BoxLists& lists)
{
    const QStringList* items[] = {&lists.instructions, &lists.ownParameters, &lists.delays};
    for (int i = 0; i < 3; ++i) {
        list(i)->clear();
        list(i)->addItems(*items[i]);
        list(i)->setCurrentIndex(-1);
    }
    kept_.fill(std::nullopt);
}

void ListsPart::load(const box::Entry& e)
{
    kept_.fill(std::nullopt);
    if (e[box::Field::Instruction] == box::Empty) {
        clear();
        return;
    }
    for (int i = 0; i < 3; ++i) {
        const Byte b = e[box::Field::Instruction + i];
        selectIndex(list(i), b);
        if (list(i)->currentIndex() < 0 && b != 0xFF)
            kept_[i] = b;
    }
}

void ListsPart::clear()
{
    for (int i = 0; i < 3; ++i)
        list(i)->setCurrentIndex(-1);
    kept_.fill(std::nullopt);
}

void ListsPart::store(box::Entry& e) const
{
    for (int i = 0; i < 3; ++i) {
        const int index = list(i)->currentIndex();
        e[box::Field::Instruction + i] = index >= 0 ? Byte(index) : kept_[i].value_or(0xFF);
    }
}

}  // namespace vaskor
