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
    FirmwareWindowSpec frame{};
    QStringList instructions{};  // code = index
    int channels = 6;
    bool selector = true;  // the channel selector ListBox2 (else 0xFF is sent)
    QString statusCaption = QStringLiteral("Relays status");  // GroupBox1
    // Every showing of the Configure tab shows the box list unread (else
    // only the window's showing does).
    bool rowsResetOnConfigure = false;
    // The module's relay message of node tn,tg read with the window's
    // instruction texts and translated "in" (none: the MULX relay message
    // with the channel selector's texts).
    std::function<std::optional<relay::RelayReport>(const Frame&, Byte tn, Byte tg, const QStringList& instructions,
                                                    const QString& inWord)>
        decode{};
};

class RelayDirectWindow : public DirectAccessWindow {
    Q_OBJECT
public:
    RelayDirectWindow(const WindowContext& context, const RelayDirectSpec& spec);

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
    StatusCycle statusCycle() override;
    QWidget* controlFocus() override { return status.texts.value(0); }

private:
    bool selector_;
    decltype(RelayDirectSpec::decode) decode_;
};

// The description of a direct-access window's frame: caption and section
// are its version.
FirmwareWindowSpec relayDirectFrame(const QString& version);

// The box editors: three fixed lists, the first parameter's shown or not.
BoxEditorSpec relayDirectBoxEditor(const QString& section, bool firstParameterShown);

}  // namespace vaskor
