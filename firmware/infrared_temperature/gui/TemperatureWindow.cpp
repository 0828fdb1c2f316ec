#include "firmware/infrared_temperature/gui/TemperatureWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/gui/BoxList.h"
#include "core/gui/Controls.h"
#include "firmware/common/gui/ListsPart.h"
#include "firmware/common/gui/ThermometerStatus.h"
#include "firmware/infrared_temperature/TemperatureSensor.h"

namespace vaskor {

namespace {

const QString kSection = QStringLiteral("MULX 1.0.4.0");
const QStringList kInstructions = {QStringLiteral("Set thermostat to"), QStringLiteral("Dec thermostat by"),
                                   QStringLiteral("Inc thermostat by")};
constexpr Byte kSet = 0, kDec = 1, kInc = 2;

FirmwareWindowSpec temperatureFrame()
{
    // BitBtn6 and BitBtn7 are the thermostat's buttons.
    return {.caption = kSection,
            .section = kSection,
            .notesPage = false,
            .healthCheck = false,
            .exitProgrammingOnControl = false,
            .size = {815, 483},
            .names = {.uptime = QString(), .healthButton = QString()}};
}

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    QLabel* l = ui::keepText(ui::label(parent, name, thermometer::noValueText()));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

TemperatureSensorWindow::TemperatureSensorWindow(const WindowContext& context)
    : DirectAccessWindow(context, temperatureFrame(),
                         {.boxGroup = QStringLiteral("GroupBox5"),
                          .columnWidths = {40, 150, 80, 70, 100},
                          .rowsResetOnConfigure = true})
{
    Panel2->setFixedWidth(177);

    // --- Control tab
    GroupBox3 = ui::group(TabSheet3, QStringLiteral("GroupBox3"), QStringLiteral("Thermometer status"));
    const ThermometerReading reading = thermometerReading(GroupBox3, 2.2);
    Label34 = reading.sign;
    Label33 = reading.temperature;
    Label12 = ui::label(GroupBox3, QStringLiteral("Label12"), QStringLiteral("Thermostat value:"));
    Label13 = ui::label(GroupBox3, QStringLiteral("Label13"), QStringLiteral("Hysteresis:"));
    Label14 = ui::label(GroupBox3, QStringLiteral("Label14"), QStringLiteral("Thermostat state:"));
    Label30 = valueLabel(GroupBox3, QStringLiteral("Label30"));
    Label31 = valueLabel(GroupBox3, QStringLiteral("Label31"));
    Label32 = valueLabel(GroupBox3, QStringLiteral("Label32"));
    Edit11 = ui::named(new QLineEdit(GroupBox3), QStringLiteral("Edit11"));
    Edit11->setReadOnly(true);
    auto* status = new QGridLayout(GroupBox3);
    status->addLayout(reading.row, 0, 0, 1, 3);
    const std::pair<QLabel*, QLabel*> values[] = {{Label12, Label30}, {Label13, Label31}, {Label14, Label32}};
    for (int c = 0; c < 3; ++c) {
        status->addWidget(values[c].first, 1, c, Qt::AlignHCenter);
        status->addWidget(values[c].second, 2, c, Qt::AlignHCenter);
    }
    status->addWidget(Edit11, 3, 0, 1, 3);

    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), QStringLiteral("Thermostat control"));
    BitBtn6 = ui::button(GroupBox1, QStringLiteral("BitBtn6"), QString());
    BitBtn7 = ui::button(GroupBox1, QStringLiteral("BitBtn7"), QString());
    BitBtn6->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BitBtn6->setToolTip(QStringLiteral("+1 °C"));
    BitBtn7->setToolTip(QStringLiteral("-1 °C"));
    auto* thermostat = new QVBoxLayout(GroupBox1);
    for (QPushButton* b : {BitBtn6, BitBtn7}) {
        b->setMinimumSize(64, 48);
        b->setIconSize(QSize(32, 32));
        thermostat->addWidget(b, 0, Qt::AlignHCenter);
    }

