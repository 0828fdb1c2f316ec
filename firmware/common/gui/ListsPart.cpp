#include "firmware/common/gui/ListsPart.h"

#include <QGridLayout>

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

ListsPart::ListsPart(bool firstParameterShown) : SelectorPart(fixedLists(firstParameterShown)) {}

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
    auto* grid = new QGridLayout(group);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    int row = 1;
    if (headings_) {
        StaticText6 = label("StaticText6", "Instruction");
        StaticText5 = label("StaticText5", "Value");
        StaticText4 = label("StaticText4", "Delay time");
        grid->addWidget(StaticText6, row, 0);
        grid->addWidget(StaticText5, row, 1);
        grid->addWidget(StaticText4, row, 2);
        ++row;
    }
    grid->addWidget(ComboBox1, row, 0);
    grid->addWidget(ComboBox2, row, 1);
    grid->addWidget(ComboBox3, row, 2);
}

void ListsPart::translate(const QString& section)
{
    translateInPlace(section, Label1);
    translateInPlace(section, Label2);
}

}  // namespace vaskor
