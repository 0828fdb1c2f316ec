#include "firmware/infrared_temperature/gui/TransmitterWindows.h"

#include <QVBoxLayout>

#include "core/Language.h"
#include "core/gui/Dialogs.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/gui/BoxList.h"
#include "core/gui/Controls.h"
#include "firmware/infrared_temperature/Transmitter.h"
#include "firmware/infrared_temperature/gui/TransmitterPart.h"

namespace vaskor {

namespace {

const QString k1050 = QStringLiteral("MULX 1.0.5.0");
const QString k1051 = QStringLiteral("MULX 1.0.5.1");
const QString kReceivedCode = QStringLiteral("Send received code");
const QStringList kProtocols1051 = {QStringLiteral("SONY SIRC 12bit"), QStringLiteral("SONY SIRC 15bit"),
                                    QStringLiteral("PHILIPS RC5X"), QStringLiteral("SAMSUNG"), QStringLiteral("NEC")};
const QStringList kProtocols1050 = {QStringLiteral("Send SIRC 12bit"), QStringLiteral("Send SIRC 15bit")};
constexpr int kFlagBlocks = 16;  // EEPROM bytes 0..15: the compare masks of the 24 boxes, and what precedes them

// The address and command lists of the editors: 0x00..0x1F, 0x00..0x7F, 0x00..0xFF.
QList<QStringList> hexLists()
{
    const QStringList hex = box::hexByteList();
    return {hex.mid(0, 32), hex.mid(0, 128), hex};
}

FirmwareWindowSpec transmitterFrame(const QString& version, bool direct)
{
    FirmwareWindowSpec s{.caption = version, .section = version, .notesPage = false, .healthCheck = false};
    if (!direct) {  // the module under its name Image2
        s.picture.kind = ModulePicture::Kind::InfraredTransmitter;
        s.names.picture = QStringLiteral("Image2");
    }
    s.exitProgrammingOnControl = !direct;
    s.statusWorker = false;
    return s;
}

using P = ParameterList;
InstructionLists protocolLists(P::Items address, P::Items command)
{
    return {{address, P::Position::None}, {command, P::Position::None}};
}
// "Send received code" takes no address and no command: both 0xFF.
const InstructionLists kNoCode{{P::Items::More3, P::Position::None, P::Show::Disabled, 0, Byte(0xFF)},
                               {P::Items::More3, P::Position::None, P::Show::Disabled, 0, Byte(0xFF)}};

// The editors catch every frame up to eight rows, as the direct ones do.
BoxEditorStyle transmitterEditorStyle(bool marks, const QStringList& conditionLabels)
{
    BoxEditorStyle s = directEditorStyle();
    s.markFollowsInstruction = marks;
    s.conditionLabels = conditionLabels;
    return s;
}

}  // namespace

// --- 1.0.5.1 over the EEPROM image

namespace {
EepromImageSpec eepromSpec()
{
    EepromImageSpec s;
    s.instructions = kProtocols1051 + QStringList{kReceivedCode} + box::boxControlTexts();
    s.ownCount = 6;
    s.delayColumn = false;
    // No delays: the instructions, box numbers and further boxes are ListBox5..ListBox7.
    s.delayList = QString();
    s.instructionList = QStringLiteral("ListBox5");
    s.boxNumberList = QStringLiteral("ListBox6");
    s.boxCountList = QStringLiteral("ListBox7");
    s.eraseDisablesBoxes = true;
    s.saveQuestionCancel = true;
    s.editorEntersProgramming = true;
    // A code of this firmware the window does not know shows its number.
    s.unknownCodesAsNumbers = true;
    return s;
}
}  // namespace

TransmitterEepromWindow::TransmitterEepromWindow(const WindowContext& context)
    : EepromImageWindow(context, transmitterFrame(k1051, false), eepromSpec())
{
    setFixedSize(851, 465);
    Label10 = ui::label(Panel2, QStringLiteral("Label10"), QStringLiteral("Infrared Transmitter"));
    Label10->setStyleSheet(QStringLiteral("font-weight: bold; color: grey"));
    Label10->setWordWrap(true);
    Image2 = Image25;
    auto* panel = static_cast<QVBoxLayout*>(Panel2->layout());
    panel->insertWidget(panel->indexOf(Image2) + 1, Label10);
    control = new TransmitterControls(*this, TabSheet3, kProtocols1051, QStringLiteral("Power "));
    for (auto [c, width] : {std::pair{1, 240}, {2, 110}, {3, 110}})
        ListView1->setColumnWidth(c, width);
}

void TransmitterEepromWindow::resetAfterControl()
{
    EepromImageWindow::resetAfterControl();
    control->reset();
}

box::Listing TransmitterEepromWindow::listing() const
{
    box::Listing l = EepromImageWindow::listing();
    const QStringList protocols = listTexts(control->ListBox1);
    const QString received = l.instructions.value(5);
    l.ownCode = [](Byte c) { return c <= irtemp::SendNec || c == irtemp::SendReceivedCode; };
    l.own = [protocols, received](const box::Entry& e) -> std::optional<std::pair<QString, QString>> {
        using box::Field::Instruction, box::Field::Param1, box::Field::Param2;
        if (e[Instruction] == irtemp::SendReceivedCode)
            return std::make_pair(received, QStringLiteral("-"));
        return std::make_pair(protocols.value(e[Instruction]) + QStringLiteral(" - [adr: ") + box::hexByte(e[Param1]) +
                                  QStringLiteral(" cmd: ") + box::hexByte(e[Param2]) + QLatin1Char(']'),
                              QStringLiteral("-"));
    };
    return l;
}

BoxLists TransmitterEepromWindow::boxLists() const
{
    BoxLists l = EepromImageWindow::boxLists();
    l.moreParameters = hexLists();
    return l;
}

BoxEditorSpec transmitterEepromBoxEditor()
{
    TransmitterPartSpec part;
    const InstructionLists twelve = protocolLists(P::Items::More1, P::Items::More2);
    const InstructionLists wide = protocolLists(P::Items::More3, P::Items::More3);
    part.lists.own = {twelve, protocolLists(P::Items::More3, P::Items::More2), twelve, wide, wide, kNoCode};
    part.lists.codes = {irtemp::SendSirc12, irtemp::SendSirc15,  irtemp::SendRc5x,
                        irtemp::SendSamsung, irtemp::SendNec, irtemp::SendReceivedCode};
    part.receivedCodeIndex = 5;
    part.addressLabel = QStringLiteral("Label3");
    part.commandLabel = QStringLiteral("Label4");
    return {.section = k1051,
            .part = [part] { return std::make_unique<TransmitterPart>(part); },
            .style = transmitterEditorStyle(true, {QStringLiteral("Label6"), QStringLiteral("Label7"), QStringLiteral("Label5")}),
            .size = {627, 391}};
}

// --- 1.0.5.0 with direct access

TransmitterDirectWindow::TransmitterDirectWindow(const WindowContext& context)
    : DirectAccessWindow(context, transmitterFrame(k1050, true),
                         {.delayColumn = false,
                          .lastColumn = QStringLiteral("sends"),
                          .columnWidths = {40, 200, 110, 110},
                          .eraseSection = QStringLiteral("MULX 1.0.2.1")})
{
    setFixedSize(815, 483);
    Panel2->setFixedWidth(177);
    ListBox3->hide();  // no delays
    ListBox3->setObjectName(QString());
    control = new TransmitterControls(*this, TabSheet3, kProtocols1050, QStringLiteral("ON/OFF"));
}

void TransmitterDirectWindow::resetAfterControl()
{
    DirectAccessWindow::resetAfterControl();
    ListView1->setEnabled(false);
    BitBtn4->setEnabled(false);
    control->reset();
}

void TransmitterDirectWindow::readImage(const EepromBytes& eeprom)
{
    // The copy takes a whole Read only, so that the flags it writes back
    // are the node's.
    TransmitterEepromCopy = eeprom;
    copyRead_ = true;
}

void TransmitterDirectWindow::readFailed()
{
    ListView1->setEnabled(false);
    BitBtn4->setEnabled(false);
}

void TransmitterDirectWindow::readDone()
{
    ListView1->setEnabled(true);
    BitBtn4->setEnabled(true);
}

std::array<QString, 4> TransmitterDirectWindow::rowTexts(const box::Entry& e) const
{
    return rowTextsOf(-1, e);
}

QStringList TransmitterDirectWindow::instructionTexts() const
{
    return listTexts(control->ListBox1) + QStringList{Translate(section(), kReceivedCode)};
}

std::array<QString, 4> TransmitterDirectWindow::rowTextsOf(int k, const box::Entry& e) const
{
    const QStringList instructions = instructionTexts();
    const Byte flags = k < 0 ? Byte(7) : box::compareFlags(TransmitterEepromCopy.data(), box::kEepromImageLayout, k);
    const auto cells =
        irtemp::transmitterRowTexts(instructions, Translate(section(), QStringLiteral("any in group")), e, flags);
    return {cells[0], QStringLiteral("-"), cells[1], cells[2]};
}

BoxLists TransmitterDirectWindow::boxLists() const
{
    BoxLists l;
    l.instructions = instructionTexts();
    l.ownCount = int(l.instructions.size());
    l.moreParameters = hexLists();
    return l;
}

bool TransmitterDirectWindow::loadBox(int k, box::Entry& e, Byte& flags)
{
    if (!DirectAccessWindow::loadBox(k, e, flags))
        return false;
    // The flags as the window's copy has them; an empty box compares nothing.
    flags = e[box::Field::Instruction] == box::Empty
                ? Byte(0)
                : box::compareFlags(TransmitterEepromCopy.data(), box::kEepromImageLayout, k);
    return true;
}

bool TransmitterDirectWindow::storeBox(int k, const box::Entry& e, Byte flags, bool)
{
    if (!copyRead_ || !writeBox(k, e))
        return false;
    // The flags follow the box only once it is written; the copy takes each
    // flag block when the node has taken it.
    EepromBytes flagged = TransmitterEepromCopy;
    box::setCompareFlags(flagged.data(), box::kEepromImageLayout, k, flags);
    bool written = true;
    for (int block = 0; block < kFlagBlocks && written; block += 8) {
        Data8 b;
        std::copy_n(flagged.begin() + block, 8, b.begin());
        written = step(block, MemoryCommand::Write, b);
        if (written)
            std::copy_n(flagged.begin() + block, 8, TransmitterEepromCopy.begin() + block);
    }
    showRow(k, e);
    if (!written)
        Dialogs::message(text("Transmission error."));
    return written;
}

BoxEditorSpec transmitterDirectBoxEditor()
{
    TransmitterPartSpec part;
    part.lists.own = {{{P::Items::More1}, {P::Items::More2}},
                      {{P::Items::More3}, {P::Items::More2}},
                      kNoCode};
    part.lists.codes = {irtemp::SendSirc12, irtemp::SendSirc15, irtemp::SendReceivedCode};
    part.receivedCodeIndex = 2;
    part.addressLabel = QStringLiteral("Label6");
    part.commandLabel = QStringLiteral("Label7");
    BoxEditorStyle style =
        transmitterEditorStyle(false, {QStringLiteral("Label3"), QStringLiteral("Label4"), QStringLiteral("Label5")});
    style.compareCaption = QStringLiteral("compare");
    style.anyInGroupTranslated = false;
    return {.section = k1050,
            .part = [part] { return std::make_unique<TransmitterPart>(part); },
            .style = style,
            .size = {627, 391}};
}

}  // namespace vaskor
