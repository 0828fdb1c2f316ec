// Name resolution and the ICMP echo of the interface test, through each
// way this machine allows.
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "core/Ping.h"

using namespace vaskor;

namespace {

// The name serves twice: as the suffix of the generated test's name and in the skip message.
struct MethodCase {
    const char* name;
    PingMethod method;
};

// One instance runs for each MethodCase, so a way that fails or is skipped leaves the results of
// the others standing.
class PingLoopback : public ::testing::TestWithParam<MethodCase> {};

}  // namespace

TEST_P(PingLoopback, RepliesFromTheLoopbackAddress)
{
    const PingResult r = pingOnce(QStringLiteral("127.0.0.1"), GetParam().method);
    // Unavailable means the way could not be used at all, for instance for want of rights, so the
    // test is skipped. This has to come before the assertion below, which would otherwise fail on
    // such a machine.
    if (r.status == PingResult::Status::Unavailable)
        GTEST_SKIP() << GetParam().name << " echo is not allowed on this machine: " << r.statusText.toStdString();
    ASSERT_EQ(r.status, PingResult::Status::Reply) << r.statusText.toStdString();
    EXPECT_EQ(r.replyFrom.toStdString(), "127.0.0.1");
    // Zero is a valid time: the value is in whole milliseconds and the loopback often answers in
    // less than one.
    EXPECT_GE(r.roundTripMs, 0);
    EXPECT_LT(r.roundTripMs, 4000);
    // With Auto the way taken depends on the machine, so no particular method is expected in the
    // result.
    if (GetParam().method != PingMethod::Auto) {
        EXPECT_EQ(r.method, GetParam().method);
    }
}

