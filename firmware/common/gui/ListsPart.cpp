#include "firmware/common/gui/ListsPart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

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
    // "Execute instruction" over the lists; a hidden list leaves no gap.
    auto* v = new QVBoxLayout(group);
    auto* caption = new QHBoxLayout;
    caption->addWidget(Label1);
    caption->addWidget(Label2);
    caption->addStretch();
    v->addLayout(caption);
    auto* lists = new QGridLayout;
    if (headings_) {
        StaticText6 = label("StaticText6", "Instruction");
        StaticText5 = label("StaticText5", "Value");
        StaticText4 = label("StaticText4", "Delay time");
        lists->addWidget(StaticText6, 0, 0);
        lists->addWidget(StaticText5, 0, 1);
        lists->addWidget(StaticText4, 0, 2);
    }
    lists->addWidget(ComboBox1, 1, 0);
    lists->addWidget(ComboBox2, 1, 1);
    lists->addWidget(ComboBox3, 1, 2);
    lists->setColumnStretch(0, 2);
    lists->setColumnStretch(1, 1);
    lists->setColumnStretch(2, 1);
    v->addLayout(lists);
    v->addStretch();
}

void ListsPart::translate(const QString& section)
{
    translateInPlace(section, Label1);
    translateInPlace(section, Label2);
}

}  // namespace vaskor
