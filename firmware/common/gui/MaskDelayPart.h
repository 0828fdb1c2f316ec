#pragma once
// The instruction part of the box editors whose own instructions take a
// channel mask and a delay: the instruction list, one check box per
// channel, the delay list, and Panel3 with the first box and the number of
// further boxes of the box instructions.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QWidget>

#include "firmware/common/gui/BoxEditor.h"

namespace vaskor {

class MaskDelayPart : public QObject, public InstructionPart {
    Q_OBJECT
public:
    explicit MaskDelayPart(int channels) : channels_(channels) {}

    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // instruction
    QComboBox* ComboBox3 = nullptr;  // delay
    QWidget* Panel3 = nullptr;
    QComboBox* ComboBox9 = nullptr;   // first box
    QComboBox* ComboBox10 = nullptr;  // further boxes
    QList<QCheckBox*> channels;       // CheckBox4 ..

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
};

}  // namespace vaskor
