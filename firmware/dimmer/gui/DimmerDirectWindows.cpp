#include "firmware/dimmer/gui/DimmerDirectWindows.h"

#include <algorithm>

#include <QGridLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Controls.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/BoxImageWindow.h"
#include "firmware/common/gui/ListsPart.h"
#include "firmware/dimmer/DimmerRows.h"

namespace vaskor {

namespace {
namespace S = dimmer::Setting;
using ui::name;

DirectAccessSpec directSpec(const DimmerDirectSpec& spec)
{
    const int offsets[3] = {S::Minimum, S::Maximum, S::DimmingTime};
    DirectAccessSpec d;
    d.boxGroup = QStringLiteral("GroupBox5");
    d.boxGroupTitle = spec.boxGroupTitle;
    d.rowsResetOnConfigure = spec.usableUnread;
    d.readButton = QStringLiteral("BitBtn2");
    d.eraseButton = QStringLiteral("BitBtn3");
    d.eraseCaption = spec.eraseCaption;
    // The calibrated firmware leaves programming mode when the Control tab
    // is shown instead.
    d.exitOnConfigureLeft = !spec.meaning.calibration;
    // The value labels go back to their unread text at a showing where the
    // lists are off until a Read; elsewhere they keep what the last Read or
    // Change showed.
    for (int i = 0; i < 3; ++i)
        d.settings << Setting{.control = name("ComboBox", i + 1),
                              .codec = setting::byteIndex(offsets[i]),
                              .valueLabel = name("Label", 50 + 10 * i),
                              .valueText = setting::decimal(offsets[i], i == 2 ? QStringLiteral(" s") : QString()),
                              .valueUnread = spec.meaning.calibration ? spec.valueUnread : QString()};
    return d;
}
}  // namespace

FirmwareWindowSpec dimmerDirectFrame(const QString& version, bool exitOnControl)
{
    return {.caption = version,
            .section = version,
            .notesPage = false,
            .healthCheck = false,
            .exitProgrammingOnControl = exitOnControl,
            .panelWidth = 177,
            .names = {.uptime = QString(), .healthButton = QString(), .close = QStringLiteral("BitBtn5")}};
}

DimmerDirectWindow::DimmerDirectWindow(const WindowContext& context, const DimmerDirectSpec& spec)
    : DirectAccessWindow(context, spec.frame, directSpec(spec)), dimmer_(spec)
{
    control = new DimmerControl(*this, TabSheet3, ListBox3,
                                {.instructions = spec.instructions,
                                 .mains = false,
                                 .sendButton = QStringLiteral("BitBtn1"),
                                 .instructionCaption = QStringLiteral("Instruction"),
                                 .reportForm = dimmer::LevelReportForm::Any,
                                 .messageType = spec.messageType,
                                 .levelText = spec.levelText});

    GroupBox4 = ui::group(TabSheet4, QStringLiteral("GroupBox4"), QStringLiteral("Settings"));
    auto* grid = new QGridLayout(GroupBox4);
    const QStringList captions = {QStringLiteral("Minimum value"), QStringLiteral("Maximum value"),
                                  QStringLiteral("Dimming time from 0 -100%")};
    for (int i = 0; i < 3; ++i) {
        QComboBox* list = ui::keepText(ui::combo(GroupBox4, name("ComboBox", i + 1), box::numberList(0, 255)));
        QLabel* value = ui::keepText(ui::label(GroupBox4, name("Label", 50 + 10 * i), spec.valueUnread));
        settingLists << list;
        valueLabels << value;
        grid->addWidget(ui::label(GroupBox4, name("Label", 14 + i), captions[i]), i, 0);
        grid->addWidget(list, i, 1);
        grid->addWidget(value, i, 2);
    }
    changeButton = ui::button(GroupBox4, QStringLiteral("BitBtn4"), QStringLiteral("Change"));
    changeButton->setToolTip(QStringLiteral("Zapisz ustawienia"));
    grid->addWidget(changeButton, 0, 4, Qt::AlignTop);
    grid->setColumnStretch(3, 1);
    configureArea->addWidget(GroupBox4);

    if (spec.meaning.calibration) {
        TabSheet5 = ui::named(new QWidget, QStringLiteral("TabSheet5"));
        PageControl1->insertTab(pageIndex(TabSheet4) + 1, TabSheet5, QStringLiteral("Calibration"));
        calibration = new CalibrationTab(TabSheet5, core(),
                                         {.section = section(),
                                          .bottomValueName = QStringLiteral("Label4"),
                                          .group = QStringLiteral("GroupBox6"),
                                          .savedText = QStringLiteral("Settings have been changed."),
                                          .messagesInSection = true});
        connect(calibration, &CalibrationTab::written, this, &DimmerDirectWindow::blockWritten);
        connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
            if (index == pageIndex(TabSheet5))
                calibration->TabSheet5Show();
        });
    }
    connect(changeButton, &QPushButton::clicked, this, &DimmerDirectWindow::BitBtn4Click);
    // Only the user's choice or a Read gives a list a value.
    for (QComboBox* c : settingLists)
        connect(c, &QComboBox::activated, this, &DimmerDirectWindow::updateChange);
}

