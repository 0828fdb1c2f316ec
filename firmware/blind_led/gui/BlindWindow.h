#pragma once
// The blind controller window MULX 1.0.7.1 and its box editor: the four
// blinds' positions, motions and last instructions live, the blind
// instructions with a blind mask and a delay, the running times and the
// table of 128 boxes.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QProgressBar>

#include "firmware/common/gui/ConfigImageWindow.h"

namespace vaskor {

class TForm_3000_1_0_7_1 : public ConfigImageWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_7_1(const WindowContext& context);

    // Control tab: the blinds' status.
    QGroupBox* GroupBox1;
    QList<QLabel*> blindCaptions;    // Label5 ..
    QList<QProgressBar*> gauges;     // CGauge1 ..
    QList<QLabel*> downPictures;     // Image5 ..
    QList<QLabel*> upPictures;       // Image9 ..
    QList<QLineEdit*> statusTexts;   // Edit11 ..
    // Control tab: instructions.
    QGroupBox* GroupBox2;
    QLabel* instructionsCaption;     // Label9
    QLabel* channelCaption;          // Label10
    QLabel* delayCaption;            // Label11
    QListWidget* ListBox1;
    QList<QCheckBox*> blindChecks;   // CheckBox1 ..
    QPushButton* BitBtn2;
    // Configure tab: running times.
    QGroupBox* GroupBox3;
    QList<QLabel*> timerCaptions;    // Label12 ..
    QList<QComboBox*> runningTimes;  // ComboBox1 ..

public slots:
    void BitBtn2Click();

protected:
    void resetAfterControl() override;
    void translateMember() override;
    box::Listing listing() const override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return statusTexts.value(0); }
};

// The box editor: the blind instructions with the blinds they drive and a
// delay, or a box instruction with its first box and count.
BoxEditorSpec blindBoxEditor();

}  // namespace vaskor
