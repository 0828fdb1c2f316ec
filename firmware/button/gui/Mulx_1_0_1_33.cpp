#include "firmware/button/gui/Mulx_1_0_1_33.h"

#include <QGridLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Language.h"
#include "firmware/button/ThermostatSettings.h"
#include "core/gui/Controls.h"
#include "firmware/common/gui/SelectorPart.h"
#include "firmware/common/gui/ThermometerStatus.h"

namespace vaskor {

namespace {
using ui::name;
namespace tm = thermometer;
}  // namespace

TForm_3000_1_0_1_33::TForm_3000_1_0_1_33(const WindowContext& context, const ButtonWindowSpec& spec)
    : ButtonConfigWindow(context, spec)
{
    // Hints are off in this window.
    saveButton()->setToolTip(QString());

    // --- Control tab: the thermometer
    GroupBox3 = ui::group(TabSheet3, QStringLiteral("GroupBox3"), QStringLiteral("Thermometer status"));
    const ThermometerReading reading = thermometerReading(GroupBox3, 2);
    Label34 = reading.sign;
    Label33 = reading.temperature;
    auto* grid = new QGridLayout(GroupBox3);
    grid->addLayout(reading.row, 0, 0, 1, 2);
    const struct {
        const char* caption;
        int captionLabel;
        QLabel** value;
        int valueLabel;
    } values[] = {{"Thermostat value:", 12, &Label30, 30}, {"Hysteresis:", 13, &Label31, 31}, {"Thermostat state:", 14, &Label32, 32}};
    int row = 1;
    for (const auto& v : values) {
        grid->addWidget(ui::label(GroupBox3, name("Label", v.captionLabel), QLatin1String(v.caption)), row, 0);
        *v.value = ui::keepText(ui::label(GroupBox3, name("Label", v.valueLabel), tm::noValueText()));
        grid->addWidget(*v.value, row++, 1);
    }
    Edit11 = ui::named(new QLineEdit(GroupBox3), QStringLiteral("Edit11"));
    Edit11->setReadOnly(true);
    grid->addWidget(Edit11, row, 0, 1, 2);
    grid->setRowStretch(row + 1, 1);

    GroupBox4 = ui::group(TabSheet3, QStringLiteral("GroupBox4"), QStringLiteral("Thermostat control"));
    BitBtn7 = ui::button(GroupBox4, QStringLiteral("BitBtn7"), QString());
    BitBtn8 = ui::button(GroupBox4, QStringLiteral("BitBtn8"), QString());
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BitBtn8->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* thermostat = new QVBoxLayout(GroupBox4);
    for (QPushButton* b : {BitBtn7, BitBtn8}) {
        b->setFixedSize(49, 49);
        b->setIconSize(QSize(32, 32));
        thermostat->addWidget(b, 0, Qt::AlignHCenter);
    }
    thermostat->addStretch();

    // --- Control tab: the direct instructions
    GroupBox5 = ui::group(TabSheet3, QStringLiteral("GroupBox5"), QStringLiteral("All control instructions"));
    controlInstructions = ui::list(GroupBox5, QStringLiteral("ListBox4"), spec.instructions);
    controlParameters = ui::keepText(ui::list(GroupBox5, QStringLiteral("ListBox5"), tm::temperatureTexts()));
    ListBox8 = ui::keepText(ui::list(GroupBox5, QStringLiteral("ListBox8"), tm::temperatureTexts()));
    ListBox9 = ui::keepText(ui::list(GroupBox5, QStringLiteral("ListBox9"), tm::stepTexts()));
    ListBox8->hide();
    ListBox9->hide();
    Panel1 = ui::named(new QWidget(GroupBox5), QStringLiteral("Panel1"));
    auto* leds = new QGridLayout(Panel1);
    leds->setContentsMargins(0, 0, 0, 0);
    leds->addWidget(ui::label(Panel1, QStringLiteral("Label4"), QStringLiteral("Diodes")), 0, 0, 1, 2);
    for (int n = 1; n <= 8; ++n) {
        QCheckBox* c = ui::keepText(ui::check(Panel1, name("CheckBox", n), QString::number(n)));
        ledChecks << c;
        leds->addWidget(c, 1 + (n - 1) % 4, (n - 1) / 4);
    }
    leds->setRowStretch(5, 1);
    BitBtn5 = ui::button(GroupBox5, QStringLiteral("BitBtn5"), QStringLiteral("Send"));
    BitBtn5->setEnabled(false);  // until an instruction is chosen
    auto* instr = new QGridLayout(GroupBox5);
    instr->addWidget(ui::label(GroupBox5, QStringLiteral("Label15"), QStringLiteral("Instructions")), 0, 0);
    instr->addWidget(controlInstructions, 1, 0, 2, 1);
    instr->addWidget(ui::label(GroupBox5, QStringLiteral("Label16"), QStringLiteral("Temperature")), 0, 1);
    instr->addWidget(controlParameters, 1, 1, 2, 1);
    instr->addWidget(Panel1, 1, 2);
    instr->addWidget(BitBtn5, 2, 2);
    instr->setRowStretch(1, 1);
    instr->setColumnStretch(0, 3);
    instr->setColumnStretch(1, 2);

    auto* page = static_cast<QVBoxLayout*>(TabSheet3->layout());
    auto* lower = new QHBoxLayout;
    lower->addWidget(GroupBox3);
    lower->addWidget(GroupBox4);
    lower->addWidget(GroupBox5, 1);
    page->insertLayout(page->count() - 1, lower, 1);

    // --- Configure tab: the thermostat settings
    GroupBox7 = ui::group(TabSheet4, QStringLiteral("GroupBox7"), QStringLiteral("Thermostat Settings"));
    ComboBox1 = ui::keepText(ui::combo(GroupBox7, QStringLiteral("ComboBox1"), tm::temperatureTexts()));
    CheckBox9 = ui::check(GroupBox7, QStringLiteral("CheckBox9"));
    ComboBox2 = ui::keepText(ui::combo(GroupBox7, QStringLiteral("ComboBox2"), tm::hysteresisTexts()));
    auto* settings = new QGridLayout(GroupBox7);
    settings->addWidget(ui::label(GroupBox7, QStringLiteral("Label18"), QStringLiteral("Thermostat power up  value:")), 0, 0, 1, 2);
    settings->addWidget(ComboBox1, 1, 0);
    auto* lastSaved = new QHBoxLayout;
    lastSaved->addWidget(CheckBox9);
    lastSaved->addWidget(ui::label(GroupBox7, QStringLiteral("Label19"), QStringLiteral("last saved")));
    lastSaved->addStretch();
    settings->addLayout(lastSaved, 1, 1);
    settings->addWidget(ui::label(GroupBox7, QStringLiteral("Label20"), QStringLiteral("Hysteresis:")), 2, 0, 1, 2);
    settings->addWidget(ComboBox2, 3, 0);
    settings->setRowStretch(4, 1);
    settingsRow->addWidget(GroupBox7);

    connect(BitBtn7, &QPushButton::clicked, this, &TForm_3000_1_0_1_33::BitBtn7Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TForm_3000_1_0_1_33::BitBtn8Click);
    connect(controlInstructions, &QListWidget::currentRowChanged, this, &TForm_3000_1_0_1_33::ListBox4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TForm_3000_1_0_1_33::BitBtn5Click);
    connect(CheckBox9, &QCheckBox::clicked, this, &TForm_3000_1_0_1_33::CheckBox9Click);
    connect(ComboBox1, &QComboBox::activated, this, &TForm_3000_1_0_1_33::updateSave);
}

// --- thermostat and direct instructions ------------------------------------------------

void TForm_3000_1_0_1_33::BitBtn7Click()
{
    sendDirectControl(button::IncThermostat, 1, 0);
}

void TForm_3000_1_0_1_33::BitBtn8Click()
{
    sendDirectControl(button::DecThermostat, 1, 0);
}

void TForm_3000_1_0_1_33::ListBox4Click()
{
    const int i = controlInstructions->currentRow();
    Panel1->setVisible(i < button::SetThermostat);
    const QListWidget* items = i == button::SetThermostat ? ListBox8 : i > button::SetThermostat ? ListBox9 : nullptr;
    if (items && listTexts(controlParameters) != listTexts(items)) {
        controlParameters->clear();
        controlParameters->addItems(listTexts(items));
    }
    controlParameters->setCurrentRow(0);
    // Send sends what is chosen, never an instruction nobody chose.
    BitBtn5->setEnabled(i >= 0);
}

void TForm_3000_1_0_1_33::BitBtn5Click()
{
    const int i = controlInstructions->currentRow();
    const int p = controlParameters->currentRow();
    if (i < 0)
        return;
    if (i < button::SetThermostat) {
        Byte mask = 0;
        for (int n = 0; n < ledChecks.size(); ++n)
            if (ledChecks[n]->isChecked())
                mask |= Byte(1 << n);
        sendDirectControl(Byte(i), mask, 0x00);
    } else if (p >= 0) {
        const Byte param = i == button::SetThermostat ? tm::temperatureByte(p) : Byte(p + 1);
        sendDirectControl(Byte(i), param, 0xFF);
    }
}

// --- status ----------------------------------------------------------------------

std::function<std::function<void()>(const Frame&)> TForm_3000_1_0_1_33::ownDecoder()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const tm::Texts texts = tm::translatedTexts(tm::kThermostatButton, section(), listTexts(instructionList()));
    return [=, this](const Frame& f) -> std::function<void()> {
        const auto u = tm::decodeMessage(f, tn, tg, tm::kThermostatButton, texts);
        if (!u)
            return {};
        return [this, u = *u] { showThermometer(u); };
    };
}

