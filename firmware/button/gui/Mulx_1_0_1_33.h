#pragma once
// The window of the thermostat button firmware MULX 1.0.1.33: eight buttons
// and LEDs reported together, a one-wire thermometer with its thermostat,
// the thermostat's direct instructions, and on the Configure tab the
// thermostat settings (image bytes 40..42) beside the event check boxes.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "firmware/button/gui/ButtonWindows.h"
#include "firmware/common/Thermometer.h"

namespace vaskor {

class TForm_3000_1_0_1_33 : public ButtonConfigWindow {
    Q_OBJECT
public:
    TForm_3000_1_0_1_33(const WindowContext& context, const ButtonWindowSpec& spec);

    // Control tab: the thermometer.
    QGroupBox* GroupBox3;
    QLabel* Label33;  // the temperature, without its sign
    QLabel* Label34;  // the sign
    QLabel* Label30;  // thermostat value
    QLabel* Label31;  // hysteresis
    QLabel* Label32;  // thermostat state, TL or TH
    QLineEdit* Edit11;  // the last thermostat event or sensor error
    // The thermostat one degree up or down.
    QGroupBox* GroupBox4;
    QPushButton* BitBtn7;
    QPushButton* BitBtn8;
    // "All control instructions": ListBox4 (the own instructions) and
    // ListBox5 (a temperature or a step), the LEDs on Panel1, Send; the
    // hidden temperature and step lists ListBox8 and ListBox9.
    QGroupBox* GroupBox5;
    QListWidget* controlInstructions;
    QListWidget* controlParameters;
    QWidget* Panel1;
    QList<QCheckBox*> ledChecks;  // CheckBox1..8
    QPushButton* BitBtn5;
    QListWidget* ListBox8;
    QListWidget* ListBox9;
    // Configure tab: the thermostat settings.
    QGroupBox* GroupBox7;
    QComboBox* ComboBox1;  // power-up value
    QCheckBox* CheckBox9;  // "last saved"
    QComboBox* ComboBox2;  // hysteresis

public slots:
    void BitBtn7Click();
    void BitBtn8Click();
    void ListBox4Click();
    void BitBtn5Click();
    void CheckBox9Click();

protected:
    box::Listing listing() const override;
    QList<QStringList> moreParameters() const override;
    std::function<std::function<void()>(const Frame&)> ownDecoder() override;
    bool showSettings(const ConfigBytes& image) override;
    void enableSettings(bool read) override;
    void resetSettings() override;

private:
    void showThermometer(const thermometer::Update& u);
    // Save is off while "last saved" is unticked and no power-up value has
    // been picked since.
    void updateSave();
};

// The box editor: the LED check boxes, one list of temperatures or steps,
// or the two box lists, with the instruction.
BoxEditorSpec thermostatBoxEditor();

}  // namespace vaskor