    GroupBox2 = ui::group(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label15 = ui::label(GroupBox2, QStringLiteral("Label15"), QStringLiteral("Instructions"));
    Label16 = ui::label(GroupBox2, QStringLiteral("Label16"), QStringLiteral("Temperature"));
    Label17 = ui::label(GroupBox2, QStringLiteral("Label17"), QStringLiteral("Delay time"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), kInstructions);
    ListBox2 = ui::keepText(ui::list(GroupBox2, QStringLiteral("ListBox2"), thermometer::temperatureTexts()));
    ListBox4 = ui::keepText(ui::list(GroupBox2, QStringLiteral("ListBox4"), thermometer::stepTexts()));
    ListBox3->setParent(GroupBox2);
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    auto* instructions = new QGridLayout(GroupBox2);
    instructions->addWidget(Label15, 0, 0);
    instructions->addWidget(ListBox1, 1, 0);
    instructions->addWidget(Label16, 0, 1);
    // The value column shows the temperatures or the steps in one place.
    instructions->addWidget(ListBox2, 1, 1);
    instructions->addWidget(ListBox4, 1, 1);
    instructions->addWidget(Label17, 0, 2);
    instructions->addWidget(ListBox3, 1, 2);
    instructions->addWidget(BitBtn2, 1, 3, Qt::AlignBottom);
    instructions->setRowStretch(1, 1);

    auto* control = new QGridLayout(TabSheet3);
    control->addWidget(GroupBox3, 0, 0);
    control->addWidget(GroupBox1, 0, 1);
    control->addWidget(GroupBox2, 1, 0, 1, 2);
    control->setColumnStretch(0, 1);
    control->setRowStretch(1, 1);

    // --- Configure tab
    GroupBox4 = ui::group(TabSheet4, QStringLiteral("GroupBox4"), QStringLiteral("Settings"));
    Label18 = ui::label(GroupBox4, QStringLiteral("Label18"), QStringLiteral("Thermostat power up  value:"));
    ComboBox1 = ui::keepText(ui::combo(GroupBox4, QStringLiteral("ComboBox1"), thermometer::temperatureTexts()));
    Label50 = ui::keepText(ui::label(GroupBox4, QStringLiteral("Label50"), QStringLiteral("---")));
    CheckBox2 = ui::check(GroupBox4, QStringLiteral("CheckBox2"));
    Label19 = ui::label(GroupBox4, QStringLiteral("Label19"), QStringLiteral("last saved"));
    Label20 = ui::label(GroupBox4, QStringLiteral("Label20"), QStringLiteral("Hysteresis:"));
    ComboBox2 = ui::keepText(ui::combo(GroupBox4, QStringLiteral("ComboBox2"), thermometer::hysteresisTexts()));
    Label60 = ui::keepText(ui::label(GroupBox4, QStringLiteral("Label60"), QStringLiteral("---")));
    BitBtn5 = ui::button(GroupBox4, QStringLiteral("BitBtn5"), QStringLiteral("Change"));
    BitBtn5->setToolTip(QStringLiteral("Zapisz ustawienia"));
    auto* settings = new QGridLayout(GroupBox4);
    settings->addWidget(Label18, 0, 0, 1, 3);
    settings->addWidget(ComboBox1, 1, 0);
    settings->addWidget(Label50, 1, 1);
    settings->addWidget(CheckBox2, 1, 2, Qt::AlignRight);
    settings->addWidget(Label19, 1, 3);
    settings->addWidget(Label20, 0, 4);
    settings->addWidget(ComboBox2, 1, 4);
    settings->addWidget(Label60, 1, 5);
    settings->addWidget(BitBtn5, 1, 6);
    settings->setColumnStretch(5, 1);
    configureArea->addWidget(GroupBox4);

    connect(BitBtn2, &QPushButton::clicked, this, &TemperatureSensorWindow::BitBtn2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TemperatureSensorWindow::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TemperatureSensorWindow::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TemperatureSensorWindow::BitBtn7Click);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TemperatureSensorWindow::ListBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TemperatureSensorWindow::CheckBox2Click);
    // Only the user's choice sets a value.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        value_ = thermometer::temperatureByte(i);
        updateChange();
    });
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) {
        hysteresis_ = thermometer::hysteresisByte(thermometer::kTemperatureSensor, i);
        updateChange();
    });
}

void TemperatureSensorWindow::resetAfterControl()
{
    DirectAccessWindow::resetAfterControl();
    for (QListWidget* l : {ListBox1, ListBox2, ListBox3, ListBox4})
        l->setCurrentRow(0);
    ListBox1Click();
    TabSheet4Show();
}

void TemperatureSensorWindow::TabSheet4Show()
{
    DirectAccessWindow::TabSheet4Show();
    CheckBox2->setChecked(false);
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->setCurrentIndex(-1);
    Label50->setText(thermometer::noValueText());
    Label60->setText(thermometer::noValueText());
    value_.reset();
    hysteresis_.reset();
    updateChange();
}

void TemperatureSensorWindow::updateChange()
{
    BitBtn5->setEnabled(value_ && hysteresis_);
}

void TemperatureSensorWindow::ListBox1Click()
{
    const bool temperatures = ListBox1->currentRow() == kSet;
    ListBox2->setVisible(temperatures);
    ListBox4->setVisible(!temperatures);
}

void TemperatureSensorWindow::CheckBox2Click()
{
    ComboBox1->setEnabled(!CheckBox2->isChecked());
}

