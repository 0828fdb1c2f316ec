#include "firmware/relay/gui/RelayEepromWindows.h"

#include <QVBoxLayout>

#include "core/Language.h"
#include "firmware/common/BoxRecords.h"
#include "core/gui/Controls.h"
#include "firmware/common/gui/SelectorPart.h"

namespace vaskor {

namespace {
constexpr int kChannels = 6;

EepromImageSpec eepromSpec(const RelayEepromSpec& s)
{
    EepromImageSpec e;
    e.instructions = s.instructions + box::boxControlTexts();
    e.ownCount = int(s.instructions.size());
    e.offerErase = s.offerErase;
    if (s.powerUp)
        e.settings = powerUpSettings(kChannels);
    return e;
}

}  // namespace

RelayEepromWindow::RelayEepromWindow(const WindowContext& context, const RelayEepromSpec& spec)
    : EepromImageWindow(context, spec.frame, eepromSpec(spec)), linePerChannel_(spec.linePerChannel)
{
    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), QStringLiteral("Relays status"));
    status = buildRelayStatus(GroupBox1, new QGridLayout(GroupBox1), {.linePerChannel = linePerChannel_},
                              [this](int n) { ImageClick(n); });

    GroupBox2 = ui::group(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label11 = ui::label(GroupBox2, QStringLiteral("Label11"), QStringLiteral("Instructions"));
    Label12 = ui::label(GroupBox2, QStringLiteral("Label12"), QStringLiteral("Channel"));
    Label13 = ui::label(GroupBox2, QStringLiteral("Label13"), QStringLiteral("Delay time"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), spec.instructions);
    ListBox2 = ui::list(GroupBox2, QStringLiteral("ListBox2"), relay::channelSelectorTexts());
    ListBox3->setParent(GroupBox2);
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    ui::captionedColumns(GroupBox2,
                         {{.caption = Label11, .widget = ListBox1},
                          {.caption = Label12, .widget = ListBox2},
                          {.caption = Label13, .widget = ListBox3}},
                         {BitBtn2});
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2, 1);

    if (spec.powerUp) {
        GroupBox3 = ui::group(TabSheet4, QStringLiteral("GroupBox3"), QStringLiteral("Power up values"));
        powerUp = buildPowerUp(GroupBox3, kChannels);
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
    return StatusCycle::statusOnly([=, this](const Frame& f) -> std::function<void()> {
        const auto r = relay::decodeSelectorRelayMessage(f, tn, tg, kChannels, instructions, selector, inWord);
        if (r)
            return [this, r = *r] { showRelayReport(status, r); };
        // The one status line shows the waiting instruction of the last
        // frame read: another frame empties it.
        if (!perChannel)
            return [this] { status.texts[0]->clear(); };
        return {};
    });
}

BoxEditorSpec relayEepromBoxEditor(const QString& section)
{
    return {.section = section,
            .part = [] { return std::make_unique<SelectorPart>(); },
            .style = {.catchVariant = status::kOlderCatch, .markFollowsInstruction = false, .catchDisablesButton = false},
            .size = {628, 391}};
}

}  // namespace vaskor
