// The connect procedure against the simulator: the bytes it sends, the
// texts it lists for the interface, and its failures.

#include <gtest/gtest.h>

#include "core/InterfaceAnswers.h"
#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::SimFixture;

QByteArray hex(const char* text)
{
    return test::hexBytes(text);
}

// The parameter is the kind of link, so each test of this class runs once over TCP and once over a
// pseudo-terminal.
class ConnectTest : public ::testing::TestWithParam<SimFixture::Transport> {};

TEST_P(ConnectTest, SendsTheSequenceAndListsTheInterface)
{
    SimFixture f(GetParam());
    ASSERT_TRUE(f.connect());
    // Exit programming twice, identification, firmware, description, voltage.
    const QByteArray exit = InterfaceMessage::exitProgramming();
    // The whole stream is compared, so order and repetition count too. In each of the four
    // requests the byte before A5 is the sum of the two after AA, as in 0x10 + 0x40 = 0x50.
    EXPECT_EQ(f.sim.bytesReceived(), exit + exit + hex("AA 10 40 50 A5 AA 10 60 70 A5 AA 10 E0 F0 A5 AA 10 C0 D0 A5"));
    // Connecting talks to the interface alone; no frame may reach the bus.
    EXPECT_TRUE(f.sim.framesReceived().empty());

    const auto& h = f.host;
    EXPECT_TRUE(h.project);
    EXPECT_TRUE(h.connected);
    EXPECT_EQ(f.interfaceTree(), QStringLiteral("Ethernet - NAVO 1.0"));
    const QStringList row = f.row(QStringLiteral("(240,240)"));
    // An assertion, because the lines below index into the row.
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(row[NodeCell::Type], QStringLiteral("NAVO 1.0 - Ethernet"));
    EXPECT_EQ(row[NodeCell::SerialNumber], QStringLiteral("0000ABCDh"));
    EXPECT_EQ(row[NodeCell::HardwareVersion], QStringLiteral("1.0 rev.0"));
    EXPECT_EQ(row[NodeCell::FirmwareVersion], QStringLiteral("1.0.2.0 - "));
    EXPECT_EQ(row[NodeCell::BootloaderVersion], QStringLiteral("1.0"));
    EXPECT_EQ(row[NodeCell::SupplyVoltage], QStringLiteral("12.03V"));
    // The description keeps its full 16 bytes, nine letters and seven zeros. The length is given
    // because the literal would otherwise end at its first zero.
    EXPECT_EQ(f.nodes.rowDescriptionBytes(f.nodes.FindNodeRow(QStringLiteral("(240,240)"))),
              QByteArray("Interface\0\0\0\0\0\0\0", 16));
    if (GetParam() == SimFixture::Tcp)
        EXPECT_EQ(h.statusPanel[0], QStringLiteral(" Connected to 127.0.0.1"));
    else
        EXPECT_EQ(h.statusPanel[0], QStringLiteral(" Connected to port COM1"));
    EXPECT_TRUE(h.events.contains(QStringLiteral("label:Connected")));
    // The connecting window must close last, after the other events of the procedure.
    EXPECT_EQ(h.events.last(), QStringLiteral("connectingClose"));
    EXPECT_TRUE(h.messages.isEmpty());
    EXPECT_FALSE(f.core->ProgrammingModeActive);

    // Connected already: nothing more is exchanged.
    f.sim.clearReceived();
    // EnsureConnected is called ahead of work that needs the link, so a repeated call must succeed
    // without sending the sequence again.
    EXPECT_TRUE(f.core->EnsureConnected());
    EXPECT_TRUE(f.sim.bytesReceived().isEmpty());
}

TEST_P(ConnectTest, SilentInterfaceGivesNoResponseAndClosesTheLink)
{
    SimFixture f(GetParam());
    // The link itself still opens; it is the answers that stay away.
    f.sim.withInterface([](sim::InterfaceSpec& s, auto&, auto&) { s.silent = true; });
    EXPECT_FALSE(f.connect());
    // A failed connect must leave nothing behind: the link is closed, and neither the tree nor the
    // node table has an entry for the interface.
    EXPECT_FALSE(f.core->IsConnected());
    EXPECT_TRUE(f.host.events.contains(QStringLiteral("label:No response")));
    EXPECT_FALSE(f.nodes.InterfaceListed());
    EXPECT_FALSE(f.host.connected);
    EXPECT_EQ(f.nodes.FindNodeRow(QStringLiteral("(240,240)")), -1);
    EXPECT_EQ(f.host.statusPanel[0], QString());
    // The whole sequence went out all the same.
    const QByteArray exit = InterfaceMessage::exitProgramming();
    EXPECT_EQ(f.sim.bytesReceived(), exit + exit + hex("AA 10 40 50 A5 AA 10 60 70 A5 AA 10 E0 F0 A5 AA 10 C0 D0 A5"));
}

INSTANTIATE_TEST_SUITE_P(Links, ConnectTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty),
                         test::TransportName());

}  // namespace
}  // namespace vaskor

