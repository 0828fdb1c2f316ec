#include "firmware/relay/gui/RelayDirectWindows.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/gui/Main.h"
#include "firmware/common/gui/ListsPart.h"

namespace vaskor {

namespace {


FirmwareWindowSpec frameOf(const QString& version)
{
    FirmwareWindowSpec f;
    f.caption = version;
    f.section = version;
    f.notesPage = false;
    f.healthCheck = false;
    f.exitProgrammingOnControl = false;
    return f;
}
}  // namespace

RelayDirectWindow::RelayDirectWindow(TFormMain& main, const RelayDirectSpec& spec)
    : DirectAccessWindow(main, spec.frame, {24, 0x40, spec.boxEditor}), selector_(spec.selector)
{
    setFixedSize(814, 483);
    Panel2->setFixedWidth(177);
    GroupBox1 = new QGroupBox(QStringLiteral("Relays status"), TabSheet3);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    status = buildRelayStatus(
        GroupBox1, new QGridLayout(GroupBox1), spec.channels, false,
        selector_ ? std::function<void(int)>([this](int n) { ImageClick(n); }) : std::function<void(int)>(),
        !selector_);
    if (!selector_) {
        for (QLabel* l : status.labels)
            l->hide();
        // Until the first status the open contacts are drawn on top.
        for (PictureLabel* p : status.off)
            p->raise();
    }

    GroupBox2 = new QGroupBox(QStringLiteral("All control instructions"), TabSheet3);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Label11 = new QLabel(QStringLiteral("Instructions"), GroupBox2);
    Label11->setObjectName(QStringLiteral("Label11"));
    ListBox1 = new QListWidget(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->addItems(spec.instructions);
    auto* grid = new QGridLayout(GroupBox2);
    grid->addWidget(Label11, 0, 0);
    grid->addWidget(ListBox1, 1, 0);
    int col = 1;
    if (selector_) {
        Label12 = new QLabel(QStringLiteral("Channel"), GroupBox2);
        Label12->setObjectName(QStringLiteral("Label12"));
        ListBox2 = new QListWidget(GroupBox2);
        ListBox2->setObjectName(QStringLiteral("ListBox2"));
        ListBox2->addItems(relay::channelSelectorTexts());
        grid->addWidget(Label12, 0, col);
        grid->addWidget(ListBox2, 1, col++);
    }
    delayLabel = new QLabel(QStringLiteral("Delay time"), GroupBox2);
    delayLabel->setObjectName(selector_ ? QStringLiteral("Label13") : QStringLiteral("Label12"));
    if (!selector_)
        Label12 = delayLabel;
    ListBox3->setParent(GroupBox2);
    grid->addWidget(delayLabel, 0, col);
    grid->addWidget(ListBox3, 1, col++);
    BitBtn2 = new QPushButton(QStringLiteral("Send"), GroupBox2);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    grid->addWidget(BitBtn2, 1, col);
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2, 1);
    if (!selector_)
        ListView1->headerItem()->setText(4, QStringLiteral("sent"));
    connect(BitBtn2, &QPushButton::clicked, this, &RelayDirectWindow::BitBtn2Click);
}

void RelayDirectWindow::resetAfterControl()
{
    DirectAccessWindow::resetAfterControl();
    if (selector_) {
        ListView1->setEnabled(false);
        BitBtn4->setEnabled(false);
    }
    for (int k = 0; k < ListView1->topLevelItemCount(); ++k)
        for (int c = 1; c < 5; ++c)
            ListView1->topLevelItem(k)->setText(c, QStringLiteral("-"));
    ListBox1->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    if (ListBox2)
        ListBox2->setCurrentRow(0);
}

void RelayDirectWindow::translateMember()
{
    DirectAccessWindow::translateMember();
    const QString s = section();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, GroupBox2, Label11, selector_ ? Label12 : nullptr,
                                                      delayLabel, BitBtn2})
        translateInPlace(s, w);
    translateItems(s, ListBox1);
    if (ListBox2)
        translateItems(s, ListBox2);
}

void RelayDirectWindow::readStarted()
{
    if (selector_)
        BitBtn4->setEnabled(true);
}

void RelayDirectWindow::readDone()
{
    if (selector_)
        ListView1->setEnabled(true);
}

BoxLists RelayDirectWindow::boxLists() const
{
    BoxLists l;
    l.instructions = listTexts(ListBox1);
    l.delays = listTexts(ListBox3);
    l.ownCount = int(l.instructions.size());
    l.ownParameters = selector_ ? listTexts(ListBox2) : box::levelValueTexts();
    return l;
}

