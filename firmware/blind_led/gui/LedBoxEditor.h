#pragma once
// The box editor of the LED controller windows MULX 1.0.8.11 and 1.0.8.12:
// the instruction lists of the LED instructions, and the colour panel of
// "Set RGB to" over them.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>

#include "firmware/blind_led/gui/ColourStrip.h"
#include "firmware/common/gui/SelectorPart.h"

namespace vaskor {

// The editor's instruction part.
class LedInstructionPart : public SelectorPart {
    Q_OBJECT
public:
    LedInstructionPart();

    QWidget* Panel3 = nullptr;
    QList<QLabel*> colourCaptions;    // Label6 .. Label8
    QList<QComboBox*> colourLists;    // ComboBox9 .. ComboBox11
    ColourStrip* Image1 = nullptr;

    void build(BoxEditor& editor, QGroupBox* group) override;
    void translate(const QString& section) override;
    void load(const box::Entry& e) override;
    void store(box::Entry& e) const override;

public slots:
    void Image1MouseDown(const QColor& colour);

protected:
    void laidOut(int index) override;
};

class LedBoxEditor : public BoxEditor {
    Q_OBJECT
public:
    using BoxEditor::BoxEditor;
    LedInstructionPart& ledPart() { return static_cast<LedInstructionPart&>(part()); }
};
BoxEditorSpec ledBoxEditor();

}  // namespace vaskor
