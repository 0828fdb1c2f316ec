#include "firmware/common/gui/ListsPart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/gui/Controls.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

namespace {
SelectorSpec fixedLists(bool firstParameterShown)
{
    using P = ParameterList;
    SelectorSpec s;
    s.ownDefault = {{P::Items::Parameters, P::Position::Kept, firstParameterShown ? P::Show::Used : P::Show::Hidden},
                    {P::Items::Delays, P::Position::Kept}};
    return s;
}
}  // namespace

ListsPart::ListsPart(bool firstParameterShown)
    : SelectorPart(fixedLists(firstParameterShown)), valueNeverShown_(!firstParameterShown)
{
}

ListsPart::ListsPart(SelectorSpec spec, bool headings) : SelectorPart(std::move(spec)), headings_(headings) {}

void ListsPart::buildControls(QGroupBox* group)
{
    const auto label = [group](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), group);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label1 = label("Label1", "Execute");
    Label2 = label("Label2", "instruction");
    makeControls(group);
    // "Execute instruction" over the lists; a hidden list keeps its place.
    auto* v = new QVBoxLayout(group);
    auto* caption = new QHBoxLayout;
    caption->addWidget(Label1);
    caption->addWidget(Label2);
    caption->addStretch();
    v->addLayout(caption);
    auto* lists = new QGridLayout;
    QLabel* headings[3] = {};
    if (headings_) {
        StaticText6 = headings[0] = label("StaticText6", "Instruction");
        StaticText5 = headings[1] = label("StaticText5", "Value");
        StaticText4 = headings[2] = label("StaticText4", "Delay time");
    }
    QComboBox* combos[3] = {ComboBox1, ComboBox2, ComboBox3};
    // Each list under its heading: (row, column, columns spanned) of the
    // list; its heading stands one row above it.
    struct Cell {
        int row, column, span;
    };
    const Cell cells[3] = {{1, 0, 2}, {3, 0, 1}, {3, valueNeverShown_ ? 0 : 1, 1}};
    for (int i = 0; i < 3; ++i) {
        // A list is never narrower than its longest item: the rest of the
        // width is shared out, and a list that cannot show its items whole
        // pushes its neighbour rather than cutting them.
        combos[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        ui::keepItemsWhole(combos[i]);
        if (headings[i])
            lists->addWidget(headings[i], cells[i].row - 1, cells[i].column, 1, cells[i].span);
        lists->addWidget(combos[i], cells[i].row, cells[i].column, 1, cells[i].span);
    }
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 1);
    v->addLayout(lists);
    v->addStretch();
}

void ListsPart::laidOut(int)
{
    if (!headings_)
        return;
    StaticText5->setVisible(!ComboBox2->isHidden());
    StaticText4->setVisible(!ComboBox3->isHidden());
}

void ListsPart::translate(const QString& section)
{
    ui::translateControl(Label1, section);
    ui::translateControl(Label2, section);
}

}  // namespace vaskor
