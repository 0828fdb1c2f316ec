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
    // The unsaved-changes question comes when the Configure tab is left
    // (TabSheet4Exit; Yes saves and takes the node out of programming mode),
    // not when the Control tab is shown.
    bool askWhenConfigureLeft = false;
    // The bytes ConfigChanged compares (the image's first ones).
    int comparedBytes = kConfigSize;
    // Save says "Configuration has been saved." before it takes the written
    // image as read and shows it again (else after).
    bool savedMessageFirst = false;
    // Erase shows each of its two steps (the enable bits and masks, the box
    // table) with its own progress; else one progress window stands over
    // both.
    bool eraseWithProgress = false;
};

class ConfigImageWindow : public BoxImageWindow {
    Q_OBJECT
public:
    ConfigImageWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const ConfigImageSpec& config);

    // Notes tab.
    QPlainTextEdit* Memo1;
    QLabel* Label10;

    // Fills the tabs from an image; false when a byte has no text in the
    // window's lists (the rows before that box are already rewritten).
    bool ShowConfig(const ConfigBytes& image, bool withMarks);
    bool ConfigChanged() const override;
    bool SaveConfig() override;

public slots:
    void BitBtn4Click();
    void Memo1Change();
    // The Configure tab left (with askWhenConfigureLeft).
    void TabSheet4Exit();

protected:
    // Shows the settings bytes; false when a value has no list entry.
    virtual bool showSettings(const ConfigBytes&) { return true; }

    void beforeControlShown() override;
    bool pageLeft(int from, int to) override;
    bool closeQuery() override;
    Byte* editedBytes() override { return edited().data(); }
    bool readNodeImage() override;
    bool showReadImage() override;
    void editReadImage() override;
    void eraseUnshowable() override;
    void clearImage() override { core().ConfigImage.fill(0); }
    void showEdited() override { ShowConfig(edited(), false); }
    // The pages a good Read brings (the Notes tab) are shown then and stay
    // when a later Read fails, their controls off; a showing hides them.
    void readStateChanged(bool read) override;
    void resetAfterControl() override;
    virtual void showReadPages(bool shown);

    ConfigBytes& edited() { return core().EditedConfigImage; }
    const ConfigImageSpec config_;

private:
    // The image as read comes back; the edits are lost.
    void dropEdits();
    // "Save settings?" when a tab change leaves edits unsaved: Yes saves
    // (and takes the node out of programming mode with exitAfterSave), No
    // drops the edits, Cancel keeps them; the tab changes in every case.
    void askOnPageChange(bool exitAfterSave);
    bool loadingNotes_ = false;
    QString lastNotes_;
};

}  // namespace vaskor
