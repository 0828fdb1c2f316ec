// The dimmer firmware windows: one entry per window, with its description
// and its box editor's.
#include "firmware/dimmer/gui/DimmerForms.h"

namespace vaskor {

namespace {
const QStringList kInstructions = {QStringLiteral("Set to "),          QStringLiteral("Toggle "),
                                   QStringLiteral("Fade down 1 step "), QStringLiteral("Fade up 1 step "),
                                   QStringLiteral("Stop "),             QStringLiteral("Start "),
                                   QStringLiteral("Set softly to ")};
// The frame of a dimmer window over the configuration image.
FirmwareWindowSpec dimmerFrame(const char* version)
{
    return {.caption = QStringLiteral("Firmware MULX ") + QLatin1String(version),
            .section = QStringLiteral("MULX 1.0.6.x"),
            .modelKind = QStringLiteral("Dimmer"),
            .picture = {.kind = ModulePicture::Kind::Dimmer},
            .healthCheck = false,
            .names = {.modelKind = QStringLiteral("Label9"),
                      .modelRating = QString(),
                      .uptime = QStringLiteral("Label8"),
                      .notesPage = QStringLiteral("TabSheet6"),
                      .notesCount = QStringLiteral("Label7")},
            .uptimeOnly = true};
}

// The hidden list's copy: "Set to" without its blank.
QStringList boxListInstructions()
{
    QStringList l = kInstructions;
    l[0] = QStringLiteral("Set to");
    return l;
}
}  // namespace


void addDimmerFactories(FormFactories& f)
{
    addForms(f, {
        {.name = QStringLiteral("Form_3000_1_0_6_0"),
         .window = window<TForm_3000_1_0_6_0>(
             DimmerDirectSpec{.frame = dimmerDirectFrame(QStringLiteral("MULX 1.0.6.0"), false), .instructions = kInstructions}),
         .boxEditor = boxEditor<TForm_3000_1_0_6_0_Box>(dimmerDirectBoxEditor(QStringLiteral("MULX 1.0.6.0")))},
        {.name = QStringLiteral("Form_3000_1_0_6_1"),
         .window = window<TForm_3000_1_0_6_1>(DimmerDirectSpec{.frame = dimmerDirectFrame(QStringLiteral("MULX 1.0.6.1"), true),
                                                               .instructions = kInstructions,
                                                               .meaning = dimmer::kMulx1061,
                                                               .valueUnread = QStringLiteral("--"),
                                                               .eraseCaption = QStringLiteral("VASKOR"),
                                                               .boxGroupTitle = QStringLiteral(".")}),
         .boxEditor = boxEditor<TForm_3000_1_0_6_1_Box>(dimmerDirectBoxEditor(QStringLiteral("MULX 1.0.6.1")))},
        {.name = QStringLiteral("Form_3000_1_0_6_2"),
         .window = window<TForm_3000_1_0_6_2>(DimmerWindowSpec{
             .frame = dimmerFrame("1.0.6.2"),
             .instructions = kInstructions,
             .boxListInstructions = boxListInstructions()}),
         .boxEditor = boxEditor<TForm_3000_1_0_6_2_Box>(dimmerBoxEditor({}))},
        {.name = QStringLiteral("Form_3000_1_0_6_11"),
         .window = window<TForm_3000_1_0_6_11>(DimmerWindowSpec{
             .frame = {.caption = QStringLiteral("MULX 1.0.6.11"),
                       .section = QStringLiteral("MULX 1.0.6.11"),
                       .modelKind = QStringLiteral("Dimmer"),
                       .picture = {.kind = ModulePicture::Kind::Dimmer},
                       .healthCheck = false,
                       .names = {.modelKind = QStringLiteral("Label8"),
                                 .modelRating = QString(),
                                 .uptime = QString(),
                                 .notesPage = QStringLiteral("TabSheet6"),
                                 .notesCount = QStringLiteral("Label7"),
                                 .healthButton = QString()}},
             .instructions = kInstructions,
             .boxListInstructions = boxListInstructions(),
             .meaning = dimmer::kMulx10611,
             .mains = false,
             .uptime = DimmerWindowSpec::Uptime::None,
             .reportForm = dimmer::LevelReportForm::D2Marked,
             .calibration = true,
             .notesCaption = QStringLiteral("Note"),
             .levelText = QStringLiteral("255")}),
         .boxEditor = boxEditor<TForm_3000_1_0_6_11_Box>(dimmerBoxEditor({.section = QStringLiteral("MULX 1.0.6.11")}))},
        {.name = QStringLiteral("Form_3000_1_0_6_21"),
         .window = window<TForm_3000_1_0_6_21>(DimmerWindowSpec{
             .frame = dimmerFrame("1.0.6.21"),
             .instructions = kInstructions + QStringList{QStringLiteral("Set min to"), QStringLiteral("Set max to")},
             .levelCodes = {0, 6, 7, 8},
             .meaning = dimmer::kMulx10621,
             .uptime = DimmerWindowSpec::Uptime::Asked,
             .dimmingTimeCaption = QStringLiteral("Dimming time")}),
         .boxEditor = boxEditor<TForm_3000_1_0_6_21_Box>(dimmerBoxEditor({.ownCount = 9, .levelCodes = {0, 6, 7, 8}}))},
        {.name = QStringLiteral("Form_3000_1_0_6_22"),
         .window = window<TForm_3000_1_0_6_22>(DimmerWindowSpec{
             // The version label reads as the module's form has it.
             .frame = {.caption = QStringLiteral("Firmware MULX 1.0.6.22"),
                       .versionLabel = QStringLiteral("MULX 1.0.6.2"),
                       .section = QStringLiteral("MULX 1.0.6.x"),
                       .modelKind = QStringLiteral("Dimmer RC"),
                       .modelRating = QStringLiteral("1 channel 230V/300W"),
                       .picture = {.kind = ModulePicture::Kind::Dimmer},
                       .names = {.modelRating = QStringLiteral("Label6"),
                                 .notesPage = QStringLiteral("TabSheet6"),
                                 .notesCount = QStringLiteral("Label8")}},
             .instructions = kInstructions + QStringList{QStringLiteral("Set min to"), QStringLiteral("Set max to"),
                                                         QStringLiteral("Set dimming time to")},
             .levelCodes = {0, 6, 7, 8},
             .noDelayCodes = {4, 5, 7, 8},
             .timeCode = 9,
             .meaning = dimmer::kMulx10622,
             .boxes = 96,
             .uptime = DimmerWindowSpec::Uptime::Frame,
             .dimmingTimeCaption = QStringLiteral("Dimming time"),
             .settingsTitle = QStringLiteral("Power Up Values")}),
         .boxEditor = boxEditor<TForm_3000_1_0_6_22_Box>(
             dimmerBoxEditor({.ownCount = 10, .levelCodes = {0, 6, 7, 8}, .hiding = true, .timeCode = 9}))},
    });
}

}  // namespace vaskor
