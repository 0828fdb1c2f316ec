#pragma once
// The temperature sensor window MULX 1.0.4.0: a direct-access window. Its
// Control tab shows the thermometer and thermostat the target reports and
// sends the three thermostat instructions; its Configure tab reads the box
// table and the thermostat settings from the node, changes the settings and
// erases the boxes; the box editor reads and writes one box in the node.

#include <optional>
#include <QLineEdit>

#include "firmware/common/Thermometer.h"
#include "firmware/common/gui/DirectAccessWindow.h"

namespace vaskor {

class TemperatureSensorWindow : public DirectAccessWindow {
    Q_OBJECT
public:
    explicit TemperatureSensorWindow(const WindowContext& context);

    // Control tab
    QGroupBox* GroupBox3;  // thermometer status
    QLabel* Label33;       // temperature
    QLabel* Label34;       // its minus sign
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label30;  // thermostat value
    QLabel* Label31;  // hysteresis
    QLabel* Label32;  // thermostat state
    QLineEdit* Edit11;  // the instruction executed or the sensor error
    QGroupBox* GroupBox1;  // thermostat control
    QPushButton* BitBtn6;  // up by 1 degree
    QPushButton* BitBtn7;  // down by 1 degree
    QGroupBox* GroupBox2;  // all control instructions
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QListWidget* ListBox1;  // instructions
    QListWidget* ListBox2;  // temperatures
    QListWidget* ListBox4;  // steps
    QPushButton* BitBtn2;   // Send
    // Configure tab: settings
    QGroupBox* GroupBox4;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;
    QComboBox* ComboBox1;  // power-up value
    QCheckBox* CheckBox2;  // "last saved"
    QComboBox* ComboBox2;  // hysteresis
    QLabel* Label50;
    QLabel* Label60;
    QPushButton* BitBtn5;  // Change

    BoxLists boxLists() const override;

public slots:
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void ListBox1Click();
    void CheckBox2Click();
    // Every showing of the Configure tab shows an unread tab.
    void TabSheet4Show() override;

protected:
    std::array<QString, 4> rowTexts(const box::Entry& e) const override;
    void readImage(const EepromBytes& eeprom) override;
    void resetAfterControl() override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return Edit11; }

private:
    void showUpdate(const thermometer::Update& u);
    void updateChange();

    // The settings Change writes: as read, or as the user chose.
    std::optional<Byte> value_, hysteresis_;
};

BoxEditorSpec temperatureBoxEditor();

}  // namespace vaskor
