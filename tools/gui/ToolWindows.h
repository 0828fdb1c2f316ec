#pragma once
// What the node and interface tool windows share: the identity panel, the
// translation of design captions, the firmware file choice and the frame
// of the two update windows.

#include <functional>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolButton>

#include "core/Functions.h"
#include "tools/FirmwareUpdate.h"

namespace vaskor {

class TFormMain;

// Remembers a control's design caption; the translation pass uses it as key.
void setDesignCaption(QWidget* w, const QString& caption);

// A control with its given name and, when given, its design caption.
template <class W> W* namedControl(QWidget* parent, const QString& name, const QString& caption = QString())
{
    auto* w = new W(parent);
    w->setObjectName(name);
    if (!caption.isNull())
        setDesignCaption(w, caption);
    return w;
}
QLineEdit* readOnlyEdit(QWidget* parent, const QString& name);
// Sets every named control below root (labels, group boxes, buttons, the
// pages of tabs) to Translate(section, its design caption).
void translateDesignCaptions(QWidget* root, QTabWidget* pages, const QString& section, const QStringList& names);

// Left panel: Label1..Label3 with the read-only Edit1..Edit3.
struct IdentityPanel {
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QWidget* build(QWidget* parent, bool bold);
    // Fills the panel from the node-list row of nodeText; false (panel as it
    // was) when there is no such row.
    bool fill(TFormMain& main, const QString& nodeText);
};

// The open dialog of a firmware file, shown again until the file passes
// canClose or the dialog is cancelled.
void chooseFirmwareFile(QWidget* parent, const std::function<bool(const QString&)>& canClose);
QStringList firmwareFileFilters();

class UpdateWindow;
// The file check of a firmware page: fileEdit shows the chosen name; the
// whole file is checked for the area below areaEnd and handed to the update
// window. A refused file gives Translate(section, "Wrong file.") and leaves
// neither a file in the update window nor a name in fileEdit.
bool checkChosenFirmwareFile(const QString& fileName, int areaEnd, UpdateWindow* update, QLineEdit* fileEdit,
                             const QString& section);

// A borderless update window: Label1, the gauge CGauge1 and SpeedButton1,
// which closes it. Its worker starts once per showing; every way of
// closing runs FormClose once.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    UpdateWindow(TFormMain& main, const QString& labelText, const QString& buttonText, bool centreOnOwner);
    QLabel* Label1;
    QProgressBar* CGauge1;
    QToolButton* SpeedButton1;
    QWidget* Panel1;

    // The checked file the next update writes.
    void setImage(const FirmwareImage& image) { image_ = image; hasImage_ = true; }
    void clearImage() { image_ = {}; hasImage_ = false; }
    bool hasImage() const { return hasImage_; }
    const FirmwareImage& image() const { return image_; }
    virtual FirmwareUpdateThread& worker() = 0;

public slots:
    void SpeedButton1Click();
    void reject() override;

protected:
    // Runs on each showing, before the worker starts.
    virtual void FormActivate() = 0;
    // The window's own closing work, after the worker has ended.
    virtual void FormClose() = 0;
    void showEvent(QShowEvent* e) override;
    // The view through which the worker shows its progress.
    UpdateView view();

    TFormMain& main_;
    FirmwareImage image_;
    bool hasImage_ = false;
    bool closing_ = false;
    bool showing_ = false;  // from a showing until its closing
    bool centreOnOwner_;
};

}  // namespace vaskor
