#pragma once
// The box editor every firmware window with a box table opens: one dialog
// made of parts: the condition (sending node, group, three data bytes and
// their compare flags), an instruction part of the family, where the box is
// stored, and the catch worker that lists frames from the bus.

#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include "core/Worker.h"
#include "core/gui/WindowContext.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"

namespace vaskor {


// The owner's lists that the editor borrows at every showing.
struct BoxLists {
    QStringList instructions;  // the owner's list of all instructions
    QStringList delays;        // the delay list
    QStringList boxNumbers;    // "1".."128"
    QStringList boxCounts;     // "+ 0".."+ 127"
    int ownCount = 3;
    QStringList ownParameters;  // first parameter of an own instruction, when a list
    QList<QStringList> moreParameters;  // further lists of the own instructions' parameters
};

// Where the edited box lives: an image of the owner window, or the node.
class BoxStore {
public:
    virtual ~BoxStore() = default;
    virtual int selectedBox() const = 0;
    virtual BoxLists boxLists() const = 0;
    virtual bool loadBox(int k, box::Entry& e, Byte& compareFlags) = 0;
    // Whether the owner's box list can show the box.
    virtual bool boxShowable(const box::Entry& e) const = 0;
    // Stores the box, its compare flags and its row's check mark; refreshes
    // the owner's list.
    virtual bool storeBox(int k, const box::Entry& e, Byte compareFlags, bool mark) = 0;
    virtual bool boxMark(int k) const = 0;
    // Whether OK may store (false after a failed read of the box).
    virtual bool boxLoaded() const { return true; }
    // Asked by OK before the catch is stopped: whether the store can go on
    // (a store in the node needs the connection).
    virtual bool storeReady() { return true; }
};

class BoxEditor;

// The family's part of the editor: the instruction and its parameters.
class InstructionPart {
public:
    virtual ~InstructionPart() = default;
    virtual void build(BoxEditor& editor, QGroupBox* group) = 0;
    virtual void translate(const QString& section) = 0;
    // Takes the owner's lists; leaves every list without a selection.
    virtual void fill(const BoxLists& lists) = 0;
    virtual void load(const box::Entry& e) = 0;  // e[5] == 0xFF: empty box
    virtual void clear() = 0;                     // Clear
    virtual bool chosen() const = 0;              // an instruction is chosen
    // No instruction is chosen but the box's code, one the list cannot show,
    // is stored again as it was read.
    virtual bool keepsCode() const { return false; }
    virtual void store(box::Entry& e) const = 0;  // bytes 5..7
    // Whether the instruction chosen compares the frame's bytes; a box
    // loaded with one that does not shows none of its three bytes.
    virtual bool comparesBytes() const { return true; }
};

// How an editor's OK and Catch behave.
struct BoxEditorStyle {
    status::CatchVariant catchVariant = status::kNewerCatch;
    // OK sets the row's check mark by whether an instruction is chosen, and
    // stores eight 0xFF without one (a code kept as read keeps the box and
    // its mark); otherwise the mark stays and each list without a selection
    // gives 0xFF.
    bool markFollowsInstruction = true;
    bool catchDisablesButton = true;  // Catch is off while the worker runs
    // The older condition: nodes "0".."255", no compare flags, labels
    // Label3 "when node", Label4 "sent", Label5 "Caught messages".
    bool olderCondition = false;
    // The names of the captions "when node", "sends" and "Caught messages"
    // where the instruction part takes the layout's (none: the layout's).
    QStringList conditionLabels{};
    // The caption of the three compare check boxes (none: no caption).
    QString compareCaption{};
    // "any in group", the node list's first item, is translated.
    bool anyInGroupTranslated = true;
};

// What a box editor is, given once in its window's registration.
struct BoxEditorSpec {
    QString section{};  // the translation section of its texts
    std::function<std::unique_ptr<InstructionPart>()> part{};
    BoxEditorStyle style{};
    QString buttonSection{};   // the four buttons' section, when not `section`
    QSize size{627, 423};    // client area
};

class BoxEditor : public QDialog {
    Q_OBJECT
public:
    BoxEditor(const WindowContext& context, const QString& section, std::function<BoxStore*()> owner,
              std::unique_ptr<InstructionPart> part, const BoxEditorStyle& style = {});
    // The editor of the window registered as `owner`.
    BoxEditor(const WindowContext& context, const QString& owner, const BoxEditorSpec& spec);
    ~BoxEditor() override;

    QString section() const { return section_; }
    InstructionPart& part() { return *part_; }
    bool catching() const { return catch_ && catch_->running(); }

    QLabel* Panel1;
    QLabel* Panel2;
    QGroupBox* GroupBox1;  // condition
    QGroupBox* GroupBox2;  // instruction
    QLabel* Label2;  // older layout: Label3
    QLabel* Label3;  // older layout: Label4
    QLabel* Label4;  // older layout: Label5
    QComboBox* ComboBox4;  // node
    QComboBox* ComboBox5;  // group
    QComboBox* ComboBox6;
    QComboBox* ComboBox7;
    QComboBox* ComboBox8;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QTreeWidget* ListView1;  // caught frames
    QStatusBar* StatusBar1;
    QPushButton* BitBtn1;  // Clear
    QPushButton* BitBtn2;  // Catch
    QPushButton* BitBtn3;  // OK
    QPushButton* BitBtn4;  // Cancel
    // The buttons by their role (the object names mean other buttons in
    // the firmware windows).
    QPushButton* clearButton() const { return BitBtn1; }
    QPushButton* catchButton() const { return BitBtn2; }
    QPushButton* okButton() const { return BitBtn3; }
    QPushButton* cancelButton() const { return BitBtn4; }

public slots:
    void FormActivate();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void ListView1MouseDown();
    void FormClose();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void compareClicked(QCheckBox* c, QComboBox* list);
    // The box OK would store, or nothing when the owner's list cannot show it.
    std::optional<box::Entry> entryToStore(BoxStore& owner) const;
    // OK is on while what it would store can be stored.
    void updateOk();
    void stopCatch();

    WindowContext context_;
    QString section_;
    QString buttonSection_;
    std::function<BoxStore*()> owner_;
    std::unique_ptr<InstructionPart> part_;
    BoxEditorStyle style_;
    std::unique_ptr<FunctionWorker> catch_;
    int box_ = -1;
    bool loading_ = false;
};

// Selects index i, or nothing when the list has no such item.
void selectIndex(QComboBox* box, int i);

}  // namespace vaskor
