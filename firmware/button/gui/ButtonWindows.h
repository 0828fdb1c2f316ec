#pragma once
// The button firmware windows over the configuration image and their box
// editors. One class holds what they share: the button and LED pictures
// with the speed buttons, the box list of LED and box instructions, and the
// event check boxes of the firmwares that have them. Each firmware version
// is a class with its given name, declared in one line in ButtonForms.h, whose
// description is its registration in ButtonForms.cpp.

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>

#include "firmware/button/ButtonMessages.h"
#include "firmware/button/gui/ButtonPanel.h"
#include "firmware/common/gui/ConfigImageWindow.h"

namespace vaskor {

struct InstructionLists;

// Where a window's event check boxes and their captions are.
struct EventGridNames {
    QString group = QStringLiteral("GroupBox3");   // "Button Settings"
    QString caption = QStringLiteral("Label11");   // "Send message when button:"
    QList<int> eventLabels{12, 13, 14, 15, 16, 17, 18};  // the event captions, in bit order
    QList<int> digitLabels{19, 20, 21, 22, 23, 24};       // "1".. over the columns
};

struct ButtonWindowSpec {
    FirmwareWindowSpec frame{};
    button::Channels channels{};
    ButtonPictureNames pictures{};
    int boxes = 96;        // rows of the box list (0: the firmware has no boxes)
    int diodeBits = 8;     // LEDs a box's LED mask names in its text
    // The status cycle asks for the status only (no uptime, no health).
    bool statusOnly = false;
    // The Health Check's caption is translated (the family's forms keep it).
    bool healthTranslated = false;
    bool askWhenConfigureLeft = false;   // see ConfigImageSpec
    int comparedBytes = kConfigSize;     // see ConfigImageSpec
    bool savedMessageFirst = false;      // see ConfigImageSpec
    // Buttons whose events are set on the Configure tab (0: none).
    int eventButtons = 0;
    EventGridNames events{};
    // Own instructions before the box instructions (the LED ones, or more).
    QStringList instructions{QStringLiteral("Turn OFF"), QStringLiteral("Turn On"), QStringLiteral("Toggle")};
    // The word after an LED instruction's text in the box list (none: the
    // instruction's text holds it).
    QString diodeWord = QStringLiteral("diode");
    QList<Setting> settings{};
    // Object names that differ from the family's usual ones.
    QString boxGroup = QStringLiteral("GroupBox4");
    QString readButton = QStringLiteral("BitBtn2");
    QString eraseButton = QStringLiteral("BitBtn3");
    QString saveButton = QStringLiteral("BitBtn4");
};

class ButtonConfigWindow : public ConfigImageWindow {
    Q_OBJECT
public:
    ButtonConfigWindow(const WindowContext& context, const ButtonWindowSpec& spec);

    // Control tab.
    QGroupBox* GroupBox1;  // "Buttons status"
    QGroupBox* GroupBox2;  // "Simulate"
    ButtonPanel panel;
    QLineEdit* Edit4 = nullptr;  // takes the focus where there is no Health Check
    // Configure tab: the event check boxes, [button - 1][bit], in the row
    // of settings groups under the box list.
    QGroupBox* eventGroup = nullptr;
    QList<QList<QCheckBox*>> eventChecks;
    QHBoxLayout* settingsRow;

public slots:
    void SpeedButtonMouseDown(int n);
    void SpeedButtonMouseUp(int n);
    void ImageClick(int led);

protected:
    box::Listing listing() const override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override;
    // The member's own decoding, tried before the button messages (the
    // thermometer); nothing for a frame it does not read.
    virtual std::function<std::function<void()>(const Frame&)> ownDecoder() { return {}; }

    const ButtonWindowSpec buttonSpec_;
};

// The box editor of a button window: the LED check boxes of an LED
// instruction, or the first box and the number of further boxes of a box
// instruction, in the row beside the instruction.
struct ButtonBoxEditorSpec {
    int leds = 8;
    QString section = QStringLiteral("MULX 1.0.1.x");
};
BoxEditorSpec buttonBoxEditor(const ButtonBoxEditorSpec& spec);
// An LED instruction's lists in a button box editor: the check boxes stand
// for parameter 1, parameter 2 is stored as 0.
InstructionLists buttonLedLists();

}  // namespace vaskor
