/*
 * Adds a colour panel to the shared instruction part of the box editor, for the one instruction
 * whose two parameter bytes together hold a colour. ledSelector tells the base which lists each
 * instruction uses, and laidOut swaps the panel in when SetRgb is chosen. load splits the two
 * bytes into three levels and store joins them again, while a press on the colour strip only moves
 * the three lists.
 */
#include "firmware/blind_led/gui/LedBoxEditor.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/gui/Controls.h"
#include "firmware/blind_led/LedDecoders.h"
#include "firmware/blind_led/gui/LedWindows.h"

namespace vaskor {

namespace {

using ui::name;

// The position of an entry in s.own is the instruction code, so each turn of the loop must append
// exactly one entry. A case that appended none would shift the lists of all later codes.
SelectorSpec ledSelector()
{
    using Items = ParameterList::Items;
    using Position = ParameterList::Position;
    using Show = ParameterList::Show;
    // A new instruction gives the lists in use their first items; the delay
    // list starts at "0s" also where it is off.
    const ParameterList value{Items::Parameters, Position::First};
    const ParameterList noValue{Items::Parameters, Position::None, Show::Disabled};
    const ParameterList delay{Items::Delays, Position::First};
    const ParameterList noDelay{Items::Delays, Position::First, Show::Disabled};
    const InstructionLists level{value, delay}, timed{noValue, delay}, plain{noValue, noDelay};
    SelectorSpec s;
    for (int code = 0; code < led::kInstructionCount; ++code) {
        const led::InstructionParams p = led::paramsOf(code);
        switch (p.first) {
        case led::Param::Value:
            s.own << (p.delay ? level : InstructionLists{value, noDelay});
            break;
        case led::Param::Speed:
            s.own << InstructionLists{{Items::More1, Position::First}, noDelay};
            break;
        case led::Param::Colour:  // the colour panel stands for both bytes
            s.own << InstructionLists{{Items::Parameters, Position::None, Show::Hidden},
                                      {Items::Delays, Position::None, Show::Hidden}};
            break;
        case led::Param::None:
            s.own << (p.delay ? timed : plain);
            break;
        }
    }
    s.none = timed;
    s.delayCaption = true;
    return s;
}

}  // namespace

LedInstructionPart::LedInstructionPart() : SelectorPart(ledSelector()) {}

void LedInstructionPart::build(BoxEditor& editor, QGroupBox* group)
{
    // The base comes first because it makes the group's layout and the lists among which the panel
    // is placed.
    SelectorPart::build(editor, group);
    Panel3 = ui::named(new QWidget(group), QStringLiteral("Panel3"));
    auto* grid = new QGridLayout(Panel3);
    grid->setContentsMargins(0, 0, 0, 0);
    const QStringList names = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    for (int i = 0; i < 3; ++i) {
        colourCaptions << ui::label(Panel3, name("Label", 6 + i), names[i]);
        colourLists << ui::combo(Panel3, name("ComboBox", 9 + i), led::colourLevelTexts());
        grid->addWidget(colourCaptions.last(), 0, i);
        grid->addWidget(colourLists.last(), 1, i);
    }
    // The width is 6 * 50 + 1, so the primary and secondary colours fall on exact pixels, 50
    // apart.
    Image1 = new ColourStrip(Panel3, QStringLiteral("Image1"), Qt::Horizontal, QSize(301, 17));
    grid->addWidget(Image1, 2, 0, 1, 3);
    // Where the value and delay lists stand.
    auto* column = static_cast<QVBoxLayout*>(group->layout());
    // The cast above is unchecked and needs the group's layout to be a QVBoxLayout. The panel goes
    // directly below ComboBox3; were that list not in the layout, indexOf would give -1 and the
    // panel would land at the top.
    column->insertWidget(column->indexOf(ComboBox3) + 1, Panel3);
    Panel3->hide();
    // Earlier calls returned at once because Panel3 was still null, so the instruction chosen now
    // is applied once more.
    laidOut(ComboBox1->currentIndex());
    connect(Image1, &ColourStrip::picked, this, &LedInstructionPart::Image1MouseDown);
}

void LedInstructionPart::translate(const QString& section)
{
    SelectorPart::translate(section);
    for (QLabel* l : colourCaptions)
        ui::translateControl(l, section);
}

void LedInstructionPart::laidOut(int index)
{
    if (!Panel3)
        return;  // the base lays out before the panel is made
    const bool colour = index == led::Code::SetRgb;
    Panel3->setVisible(colour);
    // A colour nobody chose is black, not a code made from no selection.
    if (colour)
        for (QComboBox* c : colourLists)
            if (c->currentIndex() < 0)
                c->setCurrentIndex(0);
}

void LedInstructionPart::load(const box::Entry& e)
{
    SelectorPart::load(e);
    // Only SetRgb packs a colour into the parameters; for other instructions the colour lists keep
    // what they showed. A level is also its position in the list.
    if (e[box::Field::Instruction] == led::Code::SetRgb) {
        const led::Rgb5 c = led::colourOf({e[box::Field::Param1], e[box::Field::Param2]});
        colourLists[0]->setCurrentIndex(c.r);
        colourLists[1]->setCurrentIndex(c.g);
        colourLists[2]->setCurrentIndex(c.b);
    }
    if (e[box::Field::Instruction] == box::Empty)
        ComboBox3->setCurrentIndex(0);  // the delay list at "0s"
}

void LedInstructionPart::store(box::Entry& e) const
{
    // The base writes the entry first and the packed colour then replaces both parameter bytes;
    // the other way round, the base could overwrite the colour.
    SelectorPart::store(e);
    if (ComboBox1->currentIndex() == led::Code::SetRgb) {
        // laidOut has given each colour list a selection when SetRgb was chosen, so these
        // positions are not expected to be -1.
        const led::RgbCode code = led::rgbCode(
            {colourLists[0]->currentIndex(), colourLists[1]->currentIndex(), colourLists[2]->currentIndex()});
        e[box::Field::Param1] = code.p1;
        e[box::Field::Param2] = code.p2;
    }
}

void LedInstructionPart::Image1MouseDown(const QColor& colour)
{
    // Dividing by 8 takes 0..255 to the list positions 0..31: 255 gives 31, 128 gives 16 and
    // anything below 8 gives 0. The entry itself changes only in store.
    colourLists[0]->setCurrentIndex(colour.red() / 8);
    colourLists[1]->setCurrentIndex(colour.green() / 8);
    colourLists[2]->setCurrentIndex(colour.blue() / 8);
}

BoxEditorSpec ledBoxEditor()
{
    // LedBoxEditor::ledPart casts the editor's part to LedInstructionPart without a check, so this
    // function must make that type or one derived from it.
    return {.section = kLedSection, .part = [] { return std::make_unique<LedInstructionPart>(); }};
}

}  // namespace vaskor
