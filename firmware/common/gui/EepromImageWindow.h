#pragma once
// The Configure tab of the firmware windows over the 256-byte EEPROM image:
// the box list of the node's 24 boxes with its check marks, Read, Erase and
// Save of the whole EEPROM, and the question about unsaved changes when the
// tab is left or the window closes. A member adds its settings group and its
// Control tab.

#include <QGroupBox>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

struct EepromImageSpec {
    int boxes = 24;
    QStringList instructions;  // own instructions, then the box instructions
    int ownCount = 3;
    QString boxEditor;         // instance name of the window's box editor
    // An image the lists cannot show leads to the offer to erase it.
    bool offerErase = true;
};

class EepromImageWindow : public FirmwareWindow, public BoxStore {
    Q_OBJECT
public:
    EepromImageWindow(TFormMain& main, const FirmwareWindowSpec& spec, const EepromImageSpec& eeprom);

    QGroupBox* GroupBox4;
    QTreeWidget* ListView1;
    QPushButton* BitBtn3;  // Read
    QPushButton* BitBtn4;  // Erase
    QPushButton* BitBtn5;  // Save
    QVBoxLayout* settingsArea;
    // The delay list and the hidden lists of the Control tab.
    QListWidget* ListBox3;
    QListWidget* ListBox4;
    QListWidget* ListBox5;
    QListWidget* ListBox6;

    bool imageRead() const { return imageRead_; }
    bool ShowConfig(const EepromBytes& image, bool withMarks);
    bool ConfigChanged() const;
    bool SaveConfig();

    // --- BoxStore over EditedEepromImage
    int selectedBox() const override;
    BoxLists boxLists() const override;
    bool loadBox(int k, box::Entry& e, Byte& compareFlags) override;
    bool boxShowable(const box::Entry& e) const override;
    bool storeBox(int k, const box::Entry& e, Byte compareFlags, bool mark) override;
    bool boxMark(int k) const override;

public slots:
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void ListView1DblClick();
    // The Configure tab is left (for the Control tab, or by closing); false
    // when a Save asked for failed, so that the change does not go on.
    bool TabSheet4Exit();

protected:
    virtual bool showSettings(const EepromBytes&) { return true; }
    virtual void enableSettings(bool) {}
    virtual void resetSettings() {}
    // The own instructions' cell texts of the box list.
    virtual box::Listing listing() const;
    // The texts of an own instruction's first parameter (a channel selector).
    virtual QStringList ownParameters() const;

    void resetBeforeControl() override;
    void resetAfterControl() override;
    void translateMember() override;
    bool pageLeft(int from, int to) override;
    bool closeQuery() override;

    EepromBytes& edited() { return core().EditedEepromImage; }
    const EepromImageSpec eeprom_;

private:
    void takeReadImage(bool read);
    bool imageRead_ = false;
};

}  // namespace vaskor
