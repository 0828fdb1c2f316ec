#pragma once
// The Configure tab of the direct-access firmware windows: no image; Read
// and Erase exchange address and data frames with the node's EEPROM
// themselves, and the box editor reads and writes its one box in the node.
// The target leaves programming mode when this tab is left.

#include <QGroupBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/BoundSettings.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

struct DirectAccessSpec {
    int boxes = 24;
    int table = 0x40;  // EEPROM address of box 0
    QString boxGroup = QStringLiteral("GroupBox4");  // the group of the box list
    QString boxGroupTitle{};                         // its title (none in most windows)
    // Controls bound to EEPROM bytes: shown by Read, reset (and left
    // enabled) at every showing; the member's Change writes them with
    // takeSettings.
    QList<Setting> settings{};
    bool delayColumn = true;  // the box list has the "with delay" column
    QString lastColumn = QStringLiteral("sent");  // the title of its last column
    QList<int> columnWidths{};                    // its column widths (none: the box list's)
    // Every showing of the Configure tab shows the box list unread (each
    // showing of the window does so in every direct-access window).
    bool rowsResetOnConfigure = false;
    QString eraseSection{};   // the section of Erase's texts (none: the window's)
    QString eraseCaption{};   // the caption of Erase's question
    QString readButton = QStringLiteral("BitBtn3");
    QString eraseButton = QStringLiteral("BitBtn4");
    // Leaving the Configure tab takes the target out of programming mode
    // (else the Control tab's show does, see FirmwareWindowSpec).
    bool exitOnConfigureLeft = true;
};

// The box editors of the direct-access windows: the older catch (every
// frame, eight rows), no check marks, Catch on while catching.
BoxEditorStyle directEditorStyle();

class DirectAccessWindow : public FirmwareWindow, public BoxStore {
    Q_OBJECT
public:
    DirectAccessWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const DirectAccessSpec& direct);

    QGroupBox* boxGroup;  // GroupBox4, unless the description names it
    QTreeWidget* ListView1;
    QProgressBar* CGauge2;
    QPushButton* BitBtn3;  // Read
    QPushButton* BitBtn4;  // Erase
    QListWidget* ListBox3;  // delays
    QVBoxLayout* configureArea;  // the box list's group; the member adds its settings
    QPushButton* readButton() const override { return BitBtn3; }
    QPushButton* eraseButton() const override { return BitBtn4; }

    // --- BoxStore straight in the node
    int selectedBox() const override;
    BoxLists boxLists() const override = 0;
    bool loadBox(int k, box::Entry& e, Byte& compareFlags) override;
    bool boxShowable(const box::Entry&) const override { return true; }
    bool storeBox(int k, const box::Entry& e, Byte compareFlags, bool mark) override;
    bool boxMark(int) const override { return false; }
    bool boxLoaded() const override { return loaded_; }
    bool storeReady() override;

public slots:
    void BitBtn3Click();
    void BitBtn4Click();
    void ListView1DblClick();
    // The Configure tab is left: the target leaves programming mode once
    // another page is the active one.
    void TabSheet4Exit();
    // The Configure tab shown: the box list unread where the window says so
    // (a member with more to reset there calls this first).
    virtual void TabSheet4Show();

protected:
    // The four cells of a box's row (never fails: bytes without a text show
    // what the member chooses).
    virtual std::array<QString, 4> rowTexts(const box::Entry& e) const = 0;
    // The row of box k (a member whose rows depend on more than the box's
    // bytes answers them here).
    virtual std::array<QString, 4> rowTextsOf(int, const box::Entry& e) const { return rowTexts(e); }
    // The row the box editor's OK leaves (a member whose editor writes its
    // rows otherwise than Read answers here).
    virtual std::array<QString, 4> storedRowTexts(int k, const box::Entry& e) const { return rowTextsOf(k, e); }
    virtual void readStarted() {}
    // Read has read every block (before the rows are shown) / has failed.
    virtual void readImage(const EepromBytes&) {}
    virtual void readFailed() {}
    virtual void readDone() {}

    // A member that has its own resets calls these first.
    void resetBeforeControl() override { opening_ = true; }
    void resetAfterControl() override;
    // The bound settings' choices into an EEPROM block (offsets as in the
    // node's EEPROM); false, nothing written, when one has no choice.
    bool takeSettings(Byte* eeprom) { return settings_.take(eeprom); }
    // The bound settings, for a member's own rule over them (after a
    // Change: show the block written, so the value labels follow it).
    SettingsBinding& boundSettings() { return settings_; }
    bool pageLeft(int from, int to) override;
    void showRow(int k, const box::Entry& e);
    QString text(const char* english) const;
    const DirectAccessSpec direct_;

    // Writes box k into the node ("Transmission error." when it fails).
    bool writeBox(int k, const box::Entry& e);
    // One step of 8 bytes at an EEPROM address with its echo (a write is
    // taken only on the echo of all eight bytes).
    bool step(int address, Byte command, Data8& data);

private:
    SettingsBinding settings_;
    bool loaded_ = false;
    bool opening_ = false;  // the showing's own change of page
};

}  // namespace vaskor
