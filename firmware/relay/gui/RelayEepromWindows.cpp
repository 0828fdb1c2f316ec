#include "firmware/relay/gui/RelayEepromWindows.h"

#include <QVBoxLayout>

#include "core/Language.h"
#include "core/gui/Main.h"
#include "firmware/common/gui/SelectorPart.h"

namespace vaskor {

namespace {
const QStringList kBoxInstructions = {QStringLiteral("ENABLE BOX"), QStringLiteral("DISABLE BOX"),
                                      QStringLiteral("TOGGLE BOX")};
constexpr int kChannels = 6;
constexpr int kPowerUpOn = 45;
constexpr int kPowerUpLast = 46;

EepromImageSpec eepromSpec(const RelayEepromSpec& s)
{
    EepromImageSpec e;
    e.instructions = s.instructions + kBoxInstructions;
    e.ownCount = int(s.instructions.size());
    e.boxEditor = s.boxEditor;
    e.offerErase = s.offerErase;
    return e;
}

}  // namespace

RelayEepromWindow::RelayEepromWindow(TFormMain& main, const RelayEepromSpec& spec)
    : EepromImageWindow(main, spec.frame, eepromSpec(spec)), linePerChannel_(spec.linePerChannel)
{
    setFixedSize(spec.clientArea);
    GroupBox1 = new QGroupBox(QStringLiteral("Relays status"), TabSheet3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    status = buildRelayStatus(GroupBox1, new QGridLayout(GroupBox1), kChannels, linePerChannel_,
                              [this](int n) { ImageClick(n); });

    GroupBox2 = new QGroupBox(QStringLiteral("All control instructions"), TabSheet3);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), GroupBox2);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label11 = label("Label11", "Instructions");
    Label12 = label("Label12", "Channel");
    Label13 = label("Label13", "Delay time");
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(spec.instructions);
    ListBox2 = new QListWidget(GroupBox2);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->addItems(relay::channelSelectorTexts());
    ListBox3->setParent(GroupBox2);
    BitBtn2 = new QPushButton(QStringLiteral("Send"), GroupBox2);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto* instr = new QGridLayout(GroupBox2);
    instr->addWidget(Label11, 0, 0);
    instr->addWidget(ListBox1, 1, 0);
    instr->addWidget(Label12, 0, 1);
    instr->addWidget(ListBox2, 1, 1);
    instr->addWidget(Label13, 0, 2);
    instr->addWidget(ListBox3, 1, 2);
    instr->addWidget(BitBtn2, 1, 3);
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2, 1);

    if (spec.powerUp) {
        GroupBox3 = new QGroupBox(QStringLiteral("Power up values"), TabSheet4);
        GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
        powerUp = buildPowerUp(GroupBox3, kChannels, [this](int n) { PowerUpChange(n); });
        settingsArea->addWidget(GroupBox3);
    }
    connect(BitBtn2, &QPushButton::clicked, this, &RelayEepromWindow::BitBtn2Click);
}

void RelayEepromWindow::resetAfterControl()
{
    EepromImageWindow::resetAfterControl();
    ListBox1->setCurrentRow(0);
    ListBox2->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
}

void RelayEepromWindow::translateMember()
{
    EepromImageWindow::translateMember();
    const QString s = section();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, GroupBox2, GroupBox3, Label11, Label12, Label13, BitBtn2})
        translateInPlace(s, w);
    translateItems(s, ListBox1);
    translateItems(s, ListBox2);
    if (!powerUp.isEmpty()) {
        translateItems(s, powerUp[0]);
        for (int n = 1; n < powerUp.size(); ++n)
            for (int i = 0; i < powerUp[0]->count(); ++i)
                powerUp[n]->setItemText(i, powerUp[0]->itemText(i));
    }
}

QStringList RelayEepromWindow::ownParameters() const
{
    return listTexts(ListBox2);
}

box::Listing RelayEepromWindow::listing() const
{
    box::Listing l = EepromImageWindow::listing();
    const QStringList own = listTexts(ListBox1), selector = listTexts(ListBox2);
    l.own = [own, selector](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
        const Byte code = e[box::Field::Instruction], p1 = e[box::Field::Param1];
        if (code >= own.size() || p1 >= selector.size())
            return std::nullopt;
        return std::make_pair(own[code] + QLatin1Char(' ') + selector[p1], box::delayText(e[box::Field::Param2]));
    };
    return l;
}

