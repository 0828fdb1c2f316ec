#pragma once
// The update windows of node and interface firmware.

#include "tools/FirmwareUpdate.h"
#include "tools/gui/ToolWindows.h"

namespace vaskor {

class TFormFirmUpdate : public UpdateWindow {
    Q_OBJECT
public:
    explicit TFormFirmUpdate(TFormMain& main);
    FirmwareUpdateThread& worker() override { return thread_; }

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    NodeFirmwareUpdateThread thread_;
    Byte tn_ = 0, tg_ = 0;
};

class TFormFirmInterfaceUpdate : public UpdateWindow {
    Q_OBJECT
public:
    explicit TFormFirmInterfaceUpdate(TFormMain& main);
    FirmwareUpdateThread& worker() override { return thread_; }

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    InterfaceFirmwareUpdateThread thread_;
};

}  // namespace vaskor
