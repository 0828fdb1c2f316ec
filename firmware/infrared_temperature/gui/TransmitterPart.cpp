#include "firmware/infrared_temperature/gui/TransmitterPart.h"

#include <QGridLayout>

#include "core/gui/Controls.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

void TransmitterPart::buildControls(QGroupBox* group)
{
    Label1 = ui::label(group, QStringLiteral("Label1"), QStringLiteral("Execute"));
    Label2 = ui::label(group, QStringLiteral("Label2"), QStringLiteral("instruction"));
    addressLabel = ui::label(group, tspec_.addressLabel, QStringLiteral("address"));
    commandLabel = ui::label(group, tspec_.commandLabel, QStringLiteral("command"));
    makeControls(group);
    auto* grid = new QGridLayout(group);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ComboBox1, 0, 1, 2, 1);
    grid->addWidget(addressLabel, 2, 0);
    grid->addWidget(ComboBox2, 2, 1);
    grid->addWidget(commandLabel, 3, 0);
    grid->addWidget(ComboBox3, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
}

void TransmitterPart::translate(const QString& section)
{
    SelectorPart::translate(section);
    for (QLabel* l : {Label2, addressLabel, commandLabel})
        ui::translateControl(l, section);
}

bool TransmitterPart::comparesBytes() const
{
    return ComboBox1->currentIndex() != tspec_.receivedCodeIndex;
}

void TransmitterPart::laidOut(int index)
{
    if (index < 0)
        return;  // no instruction: the condition stays as it is
    BoxEditor* e = editor();
    const bool compares = index != tspec_.receivedCodeIndex;
    for (QCheckBox* c : {e->CheckBox1, e->CheckBox2, e->CheckBox3}) {
        c->setEnabled(compares);
        c->setChecked(compares);  // each byte list follows its compare box
    }
    if (!compares)
        for (QComboBox* c : {e->ComboBox6, e->ComboBox7, e->ComboBox8}) {
            c->setCurrentIndex(-1);
            c->setEnabled(false);
        }
    // A box instruction names boxes: its lists are no address and command.
    const bool code = index < lists().ownCount;
    addressLabel->setVisible(code);
    commandLabel->setVisible(code);
}

}  // namespace vaskor