std::array<QString, 4> RelayDirectWindow::rowTexts(const box::Entry& e) const
{
    const QString dash = QStringLiteral("-");
    if (e[box::Field::Instruction] == box::Empty)
        return {dash, dash, dash, dash};
    // A code without a text shows its number.
    const auto item = [](const QListWidget* l, Byte b) {
        return b < l->count() ? l->item(b)->text() : QString::number(b);
    };
    QString instr = item(ListBox1, e[box::Field::Instruction]);
    if (selector_)
        instr += QLatin1Char(' ') + item(ListBox2, e[box::Field::Param1]);
    QString sends;
    for (int i = 0; i < 3; ++i)
        sends += box::hexByte(e[box::Field::Data1 + i]) + QLatin1Char(' ');
    return {instr, box::delayText(e[box::Field::Param2]), nodeText(e[box::Field::Node], e[box::Field::Group]), sends};
}


void RelayDirectWindow::BitBtn2Click()
{
    sendDirectControl(Byte(ListBox1->currentRow()), ListBox2 ? Byte(ListBox2->currentRow()) : Byte(0xFF),
               Byte(ListBox3->currentRow()));
}

void RelayDirectWindow::ImageClick(int n)
{
    sendDirectControl(2, Byte(n), 0);
}

StatusCycle RelayDirectWindow::statusCycle()
{
    const Byte tn = core().TargetNode, tg = core().TargetGroup;
    const QStringList instructions = listTexts(ListBox1), selector = listTexts(ListBox2);
    const QString inWord = Translate(section(), QStringLiteral("in"));
    const int channels = int(status.off.size());
    StatusCycle cycle;
    cycle.uptime = false;
    cycle.health = false;
    cycle.healthToWindow = false;
    cycle.pauseAfterStatusMs = 0;
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        // A message of the target for a relay without pictures still shows its text.
        const auto r = relay::decodeSelectorRelayMessage(f, tn, tg, channels, instructions, selector, inWord, true);
        if (r)
            return [this, r = *r] { showRelayReport(status, r); };
        // The status line shows the waiting instruction of the last frame read.
        return [this] { status.texts[0]->clear(); };
    };
    return cycle;
}

TForm_3000_1_0_2_0::TForm_3000_1_0_2_0(TFormMain& main)
    : RelayDirectWindow(main, {frameOf(QStringLiteral("MULX 1.0.2.0")),
                               {QStringLiteral("Turn off  K1 & K2 "), QStringLiteral("Turn on K1 & K2 "),
                                QStringLiteral("Turn off K1 "), QStringLiteral("Turn on K1 "), QStringLiteral("Turn off K2 "),
                                QStringLiteral("Turn on K2 "), QStringLiteral("Toggle K1 & K2 "), QStringLiteral("Toggle K1 "),
                                QStringLiteral("Toggle K2 ")},
                               QStringLiteral("Form_3000_1_0_2_0_Box"),
                               2,
                               false})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_0"));
}

TForm_3000_1_0_2_1::TForm_3000_1_0_2_1(TFormMain& main)
    : RelayDirectWindow(main, {frameOf(QStringLiteral("MULX 1.0.2.1")),
                               {QStringLiteral("Turn on"), QStringLiteral("Turn off "), QStringLiteral("Toggle"),
                                QStringLiteral("Turn on and turn off the rest")},
                               QStringLiteral("Form_3000_1_0_2_1_Box"),
                               6,
                               true})
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_1"));
}

RelayDirectBoxEditor::RelayDirectBoxEditor(TFormMain& main, const QString& owner, const QString& section,
                                           bool firstParameterShown)
    : BoxEditor(
          main, section, [&main, owner]() -> BoxStore* { return dynamic_cast<BoxStore*>(main.registry().find(owner)); },
          std::make_unique<ListsPart>(firstParameterShown), BoxEditorStyle{status::kOlderCatch, false, false, true})
{
    setFixedSize(544, 360);
}

TForm_3000_1_0_2_0_Box::TForm_3000_1_0_2_0_Box(TFormMain& main)
    : RelayDirectBoxEditor(main, QStringLiteral("Form_3000_1_0_2_0"), QStringLiteral("MULX 1.0.2.0"), false)
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_0_Box"));
}

TForm_3000_1_0_2_1_Box::TForm_3000_1_0_2_1_Box(TFormMain& main)
    : RelayDirectBoxEditor(main, QStringLiteral("Form_3000_1_0_2_1"), QStringLiteral("MULX 1.0.2.1"), true)
{
    setObjectName(QStringLiteral("Form_3000_1_0_2_1_Box"));
}

}  // namespace vaskor