namespace vaskor {
namespace {

// What the interface row and tree show for the interface's answers.
struct Identification {
    const char* name;
    int hardwareType;
    // The second byte holds two numbers, the minor version in the tens and the revision in the
    // units: 23 shows as "1.2 rev.3" and 10 as "2.1 rev.0".
    Byte hwMajor, hwMinorRev;
    quint32 serial;
    // Without firmware the version text becomes "node blank", and the test gives the bootloader
    // minor version 4 so that "1.4" shows it was read from that answer too.
    bool hasFirmware;
    Byte appType;
    quint16 supplyRaw;
    // The tree text and the type text are worked out apart: the USB interface has a type name but
    // stands as unknown in the tree.
    const char* tree;
    const char* type;
    const char* serialText;
    const char* hardwareVersion;
    const char* firmware;
    const char* bootloader;
    const char* voltage;
};

const Identification kIdentifications[] = {
    {"Ethernet", 0x2430, 1, 0, 0x0012A3F0, true, 2, 0x6000, "Ethernet - NAVO 1.0", "NAVO 1.0 - Ethernet", "0012A3F0h",
     "1.0 rev.0", "1.0.2.0 - ", "1.0", "11.63V"},
    {"Serial", 0x2410, 1, 23, 0xDEADBEEF, true, 2, 0x6340, "RS232C - TORV 1.2", "TORV 1.2 - RS232C", "DEADBEEFh",
     "1.2 rev.3", "1.2.2.0 - ", "1.0", "12.03V"},
    {"Usb", 0x2420, 1, 0, 1, true, 2, 0, "unknown 1.0", "KESK 1.0 - USB", "00000001h", "1.0 rev.0", "1.0.2.0 - ", "1.0",
     "0.00V"},
    {"UniversalModule", 0x3000, 2, 0, 0x10, true, 1, 0x6000, "Universal - MULX 2.0", "MULX 2.0 - universal node",
     "00000010h", "2.0 rev.0", "2.0.1.0 - RS232C Interface", "1.0", "11.63V"},
    {"UniversalModuleRevision10", 0x3000, 2, 10, 0x10, true, 2, 0x6000, "unknown 2.1", "MULX 2.1 - universal node",
     "00000010h", "2.1 rev.0", "2.1.2.0 - unknown", "1.0", "11.63V"},
    {"NoFirmware", 0x2430, 1, 0, 0xABCD, false, 2, 0x6000, "Ethernet - NAVO 1.0", "NAVO 1.0 - Ethernet", "0000ABCDh",
     "1.0 rev.0", "node blank", "1.4", "11.63V"},
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside Identification.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Identification& c, std::ostream* os)
{
    *os << c.name;
}

class IdentificationTest : public ::testing::TestWithParam<Identification> {};

TEST_P(IdentificationTest, ListsTheInterfaceWithItsTexts)
{
    const Identification& c = GetParam();
    test::SimFixture f;
    // Fields not set below keep the defaults of InterfaceSpec, among them the bootloader's major
    // version, seen as the 1 in "1.0" and "1.4".
    sim::InterfaceSpec s;
    s.hardwareType = c.hardwareType;
    s.hwMajor = c.hwMajor;
    s.hwMinorRev = c.hwMinorRev;
    s.serial = c.serial;
    s.hasFirmware = c.hasFirmware;
    s.appType = c.appType;
    s.bootMinor = c.hasFirmware ? 0 : 4;
    s.supplyRaw = c.supplyRaw;
    // Has to come before connect, which asks for these values once and fills the row from the
    // answers.
    f.sim.setInterface(s);
    ASSERT_TRUE(f.connect());
    EXPECT_EQ(f.interfaceTree(), QString::fromLatin1(c.tree));
    const QStringList row = f.row(QStringLiteral("(240,240)"));
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(row[NodeCell::Type], QString::fromLatin1(c.type));
    EXPECT_EQ(row[NodeCell::SerialNumber], QString::fromLatin1(c.serialText));
    EXPECT_EQ(row[NodeCell::HardwareVersion], QString::fromLatin1(c.hardwareVersion));
    EXPECT_EQ(row[NodeCell::FirmwareVersion], QString::fromLatin1(c.firmware));
    EXPECT_EQ(row[NodeCell::BootloaderVersion], QString::fromLatin1(c.bootloader));
    EXPECT_EQ(row[NodeCell::SupplyVoltage], QString::fromLatin1(c.voltage));
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits, without blanks.
INSTANTIATE_TEST_SUITE_P(Interfaces, IdentificationTest, ::testing::ValuesIn(kIdentifications),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectFailures, InterfacePortThatIsNoNumberOpensNoLink)
{
    // A port is plain digits from 1 to 65535. The list has the values just outside (0 and 65536),
    // signs, a trailing letter and an exponent, which a lenient conversion might let through.
    for (const char* port : {"", "abc", "0", "65536", "-1", "+80", "80x", "1e3"}) {
        // A new fixture for each port, so that the message list holds the one message of this
        // attempt.
        test::SimFixture f;
        f.settings.InterfacePort = QString::fromLatin1(port);
        EXPECT_FALSE(f.connect()) << port;
        EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("Enter IP address and port number.")}) << port;
        EXPECT_FALSE(f.core->IsConnected());
        // The port is checked before the connecting window appears and before the simulator sees a
        // client.
        EXPECT_FALSE(f.host.events.contains(QStringLiteral("connectingShow")));
        EXPECT_FALSE(f.sim.hasClient());
    }
}

TEST(ConnectFailures, EmptyInterfaceAddress)
{
    test::SimFixture f;
    f.settings.InterfaceIp.clear();
    EXPECT_FALSE(f.connect());
    // An empty address has its own text, different from the one for a bad port.
    EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("Enter interface IP (menu->tools->settings).")});
    EXPECT_FALSE(f.sim.hasClient());
}

