#pragma once
// The relay firmware windows over the configuration image and their box
// editors. One class holds what the relay windows share (channel pictures
// and texts, direct control, power-up values); each firmware version is a
// thin class with its given name that hands its description to it.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>

#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/ConfigImageWindow.h"
#include "firmware/common/gui/MaskDelayPart.h"
#include "firmware/common/gui/PictureLabel.h"

namespace vaskor {

struct RelayWindowSpec {
    FirmwareWindowSpec frame;
    QString boxEditor;  // instance name
    int channels = 6;
    int eraseTo = 1280;     // end of the box table's range that Erase clears
    bool ownHealth = true;  // health answers shown by the window itself
};

class RelayConfigWindow : public ConfigImageWindow {
    Q_OBJECT
public:
    RelayConfigWindow(TFormMain& main, const RelayWindowSpec& spec);

    int channels() const { return channels_; }

    // Control tab.
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QList<PictureLabel*> offPictures;  // Image1 ..
    QList<PictureLabel*> onPictures;   // Image7 ..
    QList<QLabel*> channelLabels;      // StaticText1 ..
    QList<QLineEdit*> channelTexts;    // Edit11 ..
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QListWidget* ListBox1;
    QList<QCheckBox*> channelChecks;   // CheckBox4 ..
    QPushButton* BitBtn2;
    // Configure tab: power-up values.
    QGroupBox* GroupBox3;
    QList<QComboBox*> powerUp;         // ComboBox1 ..

public slots:
    void BitBtn2Click();
    void ImageClick(int channel);
    void PowerUpChange(int channel);

protected:
    bool showSettings(const ConfigBytes& image) override;
    void enableSettings(bool on) override;
    void resetSettings() override;
    void resetAfterControl() override;
    void translateMember() override;
    box::Listing listing() const override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return channelTexts.value(0); }

private:
    int channels_;
    bool ownHealth_;
};

class TForm_3000_1_0_2_3 : public RelayConfigWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_3(TFormMain& main);
};

class TForm_3000_1_0_2_4 : public RelayConfigWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_4(TFormMain& main);
};

class TForm_3000_1_0_2_11 : public RelayConfigWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_11(TFormMain& main);
};

class TForm_3000_1_0_2_22 : public RelayConfigWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_22(TFormMain& main);
};

// The box editor of a relay window over the configuration image.
class RelayBoxEditor : public BoxEditor {
    Q_OBJECT
public:
    RelayBoxEditor(TFormMain& main, const QString& owner, int channels,
                   MaskDelayPart::Style style = MaskDelayPart::Style::BoxPanel);
    MaskDelayPart& relayPart();
};

class TForm_3000_1_0_2_3_Box : public RelayBoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_3_Box(TFormMain& main);
};

class TForm_3000_1_0_2_4_Box : public RelayBoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_4_Box(TFormMain& main);
};

class TForm_3000_1_0_2_11_Box : public RelayBoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_11_Box(TFormMain& main);
};

class TForm_3000_1_0_2_22_Box : public RelayBoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_22_Box(TFormMain& main);
};

}  // namespace vaskor
