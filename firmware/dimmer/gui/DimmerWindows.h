#pragma once
// The dimmer firmware windows over the configuration image and their box
// editors. One class holds what the dimmer windows share: the level status
// (gauge, bulbs, last instruction, mains and uptime where the firmware
// reports them), the level slider, the instruction sender and the settings
// block; each firmware version is a class with its given name whose
// description is its registration in DimmerForms.cpp.

#include <QCheckBox>
#include <QGroupBox>
#include <QList>

#include "firmware/common/DimmerSettings.h"
#include "firmware/common/gui/ConfigImageWindow.h"
#include "firmware/common/gui/LevelControls.h"
#include "firmware/common/gui/SelectorPart.h"
#include "firmware/dimmer/DimmerMessages.h"
#include "firmware/dimmer/gui/CalibrationTab.h"
#include "firmware/dimmer/gui/DimmerControl.h"

namespace vaskor {

struct DimmerWindowSpec {
    FirmwareWindowSpec frame{};
    // The own instructions (the Control tab's list, index = code) and the
    // hidden list's copies of them (where a text differs in its blank).
    QStringList instructions{};
    QStringList boxListInstructions{};
    // The instructions whose first parameter is a level (Send's value list
    // and the last-instruction text), and those whose box row shows it.
    QList<int> levelCodes{0, 6};
    QList<int> rowLevelCodes{0, 6};
    // The instructions Send gives no delay (the delay list at "0s", off).
    QList<int> noDelayCodes{4, 5};
    // The instruction whose value is a dimming-time code (-1: none).
    int timeCode = -1;
    dimmer::SettingsMeaning meaning = dimmer::kMulx1062;
    int boxes = 128;
    bool mains = true;  // the mains report is shown (Label10)
    // Where the uptime comes from: the dimmer's own message, an uptime
    // request, the frame's cycle (uptime and health requests), or nowhere
    // (no uptime label).
    enum class Uptime { Own, Asked, Frame, None } uptime = Uptime::Own;
    // How strictly a frame is taken as the level report.
    dimmer::LevelReportForm reportForm = dimmer::LevelReportForm::Marked;
    // The Calibration tab (TabSheet5, before the notes), its questions in
    // the window's section.
    bool calibration = false;
    QString notesCaption = QStringLiteral("Notes");
    QString levelText = QStringLiteral("Set Value");  // Label100 before the first level report
    QString dimmingTimeCaption = QStringLiteral("Dimming time from 0 -100%");
    QString settingsTitle = QStringLiteral("Settings");
    QList<Setting> settings{};  // beyond minimum, maximum, dimming time and power-up value
};

class DimmerConfigWindow : public ConfigImageWindow {
    Q_OBJECT
public:
    DimmerConfigWindow(const WindowContext& context, const DimmerWindowSpec& spec);

    // Control tab (the frame's uptime label placed in its status group).
    DimmerControl* control;
    // Configure tab: the settings.
    QGroupBox* GroupBox4;
    QList<QLabel*> settingCaptions;  // Label14 ..
    QList<QComboBox*> settingLists;  // ComboBox1 ..
    QList<QLabel*> valueLabels;      // Label50, Label60, Label70, Label80
    // With the last-set power-up values: "Last set" beside each list
    // (CheckBox1 ..) and the state memory in a group of its own.
    QList<QCheckBox*> lastSetChecks;
    QGroupBox* stateMemoryGroup = nullptr;  // GroupBox5
    // Calibration tab (with a calibrated firmware).
    QWidget* TabSheet5 = nullptr;
    CalibrationTab* calibration = nullptr;

public slots:
    void BitBtn2MouseDown() { control->pressed(); }
    void BitBtn2MouseUp() { control->released(); }
    void ListBox1Click() { control->ListBox1Click(); }

protected:
    void resetAfterControl() override;
    box::Listing listing() const override;
    QStringList ownParameters() const override { return box::numberList(0, 255); }
    BoxLists boxLists() const override;
    bool showSettings(const ConfigBytes& image) override;
    void enableSettings(bool read) override;
    // A "Last set" box ticked: its list is off and shows the value last set;
    // unticked: the configured value, the list on (with an image read).
    void showLastSet(const Byte* image);
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return control->Edit11; }
    bool pageLeft(int from, int to) override;
    bool closeQuery() override;
    // A calibration write: the images as read and as edited hold the block
    // the node now has (when an image is read; else they stay as they are)
    // and the settings show it.
    void calibrationWritten(const dimmer::Block& block);
    // A settings row of the Configure tab: caption, list and value label
    // (none: the row has no value label).
    void addSettingRow(QGridLayout* grid, const QString& caption, QComboBox* list, QWidget* beside);

    const DimmerWindowSpec dimmer_;
};

// The box editor of a dimmer window over the configuration image: the two
// parameter lists follow the instruction.
struct DimmerBoxEditorSpec {
    QString section = QStringLiteral("MULX 1.0.6.x");
    int ownCount = 7;
    QList<int> levelCodes{0, 6};
    // The last-set firmware's editor: lists shown and hidden with the
    // instruction, keeping their positions; timeCode's value is a
    // dimming-time code.
    bool hiding = false;
    int timeCode = -1;
};
BoxEditorSpec dimmerBoxEditor(const DimmerBoxEditorSpec& spec);
SelectorSpec dimmerSelector(const DimmerBoxEditorSpec& spec);

}  // namespace vaskor