TEST(ConnectFailures, LinkUpWithoutProjectOnlyOpensTheProject)
{
    test::SimFixture f;
    ASSERT_TRUE(f.connectFast());
    // The link stays up and just the project is gone. EnsureConnected has to look at both, open
    // the project again and send nothing to the interface.
    f.host.project = false;
    EXPECT_TRUE(f.core->EnsureConnected());
    EXPECT_TRUE(f.host.project);
    EXPECT_TRUE(f.sim.bytesReceived().isEmpty());
}

}  // namespace
}  // namespace vaskor

namespace vaskor {
namespace {

// The interface's answers as the connect procedure takes them: each decoder
// answers its own message only.
TEST(InterfaceAnswers, EachDecoderTakesItsOwnAnswerOnly)
{
    // As a hardware answer these bytes read: type 0x2430, version 1, minor and revision 0, serial
    // number 0000ABCD. For the other decoders they are just eight bytes of data.
    const Data8 d = {0x24, 0x30, 0x01, 0x00, 0x00, 0x00, 0xAB, 0xCD};
    // The message as RxFrame holds it; it lives until the end of the
    // expression that reads it.
    struct Read {
        // The copy below does not check the length, so a message must not be longer than these 13
        // bytes; a shorter one leaves zeros behind it.
        std::array<Byte, 13> b{};
        // Lets a Read be passed straight to the decoders, which take a pointer to the message's
        // first byte.
        operator const Byte*() const { return b.data(); }
    };
    const auto msg = [](int type, bool response, const Data8& data) {
        const QByteArray m = InterfaceMessage::withData(type, response, data);
        Read r;
        std::copy(m.begin(), m.end(), r.b.begin());
        return r;
    };
    using namespace InterfaceMessage;
    const auto id = identification(msg(FrameType::HardwareType, true, d));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->treeText, QStringLiteral("Ethernet - NAVO 1.0"));
    EXPECT_EQ(id->serial, QStringLiteral("0000ABCDh"));
    EXPECT_FALSE(identification(msg(FrameType::HardwareType, false, d)));  // the request itself
    EXPECT_FALSE(identification(msg(FrameType::FirmwareVersion, true, d)));
    // Kept in a variable because its first byte is changed; type and response flag stay right, so
    // the lead byte alone causes the refusal.
    Read frameLike = msg(FrameType::HardwareType, true, d);
    frameLike.b[0] = 0x10;  // no lead byte
    EXPECT_FALSE(identification(frameLike));

    // The first byte tells the errors apart, 3 for a blank node and 1 for broken firmware. The
    // last two are the bootloader version, 1 and 4 for "1.4".
    const Data8 blank = {3, 0, 0, 0, 0, 0, 1, 4};
    const Data8 broken = {1, 0, 0, 0, 0, 0, 1, 4};
    // The firmware decoder takes the error answer as well, since a node without working firmware
    // sends that in place of its version.
    EXPECT_EQ(firmware(msg(FrameType::Error, true, blank))->firmwareVersion, QStringLiteral("node blank"));
    EXPECT_EQ(firmware(msg(FrameType::Error, true, broken))->firmwareVersion, QStringLiteral("firmware error"));
    EXPECT_EQ(firmware(msg(FrameType::Error, true, blank))->bootloaderVersion, QStringLiteral("1.4"));
    EXPECT_FALSE(firmware(msg(FrameType::Description, true, d)));

    // One message brings eight bytes, half of the 16 in a description, and they come back
    // unchanged.
    EXPECT_EQ(descriptionPart(msg(FrameType::Description, true, d)),
              QByteArray(reinterpret_cast<const char*>(d.data()), 8));
    EXPECT_FALSE(descriptionPart(msg(FrameType::SupplyVoltage, true, d)));
    // The raw value is the first two bytes, high byte first: 0x6340, the same as in the Serial
    // case above and with the same text.
    EXPECT_EQ(supplyVoltage(msg(FrameType::SupplyVoltage, true, {0x63, 0x40, 0, 0, 0, 0, 0, 0})), QStringLiteral("12.03V"));
    EXPECT_FALSE(supplyVoltage(msg(FrameType::SupplyVoltage, false, d)));
}

}  // namespace
}  // namespace vaskor
