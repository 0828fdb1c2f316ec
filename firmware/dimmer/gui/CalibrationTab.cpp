#include "firmware/dimmer/gui/CalibrationTab.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/gui/Dialogs.h"
#include "core/Language.h"
#include "firmware/common/gui/BoxImageWindow.h"
#include "core/gui/Controls.h"

namespace vaskor {

CalibrationTab::CalibrationTab(QWidget* page, Core& core, const CalibrationTabSpec& spec)
    : QObject(page), core_(core), spec_(spec)
{
    GroupBox5 = ui::group(page, spec.group, QStringLiteral("Choose bottom and top value of calibration"));
    band = new CalibrationBandControl(GroupBox5, spec.bottomValueName);
    BitBtn7 = ui::button(GroupBox5, QStringLiteral("BitBtn7"), QStringLiteral("Read"));
    BitBtn8 = ui::button(GroupBox5, QStringLiteral("BitBtn8"), QStringLiteral("Reset"));
    BitBtn6 = ui::button(GroupBox5, QStringLiteral("BitBtn6"), QStringLiteral("Save"));
    for (QPushButton* b : {BitBtn8, BitBtn6})
        b->setToolTip(QStringLiteral("Zapisz ustawienia"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {BitBtn7, BitBtn8, BitBtn6})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* row = new QHBoxLayout(GroupBox5);
    row->addWidget(band, 1);
    row->addLayout(buttons);
    (new QVBoxLayout(page))->addWidget(GroupBox5);

    connect(BitBtn7, &QPushButton::clicked, this, &CalibrationTab::BitBtn7Click);
    connect(BitBtn6, &QPushButton::clicked, this, &CalibrationTab::BitBtn6Click);
    connect(BitBtn8, &QPushButton::clicked, this, &CalibrationTab::BitBtn8Click);
    TabSheet5Show();
}

QString CalibrationTab::message(const QString& text) const
{
    return Translate(spec_.messagesInSection ? spec_.section : QStringLiteral("Message"), text);
}

void CalibrationTab::TabSheet5Show()
{
    band->setReadState(false);
    BitBtn6->setEnabled(false);
    BitBtn8->setEnabled(false);
}

void CalibrationTab::TabSheet5Exit()
{
    if (!band->changed())
        return;
    if (Dialogs::question(Translate(spec_.section, QStringLiteral("Save calibration?")), vaskorCaption()) == Answer::Yes)
        save();
    else
        band->clearChanged();
}

void CalibrationTab::BitBtn7Click()
{
    if (!core_.EnterNodeProgramming(core_.TargetNode, core_.TargetGroup))
        return;
    Data8 d = kAllFF;
    if (!core_.MemoryStep(configOffsetAddress(dimmer::kBlockOffset), MemoryCommand::Read, d)) {
        Dialogs::message(message(QStringLiteral("Transmission error.")));
        return;
    }
    const int at = dimmer::Setting::CalibrationOffset - dimmer::kBlockOffset;
    band->showRead(dimmer::bandOf({.offset = d[at], .gain = d[at + 1]}));
    band->setReadState(true);
    BitBtn6->setEnabled(true);
    BitBtn8->setEnabled(true);
    Dialogs::message(message(QStringLiteral("Configuration has been read.")), vaskorCaption());
    band->clearChanged();
}

void CalibrationTab::BitBtn6Click()
{
    save();
}

void CalibrationTab::BitBtn8Click()
{
    if (Dialogs::question(Translate(spec_.section, QStringLiteral("Reset calibration?")), vaskorCaption()) == Answer::No)
        return;
    band->reset();
    save();
}

bool CalibrationTab::save()
{
    const dimmer::Block block = dimmer::calibrationBlock(dimmer::calibrationOf(band->band()));
    if (!core_.EnterNodeProgramming(core_.TargetNode, core_.TargetGroup))
        return false;
    Data8 d;
    std::copy(block.begin(), block.end(), d.begin());
    if (!core_.MemoryStep(configOffsetAddress(dimmer::kBlockOffset), MemoryCommand::Write, d)) {
        Dialogs::message(message(QStringLiteral("Transmission error.")));
        return false;
    }
    Dialogs::message(message(spec_.savedText), vaskorCaption());
    emit written(block);
    band->clearChanged();
    return true;
}

}  // namespace vaskor
