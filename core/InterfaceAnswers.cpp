/*
 * Decodes the interface's own answers into display texts, or bytes in the case of a description
 * part. Each decoder checks the kind of message before it reads data, and returns nullopt for
 * other kinds, so a caller can offer it any complete message.
 */
#include "core/InterfaceAnswers.h"

#include "core/HardwareNames.h"

namespace vaskor::InterfaceMessage {

namespace {
const Byte* dataOf(const Byte* msg)
{
    // Skips the three leading bytes that tell the message kind, so d[0] is D0.
    return msg + 3;
}
}  // namespace

std::optional<Identification> identification(const Byte* msg)
{
    if (!isAnswer(msg, FrameType::HardwareType))
        return std::nullopt;
    const Byte* d = dataOf(msg);
    QString tree = QStringLiteral("unknown ");
    if (d[0] == 0x24 && d[1] == 0x10)
        tree = QStringLiteral("RS232C - TORV ");
    else if (d[0] == 0x24 && d[1] == 0x30)
        tree = QStringLiteral("Ethernet - NAVO ");
    else if (d[0] == 0x30 && d[1] == 0x00 && d[2] == 2 && d[3] < 10)
        tree = QStringLiteral("Universal - MULX ");
    // D3 also took part in the choice above: type 0x3000 with D2 = 2 and D3 = 10 gives "unknown
    // 2.1".
    tree += QStringLiteral("%1.%2").arg(d[2]).arg(d[3] / 10);
    return Identification{tree, hardwareTypeText(d), serialText(d[4], d[5], d[6], d[7]), hardwareVersionText(d[2], d[3])};
}

std::optional<FirmwareCells> firmware(const Byte* msg)
{
    const Byte* d = dataOf(msg);
    QString version;
    // An error message is accepted as well, and its D6 and D7 still fill the bootloader cell.
    if (isError(msg))
        version = d[0] == 3 ? QStringLiteral("node blank") : QStringLiteral("firmware error");
    else if (isAnswer(msg, FrameType::FirmwareVersion))
        version = firmwareVersionText(d) + QStringLiteral(" - ") + DescribeHardware(d).ApplicationName;
    else
        return std::nullopt;
    return FirmwareCells{version, bootloaderVersionText(d[6], d[7])};
}

std::optional<QByteArray> descriptionPart(const Byte* msg)
{
    if (!isAnswer(msg, FrameType::Description))
        return std::nullopt;
    // The explicit length keeps zero bytes, and the array owns its copy, independent of the
    // message buffer.
    return QByteArray(reinterpret_cast<const char*>(dataOf(msg)), 8);
}

std::optional<QString> supplyVoltage(const Byte* msg)
{
    if (!isAnswer(msg, FrameType::SupplyVoltage))
        return std::nullopt;
    const Byte* d = dataOf(msg);
    return voltageText(d[0], d[1], QStringLiteral("V"));
}

}  // namespace vaskor::InterfaceMessage
