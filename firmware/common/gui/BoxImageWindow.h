#pragma once
// What the Configure tabs over a program-wide image share: the box list with
// its check marks and the buttons Read, Erase and Save, the hidden lists of
// the Control tab that the box list and the box editor read, the explicit
// "image read" state, and the box editor's store over the edited image. The
// image itself (which one, how it is read, saved and erased) is the
// variant's.

#include <QGroupBox>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/BoundSettings.h"
#include "firmware/common/gui/BoxEditor.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

// The box table a Configure tab shows, and the settings it edits.
struct BoxTableSpec {
    int shownBoxes = 96;       // rows of the box list
    int boxNumbers = 128;      // boxes a box instruction can name
    QStringList instructions{};  // own instructions, then the box instructions
    int ownCount = 3;
    QString boxGroup = QStringLiteral("GroupBox4");  // the group of the box list
    QList<Setting> settings{};   // controls bound to the image's bytes
    // A code between the own and the box instructions shows as its number
    // in the box list (the box is kept as read) instead of making the image
    // one the window cannot show.
    bool unknownCodesAsNumbers = false;
    // The box list has a "with delay" column; no rows: the window has no
    // box list (nor check marks), only Read and Save.
    bool delayColumn = true;
    // A double click on the box list puts the target into programming mode
    // before the box editor opens.
    bool editorEntersProgramming = false;
    // The box list draws grid lines (the box lists of most windows do).
    bool gridLines = true;
    // Object names of the buttons and of the Control tab's lists (no
    // erase button or delay list: the window has none).
    QString readButton = QStringLiteral("BitBtn3");
    QString eraseButton = QStringLiteral("BitBtn4");
    QString saveButton = QStringLiteral("BitBtn5");
    QString delayList = QStringLiteral("ListBox3");
    QString instructionList = QStringLiteral("ListBox4");  // all instructions, hidden
    QString boxNumberList = QStringLiteral("ListBox5");    // "1".."128", hidden
    QString boxCountList = QStringLiteral("ListBox6");     // "+ 0".."+ 127", hidden
};

// A text of the section "Message", translated.
QString messageText(const char* text);
// The caption of the unsaved-changes questions.
QString vaskorCaption();

class BoxImageWindow : public FirmwareWindow, public BoxStore {
    Q_OBJECT
public:
    BoxImageWindow(const WindowContext& context, const FirmwareWindowSpec& spec, const BoxTableSpec& table,
                   const box::Layout& layout);

    // The controls below carry the object names of the description (the
    // names of the members are the defaults).
    QGroupBox* boxGroup;  // GroupBox4, unless the description names it
    QTreeWidget* ListView1;
    QPushButton* BitBtn3;  // Read
    QPushButton* BitBtn4;  // Erase (none without one)
    QPushButton* BitBtn5;  // Save
    QVBoxLayout* settingsArea;  // where the member puts its settings group
    // Lists of the Control tab: the delay list (none without one) and the
    // hidden lists of all instructions, box numbers and further boxes.
    QListWidget* ListBox3;
    QListWidget* ListBox4;
    QListWidget* ListBox5;
    QListWidget* ListBox6;
    QPushButton* readButton() const override { return BitBtn3; }
    QPushButton* eraseButton() const override { return BitBtn4; }
    QPushButton* saveButton() const override { return BitBtn5; }
    QListWidget* instructionList() const override { return ListBox4; }

    bool imageRead() const { return imageRead_; }
    // What Read does with the image the node gave (the variant's read
    // copy): shows it and makes it the working copy, or, when the lists
    // cannot show it, refuses it and offers to erase it. True when taken.
    bool acceptReadImage();
    // The variant's image: edits not saved yet (false before a Read), and
    // the edited image written to the node.
    virtual bool ConfigChanged() const = 0;
    virtual bool SaveConfig() = 0;

    // --- BoxStore over the edited image
    int selectedBox() const override;
    BoxLists boxLists() const override;
    bool loadBox(int k, box::Entry& e, Byte& compareFlags) override;
    bool boxShowable(const box::Entry& e) const override;
    bool storeBox(int k, const box::Entry& e, Byte compareFlags, bool mark) override;
    bool boxMark(int k) const override;

public slots:
    void ListView1DblClick();
    // Read: unsaved edits are offered for saving first (Yes saves instead
    // of reading); an image the lists cannot show is never taken, and the
    // window offers to erase it.
    void BitBtn3Click();
    void BitBtn5Click();

protected:
    // A showing drops the image read; after the Control tab the box list
    // and the settings start empty until the next Read.
    void resetBeforeControl() override;
    void resetAfterControl() override;

    // --- the member's settings controls beyond the bound ones
    virtual void enableSettings(bool) {}
    virtual void resetSettings() {}
    // The own instructions' cell texts of the box list.
    virtual box::Listing listing() const;
    // The texts of an own instruction's first parameter, when a list.
    virtual QStringList ownParameters() const { return {}; }
    // Further lists of the own instructions' parameters (BoxLists::moreParameters).
    virtual QList<QStringList> moreParameters() const { return {}; }

    // --- the variant's image
    virtual Byte* editedBytes() = 0;
    // The node's image read into the read copy; false when the read failed.
    virtual bool readNodeImage() = 0;
    // The read copy shown with its marks; false when the lists cannot show it.
    virtual bool showReadImage() = 0;
    // The read copy becomes the edited image.
    virtual void editReadImage() = 0;
    // Yes to the erase question: the node's image emptied past its identity.
    virtual void eraseUnshowable() = 0;
    virtual bool offersErase() const { return true; }
    virtual void clearImage() = 0;
    // The edited image shown again after the box editor's OK.
    virtual void showEdited() = 0;
    // Read state changed: the variant's controls follow (after the box list,
    // Erase, Save and the settings).
    virtual void readStateChanged(bool) {}

    // Read or not: after a failed or refused Read nothing can be saved,
    // erased or edited until the next good one; the image is cleared.
    void takeReadImage(bool read);
    // The image read state dropped at a showing, before the Control tab.
    void forgetImage();
    // The settings of a showing: reset, the member's too.
    void resetAllSettings();
    // The bound settings from an image; false when a value the window
    // refuses has no item.
    bool showBoundSettings(const Byte* image) { return settings_.show(image); }
    // The bound settings, for a member's own rule over them.
    SettingsBinding& boundSettings() { return settings_; }

    const BoxTableSpec table_;
    const box::Layout layout_;

private:
    SettingsBinding settings_;
    bool imageRead_ = false;
};

}  // namespace vaskor
