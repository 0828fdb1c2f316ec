#pragma once
// The update windows of node and interface firmware.

#include "tools/FirmwareUpdate.h"
#include "tools/gui/ToolWindows.h"

namespace vaskor {

// An update window with its own worker of type Thread, which shows its
// progress in the window.
template <class Thread> class UpdateWindowWith : public UpdateWindow {
public:
    UpdateWindowWith(const WindowContext& context, const QString& labelText, const QString& buttonText, bool centreOnOwner)
        : UpdateWindow(context, labelText, buttonText, centreOnOwner), thread_(core(), view())
    {
    }
    FirmwareUpdateThread& worker() override { return thread_; }

protected:
    Thread thread_;
};

class TFormFirmUpdate : public UpdateWindowWith<NodeFirmwareUpdateThread> {
    Q_OBJECT
public:
    explicit TFormFirmUpdate(const WindowContext& context);

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    Byte tn_ = 0, tg_ = 0;
};

class TFormFirmInterfaceUpdate : public UpdateWindowWith<InterfaceFirmwareUpdateThread> {
    Q_OBJECT
public:
    explicit TFormFirmInterfaceUpdate(const WindowContext& context);

protected:
    void FormActivate() override;
    void FormClose() override;
};

}  // namespace vaskor
