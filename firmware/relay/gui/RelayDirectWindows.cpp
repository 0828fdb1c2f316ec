#include "firmware/relay/gui/RelayDirectWindows.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/Functions.h"
#include "core/Language.h"
#include "core/gui/Controls.h"
#include "firmware/common/gui/ListsPart.h"

namespace vaskor {

FirmwareWindowSpec relayDirectFrame(const QString& version)
{
    return {.caption = version,
            .section = version,
            .notesPage = false,
            .healthCheck = false,
            .exitProgrammingOnControl = false,
            .size = {814, 483}};
}

namespace {
// The box list's last column is "sends" beside the channel selector.
DirectAccessSpec directSpec(const RelayDirectSpec& spec)
{
    return {.lastColumn = spec.selector ? QStringLiteral("sends") : QStringLiteral("sent"),
            .columnWidths = {40, 150, 80, 70, 100},
            .rowsResetOnConfigure = spec.rowsResetOnConfigure};
}
}  // namespace

RelayDirectWindow::RelayDirectWindow(const WindowContext& context, const RelayDirectSpec& spec)
    : DirectAccessWindow(context, spec.frame, directSpec(spec)), selector_(spec.selector), decode_(spec.decode)
{
    Panel2->setFixedWidth(177);
    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), spec.statusCaption);
    // Without a selector the closed contacts come first (Image1, Image2).
    const RelayStatusLayout layout = selector_ ? RelayStatusLayout{.channels = spec.channels, .linePerChannel = false}
                                               : RelayStatusLayout{.channels = spec.channels,
                                                                   .linePerChannel = false,
                                                                   .firstOff = spec.channels + 1,
                                                                   .firstOn = 1,
                                                                   .namesInPictures = true};
    status = buildRelayStatus(
        GroupBox1, new QGridLayout(GroupBox1), layout,
        selector_ ? std::function<void(int)>([this](int n) { ImageClick(n); }) : std::function<void(int)>());
    if (!selector_) {
        for (QLabel* l : status.labels)
            l->hide();
        // Until the first status the open contacts are drawn on top.
        for (PictureLabel* p : status.off)
            p->raise();
    }

    GroupBox2 = ui::group(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label11 = ui::label(GroupBox2, QStringLiteral("Label11"), QStringLiteral("Instructions"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), spec.instructions);
    QList<ui::Column> columns = {{.caption = Label11, .widget = ListBox1}};
    if (selector_) {
        Label12 = ui::label(GroupBox2, QStringLiteral("Label12"), QStringLiteral("Channel"));
        ListBox2 = ui::list(GroupBox2, QStringLiteral("ListBox2"), relay::channelSelectorTexts());
        columns << ui::Column{.caption = Label12, .widget = ListBox2};
    }
    delayLabel = ui::label(GroupBox2, selector_ ? QStringLiteral("Label13") : QStringLiteral("Label12"),
                           QStringLiteral("Delay time"));
    if (!selector_)
        Label12 = delayLabel;
    ListBox3->setParent(GroupBox2);
    columns << ui::Column{.caption = delayLabel, .widget = ListBox3};
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    ui::captionedColumns(GroupBox2, columns, {BitBtn2});
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2, 1);
    connect(BitBtn2, &QPushButton::clicked, this, &RelayDirectWindow::BitBtn2Click);
}

void RelayDirectWindow::resetAfterControl()
{
    DirectAccessWindow::resetAfterControl();
    if (selector_) {
        ListView1->setEnabled(false);
        BitBtn4->setEnabled(false);
    }
    ListBox1->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    if (ListBox2)
        ListBox2->setCurrentRow(0);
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
    const auto decode = decode_;
    return StatusCycle::statusOnly([=, this](const Frame& f) -> std::function<void()> {
        // A message of the target for a relay without pictures still shows its text.
        const auto r = decode ? decode(f, tn, tg, instructions, inWord)
                              : relay::decodeSelectorRelayMessage(f, tn, tg, channels, instructions, selector, inWord, true);
        if (r)
            return [this, r = *r] { showRelayReport(status, r); };
        // The status line shows the waiting instruction of the last frame read.
        return [this] { status.texts[0]->clear(); };
    });
}

BoxEditorSpec relayDirectBoxEditor(const QString& section, bool firstParameterShown)
{
    return {.section = section,
            .part = [=] { return std::make_unique<ListsPart>(firstParameterShown); },
            .style = [] {
                BoxEditorStyle s = directEditorStyle();
                s.olderCondition = true;
                return s;
            }(),
            .size = {544, 360}};
}

}  // namespace vaskor
