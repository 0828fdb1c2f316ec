#pragma once
// The relay firmware windows over the 256-byte EEPROM image (24 boxes, the
// channel selector as the first parameter) and their box editors.

#include <QListWidget>

#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/EepromImageWindow.h"
#include "firmware/relay/gui/RelayWidgets.h"

namespace vaskor {

struct RelayEepromSpec {
    FirmwareWindowSpec frame{};
    QStringList instructions{};  // the relay instructions, code = index
    bool linePerChannel = true;  // a status line per channel, or one for all
    bool powerUp = true;         // power-up values in bytes 45 and 46
    bool offerErase = true;      // an image the lists cannot show: offer to erase
};

class RelayEepromWindow : public EepromImageWindow {
    Q_OBJECT
public:
    RelayEepromWindow(const WindowContext& context, const RelayEepromSpec& spec);

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3 = nullptr;
    RelayStatusWidgets status;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QListWidget* ListBox1;
    QListWidget* ListBox2;  // channel selector
    QPushButton* BitBtn2;
    QList<QComboBox*> powerUp;

public slots:
    void BitBtn2Click();
    void ImageClick(int channel);

protected:
    void resetAfterControl() override;
    box::Listing listing() const override;
    QStringList ownParameters() const override;
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return status.texts.value(0); }

private:
    bool linePerChannel_;
};

// The box editors: the channel selector as the first parameter, the older catch.
BoxEditorSpec relayEepromBoxEditor(const QString& section);

}  // namespace vaskor
