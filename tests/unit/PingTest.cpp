// Name resolution and the ICMP echo of the interface test, through each
// way this machine allows.
#include <gtest/gtest.h>

#include "core/Ping.h"

using namespace vaskor;

namespace {

struct MethodCase {
    const char* name;
    PingMethod method;
};

class PingLoopback : public ::testing::TestWithParam<MethodCase> {};

}  // namespace

TEST_P(PingLoopback, RepliesFromTheLoopbackAddress)
{
    const PingResult r = pingOnce(QStringLiteral("127.0.0.1"), GetParam().method);
    if (r.status == PingResult::Status::Unavailable)
        GTEST_SKIP() << GetParam().name << " echo is not allowed on this machine: " << r.statusText.toStdString();
    ASSERT_EQ(r.status, PingResult::Status::Reply) << r.statusText.toStdString();
    EXPECT_EQ(r.replyFrom.toStdString(), "127.0.0.1");
    EXPECT_GE(r.roundTripMs, 0);
    EXPECT_LT(r.roundTripMs, 4000);
    if (GetParam().method != PingMethod::Auto) {
        EXPECT_EQ(r.method, GetParam().method);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PingLoopback,
                         ::testing::Values(MethodCase{"Datagram", PingMethod::Datagram}, MethodCase{"Raw", PingMethod::Raw},
                                           MethodCase{"Program", PingMethod::Program}, MethodCase{"Auto", PingMethod::Auto}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PingOnce, RefusesAnythingButADottedAddress)
{
    // The ping program must never see a host name or an option.
    for (const char* bad : {"localhost", "-c 5 127.0.0.1", "127.0.0.1; true", "", "1.2.3"}) {
        const PingResult r = pingOnce(QString::fromLatin1(bad), PingMethod::Program);
        EXPECT_EQ(r.status, PingResult::Status::NoReply) << bad;
        EXPECT_EQ(r.statusText.toStdString(), "Not an IPv4 address") << bad;
    }
}

TEST(ResolveIpv4, DottedAddressStandsForItself)
{
    QString ip;
    EXPECT_EQ(resolveIpv4(QStringLiteral("192.168.1.20"), ip), 0);
    EXPECT_EQ(ip.toStdString(), "192.168.1.20");
    EXPECT_EQ(resolveIpv4(QStringLiteral(" 10.0.0.1 "), ip), 0);
    EXPECT_EQ(ip.toStdString(), "10.0.0.1");
}

TEST(ResolveIpv4, LooksUpHostNames)
{
    QString ip;
    EXPECT_EQ(resolveIpv4(QStringLiteral("localhost"), ip), 0);
    EXPECT_EQ(ip.toStdString(), "127.0.0.1");
    ip.clear();
    EXPECT_NE(resolveIpv4(QStringLiteral("no-such-host.invalid"), ip), 0);
    EXPECT_TRUE(ip.isEmpty());
    EXPECT_NE(resolveIpv4(QString(), ip), 0);
}

TEST(SuggestedTimeout, FirstTimeoutAboveTheRoundTrip)
{
    const struct {
        int rtt;
        int position;
    } cases[] = {{0, 0}, {49, 0}, {50, 1}, {99, 1}, {100, 2}, {120, 2}, {199, 2}, {200, 3},
                 {399, 3}, {400, 4}, {799, 4}, {800, -1}, {4000, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(suggestedTimeoutPosition(c.rtt), c.position) << c.rtt;
}

TEST(PingOnce, SilentHostGivesNoReply)
{
    // 198.51.100.0/24 is reserved for documentation: no host answers there
    // (a router may say it is unreachable).
    PingOptions quick;
    quick.timeoutMs = 300;
    const PingResult r = pingOnce(QStringLiteral("198.51.100.1"), PingMethod::Auto, quick);
    if (r.status == PingResult::Status::Unavailable)
        GTEST_SKIP() << "no way to send an ICMP echo on this machine: " << r.statusText.toStdString();
    EXPECT_EQ(r.status, PingResult::Status::NoReply);
    EXPECT_FALSE(r.statusText.isEmpty());
    EXPECT_NE(r.statusText.toStdString(), "Success");
}
