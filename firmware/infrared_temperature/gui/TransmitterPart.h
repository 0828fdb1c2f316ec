#pragma once
// The instruction part of the infrared transmitter box editors: "Execute"
// "instruction" over the instruction, the address and the command lists,
// whose ranges follow the protocol. "Send received code" takes no address
// and no command and compares nothing: it empties and turns off the
// address, the command and the three compared bytes with their compare
// boxes. Any other instruction chosen compares all three bytes again.

#include "firmware/common/gui/SelectorPart.h"

namespace vaskor {

struct TransmitterPartSpec {
    SelectorSpec lists{};
    int receivedCodeIndex = 2;  // the list index of "Send received code"
    QString addressLabel{};      // the names of the "address" and "command" captions
    QString commandLabel{};
};

class TransmitterPart : public SelectorPart {
    Q_OBJECT
public:
    explicit TransmitterPart(const TransmitterPartSpec& spec) : SelectorPart(spec.lists), tspec_(spec) {}

    QLabel* Label2 = nullptr;  // "instruction"
    QLabel* addressLabel = nullptr;
    QLabel* commandLabel = nullptr;

    void translate(const QString& section) override;
    bool comparesBytes() const override;

protected:
    void buildControls(QGroupBox* group) override;
    void laidOut(int index) override;

private:
    TransmitterPartSpec tspec_;
};

}  // namespace vaskor
