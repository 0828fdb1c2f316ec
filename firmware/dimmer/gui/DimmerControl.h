#pragma once
// The Control tab of the dimmer windows: the status group (level gauge with
// its bulbs, last instruction, mains frequency where the firmware reports
// it, the uptime label of the window), the level slider and the instruction
// lists with Send (pressed: the instruction; released after Start or Stop:
// Stop). The window owns the delay list and the status worker; this part
// lays out the controls and reads the level and mains reports for it.

#include <functional>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/Frame.h"
#include "firmware/common/gui/LevelControls.h"
#include "firmware/dimmer/DimmerMessages.h"

namespace vaskor {

class FirmwareWindow;

namespace dimmer {
// Stop and Start: Start runs while Send is held and its release sends Stop;
// neither takes a delay.
inline bool isStopStart(int code)
{
    return code == 4 || code == 5;
}
}  // namespace dimmer

struct DimmerControlSpec {
    QStringList instructions{};  // index = code
    // The instructions whose value is a level (Send's value list on, the
    // level in the last-instruction text).
    QList<int> levelCodes{0, 6};
    // The instructions Send gives no delay (the delay list at "0s", off).
    QList<int> noDelayCodes{4, 5};
    // The instruction whose value is a dimming-time code (-1: none).
    int timeCode = -1;
    bool mains = true;           // Label10, the mains report
    QLabel* uptime = nullptr;    // the window's uptime label, placed in the status group
    QPushButton* health = nullptr;  // the window's Health Check, placed beside the uptime
    QString sendButton = QStringLiteral("BitBtn2");
    QString instructionCaption = QStringLiteral("Instructions");
    dimmer::LevelReportForm reportForm = dimmer::LevelReportForm::Marked;
    int messageType = FrameType::DimmerMessage;  // the module's level report (LUM: 0x261)
    QString levelText{};  // the level text (Label100, never translated) before the first report
};

class DimmerControl : public QObject {
    Q_OBJECT
public:
    // Builds the tab on page; delays is the window's delay list.
    DimmerControl(FirmwareWindow& window, QWidget* page, QListWidget* delays, const DimmerControlSpec& spec);

    QGroupBox* GroupBox1;
    LevelGauge* levelGauge;  // CGauge1, Image1, Image2, Label100
    QLineEdit* Edit11;
    QLabel* Label10 = nullptr;  // mains frequency
    QGroupBox* GroupBox3;
    LevelTrackBar* TrackBar1;
    QGroupBox* GroupBox2;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QListWidget* ListBox3;
    QPushButton* send;

    // The showing: every list at its first item, the instruction rule run.
    void reset();
    void ListBox1Click();
    void pressed();
    void released();
    // The level and mains reports of the target, read on the worker with
    // the texts copied now; the work answered runs on the user-interface
    // thread (nothing for any other frame).
    std::function<std::function<void()>(const Frame&)> decoder(Byte tn, Byte tg, const QString& section) const;

private:
    FirmwareWindow& window_;
    DimmerControlSpec spec_;
};

}  // namespace vaskor
