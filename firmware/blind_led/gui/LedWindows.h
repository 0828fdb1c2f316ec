#pragma once
// The LED controller windows MULX 1.0.8.11 and 1.0.8.12: three colour
// channels and a master channel with their levels, the instruction list
// with Send, four level sliders and a colour picker; the box table, the
// channels' settings and the notes. Their box editors: LedBoxEditor.h.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>

#include "firmware/blind_led/gui/ColourStrip.h"
#include "firmware/common/gui/ConfigImageWindow.h"
#include "firmware/common/gui/LevelControls.h"

namespace vaskor {

// The translation section of the LED windows and their box editors.
inline const QString kLedSection = QStringLiteral("MULX 1.0.8.x");

struct LedWindowSpec {
    QString version{};         // "1.0.8.11"
    bool stateMemory = false;  // the "State memory" setting (1.0.8.12)
};

class LedWindow : public ConfigImageWindow {
    Q_OBJECT
public:
    LedWindow(const WindowContext& context, const LedWindowSpec& spec);

    // Control tab: status.
    QGroupBox* GroupBox1;
    QList<LevelGauge*> levels;       // CGauge1 .., bulbs Image1 .. / Image5 .., Label100 ..
    QList<QLineEdit*> statusTexts;   // Edit11 ..
    // Control tab: sliders and the colour picker.
    QGroupBox* GroupBox3;
    QList<QLabel*> sliderCaptions;   // Label113, Label104, Label105, Label106
    QList<LevelTrackBar*> sliders;   // TrackBar1 ..
    ColourStrip* Image9;
    QLabel* Panel1;                  // the mixed colour of the three colour channels
    // Control tab: instructions.
    QGroupBox* GroupBox2;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QListWidget* ListBox1;
    QListWidget* ListBox2;           // values, or the speeds of "Set RGB speed to"
    QPushButton* BitBtn2;            // Send: pressed and released
    QWidget* Panel3;                 // the colour of "Set RGB to"
    QList<QLabel*> colourCaptions;   // Label9 .. Label11 "Red", "Green", "Blue"
    QList<QListWidget*> colourLists; // ListBox7 .. ListBox9
    QLabel* Label160;
    QLabel* Label161;
    QListWidget* ListBox10;          // the speed texts, hidden
    QListWidget* ListBox11;          // the value texts, hidden
    // Configure - Settings.
    QWidget* settingsPage;           // TabSheet1
    QGroupBox* GroupBox4;
    QGroupBox* GroupBox5;
    QGroupBox* GroupBox6;
    QGroupBox* GroupBox7 = nullptr;  // state memory
    QList<QComboBox*> limits;        // ComboBox1 .. ComboBox8: minimum, maximum of each channel
    QList<QComboBox*> dimmingTimes;  // ComboBox11 ..
    QList<QComboBox*> powerUp;       // ComboBox21 ..
    QComboBox* ComboBox34 = nullptr;

public slots:
    void ListBox1Click();
    void ListBox7Click();
    void BitBtn2MouseDown();
    void BitBtn2MouseUp();
    void Image9MouseDown(const QColor& colour);

protected:
    void resetAfterControl() override;
    void showReadPages(bool shown) override;
    box::Listing listing() const override;
    QStringList ownParameters() const override { return listTexts(ListBox11); }
    QList<QStringList> moreParameters() const override { return {listTexts(ListBox10)}; }
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return statusTexts.value(0); }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The constructor's steps, in this order (the order the controls are
    // made in is their focus order).
    void addSettingsPage();
    void buildStatus();
    void buildSliders();
    void buildInstructions();
    void placeControlTab();
    void buildSettings(const LedWindowSpec& spec);
    void connectControls();

    void showReport(int channel, int level, const QString& text);
    // The colour code of the red, green and blue lists' choices.
    std::pair<Byte, Byte> colourCode() const;
};

}  // namespace vaskor
