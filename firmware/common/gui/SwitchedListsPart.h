#pragma once
// The instruction part of the box editors in which one pair of lists serves
// both kinds of instruction: for an own instruction the channel check boxes
// and the delay list ComboBox3 (ComboBox2 hidden); for a box instruction
// ComboBox2, the first box, over the place of the check boxes and ComboBox3
// with the number of further boxes. A change of instruction keeps the
// lists' positions across the change of items.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QObject>

#include "firmware/common/gui/BoxEditor.h"

namespace vaskor {

class SwitchedListsPart : public QObject, public InstructionPart {
    Q_OBJECT
public:
    explicit SwitchedListsPart(int channels) : channels_(channels) {}

    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // instruction
    QComboBox* ComboBox2 = nullptr;  // first box
    QComboBox* ComboBox3 = nullptr;  // delay or further boxes
    QList<QCheckBox*> channels;      // CheckBox4 ..

    // Whether the box layout (ComboBox2 shown) is in front.
    bool boxLayout() const { return boxLayout_; }

    void build(BoxEditor& editor, QGroupBox* group) override;
    void translate(const QString& section) override;
    void fill(const BoxLists& lists) override;
    void load(const box::Entry& e) override;
    void clear() override;
    bool chosen() const override { return ComboBox1->currentIndex() >= 0; }
    void store(box::Entry& e) const override;

public slots:
    void ComboBox1Change();

private:
    int channels_;
    int own_ = 3;
    bool boxLayout_ = false;
    QStringList delays_;
    QStringList boxCounts_;
};

}  // namespace vaskor
