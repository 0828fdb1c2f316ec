// The connect procedure against the simulator: the bytes it sends, the
// texts it lists for the interface, and its failures.

#include <gtest/gtest.h>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::SimFixture;

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

class ConnectTest : public ::testing::TestWithParam<SimFixture::Transport> {};

TEST_P(ConnectTest, SendsTheSequenceAndListsTheInterface)
{
    SimFixture f(GetParam());
    ASSERT_TRUE(f.connect());
    // Exit programming twice, identification, firmware, description, voltage.
    const QByteArray exit = InterfaceMessage::exitProgramming();
    EXPECT_EQ(f.sim.bytesReceived(), exit + exit + hex("AA 10 40 50 A5 AA 10 60 70 A5 AA 10 E0 F0 A5 AA 10 C0 D0 A5"));
    EXPECT_TRUE(f.sim.framesReceived().empty());

    const auto& h = f.host;
    EXPECT_TRUE(h.project);
    EXPECT_TRUE(h.connected);
    EXPECT_EQ(h.interfaceTree, QStringLiteral("Ethernet - NAVO 1.0"));
    const QStringList row = h.rows.value(QStringLiteral("(240,240)"));
    ASSERT_EQ(row.size(), 7);
    EXPECT_EQ(row[NodeCell::Type], QStringLiteral("NAVO 1.0 - Ethernet"));
    EXPECT_EQ(row[NodeCell::SerialNumber], QStringLiteral("0000ABCDh"));
    EXPECT_EQ(row[NodeCell::HardwareVersion], QStringLiteral("1.0 rev.0"));
    EXPECT_EQ(row[NodeCell::FirmwareVersion], QStringLiteral("1.0.2.0 - "));
    EXPECT_EQ(row[NodeCell::BootloaderVersion], QStringLiteral("1.0"));
    EXPECT_EQ(row[NodeCell::SupplyVoltage], QStringLiteral("12.03V"));
    EXPECT_EQ(h.rawDescription.value(QStringLiteral("(240,240)")), QByteArray("Interface\0\0\0\0\0\0\0", 16));
    if (GetParam() == SimFixture::Tcp)
        EXPECT_EQ(h.statusPanel[0], QStringLiteral(" Connected to 127.0.0.1"));
    else
        EXPECT_EQ(h.statusPanel[0], QStringLiteral(" Connected to port COM1"));
    EXPECT_TRUE(h.events.contains(QStringLiteral("label:Connected")));
    EXPECT_EQ(h.events.last(), QStringLiteral("connectingClose"));
    EXPECT_TRUE(h.messages.isEmpty());
    EXPECT_FALSE(f.core->ProgrammingModeActive);

    // Connected already: nothing more is exchanged.
    f.sim.clearReceived();
    EXPECT_TRUE(f.core->EnsureConnected());
    EXPECT_TRUE(f.sim.bytesReceived().isEmpty());
}

TEST_P(ConnectTest, SilentInterfaceGivesNoResponseAndClosesTheLink)
{
    SimFixture f(GetParam());
    f.sim.withInterface([](sim::InterfaceSpec& s, auto&, auto&) { s.silent = true; });
    EXPECT_FALSE(f.connect());
    EXPECT_FALSE(f.core->IsConnected());
    EXPECT_TRUE(f.host.events.contains(QStringLiteral("label:No response")));
    EXPECT_TRUE(f.host.events.contains(QStringLiteral("unlistInterface")));
    EXPECT_FALSE(f.host.connected);
    EXPECT_FALSE(f.host.rows.contains(QStringLiteral("(240,240)")));
    EXPECT_EQ(f.host.statusPanel[0], QString());
    // The whole sequence went out all the same.
    const QByteArray exit = InterfaceMessage::exitProgramming();
    EXPECT_EQ(f.sim.bytesReceived(), exit + exit + hex("AA 10 40 50 A5 AA 10 60 70 A5 AA 10 E0 F0 A5 AA 10 C0 D0 A5"));
}

INSTANTIATE_TEST_SUITE_P(Links, ConnectTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty),
                         [](const auto& info) { return info.param == SimFixture::Tcp ? "Tcp" : "Pty"; });

}  // namespace
}  // namespace vaskor
