#pragma once
// The relay firmware windows over the configuration image and their box
// editors. One class holds what the relay windows share (channel pictures
// and texts, direct control, power-up values); each firmware version is a
// class with its given name, declared in one line in RelayForms.h, whose
// description is its registration in RelayForms.cpp.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>

#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/ConfigImageWindow.h"
#include "firmware/common/gui/PictureLabel.h"
#include "firmware/relay/gui/MaskDelayPart.h"

namespace vaskor {

struct RelayWindowSpec {
    FirmwareWindowSpec frame{};
    int channels = 6;
    int eraseTo = 1280;     // end of the box table's range that Erase clears
    bool ownHealth = true;  // health answers shown by the window itself
    bool exitAfterSaveOnControl = false;  // see ConfigImageSpec
    QString boxGroup = QStringLiteral("GroupBox4");
    QList<Setting> settings{};  // beyond the power-up lists
};

class RelayConfigWindow : public ConfigImageWindow {
    Q_OBJECT
public:
    RelayConfigWindow(const WindowContext& context, const RelayWindowSpec& spec);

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

protected:
    void resetAfterControl() override;
    box::Listing listing() const override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return channelTexts.value(0); }

private:
    int channels_;
    bool ownHealth_;
};

// The box editor of a relay window over the configuration image.
class RelayBoxEditor : public BoxEditor {
    Q_OBJECT
public:
    using BoxEditor::BoxEditor;
    MaskDelayPart& relayPart();
};
// Its description: channel check boxes K1..Kn and how the box parameters show.
struct RelayBoxEditorSpec {
    int channels = 6;
    MaskDelayPart::Style style = MaskDelayPart::Style::BoxPanel;
    bool keepPositions = false;  // see MaskDelayPart::setKeepPositions
    QString section = QStringLiteral("MULX 1.0.2.x");
    QString buttonSection{};
};
BoxEditorSpec relayBoxEditor(const RelayBoxEditorSpec& spec);

}  // namespace vaskor
