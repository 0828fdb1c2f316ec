#pragma once
// The infrared receiver windows MULX 1.0.3.0 and 1.0.3.2: they only listen.
// From the showing until the closing their worker watches the bus for the
// target's receiver messages and shows the last code with its names;
// 1.0.3.2 also logs each change of the code. They send nothing and never
// touch the target's programming mode.

#include <optional>
#include <QTreeWidget>

#include "firmware/common/gui/FirmwareWindow.h"
#include "firmware/infrared_temperature/InfraredCodes.h"

namespace vaskor {

struct InfraredReceiverSpec {
    FirmwareWindowSpec frame{};
    int messageType = FrameType::IrReceiverMessage;  // the module message it shows
    // The captions apart from the texts, the code log, the title and the
    // picture (1.0.3.2); otherwise each label holds its caption and text.
    bool log = false;
    bool translateClose = false;  // the Close button's caption is translated
    QSize clientArea{686, 434};
    int panelWidth = 177;
};

class InfraredReceiverWindow : public FirmwareWindow {
    Q_OBJECT
public:
    InfraredReceiverWindow(const WindowContext& context, const InfraredReceiverSpec& spec);

    QGroupBox* GroupBox1;
    // The code, address and command texts: Label1..Label3 with their words,
    // or (with the log) Label8..Label10 beside the captions Label5..Label7.
    std::array<QLabel*, 3> texts{};
    std::array<QLabel*, 3> captions{};
    QTreeWidget* ListView1 = nullptr;  // the code log

protected:
    void resetAfterControl() override;
    void translateMember() override;
    StatusCycle statusCycle() override;

private:
    void showCode(const infrared::CodeTexts& t);
    void logCode(const Frame& f);

    const InfraredReceiverSpec spec_;
    std::array<QString, 3> words_;  // "Code", "Address", "Command", translated
    std::optional<std::array<Byte, 3>> logged_;
};

// The description of a receiver window's frame: caption and section are
// its version.
// 1.0.3.0 names its identity captions Label4..Label6; the window with the
// log has the title Label4 over the module's picture.
FirmwareWindowSpec infraredReceiverFrame(const QString& version, bool log);

}  // namespace vaskor
