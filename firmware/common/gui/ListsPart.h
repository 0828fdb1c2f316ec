#pragma once
// The instruction part of the older box editors: three fixed lists for the
// instruction, its first parameter and its delay, each item index the byte
// value. A byte loaded from the node that its list cannot show is written
// back unchanged unless the user picks an item of that list.

#include <array>
#include <optional>
#include <QComboBox>
#include <QLabel>
#include <QObject>

#include "firmware/common/gui/BoxEditor.h"

namespace vaskor {

class ListsPart : public QObject, public InstructionPart {
    Q_OBJECT
public:
    explicit ListsPart(bool firstParameterShown) : shown_(firstParameterShown) {}

    QLabel* Label1 = nullptr;  // "Execute"
    QLabel* Label2 = nullptr;  // "instruction"
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;

    void build(BoxEditor& editor, QGroupBox* group) override;
    void translate(const QString& section) override;
    void fill(const BoxLists& lists) override;
    void load(const box::Entry& e) override;
    void clear() override;
    bool chosen() const override { return ComboBox1->currentIndex() >= 0; }
    void store(box::Entry& e) const override;

private:
    QComboBox* list(int i) const { return i == 0 ? ComboBox1 : i == 1 ? ComboBox2 : ComboBox3; }
    bool shown_;
    std::array<std::optional<Byte>, 3> kept_;  // bytes 5, 6, 7 kept as loaded
};

}  // namespace vaskor