void TForm_3000_1_0_1_33::showThermometer(const tm::Update& u)
{
    vaskor::showThermometer({Label34, Label33, Label30, Label31, Label32}, u);
    if (u.event)
        Edit11->setText(*u.event);
}

// --- Configure tab ---------------------------------------------------------------------

box::Listing TForm_3000_1_0_1_33::listing() const
{
    box::Listing l = ButtonConfigWindow::listing();
    l.own = button::thermostatTexts(l.instructions.mid(0, table_.ownCount));
    return l;
}

QList<QStringList> TForm_3000_1_0_1_33::moreParameters() const
{
    return {listTexts(ListBox8), listTexts(ListBox9)};
}

bool TForm_3000_1_0_1_33::showSettings(const ConfigBytes& image)
{
    // The power-up list and the hysteresis are bound settings; the tick
    // says which byte the list shows.
    const bool lastSaved = button::powerUpShown(image.data()).lastSaved;
    CheckBox9->setChecked(lastSaved);
    ComboBox1->setEnabled(imageRead() && !lastSaved);
    updateSave();
    return true;
}

void TForm_3000_1_0_1_33::enableSettings(bool read)
{
    CheckBox9->setEnabled(read);
    ComboBox1->setEnabled(read && !CheckBox9->isChecked());
    updateSave();
}

