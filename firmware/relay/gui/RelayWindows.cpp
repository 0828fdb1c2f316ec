#include "firmware/relay/gui/RelayWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/gui/Main.h"
#include "firmware/common/StatusDecoders.h"
#include "firmware/relay/RelayDecoders.h"
#include "firmware/relay/gui/RelayWidgets.h"

namespace vaskor {

namespace {
const QString kSection = QStringLiteral("MULX 1.0.2.x");

// Instruction codes of the configuration-image relay windows.
const QStringList kRelayInstructions = {QStringLiteral("Turn off"), QStringLiteral("Turn on "), QStringLiteral("Toggle")};
const QStringList kBoxInstructions = {QStringLiteral("ENABLE BOX"), QStringLiteral("DISABLE BOX"),
                                      QStringLiteral("TOGGLE BOX")};
constexpr int kPowerUpOn = 45;
constexpr int kPowerUpLast = 46;
// Channels a relay mask names (bits 0..5), also on a node with fewer relays.
constexpr int kMaxChannels = 6;

ConfigImageSpec relayConfig(const RelayWindowSpec& spec)
{
    ConfigImageSpec c;
    c.instructions = kRelayInstructions + kBoxInstructions;
    c.ownCount = int(kRelayInstructions.size());
    c.boxEditor = spec.boxEditor;
    c.eraseTo = spec.eraseTo;
    c.exitAfterSaveOnControl = spec.exitAfterSaveOnControl;
    return c;
}

QString name(const char* base, int n)
{
    return QString::fromLatin1(base) + QString::number(n);
}
}  // namespace

RelayConfigWindow::RelayConfigWindow(TFormMain& main, const RelayWindowSpec& spec)
    : ConfigImageWindow(main, spec.frame, relayConfig(spec)), channels_(spec.channels), ownHealth_(spec.ownHealth)
{
    // --- Control tab: relay status
    GroupBox1 = new QGroupBox(QStringLiteral("Relays status"), TabSheet3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* status = new QGridLayout(GroupBox1);
    const RelayStatusWidgets sw =
        buildRelayStatus(GroupBox1, status, channels_, true, [this](int n) { ImageClick(n); });
    offPictures = sw.off;
    onPictures = sw.on;
    channelLabels = sw.labels;
    channelTexts = sw.texts;
    Label9->setParent(GroupBox1);
    BitBtn6->setParent(GroupBox1);
    status->addWidget(Label9, 0, 4);
    status->addWidget(BitBtn6, 1, 4);

    // --- Control tab: instructions
    GroupBox2 = new QGroupBox(QStringLiteral("All control instructions"), TabSheet3);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label11 = new QLabel(QStringLiteral("Instructions"), GroupBox2);
    Label11->setObjectName(QStringLiteral("Label11"));
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(kRelayInstructions);
    Label12 = new QLabel(QStringLiteral("Channel"), GroupBox2);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label13 = new QLabel(QStringLiteral("Delay time"), GroupBox2);
    Label13->setObjectName(QStringLiteral("Label13"));
    ListBox3->setParent(GroupBox2);
    BitBtn2 = new QPushButton(QStringLiteral("Send"), GroupBox2);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto* instr = new QGridLayout(GroupBox2);
    instr->addWidget(Label11, 0, 0);
    instr->addWidget(ListBox1, 1, 0, 3, 1);
    instr->addWidget(Label12, 0, 1, 1, 2);
    for (int n = 1; n <= channels_; ++n) {
        auto* c = new QCheckBox(QStringLiteral("K") + QString::number(n), GroupBox2);
        c->setObjectName(name("CheckBox", 3 + n));
        channelChecks << c;
        instr->addWidget(c, 1 + (n - 1) % 3, 1 + (n - 1) / 3);
    }
    instr->addWidget(Label13, 0, 3);
    instr->addWidget(ListBox3, 1, 3, 3, 1);
    instr->addWidget(BitBtn2, 1, 4);
    // The captions keep to their lists: the lists' last row takes the height left.
    instr->setRowStretch(3, 1);
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2, 1);

    // --- Configure tab: power-up values
    GroupBox3 = new QGroupBox(QStringLiteral("Power up values"), TabSheet4);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    powerUp = buildPowerUp(GroupBox3, channels_, [this](int n) { PowerUpChange(n); });
    settingsArea->addWidget(GroupBox3);

    connect(BitBtn2, &QPushButton::clicked, this, &RelayConfigWindow::BitBtn2Click);
}

void RelayConfigWindow::resetAfterControl()
{
    ConfigImageWindow::resetAfterControl();
    ListBox1->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    for (QCheckBox* c : channelChecks)
        c->setChecked(false);
}

void RelayConfigWindow::translateMember()
{
    ConfigImageWindow::translateMember();
    const QString s = section();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, GroupBox2, GroupBox3, Label10, Label11, Label12,
                                                      Label13, BitBtn2})
        translateInPlace(s, w);
    translateItems(s, ListBox1);
    translateItems(s, powerUp[0]);
    for (int n = 1; n < powerUp.size(); ++n)
        for (int i = 0; i < powerUp[0]->count(); ++i)
            powerUp[n]->setItemText(i, powerUp[0]->itemText(i));
}


