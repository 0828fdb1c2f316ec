#include "firmware/button/gui/ButtonWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Controls.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"
#include "firmware/common/gui/SelectorPart.h"

namespace vaskor {

namespace {

QList<Setting> eventSettings(const ButtonWindowSpec& spec)
{
    QList<Setting> s;
    for (int b = 1; b <= spec.eventButtons; ++b)
        for (int j = 0; j < button::kEvents; ++j)
            s << Setting{.control = ui::name("CheckBox", 10 + 7 * (b - 1) + j),
                         .codec = button::eventSetting(spec.eventButtons, b, j)};
    return s;
}

ConfigImageSpec buttonConfig(const ButtonWindowSpec& spec)
{
    ConfigImageSpec c;
    c.shownBoxes = spec.boxes;
    c.instructions = spec.instructions + box::boxControlTexts();
    c.ownCount = int(spec.instructions.size());
    c.delayColumn = false;
    c.settings = eventSettings(spec) + spec.settings;
    c.askWhenConfigureLeft = spec.askWhenConfigureLeft;
    c.comparedBytes = spec.comparedBytes;
    c.savedMessageFirst = spec.savedMessageFirst;
    c.boxGroup = spec.boxGroup;
    // A code between the own and the box instructions shows as its number.
    c.unknownCodesAsNumbers = true;
    // Yes to the question saves, then takes the node out of programming mode.
    c.exitAfterSaveOnControl = true;
    c.readButton = spec.readButton;
    c.eraseButton = spec.boxes > 0 ? spec.eraseButton : QString();
    c.saveButton = spec.saveButton;
    c.delayList.clear();
    c.instructionList = QStringLiteral("ListBox1");
    c.boxNumberList = QStringLiteral("ListBox2");
    c.boxCountList = QStringLiteral("ListBox3");
    return c;
}

using ui::name;
}  // namespace

ButtonConfigWindow::ButtonConfigWindow(const WindowContext& context, const ButtonWindowSpec& spec)
    : ConfigImageWindow(context, spec.frame, buttonConfig(spec)), buttonSpec_(spec)
{
    // --- Control tab
    const ButtonControls c = buildButtonControls(
        TabSheet3, spec.channels, spec.pictures, [this](int n, bool down) {
            if (down)
                SpeedButtonMouseDown(n);
            else
                SpeedButtonMouseUp(n);
        },
        [this](int n) { ImageClick(n); });
    GroupBox1 = c.status;
    GroupBox2 = c.simulate;
    panel = c.panel;
    if (spec.frame.healthCheck) {
        Label9->setParent(GroupBox1);
        BitBtn6->setParent(GroupBox1);
        auto* health = new QVBoxLayout;
        health->addWidget(Label9, 0, Qt::AlignRight);
        health->addWidget(BitBtn6, 0, Qt::AlignRight);
        c.statusTop->addLayout(health);
        // The button family shows the Health Check as the form has it,
        // unless the window translates it.
        if (!spec.healthTranslated)
            ui::keepText(BitBtn6);
    }
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2);
    control->addStretch();
    if (!spec.frame.healthCheck) {
        Edit4 = ui::focusHolder(TabSheet3, QStringLiteral("Edit4"));
        control->addWidget(Edit4);
    }

