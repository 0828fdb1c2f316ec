/*
 * Edits an instruction, its channel mask or first box, and a delay or box count, using ComboBox3
 * for both of the last two. ComboBox1Change switches between the two layouts, and boxLayout_
 * records which items ComboBox3 holds so that they are replaced only when the kind of instruction
 * changes. The slot is tied to currentIndexChanged, which also fires for changes made in code.
 * fill, load and clear therefore block ComboBox1's signals, and load calls the slot itself once
 * the index is set.
 */
#include "firmware/common/gui/SwitchedListsPart.h"

#include <QGridLayout>

#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

namespace {
template <class T> T* named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// No selection is stored as 0xFF.
Byte indexByte(const QComboBox* c)
{
    return c->currentIndex() < 0 ? Byte(0xFF) : Byte(c->currentIndex());
}
}  // namespace

void SwitchedListsPart::build(BoxEditor&, QGroupBox* group)
{
    Label1 = named(new QLabel(QStringLiteral("Execute instruction"), group), "Label1");
    Label5 = named(new QLabel(QStringLiteral("with delay"), group), "Label5");
    ComboBox1 = named(new QComboBox(group), "ComboBox1");
    ComboBox2 = named(new QComboBox(group), "ComboBox2");
    ComboBox3 = named(new QComboBox(group), "ComboBox3");
    auto* grid = new QGridLayout(group);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(ComboBox1, 1, 0, 1, 3);
    for (int n = 0; n < channels_; ++n) {
        auto* c = new QCheckBox(QStringLiteral("K") + QString::number(n + 1), group);
        c->setObjectName(QStringLiteral("CheckBox") + QString::number(4 + n));
        channels << c;
        // Three boxes to a row, starting at row 2: n = 4 lands in row 3, column 1.
        grid->addWidget(c, 2 + n / 3, n % 3);
    }
    // The first box lies over the place of the channel check boxes.
    grid->addWidget(ComboBox2, 2, 0, 1, 3);
    ComboBox2->hide();
    grid->addWidget(Label5, 4, 0, 1, 3);
    grid->addWidget(ComboBox3, 5, 0, 1, 3);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &SwitchedListsPart::ComboBox1Change);
}

void SwitchedListsPart::translate(const QString& section)
{
    translateInPlace(section, Label1);
    translateInPlace(section, Label5);
}

void SwitchedListsPart::fill(const BoxLists& lists)
{
    own_ = lists.ownCount;
    delays_ = lists.delays;
    boxCounts_ = lists.boxCounts;
    boxLayout_ = false;
    // Without the blocker, clear and addItems would run ComboBox1Change while the other lists
    // still hold their old items.
    const QSignalBlocker b(ComboBox1);
    for (auto [c, items] : {std::pair{ComboBox1, &lists.instructions}, {ComboBox2, &lists.boxNumbers},
                            {ComboBox3, &lists.delays}}) {
        c->clear();
        c->addItems(*items);
        c->setCurrentIndex(-1);
    }
    for (QCheckBox* c : channels)
        c->setChecked(false);
}

void SwitchedListsPart::load(const box::Entry& e)
{
    const Byte code = e[box::Field::Instruction];
    if (code == box::Empty) {
        {
            const QSignalBlocker b(ComboBox1);
            ComboBox1->setCurrentIndex(-1);
        }
        ComboBox2->setCurrentIndex(0);
        ComboBox3->setCurrentIndex(0);
        ComboBox1Change();
        return;
    }
    {
        const QSignalBlocker b(ComboBox1);
        // Box instructions follow the own ones in the list: with own_ = 3, EnableBox + 2 selects
        // index 5. A code between the two ranges selects nothing.
        if (code >= box::EnableBox)
            selectIndex(ComboBox1, code - box::EnableBox + own_);
        else
            selectIndex(ComboBox1, code < own_ ? code : -1);
    }
    // For a box instruction Param1 is a box number, not a mask, so the check boxes are left alone.
    if (code < box::EnableBox)
        for (int n = 0; n < channels.size(); ++n)
            channels[n]->setChecked((e[box::Field::Param1] >> n) & 1);
    // Has to run before the parameters are selected, as it may replace ComboBox3's items and fills
    // in first items. The bytes from the entry then override those defaults.
    ComboBox1Change();
    selectIndex(ComboBox2, e[box::Field::Param1]);
    selectIndex(ComboBox3, e[box::Field::Param2]);
}

void SwitchedListsPart::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // Both positions are read before the items change, since clearing ComboBox3 loses its own.
    const int first = ComboBox2->currentIndex(), second = ComboBox3->currentIndex();
    // Without an instruction i is -1, which counts as the own layout with check boxes and delays.
    const bool boxes = i >= own_;
    Label5->setVisible(!boxes);
    for (QCheckBox* c : channels)
        c->setVisible(!boxes);
    ComboBox2->setVisible(boxes);
    if (boxes != boxLayout_) {
        boxLayout_ = boxes;
        ComboBox3->clear();
        ComboBox3->addItems(boxes ? boxCounts_ : delays_);
    }
    // The positions are kept across the change of items; an index the new
    // items lack leaves no selection.
    selectIndex(ComboBox2, first);
    // Delay position 4 carried into three box counts leaves no selection, and the step below then
    // picks item 0.
    selectIndex(ComboBox3, second);
    // A shown parameter list without a selection gets its first item, so
    // that no value nobody chose is stored.
    if (i >= 0 && ComboBox3->currentIndex() < 0)
        ComboBox3->setCurrentIndex(0);
    if (boxes && ComboBox2->currentIndex() < 0)
        ComboBox2->setCurrentIndex(0);
}

void SwitchedListsPart::clear()
{
    // The layout and the items stay as they are.
    const QSignalBlocker b(ComboBox1);
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3})
        c->setCurrentIndex(-1);
}

// An own instruction's code is its list index, and a missing one becomes 0xFF through indexByte.
// Channels 1 and 3 checked give mask 1 | 4 = 5.
void SwitchedListsPart::store(box::Entry& e) const
{
    const int i = ComboBox1->currentIndex();
    if (i >= own_) {
        e[box::Field::Instruction] = Byte(i - own_ + box::EnableBox);
        e[box::Field::Param1] = indexByte(ComboBox2);
    } else {
        e[box::Field::Instruction] = indexByte(ComboBox1);
        Byte mask = 0;
        for (int n = 0; n < channels.size(); ++n)
            if (channels[n]->isChecked())
                mask |= Byte(1 << n);
        e[box::Field::Param1] = mask;
    }
    e[box::Field::Param2] = indexByte(ComboBox3);
}

}  // namespace vaskor