// The last argument turns each case into a test name suffix. GoogleTest takes only letters, digits
// and underscores there and wants each suffix to be unique, so a new case needs a name of that
// kind.
INSTANTIATE_TEST_SUITE_P(Ways, PingLoopback,
                         ::testing::Values(MethodCase{"Datagram", PingMethod::Datagram}, MethodCase{"Raw", PingMethod::Raw},
                                           MethodCase{"Program", PingMethod::Program}, MethodCase{"Auto", PingMethod::Auto}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PingOnce, RefusesAnythingButADottedAddress)
{
    // The ping program must never see a host name or an option.
    for (const char* bad : {"localhost", "-c 5 127.0.0.1", "127.0.0.1; true", "", "1.2.3"}) {
        // NoReply is expected even where no ping program exists: the address has to be refused
        // before the program is looked for, or the result would be Unavailable on such a machine.
        const PingResult r = pingOnce(QString::fromLatin1(bad), PingMethod::Program);
        EXPECT_EQ(r.status, PingResult::Status::NoReply) << bad;
        // NoReply is also the status of a timeout, so the text is what proves that the address
        // itself was refused.
        EXPECT_EQ(r.statusText.toStdString(), "Not an IPv4 address") << bad;
    }
}

TEST(ResolveIpv4, DottedAddressStandsForItself)
{
    QString ip;
    // The return value is an error code, with 0 for success; the address comes back through the
    // second argument.
    EXPECT_EQ(resolveIpv4(QStringLiteral("192.168.1.20"), ip), 0);
    EXPECT_EQ(ip.toStdString(), "192.168.1.20");
    // Blanks around the address are dropped, and the result replaces the address left in ip by the
    // call before.
    EXPECT_EQ(resolveIpv4(QStringLiteral(" 10.0.0.1 "), ip), 0);
    EXPECT_EQ(ip.toStdString(), "10.0.0.1");
}

TEST(ResolveIpv4, LooksUpHostNames)
{
    QString ip;
    EXPECT_EQ(resolveIpv4(QStringLiteral("localhost"), ip), 0);
    EXPECT_EQ(ip.toStdString(), "127.0.0.1");
    ip.clear();
    // The top-level name "invalid" is reserved and is not meant to resolve in DNS, so the lookup
    // fails without depending on some real host being absent.
    EXPECT_NE(resolveIpv4(QStringLiteral("no-such-host.invalid"), ip), 0);
    EXPECT_TRUE(ip.isEmpty());
    EXPECT_NE(resolveIpv4(QString(), ip), 0);
}

TEST(SuggestedTimeout, FirstTimeoutAboveTheRoundTrip)
{
    // Each pair of neighbours marks a limit: 50, 100, 200, 400 and 800 ms. The timeout must be
    // strictly above the round trip, so 49 gives position 0 but 50 already gives 1. From 800 on no
    // position is high enough and the answer is -1.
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
    // Nobody is expected to answer, so the wait would run to its end; 300 ms keeps the test short.
    quick.timeoutMs = 300;
    const PingResult r = pingOnce(QStringLiteral("198.51.100.1"), PingMethod::Auto, quick);
    if (r.status == PingResult::Status::Unavailable)
        GTEST_SKIP() << "no way to send an ICMP echo on this machine: " << r.statusText.toStdString();
    EXPECT_EQ(r.status, PingResult::Status::NoReply);
    EXPECT_FALSE(r.statusText.isEmpty());
    // "Success" is the text of a real reply, so a result without one must carry something else.
    EXPECT_NE(r.statusText.toStdString(), "Success");
}

TEST(PingOnce, ProgramWorksFromAWorkerThread)
{
    // The dialog runs the echo on a worker thread without an event loop.
    PingResult r;
    // The lambda writes r by reference. The join below makes that write complete before r is read
    // here, and keeps r alive for as long as the thread uses it.
    std::thread t([&r] { r = pingOnce(QStringLiteral("127.0.0.1"), PingMethod::Program); });
    t.join();
    if (r.status == PingResult::Status::Unavailable)
        GTEST_SKIP() << "no ping program on this machine: " << r.statusText.toStdString();
    EXPECT_EQ(r.status, PingResult::Status::Reply) << r.statusText.toStdString();
    EXPECT_EQ(r.replyFrom.toStdString(), "127.0.0.1");
}

TEST(PingProgramOutput, ReadsWhatThePingProgramSaid)
{
    using S = PingResult::Status;
    // Head and tail frame the line that matters in each case, so the reader has to find the reply
    // among the other lines and must not take the address in the heading for an answer.
    const QByteArray head = "PING 192.168.1.20 (192.168.1.20) 56(84) bytes of data.\n";
    const QByteArray tail = "\n--- 192.168.1.20 ping statistics ---\n1 packets transmitted\n";
    // Fractions of a millisecond are cut off, not rounded: 12.7 gives 12 and 0.045 gives 0. Exit
    // code 1 with normal exit stands for no reply, with the reason from the output if there is
    // one. Exit code 2 and an abnormal exit make the way Unavailable, with the error output as
    // text, or "ping failed" when that is empty.
    const struct {
        const char* name;
        QByteArray out, err;
        bool normalExit;
        int exitCode;
        S status;
        int roundTripMs;
        const char* text;
    } cases[] = {
        {"reply", head + "64 bytes from 192.168.1.20: icmp_seq=1 ttl=64 time=12.7 ms\n" + tail, {}, true, 0, S::Reply, 12,
         "Success"},
        {"reply under a millisecond", head + "64 bytes from 192.168.1.20: icmp_seq=1 ttl=64 time=0.045 ms\n" + tail, {},
         true, 0, S::Reply, 0, "Success"},
        // A time beyond any wait is held at the largest, never wrapped round.
        {"reply with a time beyond any wait",
         head + "64 bytes from 192.168.1.20: icmp_seq=1 ttl=64 time=888888888888888888888888 ms\n" + tail, {}, true, 0,
         S::Reply, std::numeric_limits<int>::max(), "Success"},
        // An unreadable time is no reply that can be read.
        {"reply with an unreadable time", head + "64 bytes from 192.168.1.20: icmp_seq=1 ttl=64 time=1.2.3 ms\n" + tail,
         {}, true, 1, S::NoReply, 0, "Request timed out"},
        {"reply from another host", head + "64 bytes from 192.168.1.21: icmp_seq=1 ttl=64 time=3 ms\n" + tail, {}, true, 1,
         S::NoReply, 0, "Request timed out"},
        {"unreachable", head + "From 192.168.1.5 icmp_seq=1 Destination Host Unreachable\n" + tail, {}, true, 1,
         S::NoReply, 0, "Destination Host Unreachable"},
        {"no reply", head + tail, {}, true, 1, S::NoReply, 0, "Request timed out"},
        {"could not ping", {}, "ping: connect: Network is unreachable\n", true, 2, S::Unavailable, 0,
         "ping: connect: Network is unreachable"},
        {"killed", head, {}, false, 0, S::Unavailable, 0, "ping failed"},
    };
    for (const auto& c : cases) {
        const PingResult r = programPingResult(c.out, c.err, c.normalExit, c.exitCode, QStringLiteral("192.168.1.20"));
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.roundTripMs, c.roundTripMs) << c.name;
        EXPECT_EQ(r.statusText.toStdString(), c.text) << c.name;
        EXPECT_EQ(r.replyFrom.toStdString(), c.status == S::Reply ? "192.168.1.20" : "") << c.name;
        EXPECT_EQ(r.method, PingMethod::Program) << c.name;
    }
}