void TForm_3000_1_0_1_33::updateSave()
{
    const bool unchosen = !CheckBox9->isChecked() && ComboBox1->currentIndex() < 0 &&
                          edited()[button::kPowerUpOffset] == thermometer::kPowerUpLastSaved;
    saveButton()->setEnabled(imageRead() && !unchosen);
}

void TForm_3000_1_0_1_33::resetSettings()
{
    CheckBox9->setChecked(false);
    CheckBox9->setEnabled(false);
}

void TForm_3000_1_0_1_33::CheckBox9Click()
{
    if (!imageRead())
        return;
    const bool ticked = CheckBox9->isChecked();
    ComboBox1->setCurrentIndex(button::lastSavedToggled(ticked, core().ConfigImage.data(), edited().data()));
    ComboBox1->setEnabled(!ticked);
    updateSave();
}

// --- box editor ----------------------------------------------------------------------

BoxEditorSpec thermostatBoxEditor()
{
    using P = ParameterList;
    const InstructionLists leds = buttonLedLists();
    // The thermostat instructions take no parameter 2: 0xFF.
    const ParameterList noSecond{P::Items::BoxCounts, P::Position::None, P::Show::Hidden, 0, Byte(0xFF)};
    const InstructionLists temperature{{P::Items::More1, P::Position::First, P::Show::Used, tm::kMinTemperature},
                                       noSecond};
    const InstructionLists step{{P::Items::More2, P::Position::First, P::Show::Used, 1}, noSecond};
    SelectorSpec s;
    s.own = {leds, leds, leds, temperature, step, step};
    s.channels = 8;
    return {.section = QStringLiteral("MULX 1.0.1.x"),
            .part = [s] { return std::make_unique<SelectorPart>(s); },
            .size = {627, 422}};
}

}  // namespace vaskor
