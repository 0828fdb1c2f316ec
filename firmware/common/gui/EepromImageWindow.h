#pragma once
// The Configure tab of the firmware windows over the 256-byte EEPROM image:
// the box list of the node's 24 boxes with its check marks, Read, Erase and
// Save of the whole EEPROM, and the question about unsaved changes when the
// tab is left or the window closes. A member adds its settings group and its
// Control tab.

#include "core/Functions.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/gui/BoxImageWindow.h"

namespace vaskor {

// The EEPROM image holds 24 boxes.
struct EepromImageSpec : BoxTableSpec {
    EepromImageSpec() { shownBoxes = boxNumbers = 24; }
    // An image the lists cannot show leads to the offer to erase it.
    bool offerErase = true;
    // Erase first disables every box on the node (enable bits 0, the
    // compare masks of that block written back as they are), then empties
    // the box table.
    bool eraseDisablesBoxes = false;
    // "Save settings?" offers Cancel: Cancel keeps the edits (and, at
    // closing, the window open); the Configure tab is left whatever the
    // answer, also after a failed Save (the edits stay unsaved). Without it,
    // a failed Save keeps the tab or the window, and the edits.
    bool saveQuestionCancel = false;
};

class EepromImageWindow : public BoxImageWindow {
    Q_OBJECT
public:
    EepromImageWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const EepromImageSpec& eeprom);

    bool ShowConfig(const EepromBytes& image, bool withMarks);
    bool ConfigChanged() const override;
    bool SaveConfig() override;

public slots:
    void BitBtn4Click();
    // The Configure tab is left for another tab; false when the change
    // must not go on (a failed Save, without Cancel in the question).
    bool TabSheet4Exit();

protected:
    virtual bool showSettings(const EepromBytes&) { return true; }

    bool pageLeft(int from, int to) override;
    bool closeQuery() override;
    Byte* editedBytes() override { return edited().data(); }
    bool readNodeImage() override;
    bool showReadImage() override;
    void editReadImage() override;
    void eraseUnshowable() override;
    bool offersErase() const override { return eeprom_.offerErase; }
    void clearImage() override { core().EepromImage.fill(0); }
    void showEdited() override { ShowConfig(edited(), false); }

    EepromBytes& edited() { return core().EditedEepromImage; }
    const EepromImageSpec eeprom_;

private:
    // "Save settings?" when edits are unsaved: the answer (Yes when nothing
    // needs asking), after a Yes's Save or a No's drop of the edits.
    Answer askToSave(bool& saved);
};

}  // namespace vaskor