void TemperatureSensorWindow::BitBtn2Click()
{
    const int instr = ListBox1->currentRow();
    const int value = instr == kSet ? ListBox2->currentRow() : ListBox4->currentRow();
    const int delay = ListBox3->currentRow();
    if (instr < 0 || value < 0 || delay < 0)
        return;  // nothing the user has not chosen is sent
    sendDirectControl(Byte(instr), instr == kSet ? thermometer::temperatureByte(value) : Byte(value + 1), Byte(delay));
}

void TemperatureSensorWindow::BitBtn6Click()
{
    sendDirectControl(kInc, 1, 0);
}

void TemperatureSensorWindow::BitBtn7Click()
{
    sendDirectControl(kDec, 1, 0);
}

void TemperatureSensorWindow::readImage(const EepromBytes& eeprom)
{
    using irtemp::kSensorSettings;
    const irtemp::SensorSettings s =
        irtemp::sensorSettings(eeprom[kSensorSettings], eeprom[kSensorSettings + 1], eeprom[kSensorSettings + 2]);
    ComboBox1->setEnabled(true);
    CheckBox2->setChecked(s.lastSaved);
    selectIndex(ComboBox1, s.valueIndex);
    Label50->setText(s.valueText);
    selectIndex(ComboBox2, s.hysteresisIndex);
    Label60->setText(s.hysteresisText);
    // A byte the lists have no item for is kept as read.
    value_ = s.value;
    hysteresis_ = s.hysteresis;
    updateChange();
}

void TemperatureSensorWindow::BitBtn5Click()
{
    if (!value_ || !hysteresis_)
        return;
    Core& c = core();
    if (!c.EnterNodeProgramming(c.TargetNode, c.TargetGroup))
        return;
    const bool lastSaved = CheckBox2->isChecked();
    Data8 block = irtemp::sensorSettingsBlock(lastSaved, *value_, *hysteresis_);
    if (!step(irtemp::kSensorSettings, MemoryCommand::Write, block)) {
        Dialogs::message(text("Transmission error."));
        CGauge2->setValue(0);
        return;
    }
    Label50->setText(lastSaved ? QString() : thermometer::temperatureText(*value_));
    Label60->setText(QString::number(*hysteresis_));
    Dialogs::message(text("Settings have been changed."));
}

std::array<QString, 4> TemperatureSensorWindow::rowTexts(const box::Entry& e) const
{
    return irtemp::sensorRowTexts(listTexts(ListBox1), e);
}

BoxLists TemperatureSensorWindow::boxLists() const
{
    BoxLists l;
    l.instructions = listTexts(ListBox1);
    l.delays = listTexts(ListBox3);
    l.ownCount = int(l.instructions.size());
    // The box editor's values before any instruction: the levels.
    l.moreParameters = {listTexts(ListBox2), listTexts(ListBox4), box::levelValueTexts()};
    return l;
}

void TemperatureSensorWindow::showUpdate(const thermometer::Update& u)
{
    showThermometer({Label34, Label33, Label30, Label31, Label32}, u);
    Edit11->setText(u.event.value_or(QString()));
}

StatusCycle TemperatureSensorWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const thermometer::Texts texts =
        thermometer::translatedTexts(thermometer::kTemperatureSensor, section(), listTexts(ListBox1));
    return StatusCycle::statusOnly([=, this](const Frame& f) -> std::function<void()> {
        const auto u = thermometer::decodeMessage(f, tn, tg, thermometer::kTemperatureSensor, texts);
        // The field follows the last frame read: any other frame empties it.
        return [this, u = u.value_or(thermometer::Update{})] { showUpdate(u); };
    });
}

BoxEditorSpec temperatureBoxEditor()
{
    using P = ParameterList;
    const InstructionLists set{{P::Items::More1, P::Position::First, P::Show::Used, thermometer::kMinTemperature},
                               {P::Items::Delays}};
    const InstructionLists step{{P::Items::More2, P::Position::First, P::Show::Used, 1}, {P::Items::Delays}};
    SelectorSpec spec;
    spec.own = {set, step, step};
    spec.ownDefault = step;
    // Without an instruction the value list holds the levels, then the list
    // of the instruction last set; a value picked there is its index.
    spec.none = InstructionLists{{P::Items::More3, P::Position::None}, {P::Items::Delays, P::Position::None}};
    spec.noneKeepsItems = true;
    BoxEditorStyle style = directEditorStyle();
    style.olderCondition = true;
    return {.section = kSection,
            .part = [spec] { return std::make_unique<ListsPart>(spec); },
            .style = style,
            .size = {544, 360}};
}

}  // namespace vaskor
