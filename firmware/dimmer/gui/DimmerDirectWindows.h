#pragma once
// The direct-access dimmer windows MULX 1.0.6.0 and 1.0.6.1: no image of
// the boxes; Read, Erase, the settings Change and the box editor talk to
// the node's EEPROM themselves. 1.0.6.1 adds the Calibration tab and keeps
// what its Read read in the program's EEPROM image, from which its Change
// takes the two calibration bytes.

#include <QComboBox>

#include "firmware/common/DimmerSettings.h"
#include "firmware/common/gui/DirectAccessWindow.h"
#include "firmware/dimmer/gui/CalibrationTab.h"
#include "firmware/dimmer/gui/DimmerControl.h"

namespace vaskor {

struct DimmerDirectSpec {
    FirmwareWindowSpec frame{};
    QStringList instructions{};  // code = index
    dimmer::SettingsMeaning meaning = dimmer::kMulx1060;
    QString valueUnread = QStringLiteral("---");  // the value labels before a Read
    int messageType = FrameType::DimmerMessage;   // the level report (the LUM module's: 0x261)
    QString eraseCaption{};                       // the caption of Erase's question
    // Between a level instruction's text and its level in the rows a Read
    // shows (the editor's OK leaves the text's own blank only).
    QString readLevelGap = QStringLiteral(" ");
    // The box list, Erase and Change usable before the first Read of a
    // showing (Change once each of the three lists has a choice), and the
    // box list unread at every showing of the Configure tab.
    bool usableUnread = false;
    QString levelText{};      // Label100 before the first level report
    QString boxGroupTitle{};  // GroupBox5's title
};

class DimmerDirectWindow : public DirectAccessWindow {
    Q_OBJECT
public:
    DimmerDirectWindow(const WindowContext& context, const DimmerDirectSpec& spec);

    DimmerControl* control;
    // Configure tab: minimum, maximum, dimming time and Change.
    QGroupBox* GroupBox4;
    QList<QComboBox*> settingLists;  // ComboBox1 .. ComboBox3
    QList<QLabel*> valueLabels;      // Label50, Label60, Label70
    QPushButton* changeButton;       // BitBtn4 "Change" (the frame's BitBtn4 member is Erase)
    // Calibration tab (1.0.6.1).
    QWidget* TabSheet5 = nullptr;
    CalibrationTab* calibration = nullptr;

    BoxLists boxLists() const override;

public slots:
    void BitBtn4Click();

protected:
    std::array<QString, 4> rowTexts(const box::Entry& e) const override;
    std::array<QString, 4> storedRowTexts(int k, const box::Entry& e) const override;
    void readImage(const EepromBytes& e) override;
    void readDone() override;
    // Change is usable once a Read (where the window asks for one) and a
    // choice in each list give it what to write.
    void updateChange();
    void resetAfterControl() override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return control->Edit11; }
    bool pageLeft(int from, int to) override;
    bool closeQuery() override;
    // A settings block written (Change or a calibration write): the image of
    // the last good Read holds the block the node now has, and the settings
    // show it.
    void blockWritten(const dimmer::Block& block);

private:
    DimmerDirectSpec dimmer_;
    bool read_ = false;  // a good Read of this showing
};

// The frame of a direct-access dimmer window: caption and section are its
// version; no notes, no health check; Close is BitBtn5; the identity panel
// as wide as the other direct-access windows'. The calibrated firmware
// leaves programming mode when the Control tab is shown.
FirmwareWindowSpec dimmerDirectFrame(const QString& version, bool exitOnControl);

// The box editor of the direct-access dimmers: instruction, value and delay
// in one row, the value and the delay shown with the instruction.
BoxEditorSpec dimmerDirectBoxEditor(const QString& section);

}  // namespace vaskor
