#pragma once
// The instruction part of the box editors whose two parameter lists serve
// every instruction: for an own instruction ComboBox2 is the owner's list of
// the first parameter (a channel selector) and ComboBox3 the delay list; for
// a box instruction they are the box number and the number of further boxes.

#include <QComboBox>
#include <QLabel>
#include <QObject>

#include "firmware/common/gui/BoxEditor.h"

namespace vaskor {

class SelectorPart : public QObject, public InstructionPart {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;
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

public slots:
    void ComboBox1Change();

private:
    BoxLists lists_;
};

}  // namespace vaskor
