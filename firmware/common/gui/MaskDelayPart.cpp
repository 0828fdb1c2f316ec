#include "firmware/common/gui/MaskDelayPart.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

void MaskDelayPart::build(BoxEditor&, QGroupBox* group)
{
    const auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    Label1 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("Execute instruction"), group), QStringLiteral("Label1")));
    Label5 = static_cast<QLabel*>(named(new QLabel(QStringLiteral("with delay"), group), QStringLiteral("Label5")));
    ComboBox1 = static_cast<QComboBox*>(named(new QComboBox(group), QStringLiteral("ComboBox1")));
    ComboBox3 = static_cast<QComboBox*>(named(new QComboBox(group), QStringLiteral("ComboBox3")));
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
    grid->addWidget(ComboBox3, 5, 0, 1, 3);
    // Panel3 lies over the channel check boxes and the delay list.
    Panel3 = named(new QWidget(group), QStringLiteral("Panel3"));
    ComboBox9 = static_cast<QComboBox*>(named(new QComboBox(Panel3), QStringLiteral("ComboBox9")));
    ComboBox10 = static_cast<QComboBox*>(named(new QComboBox(Panel3), QStringLiteral("ComboBox10")));
    auto* ph = new QHBoxLayout(Panel3);
    ph->addWidget(ComboBox9);
    ph->addWidget(ComboBox10);
    Panel3->setAutoFillBackground(true);
    grid->addWidget(Panel3, 2, 0, 4, 3);
    Panel3->hide();
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &MaskDelayPart::ComboBox1Change);
}

void MaskDelayPart::translate(const QString& section)
{
    translateInPlace(section, Label1);
    translateInPlace(section, Label5);
}

void MaskDelayPart::fill(const BoxLists& lists)
{
    own_ = lists.ownCount;
    const QSignalBlocker b(ComboBox1);
    for (auto [c, items] : {std::pair{ComboBox1, &lists.instructions}, {ComboBox3, &lists.delays},
                            {ComboBox9, &lists.boxNumbers}, {ComboBox10, &lists.boxCounts}}) {
        c->clear();
        c->addItems(*items);
        c->setCurrentIndex(-1);
    }
    for (QCheckBox* c : channels)
        c->setChecked(false);
}

void MaskDelayPart::load(const box::Entry& e)
{
    const Byte code = e[box::Field::Instruction];
    if (code == box::Empty) {
        ComboBox1->setCurrentIndex(-1);
        ComboBox3->setCurrentIndex(0);
        ComboBox9->setCurrentIndex(0);
        ComboBox10->setCurrentIndex(0);
        ComboBox1Change();
    } else if (code < box::EnableBox) {
        selectIndex(ComboBox1, code);
        ComboBox1Change();
        selectIndex(ComboBox3, e[box::Field::Param2]);
        for (int n = 0; n < channels.size(); ++n)
            channels[n]->setChecked((e[box::Field::Param1] >> n) & 1);
    } else {
        selectIndex(ComboBox1, code + own_ - box::EnableBox);
        ComboBox1Change();
        selectIndex(ComboBox9, e[box::Field::Param1]);
        selectIndex(ComboBox10, e[box::Field::Param2]);
    }
}

void MaskDelayPart::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    Panel3->setVisible(i >= own_);
    // A parameter list left without a selection gets its first item, so
    // that no value nobody chose is stored.
    if (i >= 0 && i < own_ && ComboBox3->currentIndex() < 0)
        ComboBox3->setCurrentIndex(0);
    if (i >= own_) {
        if (ComboBox9->currentIndex() < 0)
            ComboBox9->setCurrentIndex(0);
        if (ComboBox10->currentIndex() < 0)
            ComboBox10->setCurrentIndex(0);
    }
}

void MaskDelayPart::clear()
{
    ComboBox1->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
}

void MaskDelayPart::store(box::Entry& e) const
{
    const auto index = [](QComboBox* c) { return c->currentIndex() < 0 ? Byte(0xFF) : Byte(c->currentIndex()); };
    const int i = ComboBox1->currentIndex();
    if (i < own_) {
        e[box::Field::Instruction] = i < 0 ? Byte(0xFF) : Byte(i);
        Byte mask = 0;
        for (int n = 0; n < channels.size(); ++n)
            if (channels[n]->isChecked())
                mask |= Byte(1 << n);
        e[box::Field::Param1] = mask;
        e[box::Field::Param2] = index(ComboBox3);
    } else {
        e[box::Field::Instruction] = Byte(i - own_ + box::EnableBox);
        e[box::Field::Param1] = index(ComboBox9);
        e[box::Field::Param2] = index(ComboBox10);
    }
}

}  // namespace vaskor
