#pragma once
// The infrared transmitter windows: MULX 1.0.5.1 over the EEPROM image (24
// boxes with enable bits and compare masks, five protocols) and MULX 1.0.5.0
// with direct access (two protocols, compare masks only, the window's own
// copy of the flag blocks). Neither has a status worker: the Control tab
// only sends codes.

#include "firmware/common/gui/DirectAccessWindow.h"
#include "firmware/common/gui/EepromImageWindow.h"
#include "firmware/infrared_temperature/gui/TransmitterControls.h"

namespace vaskor {

class TransmitterEepromWindow : public EepromImageWindow {
    Q_OBJECT
public:
    explicit TransmitterEepromWindow(const WindowContext& context);

    QLabel* Image2;   // the module
    QLabel* Label10;  // its title
    TransmitterControls* control;

    BoxLists boxLists() const override;

protected:
    void resetAfterControl() override;
    box::Listing listing() const override;
    StatusCycle statusCycle() override { return {}; }
};

class TransmitterDirectWindow : public DirectAccessWindow {
    Q_OBJECT
public:
    explicit TransmitterDirectWindow(const WindowContext& context);

    TransmitterControls* control;
    // The window's copy of the node's EEPROM as last read in full; the box
    // editor takes a box's compare flags from it and writes its flag blocks
    // (bytes 0..15) back from it.
    EepromBytes TransmitterEepromCopy{};

    BoxLists boxLists() const override;
    bool loadBox(int k, box::Entry& e, Byte& compareFlags) override;
    bool storeBox(int k, const box::Entry& e, Byte compareFlags, bool mark) override;

protected:
    std::array<QString, 4> rowTexts(const box::Entry& e) const override;
    std::array<QString, 4> rowTextsOf(int k, const box::Entry& e) const override;
    void readImage(const EepromBytes& eeprom) override;
    void readFailed() override;
    void readDone() override;
    void resetAfterControl() override;
    StatusCycle statusCycle() override { return {}; }

private:
    // The protocols of the Control tab and "Send received code", as shown.
    QStringList instructionTexts() const;

    bool copyRead_ = false;  // the copy holds a whole Read
};

BoxEditorSpec transmitterEepromBoxEditor();
BoxEditorSpec transmitterDirectBoxEditor();

}  // namespace vaskor
