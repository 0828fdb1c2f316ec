#include "firmware/relay/gui/MaskDelayPart.h"

#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>

#include "core/gui/Controls.h"

namespace vaskor {

namespace {
using ui::named;

Byte indexByte(const QComboBox* c)
{
    return c->currentIndex() < 0 ? Byte(0xFF) : Byte(c->currentIndex());
}

void refill(QComboBox* c, const QStringList& items)
{
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(-1);
}
}  // namespace

void MaskDelayPart::build(BoxEditor&, QGroupBox* group)
{
    Label1 = named(new QLabel(QStringLiteral("Execute instruction"), group), "Label1");
    Label5 = named(new QLabel(QStringLiteral("with delay"), group), "Label5");
    ComboBox1 = named(new QComboBox(group), "ComboBox1");
    ComboBox3 = named(new QComboBox(group), "ComboBox3");
    auto* grid = new QGridLayout(group);
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(ComboBox1, 1, 0, 1, 3);
    for (int n = 0; n < channels_; ++n) {
        auto* c = new QCheckBox(QStringLiteral("K") + QString::number(n + 1), group);
        c->setObjectName(QStringLiteral("CheckBox") + QString::number(4 + n));
        channels << c;
        grid->addWidget(c, 2 + n / 3, n % 3);
    }
    grid->addWidget(Label5, 4, 0, 1, 3);
    if (style_ == Style::BoxPanel) {
        grid->addWidget(ComboBox3, 5, 0, 1, 3);
        // Panel3 lies over the channel check boxes and the delay list.
        Panel3 = named(new QWidget(group), "Panel3");
        ComboBox9 = named(new QComboBox(Panel3), "ComboBox9");
        ComboBox10 = named(new QComboBox(Panel3), "ComboBox10");
        auto* ph = new QHBoxLayout(Panel3);
        ph->addWidget(ComboBox9);
        ph->addWidget(ComboBox10);
        Panel3->setAutoFillBackground(true);
        grid->addWidget(Panel3, 2, 0, 4, 3);
        Panel3->hide();
    } else {
        ComboBox2 = named(new QComboBox(group), "ComboBox2");
        ComboBox2->hide();
        grid->addWidget(ComboBox2, 5, 0);
        grid->addWidget(ComboBox3, 5, 1, 1, 2);
    }
    connect(ComboBox1, &QComboBox::activated, this, [this] { kept_.reset(); });
    connect(ComboBox1, &QComboBox::activated, this, &MaskDelayPart::ComboBox1Change);
}

void MaskDelayPart::translate(const QString& section)
{
    ui::translateControl(Label1, section);
    ui::translateControl(Label5, section);
}

void MaskDelayPart::fill(const BoxLists& lists)
{
    lists_ = lists;
    own_ = lists.ownCount;
    refill(ComboBox1, lists.instructions);
    if (style_ == Style::BoxPanel) {
        refill(ComboBox3, lists.delays);
        refill(ComboBox9, lists.boxNumbers);
        refill(ComboBox10, lists.boxCounts);
    } else {
        refill(ComboBox2, lists.boxNumbers);
        refill(ComboBox3, lists.boxCounts);
    }
    for (QCheckBox* c : channels)
        c->setChecked(false);
}

void MaskDelayPart::load(const box::Entry& e)
{
    const Byte code = e[box::Field::Instruction];
    const bool boxInstruction = code != box::Empty && code >= box::EnableBox;
    // A code between the own and the box instructions selects nothing and
    // goes back as read, with its parameters, until the user chooses.
    kept_.reset();
    if (code != box::Empty && !boxInstruction && code >= own_)
        kept_ = {code, e[box::Field::Param1], e[box::Field::Param2]};
    if (code == box::Empty || kept_)
        ComboBox1->setCurrentIndex(-1);
    else
        selectIndex(ComboBox1, boxInstruction ? code + own_ - box::EnableBox : code);
    if (code != box::Empty && !boxInstruction)
        for (int n = 0; n < channels.size(); ++n)
            channels[n]->setChecked((e[box::Field::Param1] >> n) & 1);

    if (style_ == Style::BoxPanel) {
        if (code == box::Empty) {
            ComboBox3->setCurrentIndex(0);
            ComboBox9->setCurrentIndex(0);
            ComboBox10->setCurrentIndex(0);
        }
        ComboBox1Change();
        if (code == box::Empty)
            return;
        if (boxInstruction) {
            selectIndex(ComboBox9, e[box::Field::Param1]);
            selectIndex(ComboBox10, e[box::Field::Param2]);
        } else {
            selectIndex(ComboBox3, e[box::Field::Param2]);
        }
        return;
    }
    if (code == box::Empty)
        ComboBox2->setCurrentIndex(keepPositions_ ? 0 : -1);
    ComboBox1Change();
    if (code == box::Empty) {
        if (keepPositions_)
            ComboBox3->setCurrentIndex(0);
        return;
    }
    selectIndex(ComboBox2, e[box::Field::Param1]);
    selectIndex(ComboBox3, e[box::Field::Param2]);
}

void MaskDelayPart::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    const bool boxInstruction = i >= own_;
    if (style_ == Style::BoxPanel) {
        Panel3->setVisible(boxInstruction);
    } else {
        Label5->setVisible(!boxInstruction);
        ComboBox2->setVisible(boxInstruction);
        for (QCheckBox* c : channels)
            c->setVisible(!boxInstruction);
        const int kept = ComboBox3->currentIndex();
        refill(ComboBox3, boxInstruction ? lists_.boxCounts : lists_.delays);
        if (keepPositions_)
            selectIndex(ComboBox3, kept);
    }
    if (i < 0)
        return;
    // A parameter list left without a selection gets its first item, so
    // that no value nobody chose is stored.
    const auto first = [](QComboBox* c) {
        if (c->currentIndex() < 0)
            c->setCurrentIndex(0);
    };
    if (style_ == Style::BoxPanel) {
        if (boxInstruction) {
            first(ComboBox9);
            first(ComboBox10);
        } else {
            first(ComboBox3);
        }
    } else {
        first(ComboBox3);
        if (boxInstruction)
            first(ComboBox2);
    }
}

void MaskDelayPart::clear()
{
    kept_.reset();
    ComboBox1->setCurrentIndex(-1);
    if (ComboBox2)
        ComboBox2->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
}

void MaskDelayPart::store(box::Entry& e) const
{
    const int i = ComboBox1->currentIndex();
    if (i < 0 && kept_) {
        std::copy(kept_->begin(), kept_->end(), e.begin() + box::Field::Instruction);
        return;
    }
    if (i < own_) {
        e[box::Field::Instruction] = i < 0 ? Byte(0xFF) : Byte(i);
        Byte mask = 0;
        for (int n = 0; n < channels.size(); ++n)
            if (channels[n]->isChecked())
                mask |= Byte(1 << n);
        e[box::Field::Param1] = mask;
        e[box::Field::Param2] = indexByte(ComboBox3);
        return;
    }
    e[box::Field::Instruction] = Byte(i - own_ + box::EnableBox);
    if (style_ == Style::BoxPanel) {
        e[box::Field::Param1] = indexByte(ComboBox9);
        e[box::Field::Param2] = indexByte(ComboBox10);
    } else {
        e[box::Field::Param1] = indexByte(ComboBox2);
        e[box::Field::Param2] = indexByte(ComboBox3);
    }
}

}  // namespace vaskor
