// The button firmware windows: one entry per window, with its description
// and its box editor's.
#include "firmware/button/gui/ButtonForms.h"

#include "firmware/button/ThermostatSettings.h"

namespace vaskor {

namespace {
const QString kSection = QStringLiteral("MULX 1.0.1.x");

// The frame of the newer windows: version, kind and rating in the identity
// panel, uptime and health check, notes.
FirmwareWindowSpec buttonFrame(const char* version, const char* versionLabel, int buttons, QSize size)
{
    return {.caption = QStringLiteral("Firmware MULX ") + QLatin1String(version),
            .versionLabel = QLatin1String(versionLabel),
            .section = kSection,
            .modelKind = QStringLiteral("Button module"),
            .modelRating = QStringLiteral("%1 channel").arg(buttons),
            .picture = {.kind = ModulePicture::Kind::Buttons, .channels = buttons},
            .size = size,
            .names = {.picture = QStringLiteral("Image33")}};
}

// The older pair 1.0.1.2 and 1.0.1.3: "Button" under the module picture,
// no notes, no uptime and no health check.
FirmwareWindowSpec olderFrame(const char* version, const QString& section, const char* picture, int buttons, QSize size)
{
    // Version label, model kind and rating are left at their defaults here. Section and picture
    // name are parameters because the two windows differ in both. As with all designated
    // initialisers, the members must be named in the order the struct declares them.
    return {.caption = QStringLiteral("MULX ") + QLatin1String(version),
            .section = section,
            .picture = {.kind = ModulePicture::Kind::Buttons, .channels = buttons},
            .notesPage = false,
            .healthCheck = false,
            .size = size,
            .names = {.picture = QLatin1String(picture)},
            .moduleLabel = QStringLiteral("Button")};
}

// Accepts D2 = 1..6 as buttons and 33..38 as LEDs; decodeButtonMessage drops other numbers.
constexpr button::Channels kSix{6, 6, button::Reports::Separate};
constexpr button::Channels kEight{8, 8, button::Reports::Separate};
}  // namespace

void addButtonFactories(FormFactories& f)
{
    addForms(f, {
        {.name = QStringLiteral("Form_3000_1_0_1_0"), .window = window<TForm_3000_1_0_1_0>(mulx1010Spec())},
        {.name = QStringLiteral("Form_3000_1_0_1_1"),
         .window = window<TForm_3000_1_0_1_1>(ButtonWindowSpec{
             .frame = [] {
                 // buttonFrame takes no control names, so the frame is built first and its names
                 // are changed afterwards, inside a lambda that is called on the spot.
                 FirmwareWindowSpec s = buttonFrame("1.0.1.1", "MULX 1.0.1.0", 6, {865, 452});
                 // Replaces the "Image33" that buttonFrame fills in.
                 s.names.picture = QStringLiteral("Image34");
                 // The read and save buttons of this window are BitBtn2 and BitBtn3, so the three
                 // names must stay distinct.
                 s.names.healthButton = QStringLiteral("BitBtn4");
                 // The call right after the lambda's body makes the member hold the finished
                 // frame, not the lambda.
                 return s;
             }(),
             .channels = {6, 0, button::Reports::Separate},
             .pictures = {.pressedBase = 6},
             .boxes = 0,
             .eventButtons = 6,
             .readButton = QStringLiteral("BitBtn2"),
             .saveButton = QStringLiteral("BitBtn3")})},
        {.name = QStringLiteral("Form_3000_1_0_1_2"),
         .window = window<TForm_3000_1_0_1_2>(ButtonWindowSpec{
             .frame = olderFrame("1.0.1.2", QStringLiteral("MULX 1.0.1.2"), "Image25", 6, {865, 459}),
             .channels = kSix,
             .pictures = {.pressedBase = 6, .litBase = 12, .darkBase = 18, .releasedOnTop = {3}, .firstCentre = 144},
             .boxes = 128,
             .diodeBits = 6,
             .statusOnly = true,
             .askWhenConfigureLeft = true,
             .comparedBytes = 1280,
             .savedMessageFirst = true}),
         .boxEditor = boxEditor<TForm_3000_1_0_1_2_Box>(
             buttonBoxEditor({.leds = 6, .section = QStringLiteral("MULX 1.0.1.2")}))},
        {.name = QStringLiteral("Form_3000_1_0_1_3"),
         .window = window<TForm_3000_1_0_1_3>(ButtonWindowSpec{.frame = olderFrame("1.0.1.3", kSection, "Image33", 8, {865, 457}),
                                                               .channels = kEight,
                                                               .pictures = {.firstCentre = 64},
                                                               .boxes = 128,
                                                               .statusOnly = true,
                                                               .askWhenConfigureLeft = true,
                                                               .comparedBytes = 1280,
                                                               .savedMessageFirst = true}),
         .boxEditor = boxEditor<TForm_3000_1_0_1_3_Box>(buttonBoxEditor({.leds = 8}))},
        {.name = QStringLiteral("Form_3000_1_0_1_21"),
         .window = window<TForm_3000_1_0_1_21>(
             ButtonWindowSpec{.frame = buttonFrame("1.0.1.21", "MULX 1.0.1.2", 6, {865, 457}), .channels = kSix}),
         .boxEditor = boxEditor<TForm_3000_1_0_1_21_Box>(buttonBoxEditor({.leds = 6}))},
        {.name = QStringLiteral("Form_3000_1_0_1_31"),
         .window = window<TForm_3000_1_0_1_31>(
             ButtonWindowSpec{.frame = buttonFrame("1.0.1.31", "MULX 1.0.1.3", 8, {865, 457}), .channels = kEight}),
         .boxEditor = boxEditor<TForm_3000_1_0_1_31_Box>(buttonBoxEditor({.leds = 8}))},
        {.name = QStringLiteral("Form_3000_1_0_1_33"),
         .window = window<TForm_3000_1_0_1_33>(ButtonWindowSpec{
             .frame = buttonFrame("1.0.1.33", "MULX 1.0.1.3", 8, {865, 613}),
             .channels = {8, 8, button::Reports::Combined},
             .healthTranslated = true,
             .eventButtons = 8,
             .events = {.group = QStringLiteral("GroupBox6"),
                        .caption = QStringLiteral("Label22"),
                        .eventLabels = {5, 6, 11, 17, 21, 23, 24},
                        .digitLabels = {25, 26, 27, 28, 29, 35, 36, 37}},
             .instructions = {QStringLiteral("Turn OFF diode"), QStringLiteral("Turn ON diode"),
                              QStringLiteral("Toggle diode"), QStringLiteral("Set thermostat to"),
                              QStringLiteral("Dec thermostat by"), QStringLiteral("Inc thermostat by")},
             .diodeWord = QString(),
             .settings = {{.control = QStringLiteral("ComboBox1"), .codec = button::powerUpSetting()},
                          {.control = QStringLiteral("ComboBox2"), .codec = setting::byteIndex(button::kHysteresisOffset)}},
             .boxGroup = QStringLiteral("GroupBox8")}),
         .boxEditor = boxEditor<TForm_3000_1_0_1_33_Box>(thermostatBoxEditor())},
    });
}

}  // namespace vaskor
