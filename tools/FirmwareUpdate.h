#pragma once
// The firmware updates of a node and of the bus interface: one run per
// showing of the update window. The worker erases the firmware area block
// by block and programs it line by line from a checked firmware file, and
// shows its progress through the window's view, which carries the calls
// over to the user-interface thread.

#include <atomic>
#include <functional>
#include <QString>

#include "core/Functions.h"
#include "core/Worker.h"
#include "tools/FirmwareFile.h"

namespace vaskor {

// What the update shows; called from the worker thread.
struct UpdateView {
    std::function<void(const QString&)> setLabel;
    std::function<void(int)> setGaugeMaximum;
    std::function<void()> resetGauge;
    std::function<void()> stepGauge;
    std::function<void(const QString&)> setButton;
};

enum class UpdateResult {
    NotRun,
    NotConnected,     // the link could not be brought up
    WrongHardware,    // the file is for another hardware type
    NotResponding,    // no answer to the programming request or the identification
    EraseFailed,
    ProgramFailed,
    Stopped,          // asked to stop between two steps
    Done,
};

class FirmwareUpdateThread : public Worker {
public:
    FirmwareUpdateThread(Core& core, UpdateView view) : core_(core), view_(std::move(view)) {}
    ~FirmwareUpdateThread() override { stopAndWait(); }
    // The file to write, copied before start().
    void setImage(const FirmwareImage& image) { image_ = image; }
    UpdateResult result() const { return result_.load(); }

protected:
    void finish(UpdateResult r) { result_.store(r); }
    // Erases the 64-byte blocks from kFirmwareStart below areaEnd, then
    // programs every line of the image in four steps; step answers false
    // when a step failed after its tries.
    UpdateResult eraseAndProgram(int areaEnd, const QString& section,
                                 const std::function<bool(std::uint32_t, Byte, const Data8&)>& step);
    QString T(const QString& section, const QString& text) const;
    // Brings the link up. When it cannot be (the connect procedure has told
    // why), the window says that nothing was done and offers only Close.
    bool connected(const QString& section);
    // A checked file always starts with the line at kFirmwareStart.
    bool imageUsable() const;

    Core& core_;
    UpdateView view_;
    FirmwareImage image_;
    std::atomic<UpdateResult> result_{UpdateResult::NotRun};
};

class NodeFirmwareUpdateThread : public FirmwareUpdateThread {
public:
    using FirmwareUpdateThread::FirmwareUpdateThread;
    void setTarget(Byte node, Byte group) { tn_ = node; tg_ = group; }
    static constexpr int kGaugeMaximum = 416 + 1664;

protected:
    void run() override;

private:
    Byte tn_ = 0, tg_ = 0;
};

class InterfaceFirmwareUpdateThread : public FirmwareUpdateThread {
public:
    using FirmwareUpdateThread::FirmwareUpdateThread;
    static constexpr int kGaugeMaximum = 448 + 1792;

protected:
    void run() override;
};

}  // namespace vaskor
