#pragma once
// The frame every firmware window follows: the identity panel, the page
// control, translation at every showing and the Control tab's status
// worker, started when the Control tab is shown and stopped (asked, then
// waited for) when another page is chosen or the window closes.

#include <atomic>
#include <functional>
#include <memory>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "core/Frame.h"
#include "core/Worker.h"
#include "core/gui/WindowContext.h"
#include "firmware/common/gui/ModulePicture.h"

class QListWidget;
class QGroupBox;

namespace vaskor {

class Core;
class TFormHealth;

// What a window is, given once by its class.
struct FirmwareWindowSpec {
    QString caption{};       // never translated
    QString versionLabel{};  // StaticText13, never translated
    QString section{};       // the family's translation section
    QString modelKind{};     // Label7
    QString modelRating{};   // Label8
    // The module picture at the top of the identity panel (names.picture);
    // a window without one leaves the space out.
    ModulePicture picture{};
    bool notesPage = true;     // the Notes tab
    bool healthCheck = true;   // the uptime label and the Health Check button
    // The Control tab's show takes the target out of programming mode (the
    // direct-access windows do it when their Configure tab is left).
    bool exitProgrammingOnControl = true;
    QSize size{868, 554};  // client area
    int panelWidth = 153;  // the identity panel's
    // The names of the identity panel's captions (Label1..Label3 where the
    // window's own controls take those names).
    QStringList identityLabels{QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3")};
    // The window has a status worker (the transmitters have none).
    bool statusWorker = true;
    // Object names of the frame's controls where a family names them
    // otherwise (an empty name: the window has no such label).
    struct Names {
        QString modelKind = QStringLiteral("Label7");
        QString modelRating = QStringLiteral("Label8");
        QString uptime = QStringLiteral("Label9");
        QString notesPage = QStringLiteral("TabSheet1");
        QString notesCount = QStringLiteral("Label10");  // the configuration-image windows' notes
        QString picture = QStringLiteral("Image25");       // the module picture
        QString healthButton = QStringLiteral("BitBtn6");  // "Health Check"
        QString close = QStringLiteral("BitBtn1");         // "Close"
    };
    Names names{};
    // The uptime label without the Health Check button (the dimmer's uptime
    // comes in its own message).
    bool uptimeOnly = false;
    // Label4, shown with the module picture in place of the version, kind and
    // rating labels (none: no such label).
    QString moduleLabel{};
    // Without a Configure page the window has no tabs: its Control page's
    // worker runs from the showing to the closing.
    bool configurePage = true;
    bool exitProgrammingOnClose = true;  // closing takes the target out of programming mode
};

// The Control tab's cycle: which requests go out and what the frames read
// mean. decode runs on the worker for every poll with the last frame read
// and answers the work for the user-interface thread (or nothing).
struct StatusCycle {
    bool statusRequest = true;  // false: the worker only listens
    bool uptime = true;
    bool health = true;          // a HealthRequest while the health window shows
    bool healthToWindow = true;  // every frame read is handed to the health window's decoder
    int pauseAfterStatusMs = 50;  // pause after the status request (0: polling starts at once)
    std::function<std::function<void()>(const Frame&)> decode{};

    // The status request alone, polled at once; nothing for the health window.
    static StatusCycle statusOnly(std::function<std::function<void()>(const Frame&)> decode)
    {
        return {.uptime = false, .health = false, .healthToWindow = false, .pauseAfterStatusMs = 0,
                .decode = std::move(decode)};
    }
};

// The item texts of a list (none for a null list).
QStringList listTexts(const QListWidget* list);

class FirmwareWindow : public QDialog {
    Q_OBJECT
public:
    FirmwareWindow(const WindowContext& context, const FirmwareWindowSpec& spec);
    ~FirmwareWindow() override;

    const FirmwareWindowSpec& spec() const { return spec_; }
    Core& core() const;
    const WindowContext& context() const { return context_; }
    QString section() const { return spec_.section; }
    bool statusRunning() const { return status_ && status_->running(); }
    // The instance name of the window's box editor (given by its
    // registration; none without one).
    void setBoxEditorName(const QString& name) { boxEditorName_ = name; }
    QDialog* boxEditor() const;
    // DirectControl 10 A0 CN CG FF FF TN TG FF instr p1 p2; no answer is awaited.
    void sendDirectControl(Byte instr, Byte p1, Byte p2);

    // The controls by their role, whatever their object names (BitBtn3 is
    // Read in most windows and OK in a box editor); null where the window
    // has no such control.
    virtual QPushButton* readButton() const { return nullptr; }
    virtual QPushButton* eraseButton() const { return nullptr; }
    virtual QPushButton* saveButton() const { return nullptr; }
    // The hidden list of every instruction the box list shows (the windows
    // over an image).
    virtual QListWidget* instructionList() const { return nullptr; }
    QPushButton* closeButton() const { return BitBtn1; }
    QPushButton* healthButton() const { return BitBtn6; }

    // Identity panel.
    QWidget* Panel2;
    QLabel* Image25;  // the module picture (its name from the description)
    QLabel* Label4 = nullptr;  // with a module label
    QLabel* StaticText13;
    QLabel* Label7;  // model kind (names.modelKind)
    QLabel* Label8;  // model rating (names.modelRating)
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QPushButton* BitBtn1;
    // Pages.
    QTabWidget* PageControl1;
    QWidget* TabSheet3;  // Control
    QWidget* TabSheet4;  // Configure
    QWidget* TabSheet1;  // Notes (names.notesPage)
    // The uptime label of the Control tab (names.uptime) and the Health
    // Check button (names.healthButton).
    QLabel* Label9;
    QPushButton* BitBtn6;

public slots:
    void FormShow();
    void TabSheet3Show();
    void TabSheet3Exit();
    void BitBtn1Click();
    void BitBtn6Click();
    void StopStatusThread();
    // Closing asked: stops the worker before the variant's question (its save
    // uses the link) and starts it again on the Control tab when the window
    // stays open. Answers whether the window may close.
    bool FormCloseQuery();
    // Closing: the worker stopped, then the target out of programming mode.
    void FormClose();

protected:
    // --- what a window or a Configure variant adds
    // First step of the showing (before the Control tab is shown).
    virtual void resetBeforeControl() {}
    // The showing's later resets.
    virtual void resetAfterControl() {}
    // Texts that are not translated in place (the pass over the window's
    // controls has translated those, see Controls.h).
    virtual void translateMember() {}
    // First step of the Control tab's show (the unsaved-changes question).
    virtual void beforeControlShown() {}
    // A page is about to be left for another; false keeps it (the other
    // page's show does not run).
    virtual bool pageLeft(int /*from*/, int /*to*/) { return true; }
    // The close query; false keeps the window open.
    virtual bool closeQuery() { return true; }
    virtual StatusCycle statusCycle() = 0;
    virtual QWidget* controlFocus() { return nullptr; }

    // The health window, looked up in the registry when it is wanted: it is
    // made among the firmware windows (17 of them after it), so it may not
    // exist yet while a window is being made.
    TFormHealth* healthWindow() const;
    // Queues work on the user-interface thread for this window; dropped
    // when the window is gone.
    void post(std::function<void()> fn);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

    int pageIndex(QWidget* page) const { return PageControl1->indexOf(page); }

private:
    void startStatusThread();
    void onPageChanged(int index);
    void fillIdentity();
    void translateFrame();

    WindowContext context_;
    FirmwareWindowSpec spec_;
    QString boxEditorName_;
    std::unique_ptr<FunctionWorker> status_;
    int page_ = -1;
    bool closing_ = false;
};

}  // namespace vaskor
