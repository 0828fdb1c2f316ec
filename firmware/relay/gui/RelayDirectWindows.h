#pragma once
// The direct-access relay windows MULX 1.0.2.0 and 1.0.2.1 (no image: the
// Configure tab and the box editor talk to the node's EEPROM themselves) and
// their box editors.

#include <QListWidget>

#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/DirectAccessWindow.h"
#include "firmware/relay/gui/RelayWidgets.h"

namespace vaskor {

struct RelayDirectSpec {
    FirmwareWindowSpec frame;
    QStringList instructions;  // code = index
    QString boxEditor;
    int channels = 6;
    bool selector = true;  // the channel selector ListBox2 (else 0xFF is sent)
};

class RelayDirectWindow : public DirectAccessWindow {
    Q_OBJECT
public:
    RelayDirectWindow(TFormMain& main, const RelayDirectSpec& spec);

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    RelayStatusWidgets status;
    QLabel* Label11;
    QLabel* delayLabel;  // Label12 without a selector, else Label13
    QLabel* Label12 = nullptr;
    QListWidget* ListBox1;
    QListWidget* ListBox2 = nullptr;
    QPushButton* BitBtn2;

    BoxLists boxLists() const override;

public slots:
    void BitBtn2Click();
    void ImageClick(int channel);

protected:
    std::array<QString, 4> rowTexts(const box::Entry& e) const override;
    void readStarted() override;
    void readDone() override;
    void resetAfterControl() override;
    void translateMember() override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return status.texts.value(0); }

private:
    bool selector_;
};

class TForm_3000_1_0_2_0 : public RelayDirectWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_0(TFormMain& main);
};

class TForm_3000_1_0_2_1 : public RelayDirectWindow {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_1(TFormMain& main);
};

class RelayDirectBoxEditor : public BoxEditor {
    Q_OBJECT
public:
    RelayDirectBoxEditor(TFormMain& main, const QString& owner, const QString& section, bool firstParameterShown);
};

class TForm_3000_1_0_2_0_Box : public RelayDirectBoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_0_Box(TFormMain& main);
};

class TForm_3000_1_0_2_1_Box : public RelayDirectBoxEditor {
    Q_OBJECT
public:
    explicit TForm_3000_1_0_2_1_Box(TFormMain& main);
};

}  // namespace vaskor
