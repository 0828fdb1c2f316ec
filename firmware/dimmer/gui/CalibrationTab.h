#pragma once
// The Calibration tab of the calibrated dimmers: the band control with Read,
// Reset and Save, reading and writing the settings block (EEPROM 0x28) of
// the node in one 8-byte step. A write puts 00 FF 0A offset gain FF FF FF
// into the block; the window keeps its own copies of the block in step
// through `written`.

#include <QGroupBox>
#include <QPushButton>

#include "firmware/common/DimmerSettings.h"
#include "firmware/dimmer/gui/CalibrationBandControl.h"

namespace vaskor {

class Core;

struct CalibrationTabSpec {
    QString section{};  // the questions' section ("Reset calibration?", "Save calibration?")
    QString bottomValueName = QStringLiteral("Label6");
    QString group = QStringLiteral("GroupBox5");
    // What a good write reports (section "Message" unless messagesInSection).
    QString savedText = QStringLiteral("Configuration has been saved.");
    // The results are translated in `section`, not in "Message".
    bool messagesInSection = false;
};

class CalibrationTab : public QObject {
    Q_OBJECT
public:
    // Builds GroupBox5 with its controls on the page.
    CalibrationTab(QWidget* page, Core& core, const CalibrationTabSpec& spec);

    QGroupBox* GroupBox5;  // its group (named by the description)
    CalibrationBandControl* band;
    QPushButton* BitBtn7;  // Read
    QPushButton* BitBtn8;  // Reset
    QPushButton* BitBtn6;  // Save

    // The tab shown: the band must be read again before it can be changed.
    void TabSheet5Show();
    // The tab left: a changed band is offered for saving.
    void TabSheet5Exit();

public slots:
    void BitBtn7Click();
    void BitBtn6Click();
    void BitBtn8Click();

signals:
    // The block the node now holds after a calibration write.
    void written(const dimmer::Block& block);

private:
    bool save();
    QString message(const QString& text) const;

    Core& core_;
    CalibrationTabSpec spec_;
};

}  // namespace vaskor
