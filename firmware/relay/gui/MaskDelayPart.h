#pragma once
// The instruction part of the box editors whose own instructions take a
// channel mask and a delay: the instruction list, one check box per
// channel and the delay list. The box instructions' two parameters are
// either two lists on Panel3, laid over the channels and the delay
// (BoxPanel), or the box-number list ComboBox2 beside the delay list, which
// then holds "+ 0".."+ 127" (SharedList).

#include <array>
#include <optional>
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
    enum class Style { BoxPanel, SharedList };
    explicit MaskDelayPart(int channels, Style style = Style::BoxPanel) : channels_(channels), style_(style) {}
    // SharedList: a change of instruction gives the second list back the
    // position it had (an index the new items lack leaves it without one),
    // and an empty box opens with both lists at their first items.
    void setKeepPositions(bool on) { keepPositions_ = on; }

    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox1 = nullptr;   // instruction
    QComboBox* ComboBox2 = nullptr;   // SharedList: first box
    QComboBox* ComboBox3 = nullptr;   // delay (SharedList: or further boxes)
    QWidget* Panel3 = nullptr;        // BoxPanel
    QComboBox* ComboBox9 = nullptr;   // BoxPanel: first box
    QComboBox* ComboBox10 = nullptr;  // BoxPanel: further boxes
    QList<QCheckBox*> channels;       // CheckBox4 ..

    void build(BoxEditor& editor, QGroupBox* group) override;
    void translate(const QString& section) override;
    void fill(const BoxLists& lists) override;
    void load(const box::Entry& e) override;
    void clear() override;
    bool chosen() const override { return ComboBox1->currentIndex() >= 0; }
    bool keepsCode() const override { return !chosen() && kept_.has_value(); }
    void store(box::Entry& e) const override;

public slots:
    // The instruction was chosen (by the user, or by the loading of a box).
    void ComboBox1Change();

private:
    int channels_;
    Style style_;
    bool keepPositions_ = false;
    int own_ = 3;
    BoxLists lists_;
    std::optional<std::array<Byte, 3>> kept_;  // bytes 5, 6, 7 of a code the list cannot show
};

}  // namespace vaskor
