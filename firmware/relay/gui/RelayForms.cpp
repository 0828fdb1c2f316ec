// The relay firmware windows: one entry per window, with its description
// and its box editor's.
#include "firmware/relay/gui/RelayForms.h"

#include "firmware/relay/RelayPolarity.h"

namespace vaskor {

namespace {
// The frame of a configuration-image relay window, with the picture of its
// board.
FirmwareWindowSpec relayFrame(const char* version, ModulePicture::Kind board, const char* rating, int channels = 6)
{
    // Only BistableRelay counts as bistable; every other picture kind falls through to the
    // "Monostable Relay" text below. A further kind of board needs a case of its own here, or its
    // window would name it monostable.
    const bool bistable = board == ModulePicture::Kind::BistableRelay;
    return {.caption = QStringLiteral("Firmware MULX ") + QLatin1String(version),
            .versionLabel = QStringLiteral("MULX ") + QLatin1String(version),
            .section = QStringLiteral("MULX 1.0.2.x"),
            .modelKind = bistable ? QStringLiteral("Bistable Relay") : QStringLiteral("Monostable Relay"),
            .modelRating = QLatin1String(rating),
            .picture = {.kind = board, .channels = channels}};
}

constexpr ModulePicture::Kind kMonostable = ModulePicture::Kind::MonostableRelay;
constexpr ModulePicture::Kind kBistable = ModulePicture::Kind::BistableRelay;

// The frame of an EEPROM-image relay window: no version label, no notes,
// no health check.
FirmwareWindowSpec eepromFrame(const QString& version, QSize size)
{
    // Unlike relayFrame, this takes the name with its "MULX " prefix and uses it unchanged as
    // caption and section, so each EEPROM window has a section of its own, and a changed caption
    // changes the section too.
    return {.caption = version, .section = version, .notesPage = false, .healthCheck = false, .size = size};
}

// The order is on, off, toggle, while the configuration-image windows list off, on, toggle and
// send the row as the instruction code, so the two lists cannot stand in for each other. Entries
// add a fourth text with +, which builds a new list and leaves this one at three. It is filled
// during static initialisation, so addRelayFactories must not run from another file's static
// initialiser.
const QStringList kSelectorInstructions = {QStringLiteral("Turn on"), QStringLiteral("Turn off "), QStringLiteral("Toggle")};
}  // namespace

void addRelayFactories(FormFactories& f)
{
    addForms(f, {
        {.name = QStringLiteral("Form_3000_1_0_2_0"),
         .window = window<TForm_3000_1_0_2_0>(RelayDirectSpec{
             .frame = relayDirectFrame(QStringLiteral("MULX 1.0.2.0")),
             .instructions = {QStringLiteral("Turn off  K1 & K2 "), QStringLiteral("Turn on K1 & K2 "),
                              QStringLiteral("Turn off K1 "), QStringLiteral("Turn on K1 "), QStringLiteral("Turn off K2 "),
                              QStringLiteral("Turn on K2 "), QStringLiteral("Toggle K1 & K2 "), QStringLiteral("Toggle K1 "),
                              QStringLiteral("Toggle K2 ")},
             .channels = 2,
             .selector = false}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_0_Box>(relayDirectBoxEditor(QStringLiteral("MULX 1.0.2.0"), false))},
        {.name = QStringLiteral("Form_3000_1_0_2_1"),
         .window = window<TForm_3000_1_0_2_1>(RelayDirectSpec{
             .frame = relayDirectFrame(QStringLiteral("MULX 1.0.2.1")),
             .instructions = kSelectorInstructions + QStringList{QStringLiteral("Turn on and turn off the rest")}}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_1_Box>(relayDirectBoxEditor(QStringLiteral("MULX 1.0.2.1"), true))},
        {.name = QStringLiteral("Form_3000_1_0_2_2"),
         .window = window<TForm_3000_1_0_2_2>(RelayEepromSpec{
             .frame = eepromFrame(QStringLiteral("MULX 1.0.2.2"), {845, 483}),
             .instructions = kSelectorInstructions + QStringList{QStringLiteral("Turn on and turn off the rest")},
             .linePerChannel = false,
             .powerUp = false,
             .offerErase = false}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_2_Box>(relayEepromBoxEditor(QStringLiteral("MULX 1.0.2.2")))},
        {.name = QStringLiteral("Form_3000_1_0_2_21"),
         .window = window<TForm_3000_1_0_2_21>(RelayEepromSpec{
             .frame = eepromFrame(QStringLiteral("MULX 1.0.2.21"), {845, 554}), .instructions = kSelectorInstructions}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_21_Box>(relayEepromBoxEditor(QStringLiteral("MULX 1.0.2.21")))},
        {.name = QStringLiteral("Form_3000_1_0_2_3"),
         .window = window<TForm_3000_1_0_2_3>(
             RelayWindowSpec{.frame = relayFrame("1.0.2.3", kMonostable, "6 channel 250V/16A")}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_3_Box>(relayBoxEditor({}))},
        {.name = QStringLiteral("Form_3000_1_0_2_4"),
         .window = window<TForm_3000_1_0_2_4>(
             RelayWindowSpec{.frame = relayFrame("1.0.2.4", kBistable, "6 channel 250V/16A")}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_4_Box>(relayBoxEditor({}))},
        {.name = QStringLiteral("Form_3000_1_0_2_11"),
         .window = window<TForm_3000_1_0_2_11>(RelayWindowSpec{
             .frame = relayFrame("1.0.2.11", kMonostable, "6 channel 250V/5A"), .ownHealth = false}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_11_Box>(relayBoxEditor({}))},
        {.name = QStringLiteral("Form_3000_1_0_2_22"),
         .window = window<TForm_3000_1_0_2_22>(RelayWindowSpec{
             .frame = relayFrame("1.0.2.22", kBistable, "6 channel 250V/5A"), .eraseTo = 1024, .ownHealth = false}),
         // Its texts have a section of their own.
         .boxEditor = boxEditor<TForm_3000_1_0_2_22_Box>(
             relayBoxEditor({.style = MaskDelayPart::Style::SharedList, .section = QStringLiteral("MULX 1.0.2.22")}))},
        {.name = QStringLiteral("Form_3000_1_0_2_10"),
         .window = window<TForm_3000_1_0_2_10>(RelayWindowSpec{.frame = relayFrame("1.0.2.10", kMonostable,
                                                                                   "2 channel 250V/5A", 2),
                                                               .channels = 2,
                                                               .ownHealth = false,
                                                               .exitAfterSaveOnControl = true}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_10_Box>(relayBoxEditor({.channels = 2}))},
        {.name = QStringLiteral("Form_3000_1_0_2_23"),
         .window = window<TForm_3000_1_0_2_23>(
             RelayWindowSpec{.frame = relayFrame("1.0.2.23", kBistable, "6 channel 250V/5A"),
                             .eraseTo = 1024,
                             .ownHealth = false,
                             .exitAfterSaveOnControl = true,
                             .boxGroup = QStringLiteral("GroupBox5"),
                             .settings = {{.control = QStringLiteral("ComboBox7"), .codec = relay::polaritySetting()}}}),
         .boxEditor = boxEditor<TForm_3000_1_0_2_23_Box>(relayBoxEditor({.style = MaskDelayPart::Style::SharedList,
                                                                          .keepPositions = true,
                                                                          .buttonSection = QStringLiteral("MULX 1.0.2.2x")}))},
    });
}

}  // namespace vaskor
