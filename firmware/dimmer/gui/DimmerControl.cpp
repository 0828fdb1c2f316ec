#include "firmware/dimmer/gui/DimmerControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/DimmerSettings.h"
#include "core/gui/Controls.h"
#include "firmware/common/gui/FirmwareWindow.h"

namespace vaskor {

DimmerControl::DimmerControl(FirmwareWindow& window, QWidget* page, QListWidget* delays, const DimmerControlSpec& spec)
    : QObject(page), ListBox3(delays), window_(window), spec_(spec)
{
    GroupBox1 = ui::group(page, QStringLiteral("GroupBox1"), QStringLiteral("Dimmer status"));
    levelGauge = new LevelGauge(GroupBox1);
    ui::keepText(levelGauge->label)->setText(spec.levelText);
    Edit11 = ui::named(new QLineEdit(GroupBox1), QStringLiteral("Edit11"));
    Edit11->setReadOnly(true);
    auto* status = new QGridLayout(GroupBox1);
    status->addWidget(levelGauge, 0, 0, 3, 1);
    status->addWidget(Edit11, 0, 1, 1, 2);
    if (spec.mains) {
        Label10 = ui::label(GroupBox1, QStringLiteral("Label10"), QStringLiteral("Mains Frequency:"));
        status->addWidget(Label10, 1, 1);
    }
    if (spec.uptime) {
        spec.uptime->setParent(GroupBox1);
        spec.uptime->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        status->addWidget(spec.uptime, 2, 1);
    }
    if (spec.health) {
        spec.health->setParent(GroupBox1);
        status->addWidget(spec.health, 2, 2, Qt::AlignRight);
    }
    status->setColumnStretch(1, 1);

    GroupBox3 = ui::group(page, QStringLiteral("GroupBox3"), QStringLiteral("Control"));
    TrackBar1 = new LevelTrackBar(GroupBox3, QStringLiteral("TrackBar1"));
    TrackBar1->bind([this](Byte level) { window_.sendDirectControl(0, level, 0); },
                    [this] { return window_.core().settings().ResponseTimeout; });
    (new QVBoxLayout(GroupBox3))->addWidget(TrackBar1, 0, Qt::AlignHCenter);

    GroupBox2 = ui::group(page, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label11 = ui::label(GroupBox2, QStringLiteral("Label11"), spec.instructionCaption);
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), spec.instructions);
    Label12 = ui::label(GroupBox2, QStringLiteral("Label12"), QStringLiteral("Value"));
    ListBox2 = ui::keepText(ui::list(GroupBox2, QStringLiteral("ListBox2"), box::numberList(0, 255)));
    Label13 = ui::label(GroupBox2, QStringLiteral("Label13"), QStringLiteral("Delay time"));
    ListBox3->setParent(GroupBox2);
    send = ui::button(GroupBox2, spec.sendButton, QStringLiteral("Send"));
    ui::captionedColumns(GroupBox2,
                         {{.caption = Label11, .widget = ListBox1},
                          {.caption = Label12, .widget = ListBox2},
                          {.caption = Label13, .widget = ListBox3}},
                         {send});
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1, 1);
    top->addWidget(GroupBox3);
    auto* control = new QVBoxLayout(page);
    control->addLayout(top);
    control->addWidget(GroupBox2, 1);

    connect(send, &QPushButton::pressed, this, &DimmerControl::pressed);
    connect(send, &QPushButton::released, this, &DimmerControl::released);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &DimmerControl::ListBox1Click);
}

void DimmerControl::reset()
{
    ListBox1->setCurrentRow(0);
    ListBox2->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    ListBox1Click();
}

void DimmerControl::ListBox1Click()
{
    const int i = ListBox1->currentRow();
    // The value list holds levels, or the dimming times for the instruction
    // that takes one; when its items change it starts at the first, so Send
    // never sends a value nobody sees.
    if (spec_.timeCode >= 0) {
        const QStringList& items = i == spec_.timeCode ? dimmer::dimmingTimeTexts() : box::numberList(0, 255);
        if (listTexts(ListBox2) != items) {
            ListBox2->clear();
            ListBox2->addItems(items);
            ListBox2->setCurrentRow(0);
        }
    }
    ListBox2->setEnabled(spec_.levelCodes.contains(i) || i == spec_.timeCode);
    const bool noDelay = spec_.noDelayCodes.contains(i) || i == spec_.timeCode;
    ListBox3->setEnabled(!noDelay);
    if (noDelay)
        ListBox3->setCurrentRow(0);
}

// Every list keeps a current row from the showing on, so what is sent is
// always an item of its list.
void DimmerControl::pressed()
{
    window_.sendDirectControl(Byte(ListBox1->currentRow()), Byte(ListBox2->currentRow()), Byte(ListBox3->currentRow()));
}

void DimmerControl::released()
{
    if (dimmer::isStopStart(ListBox1->currentRow()))
        window_.sendDirectControl(4, Byte(ListBox2->currentRow()), Byte(ListBox3->currentRow()));
}

std::function<std::function<void()>(const Frame&)> DimmerControl::decoder(Byte tn, Byte tg, const QString& section) const
{
    const QStringList instructions = listTexts(ListBox1);
    const QList<int> levelCodes = spec_.levelCodes;
    const QString inWord = Translate(section, QStringLiteral("in"));
    const QString mainsWord = Translate(section, QStringLiteral("Mains Frequency"));
    const bool mains = spec_.mains;
    const auto form = spec_.reportForm;
    const int type = spec_.messageType;
    DimmerControl* self = const_cast<DimmerControl*>(this);
    return [=](const Frame& f) -> std::function<void()> {
        if (const auto r = dimmer::levelReport(f, type, tn, tg, form)) {
            const QString text =
                dimmer::instructionText(instructions, levelCodes, r->instruction, r->value, r->delay, inWord);
            return [self, level = r->level, text] {
                self->TrackBar1->showLevel(level);
                self->levelGauge->showLevel(level);
                self->Edit11->setText(text);
            };
        }
        if (mains)
            if (const auto m = dimmer::mainsReport(f, tn, tg))
                return [self, text = dimmer::mainsText(m->d3, m->d4, mainsWord)] { self->Label10->setText(text); };
        return {};
    };
}

}  // namespace vaskor
