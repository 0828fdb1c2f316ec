/*
 * Runs the relay windows that work on a configuration image, and describes their box editors. The
 * constructor hands the base class a ConfigImageSpec made from the window's spec, then builds the
 * status, instruction and power-up groups into the base's tabs. Commands go out through
 * sendDirectControl, as an instruction row, a channel mask and a delay row. Answers come back
 * through the decode function of statusCycle, which turns a frame into a small function that
 * updates the widgets. Channels count from 1 in names and clicks, but from 0 as mask bits.
 */
#include "firmware/relay/gui/RelayWindows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/Settings.h"
#include "core/gui/Controls.h"
#include "core/gui/WindowRegistry.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"
#include "firmware/relay/RelayDecoders.h"
#include "firmware/relay/gui/RelayWidgets.h"

namespace vaskor {

namespace {
// Instruction codes of the configuration-image relay windows.
const QStringList kRelayInstructions = {QStringLiteral("Turn off"), QStringLiteral("Turn on "), QStringLiteral("Toggle")};
// Channels a relay mask names (bits 0..5), also on a node with fewer relays.
constexpr int kMaxChannels = 6;

ConfigImageSpec relayConfig(const RelayWindowSpec& spec)
{
    ConfigImageSpec c;
    // The relay's own texts must come first: ownCount (3) tells how many lead the list, and the
    // box control texts follow them.
    c.instructions = kRelayInstructions + box::boxControlTexts();
    c.ownCount = int(kRelayInstructions.size());
    c.eraseTo = spec.eraseTo;
    c.exitAfterSaveOnControl = spec.exitAfterSaveOnControl;
    c.boxGroup = spec.boxGroup;
    c.settings = powerUpSettings(spec.channels) + spec.settings;
    return c;
}

using ui::name;
}  // namespace

RelayConfigWindow::RelayConfigWindow(const WindowContext& context, const RelayWindowSpec& spec)
    : ConfigImageWindow(context, spec.frame, relayConfig(spec)), channels_(spec.channels), ownHealth_(spec.ownHealth)
{
    // --- Control tab: relay status
    GroupBox1 = ui::group(TabSheet3, QStringLiteral("GroupBox1"), QStringLiteral("Relays status"));
    auto* status = new QGridLayout(GroupBox1);
    const RelayStatusWidgets sw = buildRelayStatus(GroupBox1, status, {.channels = channels_}, [this](int n) { ImageClick(n); });
    offPictures = sw.off;
    onPictures = sw.on;
    channelLabels = sw.labels;
    channelTexts = sw.texts;
    // Label9, BitBtn6 and, further down, ListBox3 come from the base class and are moved into the
    // groups here. Six channels fill grid columns 0 to 3, so column 4 is free for the first two.
    Label9->setParent(GroupBox1);
    BitBtn6->setParent(GroupBox1);
    status->addWidget(Label9, 0, 4);
    status->addWidget(BitBtn6, 1, 4);

    // --- Control tab: instructions
    GroupBox2 = ui::group(TabSheet3, QStringLiteral("GroupBox2"), QStringLiteral("All control instructions"));
    Label11 = ui::label(GroupBox2, QStringLiteral("Label11"), QStringLiteral("Instructions"));
    ListBox1 = ui::list(GroupBox2, QStringLiteral("ListBox1"), kRelayInstructions);
    Label12 = ui::label(GroupBox2, QStringLiteral("Label12"), QStringLiteral("Channel"));
    Label13 = ui::label(GroupBox2, QStringLiteral("Label13"), QStringLiteral("Delay time"));
    ListBox3->setParent(GroupBox2);
    BitBtn2 = ui::button(GroupBox2, QStringLiteral("BitBtn2"), QStringLiteral("Send"));
    auto* checks = new QGridLayout;
    for (int n = 1; n <= channels_; ++n) {
        QCheckBox* c = ui::keepText(ui::check(GroupBox2, name("CheckBox", 3 + n), QStringLiteral("K") + QString::number(n)));
        channelChecks << c;
        checks->addWidget(c, (n - 1) % 3, (n - 1) / 3);
    }
    // Row 3 lies below the three rows of check boxes and takes the spare height, which keeps the
    // boxes together at the top.
    checks->setRowStretch(3, 1);
    ui::captionedColumns(GroupBox2,
                         {{.caption = Label11, .widget = ListBox1},
                          {.caption = Label12, .layout = checks, .stretch = 0},
                          {.caption = Label13, .widget = ListBox3}},
                         {BitBtn2});
    auto* control = new QVBoxLayout(TabSheet3);
    control->addWidget(GroupBox1);
    control->addWidget(GroupBox2, 1);

    // --- Configure tab: power-up values
    GroupBox3 = ui::group(TabSheet4, QStringLiteral("GroupBox3"), QStringLiteral("Power up values"));
    // relayConfig has already given the base settings for ComboBox1 and up; the lists made here
    // must carry those names, one for each of the same channels_.
    powerUp = buildPowerUp(GroupBox3, channels_);
    settingsArea->addWidget(GroupBox3);

    connect(BitBtn2, &QPushButton::clicked, this, &RelayConfigWindow::BitBtn2Click);
}

void RelayConfigWindow::resetAfterControl()
{
    ConfigImageWindow::resetAfterControl();
    // A selected row keeps the next Send valid: with none selected currentRow() is -1, which
    // becomes 255 as a Byte.
    ListBox1->setCurrentRow(0);
    ListBox3->setCurrentRow(0);
    for (QCheckBox* c : channelChecks)
        c->setChecked(false);
}

box::Listing RelayConfigWindow::listing() const
{
    box::Listing l = ConfigImageWindow::listing();
    l.own = box::maskDelayTexts(listTexts(ListBox1), kMaxChannels);
    return l;
}

// --- direct control ------------------------------------------------------------


void RelayConfigWindow::BitBtn2Click()
{
    Byte mask = 0;
    for (int n = 0; n < channelChecks.size(); ++n)
        if (channelChecks[n]->isChecked())
            mask |= Byte(1 << n);
    // The list rows are themselves the codes, so reordering kRelayInstructions would change what
    // is sent. "Turn on " with K1 and K3 checked sends instruction 1 and mask 1 | 4 = 5.
    sendDirectControl(Byte(ListBox1->currentRow()), mask, Byte(ListBox3->currentRow()));
}

void RelayConfigWindow::ImageClick(int n)
{
    // 2 is the row of "Toggle" in kRelayInstructions. A click on K3 sends mask 1 << 2 = 4, with
    // delay row 0.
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
    // Health answers take one of two ways: either decode below handles them, or this flag is set
    // and decode returns an empty function for them.
    cycle.healthToWindow = !ownHealth;
    // Runs on the worker: it reads only the copies above; what it answers
    // runs on the user-interface thread.
    cycle.decode = [=, this](const Frame& f) -> std::function<void()> {
        // The decoders are tried in turn and the first match ends the search. The result is
        // captured by value, since the local optional is gone when the returned function runs.
        if (const auto r = relay::decodeRelayMessage(f, tn, tg, channels, instructions, inWord, kMaxChannels))
            return [this, r = *r] { showRelayReport({offPictures, onPictures, channelLabels, channelTexts}, r); };
        if (const auto u = status::uptimeText(f, tn, tg, uptimeWord))
            return [this, text = *u] { Label9->setText(text); };
        if (!ownHealth)
            return {};
        if (const auto h = relay::decodeRelayHealth(f, tn, tg))
            return [this, h = *h] {
                // The health window is looked up by name for each answer, so no pointer to it is
                // kept. Without that window the answer is dropped, and a label or gauge it lacks
                // is skipped.
                QWidget* health = context().registry.find(QStringLiteral("FormHealth"));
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

// --- box editors ------------------------------------------------------------------

MaskDelayPart& RelayBoxEditor::relayPart()
{
    // The cast is unchecked: it holds only for an editor whose part is a MaskDelayPart, as
    // relayBoxEditor makes it.
    return static_cast<MaskDelayPart&>(part());
}

BoxEditorSpec relayBoxEditor(const RelayBoxEditorSpec& spec)
{
    // The part is made only when the editor calls the function, so spec is captured by copy; a
    // reference could outlive the caller's temporary, such as relayBoxEditor({}).
    return {.section = spec.section,
            .part =
                [spec] {
                    auto p = std::make_unique<MaskDelayPart>(spec.channels, spec.style);
                    p->setKeepPositions(spec.keepPositions);
                    return p;
                },
            .buttonSection = spec.buttonSection};
}

}  // namespace vaskor
