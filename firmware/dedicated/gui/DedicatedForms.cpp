// The dedicated module windows: one entry per window, with its description
// and its box editor's.
#include "firmware/dedicated/gui/DedicatedForms.h"

#include "firmware/dedicated/DedicatedMessages.h"

namespace vaskor {

namespace {

// A window without tabs that never uses programming mode; its caption is
// its translation section.
FirmwareWindowSpec listeningFrame(const QString& version, QSize size)
{
    return {.caption = version,
            .section = version,
            .notesPage = false,
            .healthCheck = false,
            .exitProgrammingOnControl = false,
            .size = size,
            .panelWidth = 177,
            .configurePage = false,
            .exitProgrammingOnClose = false};
}

SimulateButtonsSpec pshb(const QString& version)
{
    return {.frame = listeningFrame(version, {772, 482}),
            .decode = [](const Frame& f, Byte tn, Byte tg) -> std::optional<button::PictureChange> {
                const auto r = dedicated::decodePshbButton(f, tn, tg);
                if (!r)
                    return std::nullopt;
                return button::PictureChange{.channel = r->button, .pressed = r->pressed, .lit = std::nullopt};
            },
            .simulated = &dedicated::pshbSimulatedFrame};
}

// An SWT relay window: K1 and K2, or K1 alone (whose messages name no relay).
RelayDirectSpec swt(const QString& version, bool twoRelays)
{
    return {.frame = relayDirectFrame(version),
            .instructions = dedicated::swtInstructions(twoRelays),
            .channels = twoRelays ? 2 : 1,
            .selector = false,
            .statusCaption = twoRelays ? QStringLiteral("Relays status") : QStringLiteral("Relay status"),
            .rowsResetOnConfigure = true,
            .decode = [twoRelays](const Frame& f, Byte tn, Byte tg, const QStringList& instructions,
                                  const QString& inWord) -> std::optional<relay::RelayReport> {
                const auto r = dedicated::decodeSwtRelay(f, tn, tg, twoRelays, instructions, inWord);
                if (!r)
                    return std::nullopt;
                return relay::RelayReport{.channel = r->relay, .on = r->on, .text = r->text};
            }};
}

// A LUM dimmer window: 2.1.1.4 as the direct-access dimmer 1.0.6.0, 2.1.1.5
// (calibrated) as 1.0.6.1, with the module's own level report.
DimmerDirectSpec lum(const QString& version, bool calibrated)
{
    return {.frame = dimmerDirectFrame(version, calibrated),
            .instructions = dedicated::lumInstructions(),
            .meaning = calibrated ? dimmer::kMulx1061 : dimmer::kMulx1060,
            .valueUnread = calibrated ? QStringLiteral("--") : QStringLiteral("---"),
            .messageType = FrameType::LumDimmerMessage,
            .eraseCaption = calibrated ? QStringLiteral("VASKOR") : QString(),
            .readLevelGap = calibrated ? QStringLiteral(" ") : QString(),
            .usableUnread = !calibrated,
            .levelText = QStringLiteral("255")};
}

}  // namespace

void addDedicatedFactories(FormFactories& f)
{
    addForms(f, {
        {.name = QStringLiteral("Form_2510_2_1_1_3"),
         .window = window<TForm_2510_2_1_1_3>(pshb(QStringLiteral("PSHB 2.1.1.3")))},
        {.name = QStringLiteral("Form_2510_2_2_1_3"),
         .window = window<TForm_2510_2_2_1_3>(pshb(QStringLiteral("PSHB 2.2.1.3")))},
        {.name = QStringLiteral("Form_2520_2_2_1_3"),
         .window = window<TForm_2520_2_2_1_3>(InfraredReceiverSpec{
             .frame = infraredReceiverFrame(QStringLiteral("OPRC 2.2.1.3"), false),
             .messageType = FrameType::OprcIrMessage,
             .translateClose = true,
             .clientArea = {770, 483}})},
        {.name = QStringLiteral("Form_2610_2_1_1_4"),
         .window = window<TForm_2610_2_1_1_4>(lum(QStringLiteral("LUM 2.1.1.4"), false)),
         .boxEditor = boxEditor<TForm_2610_2_1_1_4_Box>(dimmerDirectBoxEditor(QStringLiteral("LUM 2.1.1.4")))},
        {.name = QStringLiteral("Form_2610_2_1_1_5"),
         .window = window<TForm_2610_2_1_1_5>(lum(QStringLiteral("LUM 2.1.1.5"), true)),
         .boxEditor = boxEditor<TForm_2610_2_1_1_5_Box>(dimmerDirectBoxEditor(QStringLiteral("LUM 2.1.1.5")))},
        {.name = QStringLiteral("Form_2620_2_3_1_4"),
         .window = window<TForm_2620_2_3_1_4>(swt(QStringLiteral("SWT 2.3.1.4"), true)),
         .boxEditor = boxEditor<TForm_2620_2_3_1_4_Box>(relayDirectBoxEditor(QStringLiteral("SWT 2.3.1.4"), false))},
        {.name = QStringLiteral("Form_2620_2_2_1_3"),
         .window = window<TForm_2620_2_2_1_3>(swt(QStringLiteral("SWT 2.2.1.3"), false)),
         .boxEditor = boxEditor<TForm_2620_2_2_1_3_Box>(relayDirectBoxEditor(QStringLiteral("SWT 2.2.1.3"), false))},
    });
}

}  // namespace vaskor
