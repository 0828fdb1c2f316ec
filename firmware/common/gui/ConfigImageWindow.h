#pragma once
// The Configure and Notes tabs of the firmware windows over the program's
// configuration image: the box list with its check marks, Read, Erase and
// Save, the unsaved-changes questions and the node's notes. A member adds
// its settings group and its Control tab.

#include <QPlainTextEdit>

#include "core/Functions.h"
#include "firmware/common/gui/BoxImageWindow.h"

namespace vaskor {

// What a configuration-image window shows of the image, and how it erases
// and saves.
struct ConfigImageSpec : BoxTableSpec {
    int eraseFrom = 256;  // the box table's range that Erase clears
    int eraseTo = 1280;
    // Yes to the question when the Control tab is shown saves and then takes
    // the node out of programming mode at once, before the tab does so too.
    bool exitAfterSaveOnControl = false;
};

class ConfigImageWindow : public BoxImageWindow {
    Q_OBJECT
public:
    ConfigImageWindow(TFormMain& main, const FirmwareWindowSpec& spec, const ConfigImageSpec& config);

    // Notes tab.
    QPlainTextEdit* Memo1;
    QLabel* Label10;

    // Fills the tabs from an image; false when a byte has no text in the
    // window's lists (the rows before that box are already rewritten).
    bool ShowConfig(const ConfigBytes& image, bool withMarks);
    bool ConfigChanged() const;
    bool SaveConfig();

public slots:
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void Memo1Change();

protected:
    // Shows the settings bytes; false when a value has no list entry.
    virtual bool showSettings(const ConfigBytes&) { return true; }

    void resetBeforeControl() override;
    void resetAfterControl() override;
    void beforeControlShown() override;
    bool closeQuery() override;
    Byte* editedBytes() override { return edited().data(); }
    void clearImage() override { core().ConfigImage.fill(0); }
    void showEdited() override { ShowConfig(edited(), false); }
    void readStateChanged(bool read) override;

    ConfigBytes& edited() { return core().EditedConfigImage; }
    const ConfigImageSpec config_;

private:
    // The image as read comes back; the edits are lost.
    void dropEdits();
    bool loadingNotes_ = false;
    QString lastNotes_;
};

}  // namespace vaskor
