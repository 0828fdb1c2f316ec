#pragma once
// The instruction part of the older box editors: "Execute" "instruction"
// over three lists, the instruction, its first parameter and its delay (the
// instruction alone in the group's width, the other two side by side below
// it, so that the longer instruction and delay texts show whole), each
// item index the byte value (or the index plus an offset where an editor's
// lists change with the instruction). It follows the rules of
// SelectorPart: a byte loaded from the node that its list cannot show is
// written back unchanged unless the user picks an item of that list, and a
// list can be shown and hidden with the instruction.

#include <QLabel>

#include "firmware/common/gui/SelectorPart.h"

namespace vaskor {

class ListsPart : public SelectorPart {
    Q_OBJECT
public:
    // The lists of the older relay editors: the owner's instructions, its
    // first-parameter list (shown or hidden for every instruction) and the
    // delays.
    explicit ListsPart(bool firstParameterShown);
    // An editor whose lists follow the instruction; with headings the
    // untranslated "Instruction", "Value" and "Delay time" stand over the
    // three lists.
    explicit ListsPart(SelectorSpec spec, bool headings = false);

    QLabel* Label2 = nullptr;       // "instruction"
    QLabel* StaticText6 = nullptr;  // with headings: "Instruction"
    QLabel* StaticText5 = nullptr;  // "Value"
    QLabel* StaticText4 = nullptr;  // "Delay time"

    void translate(const QString& section) override;

protected:
    void buildControls(QGroupBox* group) override;
    // A heading shows with its list only.
    void laidOut(int) override;

private:
    bool headings_ = false;
    bool valueNeverShown_ = false;  // the delay takes the first parameter's place
};

}  // namespace vaskor
