#pragma once
// The instruction part of the box editors whose parameter lists follow the
// instruction: ComboBox1 the instruction, ComboBox2 its first parameter and
// ComboBox3 its second. For each instruction an editor says which of the
// owner's lists each parameter list holds, whether it is in use, shown
// disabled or hidden, where a choice of the instruction leaves it, and
// whether the channel check boxes stand for the first parameter instead.
// The default is the relay EEPROM editors': the channel selector and the
// delay for an own instruction, the box number and the further boxes for a
// box instruction.
//
// Rules every editor gets:
// - choosing an instruction gives each list in use its first item when it
//   has no selection (or always, for a list that starts at its first item),
//   so that no value nobody chose is stored;
// - a code the instruction list has no item for (between the own and the
//   box instructions) selects no instruction and is stored again as read
//   until the user chooses one; so is a parameter byte its list cannot show,
//   until the user picks in that list or the list is laid out anew;
// - a list without a selection stays without one unless it is in use.

#include <array>
#include <optional>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QObject>

#include "firmware/common/gui/BoxEditor.h"

namespace vaskor {

// What one parameter list is for one instruction.
struct ParameterList {
    // Which of the owner's lists it holds (BoxLists).
    enum class Items { Parameters, Delays, BoxNumbers, BoxCounts, More1, More2, More3 };
    // Where a choice of the instruction leaves it: at its first item, at the
    // position it had (none when its new items lack it), or without a
    // selection.
    enum class Position { First, Kept, None };
    // In use (shown and enabled), shown but disabled, or hidden. A list not
    // in use stores what it holds: its item, a byte kept from the box, or
    // 0xFF without a selection.
    enum class Show { Used, Disabled, Hidden };

    Items items = Items::Parameters;
    Position position = Position::First;
    Show show = Show::Used;
    int offset = 0;  // the byte stored is the item index plus this, modulo 256
    // The instruction takes no such parameter: the byte is always this one,
    // whatever the box held (the list loads without a selection).
    std::optional<Byte> fixed{};
};

// The parameter controls of one instruction.
struct InstructionLists {
    ParameterList first{};
    ParameterList second{ParameterList::Items::Delays};
    bool mask = false;  // the channel check boxes stand for the first parameter
};

struct SelectorSpec {
    // Own instruction i (list index) uses own[i]; one beyond the table uses
    // ownDefault.
    QList<InstructionLists> own;
    InstructionLists ownDefault{};
    InstructionLists boxes{{ParameterList::Items::BoxNumbers}, {ParameterList::Items::BoxCounts}};
    // The lists while no instruction is chosen; unset: those of the first
    // own instruction, without a selection.
    std::optional<InstructionLists> none;
    // Without an instruction the parameter lists keep the items of the
    // instruction last laid out, from one showing to the next (none's
    // items until an instruction is).
    bool noneKeepsItems = false;
    // The codes of the own instructions by list index when they are not the
    // index itself (0, 1, 201); the box instructions follow from 221.
    QList<Byte> codes;
    int channels = 0;     // channel check boxes CheckBox4 .. CheckBox(3 + channels)
    QString channelWord;  // their captions: the translated word, a blank and n; none: n
    bool delayCaption = false;  // Label5 "with delay" stands over ComboBox3 while it holds the delays
};

class SelectorPart : public QObject, public InstructionPart {
    Q_OBJECT
public:
    SelectorPart() = default;
    explicit SelectorPart(SelectorSpec spec) : spec_(std::move(spec)) {}

    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;  // with delayCaption
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QList<QCheckBox*> channels;  // CheckBox4 ..

    void build(BoxEditor& editor, QGroupBox* group) override;
    void translate(const QString& section) override;
    void fill(const BoxLists& lists) override;
    void load(const box::Entry& e) override;
    void clear() override;
    bool chosen() const override { return ComboBox1->currentIndex() >= 0; }
    bool keepsCode() const override { return !chosen() && kept_[0].has_value(); }
    void store(box::Entry& e) const override;

    // The list index of an instruction code, or -1 when the list has none.
    int instructionIndex(Byte code) const;
    Byte instructionCode(int index) const;

public slots:
    // The user chose an instruction.
    void ComboBox1Change();

protected:
    // Makes the controls (the column of the newer editors); a part of
    // another layout makes the same controls in its own places.
    virtual void buildControls(QGroupBox* group);
    void makeControls(QGroupBox* group);
    // Runs after the controls were laid out for an instruction (-1: none),
    // by a choice, a load or a showing.
    virtual void laidOut(int) {}
    // The lists of instruction index i (-1: none).
    const InstructionLists& listsOf(int i) const;
    const BoxLists& lists() const { return lists_; }
    BoxEditor* editor() const { return editor_; }

private:
    void layOut(int i, bool chosenByUser);
    QComboBox* parameter(int p) const { return p == 0 ? ComboBox2 : ComboBox3; }
    const QStringList& itemsOf(ParameterList::Items items) const;

    SelectorSpec spec_;
    InstructionLists none_;
    BoxLists lists_;
    BoxEditor* editor_ = nullptr;
    // The items each parameter list holds now (-1: none yet).
    std::array<int, 2> holds_{-1, -1};
    // The items of the instruction last laid out (noneKeepsItems).
    std::array<std::optional<ParameterList::Items>, 2> lastItems_;
    std::array<std::optional<Byte>, 3> kept_;  // bytes 5, 6, 7 kept as loaded
};

}  // namespace vaskor