box::Listing RelayConfigWindow::listing() const
{
    box::Listing l = ConfigImageWindow::listing();
    l.own = box::maskDelayTexts(listTexts(ListBox1), kMaxChannels);
    return l;
}

// --- power-up values ---------------------------------------------------------

bool RelayConfigWindow::showSettings(const ConfigBytes& image)
{
    showPowerUp(powerUp, image[kPowerUpOn], image[kPowerUpLast]);
    return true;
}

void RelayConfigWindow::enableSettings(bool on)
{
    enablePowerUp(powerUp, on);
}

void RelayConfigWindow::resetSettings()
{
    resetPowerUp(powerUp);
}

void RelayConfigWindow::PowerUpChange(int n)
{
    if (!imageRead())
        return;
    ConfigBytes& img = edited();
    takePowerUp(powerUp, n, img[kPowerUpOn], img[kPowerUpLast]);
}

// --- direct control ------------------------------------------------------------


void RelayConfigWindow::BitBtn2Click()
{
    Byte mask = 0;
    for (int n = 0; n < channelChecks.size(); ++n)
        if (channelChecks[n]->isChecked())
            mask |= Byte(1 << n);
    sendDirectControl(Byte(ListBox1->currentRow()), mask, Byte(ListBox3->currentRow()));
}

void RelayConfigWindow::ImageClick(int n)
{
    sendDirectControl(2, Byte(1 << (n - 1)), 0);
}

// --- status ----------------------------------------------------------------------

StatusCycle RelayConfigWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const int channels = channels_;
    const QStringList instructions = listTexts(ListBox1);
    const QString inWord = Translate(section(), QStringLiteral("in"));
    const QString uptimeWord = Translate(section(), QStringLiteral("Uptime"));
    const bool ownHealth = ownHealth_;
    StatusCycle cycle;
    cycle.healthToWindow = !ownHealth;
    // Runs on the worker: it reads only the copies above; what it answers
    // runs on the user-interface thread.
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        if (const auto r = relay::decodeRelayMessage(f, tn, tg, channels, instructions, inWord, kMaxChannels))
            return [this, r = *r] { showRelayReport({offPictures, onPictures, channelLabels, channelTexts}, r); };
        if (const auto u = status::uptimeText(f, tn, tg, uptimeWord))
            return [this, text = *u] { Label9->setText(text); };
        if (!ownHealth)
            return {};
        if (const auto h = relay::decodeRelayHealth(f, tn, tg))
            return [this, h = *h] {
                QWidget* health = mainWindow().registry().find(QStringLiteral("FormHealth"));
                if (!health)
                    return;
                for (const auto& [label, text] : h.labels)
                    if (QObject* o = health->findChild<QObject*>(label))
                        o->setProperty("text", text);
                for (const auto& [gauge, value] : h.gauges)
                    if (QObject* o = health->findChild<QObject*>(gauge))
                        o->setProperty("value", value);
            };
        return {};
    };
    return cycle;
}