    // --- Configure tab: the events on which each button sends a message
    settingsRow = new QHBoxLayout;
    settingsArea->addLayout(settingsRow);
    if (spec.boxes == 0)
        settingsArea->addStretch();
    if (spec.eventButtons > 0) {
        const EventGridNames& n = spec.events;
        eventGroup = ui::group(TabSheet4, n.group, QStringLiteral("Button Settings"));
        auto* grid = new QGridLayout(eventGroup);
        grid->addWidget(ui::label(eventGroup, n.caption, QStringLiteral("Send message when button:")), 0, 0);
        for (int b = 1; b <= spec.eventButtons; ++b) {
            QLabel* digit = ui::keepText(ui::label(eventGroup, name("Label", n.digitLabels.value(b - 1)), QString::number(b)));
            grid->addWidget(digit, 0, b, Qt::AlignCenter);
        }
        for (int j = 0; j < button::kEvents; ++j)
            grid->addWidget(ui::label(eventGroup, name("Label", n.eventLabels.value(j)), button::eventTexts()[j]), 1 + j, 0);
        for (int b = 1; b <= spec.eventButtons; ++b) {
            QList<QCheckBox*> column;
            for (int j = 0; j < button::kEvents; ++j) {
                QCheckBox* box = ui::check(eventGroup, name("CheckBox", 10 + 7 * (b - 1) + j));
                column << box;
                grid->addWidget(box, 1 + j, b, Qt::AlignCenter);
            }
            eventChecks << column;
        }
        grid->setColumnStretch(spec.eventButtons + 1, 1);
        settingsRow->addWidget(eventGroup);
    }
    // The remaining characters keep the form's text until the notes change.
    ui::keepText(Label10);
}

// --- simulated presses and LEDs ------------------------------------------------------

void ButtonConfigWindow::SpeedButtonMouseDown(int n)
{
    core().SendFrame(button::simulatedPress(core().TargetNode, core().TargetGroup, n, true));
}

void ButtonConfigWindow::SpeedButtonMouseUp(int n)
{
    core().SendFrame(button::simulatedPress(core().TargetNode, core().TargetGroup, n, false));
}

void ButtonConfigWindow::ImageClick(int led)
{
    sendDirectControl(button::Toggle, Byte(1 << (led - 1)), 0);
}

// --- box list and status ----------------------------------------------------------------

box::Listing ButtonConfigWindow::listing() const
{
    box::Listing l = ConfigImageWindow::listing();
    const QStringList own = listTexts(ListBox4).mid(0, table_.ownCount);
    const QString diode = buttonSpec_.diodeWord.isEmpty() ? QString() : Translate(section(), buttonSpec_.diodeWord);
    l.own = button::ledTexts(own, diode, buttonSpec_.diodeBits);
    return l;
}

StatusCycle ButtonConfigWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const button::Channels channels = buttonSpec_.channels;
    const ButtonPanel pictures = panel;
    const QString uptimeWord = Translate(section(), QStringLiteral("Uptime"));
    const auto own = ownDecoder();
    StatusCycle cycle = buttonSpec_.statusOnly ? StatusCycle::statusOnly({}) : StatusCycle{};
    const bool uptime = cycle.uptime;
    // Runs on the worker with the copies above; what it answers runs on the
    // user-interface thread.
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        if (auto work = pictureWork(f, tn, tg, channels, pictures))
            return work;
        if (own)
            if (auto work = own(f))
                return work;
        if (uptime)
            if (const auto u = status::uptimeText(f, tn, tg, uptimeWord))
                return [this, text = *u] { Label9->setText(text); };
        return {};
    };
    return cycle;
}

QWidget* ButtonConfigWindow::controlFocus()
{
    return buttonSpec_.frame.healthCheck ? static_cast<QWidget*>(BitBtn6) : Edit4;
}

// --- box editors ----------------------------------------------------------------------

InstructionLists buttonLedLists()
{
    using P = ParameterList;
    // The LED mask, and parameter 2 always 0.
    return {{P::Items::BoxNumbers, P::Position::None, P::Show::Hidden},
            {P::Items::BoxCounts, P::Position::None, P::Show::Hidden, 0, Byte(0)},
            true};
}

BoxEditorSpec buttonBoxEditor(const ButtonBoxEditorSpec& spec)
{
    const InstructionLists leds = buttonLedLists();
    SelectorSpec s;
    s.own = {leds, leds, leds};
    s.channels = spec.leds;
    return {.section = spec.section,
            .part = [s] { return std::make_unique<SelectorPart>(s); },
            .size = {627, 422}};
}

}  // namespace vaskor