void DimmerDirectWindow::resetAfterControl()
{
    DirectAccessWindow::resetAfterControl();
    control->reset();
    // The box editor reads its own box from the node, so the box list and
    // Erase need no Read where the window does not ask for one.
    ListView1->setEnabled(dimmer_.usableUnread);
    BitBtn4->setEnabled(dimmer_.usableUnread);  // Erase
    if (dimmer_.meaning.calibration)
        for (QComboBox* c : settingLists)
            c->setEnabled(false);
    read_ = false;
    updateChange();
}

void DimmerDirectWindow::updateChange()
{
    const bool chosen = std::all_of(settingLists.begin(), settingLists.end(),
                                    [](const QComboBox* c) { return c->currentIndex() >= 0; });
    changeButton->setEnabled((read_ || dimmer_.usableUnread) && chosen);
}

void DimmerDirectWindow::readImage(const EepromBytes& e)
{
    if (!dimmer_.meaning.calibration)
        return;
    core().EepromImage = e;
}

void DimmerDirectWindow::readDone()
{
    read_ = true;
    ListView1->setEnabled(true);
    BitBtn4->setEnabled(true);
    for (QComboBox* c : settingLists)
        c->setEnabled(true);
    updateChange();
}

BoxLists DimmerDirectWindow::boxLists() const
{
    BoxLists l;
    l.instructions = listTexts(control->ListBox1);
    l.delays = listTexts(ListBox3);
    l.ownCount = int(l.instructions.size());
    l.ownParameters = box::levelValueTexts();
    return l;
}

std::array<QString, 4> DimmerDirectWindow::rowTexts(const box::Entry& e) const
{
    return dimmer::directRowTexts({.texts = listTexts(control->ListBox1), .levelGap = dimmer_.readLevelGap}, e);
}

std::array<QString, 4> DimmerDirectWindow::storedRowTexts(int, const box::Entry& e) const
{
    return dimmer::directRowTexts({.texts = listTexts(control->ListBox1), .levelGap = QString()}, e);
}

// Change: minimum, maximum and dimming time as chosen, the calibration
// bytes as last read where the firmware keeps them, 0xFF for the rest; the
// echo must carry the same eight bytes.
void DimmerDirectWindow::BitBtn4Click()
{
    Core& c = core();
    if (!c.EnterNodeProgramming(c.TargetNode, c.TargetGroup))
        return;
    EepromBytes chosen = c.EepromImage;
    if (!takeSettings(chosen.data()))
        return;
    const Byte* read = c.EepromImage.data();
    const dimmer::Block block =
        dimmer::changeBlock(dimmer_.meaning, chosen[S::Minimum], chosen[S::Maximum], chosen[S::DimmingTime],
                            read[S::CalibrationOffset], read[S::CalibrationGain]);
    Data8 d;
    std::copy(block.begin(), block.end(), d.begin());
    if (!c.MemoryStep(configOffsetAddress(dimmer::kBlockOffset), MemoryCommand::Write, d)) {
        Dialogs::message(text("Transmission error."));
        CGauge2->setValue(0);
        return;
    }
    blockWritten(block);
    Dialogs::message(text("Settings have been changed."));
}

void DimmerDirectWindow::blockWritten(const dimmer::Block& block)
{
    // The EEPROM image holds the good Read of this showing.
    if (read_ && dimmer_.meaning.calibration)
        std::copy(block.begin(), block.end(), core().EepromImage.begin() + dimmer::kBlockOffset);
    EepromBytes shown{};
    std::copy(block.begin(), block.end(), shown.begin() + dimmer::kBlockOffset);
    boundSettings().show(shown.data());
    updateChange();
}

bool DimmerDirectWindow::pageLeft(int from, int to)
{
    if (calibration && from == pageIndex(TabSheet5))
        calibration->TabSheet5Exit();
    return DirectAccessWindow::pageLeft(from, to);
}

bool DimmerDirectWindow::closeQuery()
{
    if (calibration && PageControl1->currentWidget() == TabSheet5)
        calibration->TabSheet5Exit();
    return FirmwareWindow::closeQuery();
}

StatusCycle DimmerDirectWindow::statusCycle()
{
    return StatusCycle::statusOnly(control->decoder(core().TargetNode, core().TargetGroup, section()));
}

BoxEditorSpec dimmerDirectBoxEditor(const QString& section)
{
    using P = ParameterList;
    // The value keeps its position while hidden, so what OK writes for it
    // is what the list still holds; the delay starts at "0s".
    const InstructionLists both{{P::Items::Parameters, P::Position::Kept}, {P::Items::Delays}};
    const InstructionLists delayOnly{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden}, {P::Items::Delays}};
    const InstructionLists nothing{{P::Items::Parameters, P::Position::Kept, P::Show::Hidden},
                                   {P::Items::Delays, P::Position::First, P::Show::Hidden}};
    SelectorSpec s;
    s.own = {both, delayOnly, delayOnly, delayOnly, nothing, nothing, both};
    return {.section = section,
            .part = [s] { return std::make_unique<ListsPart>(s, true); },
            .style = [] {
                BoxEditorStyle st = directEditorStyle();
                st.olderCondition = true;
                return st;
            }(),
            .size = {544, 360}};
}

}  // namespace vaskor
