#pragma once
// The two wire formats of the link to the bus interface: the 12-byte node
// frame and the interface message, with builders for every frame the
// program sends.

#include <array>
#include <cstdint>
#include <QByteArray>
#include <QString>

namespace vaskor {

using Byte = std::uint8_t;
using Data8 = std::array<Byte, 8>;

constexpr Data8 kAllFF = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Frame types as 12-bit numbers (0x109 travels as 10 90, its answer 10 91).
namespace FrameType {
constexpr int SearchStart = 0x010;
constexpr int ExitProgramming = 0x020;
constexpr int Address = 0x030;
constexpr int Data = 0x040;
constexpr int EnterProgramming = 0x100;
constexpr int Restart = 0x102;
constexpr int GroupHardwareType = 0x103;
constexpr int HardwareType = 0x104;
constexpr int GroupFirmwareVersion = 0x105;
constexpr int FirmwareVersion = 0x106;
constexpr int DefaultId = 0x107;
constexpr int GroupStatus = 0x108;
constexpr int Status = 0x109;
constexpr int DirectControl = 0x10A;
constexpr int GroupSupplyVoltage = 0x10B;
constexpr int SupplyVoltage = 0x10C;
constexpr int GroupDescription = 0x10D;
constexpr int Description = 0x10E;
constexpr int GroupUptime = 0x112;
constexpr int Uptime = 0x113;
constexpr int GroupHealth = 0x114;
constexpr int Health = 0x115;
constexpr int Error = 0x1F1;  // bootloader's ErrorFrame, sent as 1F 11
// Module messages of the universal module: 0x300 + application type.
constexpr int ButtonMessage = 0x301;
constexpr int RelayMessage = 0x302;
constexpr int IrReceiverMessage = 0x303;
constexpr int ThermometerMessage = 0x304;
constexpr int IrTransmitterMessage = 0x305;
constexpr int DimmerMessage = 0x306;
constexpr int BlindMessage = 0x307;
constexpr int LedMessage = 0x308;
// Dedicated modules: hardware type >> 4.
constexpr int PshbButtonMessage = 0x251;
constexpr int OprcIrMessage = 0x252;
constexpr int LumDimmerMessage = 0x261;
constexpr int SwtRelayMessage = 0x262;
}  // namespace FrameType

// Memory commands of an AddressFrame.
namespace MemoryCommand {
constexpr Byte Read = 1;
constexpr Byte Write = 2;
constexpr Byte Erase = 3;
}  // namespace MemoryCommand

struct Frame {
    std::array<Byte, 12> b{};

    static Frame make(int type, bool response, Byte node, Byte group, const Data8& d);
    static Frame fromBytes(const Byte* p);
    static Frame fromBytes(const QByteArray& bytes);  // first 12 bytes

    int type() const { return (b[0] << 4) | (b[1] >> 4); }
    bool isResponse() const { return b[1] & 1; }
    Byte node() const { return b[2]; }
    Byte group() const { return b[3]; }
    Byte d(int i) const { return b[4 + i]; }
    // Exact match of bytes 0 and 1 (type and flags) and, when given, sender.
    bool is(int type, bool response) const;
    bool isFrom(int type, bool response, Byte node, Byte group) const;
    // The type sent or answered (flags 0 or 1) by node, group: how the
    // windows take their target's module messages.
    bool isMessageFrom(int type, Byte node, Byte group) const
    {
        return isFrom(type, false, node, group) || isFrom(type, true, node, group);
    }
    QByteArray toBytes() const;
    QString hex() const;  // "10 90 F0 F0 ..." for diagnostics
    bool operator==(const Frame&) const = default;
};

// Node text "(node,group)", the key by which nodes are shown and found.
QString nodeText(int node, int group);
// Parses "(n,g)" into node and group; false when the text is not a node text.
bool parseNodeText(const QString& text, int& node, int& group);

// --- Builders of what the program sends -------------------------------
// Request under the computer ID about target tn,tg: FF FF TN TG FF FF FF FF.
Frame requestFrame(int type, Byte cn, Byte cg, Byte tn, Byte tg);
// Group request: FF FF 00 group FF FF FF FF.
Frame groupRequestFrame(int type, Byte cn, Byte cg, Byte group);
Frame healthRequestFrame(Byte kind, Byte cn, Byte cg, Byte tn, Byte tg);
Frame directControlFrame(Byte cn, Byte cg, Byte tn, Byte tg, Byte instr, Byte p1, Byte p2);
Frame searchStartFrame();
Frame exitProgrammingFrame(Byte tn, Byte tg);
Frame addressFrame(Byte tn, Byte tg, std::uint32_t address, Byte command);
Frame dataFrame(Byte tn, Byte tg, const Data8& data);

// --- Interface messages ---------------------------------------------------
namespace InterfaceMessage {
// Low 8 bits of the sum of the bytes between 0xAA and the checksum.
Byte checksum(const QByteArray& body);
// 5-byte request without data: AA t1 t2 cs A5.
QByteArray request(int type);
// 13-byte message with eight data bytes.
QByteArray withData(int type, bool response, const Data8& d);
// The 13-byte exit-programming message AA 02 00 00 .. 00 02 A5.
QByteArray exitProgramming();
QByteArray addressStep(std::uint32_t address, Byte command);
QByteArray dataStep(const Data8& d);
// True when msg (13 bytes) starts AA and carries this type and flag.
bool is(const QByteArray& msg, int type, bool response);
// Answers as they stand in RxFrame after a read of 13 bytes: AA, the type
// bytes with the answer flag, D0..D7 from byte 3, checksum, A5.
bool isAnswer(const Byte* msg, int type);
// The interface's ErrorFrame AA 1F 11: its bootloader answers without firmware.
bool isError(const Byte* msg);
}  // namespace InterfaceMessage

// Supply voltage text from the raw value: whole volts, ".", two digits.
QString voltageText(Byte hi, Byte lo, const QString& unit);
// Serial number D4..D7 as 8 upper-case hex digits + "h".
QString serialText(Byte d4, Byte d5, Byte d6, Byte d7);

}  // namespace vaskor
