#pragma once
// What the core needs of the windows: message boxes, the main window's
// status bar and buttons, the project window's operations, the connecting
// and progress windows, the monitor. The main window implements it; tests
// use a recording host. Every call may come from any thread: the
// implementation carries window work over to the user-interface thread.

#include <functional>
#include <QByteArray>
#include <QString>

#include "core/Frame.h"

namespace vaskor {

// Node-list cells by index (column minus one).
namespace NodeCell {
constexpr int Description = 0;
constexpr int Type = 1;
constexpr int SerialNumber = 2;
constexpr int HardwareVersion = 3;
constexpr int FirmwareVersion = 4;
constexpr int BootloaderVersion = 5;
constexpr int SupplyVoltage = 6;
}  // namespace NodeCell

class Host {
public:
    virtual ~Host() = default;

    // --- threads
    virtual bool onUiThread() const = 0;
    // Runs fn on the user-interface thread and waits for its answer. A
    // worker that is asked to stop while it waits gets false at once (fn
    // then does not run, or its answer is dropped).
    virtual bool callOnUi(const std::function<bool()>& fn) = 0;
    // Queues fn to run on the user-interface thread; does not wait.
    virtual void postToUi(std::function<void()> fn) = 0;

    // --- message boxes
    virtual void message(const QString& text) = 0;

    // --- main window
    virtual void newProject() = 0;  // Project > New: a project window when none is open
    virtual bool projectOpen() const = 0;
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    virtual void setConnectButtons(bool connected) = 0;

    // --- project window (nothing happens while none is open)
    virtual void listInterface(const QString& treeText, const QString& type, const QString& serial,
                               const QString& hardwareVersion) = 0;
    virtual void unlistInterface() = 0;
    virtual bool hasNodeRow(const QString& nodeText) = 0;
    virtual void setNodeListCell(const QString& nodeText, int cell, const QString& text) = 0;
    // Appends raw node-text bytes (descriptions keep their single bytes).
    virtual void appendNodeListBytes(const QString& nodeText, int cell, const QByteArray& bytes) = 0;
    virtual void setNodeTreeIcon(const QString& nodeText, bool programming) = 0;

    // --- the "Connecting to interface" window
    virtual void connectingShow() = 0;
    virtual void connectingSetLabel(const QString& text) = 0;
    virtual void connectingRepaint() = 0;
    virtual void connectingClose() = 0;

    // --- the progress window
    virtual void progressShow(int maximum) = 0;  // progress 0, maximum, shown
    virtual void progressSetMaximum(int maximum) = 0;
    virtual void progressStep() = 0;             // add 1 and repaint
    virtual void progressReset() = 0;            // progress 0
    virtual void progressClose() = 0;

    // --- the monitor (lists only while it is open)
    virtual void logSentFrame(const Frame& f) = 0;
    virtual void logReceivedFrame(const Frame& f) = 0;
};

}  // namespace vaskor