bool RelayEepromWindow::showSettings(const EepromBytes& image)
{
    showPowerUp(powerUp, image[kPowerUpOn], image[kPowerUpLast]);
    return true;
}

void RelayEepromWindow::enableSettings(bool on)
{
    enablePowerUp(powerUp, on);
}

void RelayEepromWindow::resetSettings()
{
    resetPowerUp(powerUp);
}

void RelayEepromWindow::PowerUpChange(int n)
{
    if (!imageRead())
        return;
    EepromBytes& img = edited();
    takePowerUp(powerUp, n, img[kPowerUpOn], img[kPowerUpLast]);
}

void RelayEepromWindow::BitBtn2Click()
{
    sendDirectControl(Byte(ListBox1->currentRow()), Byte(ListBox2->currentRow()), Byte(ListBox3->currentRow()));
}

void RelayEepromWindow::ImageClick(int n)
{
    sendDirectControl(2, Byte(n), 0);
}

StatusCycle RelayEepromWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const QStringList instructions = listTexts(ListBox1), selector = listTexts(ListBox2);
    const QString inWord = Translate(section(), QStringLiteral("in"));
    const bool perChannel = linePerChannel_;
    StatusCycle cycle;
    cycle.uptime = false;
    cycle.health = false;
    cycle.healthToWindow = false;
    cycle.pauseAfterStatusMs = 0;
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        const auto r = relay::decodeSelectorRelayMessage(f, tn, tg, kChannels, instructions, selector, inWord);
        if (r)
            return [this, r = *r] { showRelayReport(status, r); };
        // The one status line shows the waiting instruction of the last
        // frame read: another frame empties it.
        if (!perChannel)
            return [this] { status.texts[0]->clear(); };
        return {};
    };
    return cycle;
}

TForm_3000_1_0_2_2::TForm_3000_1_0_2_2(TFormMain& main)
    : RelayEepromWindow(main, {{QStringLiteral("MULX 1.0.2.2"), QString(), QStringLiteral("MULX 1.0.2.2"), QString(),
                                QString(), false, false},
                               {QStringLiteral("Turn on"), QStringLiteral("Turn off "), QStringLiteral("Toggle"),
                                QStringLiteral("Turn on and turn off the rest")},
                               QStringLiteral("Form_3000_1_0_2_2_Box"),
                               false,
                               false,
                               false,
                               {845, 483}})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_2"));
}

TForm_3000_1_0_2_21::TForm_3000_1_0_2_21(TFormMain& main)
    : RelayEepromWindow(main, {{QStringLiteral("MULX 1.0.2.21"), QString(), QStringLiteral("MULX 1.0.2.21"), QString(),
                                QString(), false, false},
                               {QStringLiteral("Turn on"), QStringLiteral("Turn off "), QStringLiteral("Toggle")},
                               QStringLiteral("Form_3000_1_0_2_21_Box"),
                               true,
                               true,
                               true,
                               {845, 554}})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_21"));
}

RelayEepromBoxEditor::RelayEepromBoxEditor(TFormMain& main, const QString& owner, const QString& section)
    : BoxEditor(
          main, section, [&main, owner]() -> BoxStore* { return dynamic_cast<BoxStore*>(main.registry().find(owner)); },
          std::make_unique<SelectorPart>(), BoxEditorStyle{status::kOlderCatch, false, false})
{
    setFixedSize(628, 391);
}

TForm_3000_1_0_2_2_Box::TForm_3000_1_0_2_2_Box(TFormMain& main)
    : RelayEepromBoxEditor(main, QStringLiteral("Form_3000_1_0_2_2"), QStringLiteral("MULX 1.0.2.2"))
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_2_Box"));
}

TForm_3000_1_0_2_21_Box::TForm_3000_1_0_2_21_Box(TFormMain& main)
    : RelayEepromBoxEditor(main, QStringLiteral("Form_3000_1_0_2_21"), QStringLiteral("MULX 1.0.2.21"))
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_21_Box"));
}

}  // namespace vaskor
