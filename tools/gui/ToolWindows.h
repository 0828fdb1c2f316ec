#pragma once
// What the node and interface tool windows share: the identity panel, the
// frame of the two settings windows, the firmware file choice and upload
// box, and the frame of the two update windows.

#include <functional>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

class QBoxLayout;
class QPainter;

#include "core/Functions.h"
#include "core/gui/WindowContext.h"
#include "tools/FirmwareUpdate.h"

namespace vaskor {


// A square picture of size pixels, transparent where draw paints nothing;
// draw gets an antialiased painter on it.
QPixmap drawnPicture(int size, const std::function<void(QPainter&)>& draw);

// Fills an identity panel's three fields (caption, description, serial
// number) from the node-list row of nodeText; false (fields as they were)
// when there is no such row.
bool fillIdentityEdits(const NodeList& nodes, const QString& nodeText, QLineEdit* caption, QLineEdit* description,
                       QLineEdit* serial);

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
    bool fill(const NodeList& nodes, const QString& nodeText);
};

// The frame of the node and interface settings windows: the identity panel
// on the left, the pages PageControl1 beside it and Close (BitBtn1) below.
// FormShow runs once per showing (a window restored after being minimised
// keeps what it shows); Esc and the close button take the path of Close.
// The window's captions are translated from their design texts
// (ui::keepDesignCaptions) by translateCaptions.
class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    IdentityPanel identity;
    QLabel*& Label1 = identity.Label1;
    QLabel*& Label2 = identity.Label2;
    QLabel*& Label3 = identity.Label3;
    QLineEdit*& Edit1 = identity.Edit1;
    QLineEdit*& Edit2 = identity.Edit2;
    QLineEdit*& Edit3 = identity.Edit3;
    QTabWidget* PageControl1;
    QPushButton* BitBtn1 = nullptr;

    virtual void FormShow() = 0;
    virtual void BitBtn1Click() = 0;
    // Runs each time the firmware page becomes the current one.
    virtual void TabSheet2Show() = 0;
    void reject() override;

protected:
    // Builds the window up to the identity panel and the empty pages; the
    // texts of the window are translated from section.
    SettingsWindow(const WindowContext& context, const QString& name, const QString& title, const QSize& size, bool boldIdentity,
                   const QString& section);
    // A new page of PageControl1 with its name and design caption.
    QWidget* addPage(const QString& name, const QString& caption);
    // Adds Close below the pages, ties the showing of firmwarePage to
    // TabSheet2Show and keeps the captions as they are as the design texts;
    // the last step of a settings window's constructor.
    void finishFrame(QWidget* firmwarePage);
    // Every caption of the window translated from its design text in the
    // window's section (what keeps its text is marked ui::keepText).
    void translateCaptions();
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    QString T(const QString& text) const;

    WindowContext context_;
    const QString section_;
    bool showing_ = false;  // from a showing until the window is hidden

private:
    QBoxLayout* outer_;
    QBoxLayout* top_;
};

// The "Change description" box of a settings window: the description edit
// (as many characters as a description holds) and the Change button.
struct DescriptionBox {
    QGroupBox* box;
    QLineEdit* edit;
    QPushButton* change;
};
DescriptionBox buildDescriptionBox(QWidget* page, const QString& boxName, const QString& editName,
                                   const QString& buttonName);

// The firmware upload box of a settings window's firmware page: a label
// over the read-only Edit14 that shows the chosen file, Browse and Upload.
struct FirmwareUploadBox {
    QGroupBox* box;
    QLabel* label;
    QLineEdit* file;
    QPushButton* browse;
    QPushButton* upload;
};
FirmwareUploadBox buildFirmwareUploadBox(QWidget* page, const QString& title, const QString& labelName,
                                         const QString& browseName, const QString& uploadName);

// The open dialog of a firmware file, shown again until the file passes
// canClose or the dialog is cancelled.
void chooseFirmwareFile(QWidget* parent, const std::function<bool(const QString&)>& canClose);
QStringList firmwareFileFilters();

class UpdateWindow;
// The file check of a firmware page: fileEdit shows the chosen name; the
// whole file is checked for the area below areaEnd and handed to the update
// window. A refused file (also one larger than kMaxFirmwareFileSize) gives
// Translate(section, "Wrong file.") and leaves neither a file in the update
// window nor a name in fileEdit.
bool checkChosenFirmwareFile(const QString& fileName, int areaEnd, UpdateWindow* update, QLineEdit* fileEdit,
                             const QString& section);

// A borderless update window: Label1, the gauge CGauge1 and SpeedButton1,
// which closes it. Its worker starts once per showing; every way of
// closing runs FormClose once.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    UpdateWindow(const WindowContext& context, const QString& labelText, const QString& buttonText, bool centreOnOwner);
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
    // Runs on each showing, after the worker has been given the image and
    // before it starts.
    virtual void FormActivate() = 0;
    // The window's own closing work, after the worker has ended (none when
    // the link could not be opened).
    virtual void FormClose() = 0;
    void showEvent(QShowEvent* e) override;
    // The view through which the worker shows its progress.
    UpdateView view();
    Core& core();

    WindowContext context_;
    FirmwareImage image_;
    bool hasImage_ = false;
    bool closing_ = false;
    bool showing_ = false;  // from a showing until its closing
    bool centreOnOwner_;
};

}  // namespace vaskor