// --- the windows -------------------------------------------------------------------

TForm_3000_1_0_2_3::TForm_3000_1_0_2_3(TFormMain& main)
    : RelayConfigWindow(main, {{QStringLiteral("Firmware MULX 1.0.2.3"), QStringLiteral("MULX 1.0.2.3"), kSection,
                                QStringLiteral("Monostable Relay"), QStringLiteral("6 channel 250V/16A")},
                               QStringLiteral("Form_3000_1_0_2_3_Box")})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_3"));
}

TForm_3000_1_0_2_4::TForm_3000_1_0_2_4(TFormMain& main)
    : RelayConfigWindow(main, {{QStringLiteral("Firmware MULX 1.0.2.4"), QStringLiteral("MULX 1.0.2.4"), kSection,
                                QStringLiteral("Bistable Relay"), QStringLiteral("6 channel 250V/16A")},
                               QStringLiteral("Form_3000_1_0_2_4_Box")})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_4"));
}

TForm_3000_1_0_2_11::TForm_3000_1_0_2_11(TFormMain& main)
    : RelayConfigWindow(main, {{QStringLiteral("Firmware MULX 1.0.2.11"), QStringLiteral("MULX 1.0.2.11"), kSection,
                                QStringLiteral("Monostable Relay"), QStringLiteral("6 channel 250V/5A")},
                               QStringLiteral("Form_3000_1_0_2_11_Box"), 6, 1280, false})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_11"));
}

TForm_3000_1_0_2_22::TForm_3000_1_0_2_22(TFormMain& main)
    : RelayConfigWindow(main, {{QStringLiteral("Firmware MULX 1.0.2.22"), QStringLiteral("MULX 1.0.2.22"), kSection,
                                QStringLiteral("Bistable Relay"), QStringLiteral("6 channel 250V/5A")},
                               QStringLiteral("Form_3000_1_0_2_22_Box"), 6, 1024, false})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_22"));
}

// --- box editors ------------------------------------------------------------------

RelayBoxEditor::RelayBoxEditor(TFormMain& main, const QString& owner, int channels, MaskDelayPart::Style style,
                               const QString& section)
    : BoxEditor(
          main, section,
          [&main, owner]() -> BoxStore* { return dynamic_cast<BoxStore*>(main.registry().find(owner)); },
          std::make_unique<MaskDelayPart>(channels, style))
{
}

MaskDelayPart& RelayBoxEditor::relayPart()
{
    return static_cast<MaskDelayPart&>(part());
}

TForm_3000_1_0_2_3_Box::TForm_3000_1_0_2_3_Box(TFormMain& main)
    : RelayBoxEditor(main, QStringLiteral("Form_3000_1_0_2_3"), 6)
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_3_Box"));
}

TForm_3000_1_0_2_4_Box::TForm_3000_1_0_2_4_Box(TFormMain& main)
    : RelayBoxEditor(main, QStringLiteral("Form_3000_1_0_2_4"), 6)
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_4_Box"));
}

TForm_3000_1_0_2_11_Box::TForm_3000_1_0_2_11_Box(TFormMain& main)
    : RelayBoxEditor(main, QStringLiteral("Form_3000_1_0_2_11"), 6)
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_11_Box"));
}

TForm_3000_1_0_2_22_Box::TForm_3000_1_0_2_22_Box(TFormMain& main)
    // Its texts have a section of their own.
    : RelayBoxEditor(main, QStringLiteral("Form_3000_1_0_2_22"), 6, MaskDelayPart::Style::SharedList,
                     QStringLiteral("MULX 1.0.2.22"))
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_22_Box"));
}

}  // namespace vaskor
