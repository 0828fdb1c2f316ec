#pragma once
// The Configure and Notes tabs of the firmware windows over the program's
// configuration image: the box list with its check marks, Read, Erase and
// Save, the unsaved-changes questions and the node's notes. A member adds
// its settings group and its Control tab.

#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

// What a configuration-image window shows of the image.
struct ConfigImageSpec {
    int shownBoxes = 96;
    int eraseFrom = 256;  // the box table's range that Erase clears
    int eraseTo = 1280;
    QStringList instructions;  // own instructions, then the box instructions
    int ownCount = 3;
    QString boxEditor;         // instance name of the window's box editor
};

class ConfigImageWindow : public FirmwareWindow, public BoxStore {
    Q_OBJECT
public:
    ConfigImageWindow(TFormMain& main, const FirmwareWindowSpec& spec, const ConfigImageSpec& config);

    // Configure tab.
    QGroupBox* GroupBox4;
    QTreeWidget* ListView1;
    QPushButton* BitBtn3;  // Read
    QPushButton* BitBtn4;  // Erase
    QPushButton* BitBtn5;  // Save
    QVBoxLayout* settingsArea;  // where the member puts its settings group
    // Notes tab.
    QPlainTextEdit* Memo1;
    QLabel* Label10;
    // Lists of the Control tab: the delay list and the hidden lists of all
    // instructions, box numbers and further boxes.
    QListWidget* ListBox3;
    QListWidget* ListBox4;
    QListWidget* ListBox5;
    QListWidget* ListBox6;

    bool imageRead() const { return imageRead_; }
    // Fills the tabs from an image; false when a byte has no text in the
    // window's lists (the rows before that box are already rewritten).
    bool ShowConfig(const ConfigBytes& image, bool withMarks);
    bool ConfigChanged() const;
    bool SaveConfig();

    // --- BoxStore over EditedConfigImage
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
    void Memo1Change();

protected:
    // --- the member's settings controls
    // Shows the settings bytes; false when a value has no list entry.
    virtual bool showSettings(const ConfigBytes&) { return true; }
    virtual void enableSettings(bool) {}
    virtual void resetSettings() {}
    // The own instructions' cell texts of the box list.
    virtual box::Listing listing() const;

    void resetBeforeControl() override;
    void resetAfterControl() override;
    void translateMember() override;
    void beforeControlShown() override;
    bool closeQuery() override;

    ConfigBytes& edited() { return core().EditedConfigImage; }
    const ConfigImageSpec config_;

private:
    void setReadState(bool read);
    void takeReadImage(bool read);

    bool imageRead_ = false;
    bool loadingNotes_ = false;
    QString lastNotes_;
};

}  // namespace vaskor
