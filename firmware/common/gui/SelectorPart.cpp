/*
 * Turns a box entry's instruction byte and two parameter bytes into list selections and back, with
 * parameter lists whose contents depend on the instruction. build makes the controls, fill stores
 * the owner's lists, and load, or the user through ComboBox1Change, runs layOut to give each list
 * its items, visibility and enabled state. listsOf supplies the description that layOut, load and
 * store share, so the three agree on what a byte means. Bytes that no item can show wait in kept_,
 * from which store writes them back. fill leaves the parameter lists empty, so a layOut has to
 * follow it.
 */
#include "firmware/common/gui/SelectorPart.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/gui/Controls.h"

namespace vaskor {

namespace {
// addItems on an empty combo box selects the first item, so the selection is taken away again
// afterwards.
void refill(QComboBox* c, const QStringList& items)
{
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(-1);
}

// The index of byte b in a list whose bytes are the index plus offset.
int indexOfByte(const QComboBox* c, Byte b, int offset)
{
    // The mask undoes the wrap of Byte(index + offset) in store. With offset -1, item 0 is stored
    // as 255 and read back as (255 + 1) & 0xFF = 0.
    const int i = (int(b) - offset) & 0xFF;
    return i < c->count() ? i : -1;
}
}  // namespace

void SelectorPart::build(BoxEditor& editor, QGroupBox* group)
{
    // The connections use activated, which fires for a user's pick but not for setCurrentIndex.
    // load can therefore move the lists without dropping the kept bytes.
    editor_ = &editor;
    buildControls(group);
    connect(ComboBox1, &QComboBox::activated, this, &SelectorPart::ComboBox1Change);
    // A pick replaces a parameter kept from the box.
    connect(ComboBox2, &QComboBox::activated, this, [this] { kept_[1].reset(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { kept_[2].reset(); });
    layOut(-1, false);
}

// The group owns the controls as their parent. Label5 stays null without delayCaption, so its
// users test it first. Check box names start at 4, after the three combo boxes: channel 1 is
// CheckBox4.
void SelectorPart::makeControls(QGroupBox* group)
{
    const auto list = [group](const char* name) {
        auto* c = new QComboBox(group);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    ComboBox1 = list("ComboBox1");
    ComboBox2 = list("ComboBox2");
    ComboBox3 = list("ComboBox3");
    if (spec_.delayCaption) {
        Label5 = new QLabel(QStringLiteral("with delay"), group);
        Label5->setObjectName(QStringLiteral("Label5"));
    }
    for (int n = 1; n <= spec_.channels; ++n) {
        auto* c = new QCheckBox(QString::number(n), group);
        c->setObjectName(QStringLiteral("CheckBox") + QString::number(3 + n));
        channels << c;
    }
}

void SelectorPart::buildControls(QGroupBox* group)
{
    Label1 = new QLabel(QStringLiteral("Execute instruction"), group);
    Label1->setObjectName(QStringLiteral("Label1"));
    makeControls(group);
    auto* v = new QVBoxLayout(group);
    v->addWidget(Label1);
    v->addWidget(ComboBox1);
    if (!channels.isEmpty()) {
        auto* row = new QHBoxLayout;
        for (QCheckBox* c : channels)
            row->addWidget(c);
        row->addStretch();
        v->addLayout(row);
    }
    v->addWidget(ComboBox2);
    if (Label5)
        v->addWidget(Label5);
    v->addWidget(ComboBox3);
    v->addStretch();
}

void SelectorPart::translate(const QString& section)
{
    ui::translateControl(Label1, section);
    if (Label5)
        ui::translateControl(Label5, section);
    const QString word = spec_.channelWord.isEmpty() ? QString() : Translate(section, spec_.channelWord) + QLatin1Char(' ');
    for (int n = 0; n < channels.size(); ++n)
        channels[n]->setText(word + QString::number(n + 1));
}

void SelectorPart::fill(const BoxLists& lists)
{
    // Must come first, as listsOf(0) below compares against the new ownCount.
    lists_ = lists;
    refill(ComboBox1, lists.instructions);
    // The parameter lists take their items from the lay-out of the box.
    holds_ = {-1, -1};
    for (int p = 0; p < 2; ++p)
        parameter(p)->clear();
    if (spec_.none) {
        none_ = *spec_.none;
    } else {
        none_ = listsOf(0);
        // Without an instruction a list stands for no parameter of its own.
        for (ParameterList* l : {&none_.first, &none_.second}) {
            if (l->position == ParameterList::Position::First)
                l->position = ParameterList::Position::None;
            l->fixed.reset();
        }
    }
    for (QCheckBox* c : channels)
        c->setChecked(false);
    kept_.fill(std::nullopt);
}

// Index -1 gives none_, indexes from ownCount on give the box description, and those between come
// from the table. With ownCount 3, index 2 is the last own instruction and index 3 the first box
// instruction.
const InstructionLists& SelectorPart::listsOf(int i) const
{
    if (i < 0)
        return none_;
    if (i >= lists_.ownCount)
        return spec_.boxes;
    return i < spec_.own.size() ? spec_.own[i] : spec_.ownDefault;
}

const QStringList& SelectorPart::itemsOf(ParameterList::Items items) const
{
    static const QStringList nothing;
    switch (items) {
    case ParameterList::Items::Parameters: return lists_.ownParameters;
    case ParameterList::Items::Delays: return lists_.delays;
    case ParameterList::Items::BoxNumbers: return lists_.boxNumbers;
    case ParameterList::Items::BoxCounts: return lists_.boxCounts;
    default: break;
    }
    const int more = int(items) - int(ParameterList::Items::More1);
    return more < lists_.moreParameters.size() ? lists_.moreParameters[more] : nothing;
}

// The inverse of instructionCode. With three own instructions and codes 0, 1, 201, code 201 gives
// index 2 and EnableBox + 1 gives index 4, while code 2 gives -1 and ends up in kept_[0].
int SelectorPart::instructionIndex(Byte code) const
{
    const int own = lists_.ownCount;
    if (code >= box::EnableBox) {
        const int i = code - box::EnableBox + own;
        return i < ComboBox1->count() ? i : -1;
    }
    if (!spec_.codes.isEmpty()) {
        const int i = int(spec_.codes.indexOf(code));
        return i < own ? i : -1;
    }
    return code < own && code < ComboBox1->count() ? code : -1;
}

// Expects an index of 0 or more; store checks this before the call.
Byte SelectorPart::instructionCode(int i) const
{
    if (i >= lists_.ownCount)
        return Byte(i - lists_.ownCount + box::EnableBox);
    return i < spec_.codes.size() ? spec_.codes[i] : Byte(i);
}

// Selections are changed here only for a user's choice, apart from the one lost when a list is
// refilled. load passes false and sets the positions from the bytes afterwards.
void SelectorPart::layOut(int i, bool chosenByUser)
{
    const InstructionLists& l = listsOf(i);
    for (int p = 0; p < 2; ++p) {
        const ParameterList& d = p == 0 ? l.first : l.second;
        QComboBox* c = parameter(p);
        // Read before refill, which clears the selection that Position::Kept needs.
        const int before = c->currentIndex();
        ParameterList::Items items = d.items;
        if (i >= 0)
            lastItems_[p] = items;
        else if (spec_.noneKeepsItems && lastItems_[p])
            items = *lastItems_[p];
        // A list that already holds the right items is not refilled and so keeps its selection.
        if (holds_[p] != int(items)) {
            refill(c, itemsOf(items));
            holds_[p] = int(items);
        }
        const bool inUse = d.show == ParameterList::Show::Used && !(p == 0 && l.mask);
        c->setVisible(d.show != ParameterList::Show::Hidden && !(p == 0 && l.mask));
        c->setEnabled(inUse);
        if (!chosenByUser)
            continue;  // a load or a showing sets the positions itself
        // With Kept, position 4 carried into a list of three items gives -1; if the list is in use
        // for an instruction, the next step turns that into 0.
        int at = d.position == ParameterList::Position::First ? 0
                 : d.position == ParameterList::Position::Kept && before < c->count() ? before
                                                                                      : -1;
        if (inUse && at < 0 && i >= 0)
            at = 0;
        selectIndex(c, at);
        // A byte kept from the box stays only with a list that keeps its
        // place without a selection.
        if (c->currentIndex() >= 0 || d.position != ParameterList::Position::Kept)
            kept_[1 + p].reset();
    }
    for (QCheckBox* c : channels)
        c->setVisible(l.mask);
    // isHidden tells whether the list itself was hidden. isVisible would also be false while the
    // window is not yet shown.
    if (Label5)
        Label5->setVisible(!ComboBox3->isHidden() && holds_[1] == int(ParameterList::Items::Delays));
    laidOut(i);
}

void SelectorPart::ComboBox1Change()
{
    kept_[0].reset();
    layOut(ComboBox1->currentIndex(), true);
}

// The order matters: the instruction is found first, layOut then gives the lists its items, and
// only then can the parameter bytes be matched to items.
void SelectorPart::load(const box::Entry& e)
{
    kept_.fill(std::nullopt);
    for (QCheckBox* c : channels)
        c->setChecked(false);
    const Byte code = e[box::Field::Instruction];
    if (code == box::Empty) {
        clear();
        layOut(-1, false);
        return;
    }
    const int i = instructionIndex(code);
    selectIndex(ComboBox1, i);
    if (i < 0)
        kept_[0] = code;
    layOut(i, false);
    const InstructionLists& l = listsOf(i);
    for (int p = 0; p < 2; ++p) {
        const Byte b = e[box::Field::Param1 + p];
        QComboBox* c = parameter(p);
        if (p == 0 && l.mask) {
            c->setCurrentIndex(-1);
            // Bit n stands for channel n + 1: byte 5 checks channels 1 and 3.
            for (int n = 0; n < channels.size(); ++n)
                channels[n]->setChecked((b >> n) & 1);
            continue;
        }
        const ParameterList& d = p == 0 ? l.first : l.second;
        if (d.fixed) {
            c->setCurrentIndex(-1);
            continue;
        }
        c->setCurrentIndex(indexOfByte(c, b, d.offset));
        // 0xFF need not be kept, because store writes it anyway for a list without a selection.
        if (c->currentIndex() < 0 && b != 0xFF)
            kept_[1 + p] = b;
    }
}

void SelectorPart::clear()
{
    for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3})
        c->setCurrentIndex(-1);
    kept_.fill(std::nullopt);
}

// For a parameter the fixed byte wins, then the selected item plus offset, then the byte kept by
// load, then 0xFF. A kept byte thus returns unchanged until a selection replaces it.
void SelectorPart::store(box::Entry& e) const
{
    const int i = ComboBox1->currentIndex();
    e[box::Field::Instruction] = i >= 0 ? instructionCode(i) : kept_[0].value_or(0xFF);
    const InstructionLists& l = listsOf(i);
    for (int p = 0; p < 2; ++p) {
        Byte& b = e[box::Field::Param1 + p];
        if (p == 0 && l.mask) {
            b = 0;
            for (int n = 0; n < channels.size(); ++n)
                if (channels[n]->isChecked())
                    b |= Byte(1 << n);
            continue;
        }
        const ParameterList& d = p == 0 ? l.first : l.second;
        const int index = parameter(p)->currentIndex();
        b = d.fixed ? *d.fixed : index >= 0 ? Byte(index + d.offset) : kept_[1 + p].value_or(0xFF);
    }
}

}  // namespace vaskor
