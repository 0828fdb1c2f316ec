// The link routines over a real loopback socket and a real pseudo-terminal
// to the simulator: whole units only, flushing, socket errors, host names,
// garbage and half frames.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "support/SimFixture.h"

namespace vaskor {
namespace {

using test::SimFixture;

QByteArray hex(const char* text)
{
    return test::hexBytes(text);
}

// The bytes run on from start, so counting(12, 13) gives 13 to 24 and continues counting(12). A
// test can tell from the values alone which part of the stream a frame was cut from.
QByteArray counting(int n, int start = 1)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char(start + i));
    return b;
}

// Polls cond for up to two seconds.
template <typename F>
bool eventually(F cond)
{
    // The steady clock keeps the two seconds true even when the system time is set meanwhile. The
    // condition is tested before the deadline, so one that already holds returns true without a
    // sleep.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Every TEST_P below runs once for each transport, on a fixture of its own that SetUp has already
// linked. When the connection fails, the fatal assertion in SetUp keeps the test body from
// running.
class LinkTest : public ::testing::TestWithParam<SimFixture::Transport> {
protected:
    void SetUp() override { ASSERT_TRUE(f.connectFast()); }
    SimFixture f{GetParam()};
};

TEST_P(LinkTest, ReceiveFrameNeedsTwelveBytes)
{
    // The value 0x55 occurs nowhere in the bytes 1 to 11 sent next, so even a partial copy into
    // RxFrame would show.
    f.core->RxFrame.fill(0x55);
    f.sim.emitRaw(counting(11));
    ASSERT_TRUE(f.waitForBytes(11));
    // The eleven bytes are already in. The pause shows that the refusal depends on their number
    // and not on how long they have lain there.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(f.core->ReceiveFrame());
    EXPECT_EQ(f.core->BytesWaiting(), 11);
    // A refused call is free of side effects: the queue still counts eleven, RxFrame keeps its
    // filling and the host hears of no frame.
    EXPECT_EQ(f.core->RxFrame, (std::array<Byte, 13>{0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55,
                                                     0x55, 0x55}));
    EXPECT_TRUE(f.host.received.empty());

    // Only the value 12 is sent now. It completes 1 to 12 because the refused call left the first
    // eleven bytes in the queue.
    f.sim.emitRaw(counting(1, 12));
    ASSERT_TRUE(f.waitForBytes(12));
    EXPECT_TRUE(f.core->ReceiveFrame());
    EXPECT_EQ(f.core->rxFrame(), Frame::fromBytes(counting(12)));
    EXPECT_EQ(f.core->RxFrame[12], 0x55);  // byte 12 keeps its value
    EXPECT_EQ(f.core->BytesWaiting(), 0);
    ASSERT_EQ(f.host.received.size(), 1u);
    EXPECT_EQ(f.host.received[0], Frame::fromBytes(counting(12)));
}

TEST_P(LinkTest, ReceiveInterfaceMessageNeedsThirteenBytes)
{
    // Twelve bytes would satisfy ReceiveFrame, but an interface message is one byte longer, so the
    // same queue must be refused here.
    f.sim.emitRaw(counting(12));
    ASSERT_TRUE(f.waitForBytes(12));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(f.core->ReceiveInterfaceMessage());
    EXPECT_EQ(f.core->BytesWaiting(), 12);
    f.sim.emitRaw(counting(1, 13));
    ASSERT_TRUE(f.waitForBytes(13));
    EXPECT_TRUE(f.core->ReceiveInterfaceMessage());
    // All thirteen places are compared, including index 12, which ReceiveFrame leaves untouched.
    const QByteArray want = counting(13);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(f.core->RxFrame[size_t(i)], Byte(want[i])) << i;
    EXPECT_EQ(f.core->BytesWaiting(), 0);
    EXPECT_TRUE(f.host.received.empty());  // interface messages are not listed
}

TEST_P(LinkTest, FlushInputReadsWholeFramesAndDiscardsTheRest)
{
    // Thirty bytes are two frames and a rest: 1 to 12 and 13 to 24 reach the host, while 25 to 30
    // are dropped because they cannot fill a third frame.
    f.sim.emitRaw(counting(30));
    ASSERT_TRUE(f.waitForBytes(30));
    f.core->FlushInput();
    ASSERT_EQ(f.host.received.size(), 2u);
    EXPECT_EQ(f.host.received[0], Frame::fromBytes(counting(12)));
    EXPECT_EQ(f.host.received[1], Frame::fromBytes(counting(12, 13)));
    EXPECT_EQ(f.core->BytesWaiting(), 0);
    // After the flush RxFrame is all zeros. It does not hold the last frame read, so later code
    // cannot take that frame for a new answer.
    EXPECT_EQ(f.core->RxFrame, (std::array<Byte, 13>{}));
}

TEST_P(LinkTest, FlushInputOnALinkThatIsDownChangesNothing)
{
    f.core->OfflineClick();
    // Sevens are used because a flush on an open link leaves zeros in RxFrame; if that clearing
    // also ran on a closed link, it would show here.
    f.core->RxFrame.fill(7);
    f.core->FlushInput();
    EXPECT_EQ(f.core->RxFrame[0], 7);
    EXPECT_EQ(f.core->RxFrame[12], 7);
    EXPECT_EQ(f.core->BytesWaiting(), 0);
}

TEST_P(LinkTest, SendFrameWritesTwelveBytesAndKeepsThemInTxFrame)
{
    const Frame fr = requestFrame(FrameType::HardwareType, 240, 240, 3, 1);
    f.core->SendFrame(fr);
    // The bytes still have to cross the link after SendFrame, so the test gives the simulator up
    // to 2000 ms to get one whole frame before it compares.
    ASSERT_TRUE(f.sim.waitForFrames(1, 2000));
    EXPECT_EQ(f.sim.bytesReceived(), fr.toBytes());
    EXPECT_EQ(f.core->TxFrame, fr);
    ASSERT_EQ(f.host.sent.size(), 1u);
    EXPECT_EQ(f.host.sent[0], fr);
}

// Split answers and stray bytes: a half-arrived frame does not end a wait,
// and the routines that flush before each step realign the stream.
TEST_P(LinkTest, SplitAnswersAndStrayBytesAreSurvived)
{
    f.sim.addNode(SimFixture::relaySpec(3, 1));
    f.setTarget(3, 1);
    // With split writes the answers arrive in pieces, so ReadNodeEeprom comes upon an incomplete
    // frame in the queue and has to go on waiting for the rest.
    f.sim.setSplitWrites(true);
    ASSERT_TRUE(f.core->ReadNodeEeprom());
    EXPECT_EQ(f.core->EepromImage, f.simEeprom(3, 1));

    f.sim.setSplitWrites(false);
    // Left in the queue, these five bytes would be joined with the first seven of the next answer
    // into one wrong frame, and each later frame would be shifted as well.
    f.sim.emitRaw(hex("01 02 03 04 05"));
    ASSERT_TRUE(f.waitForBytes(5));
    f.core->EditedConfigImage.fill(0x5A);
    // The end of this range is exclusive: 64 to 80 covers two steps of eight bytes, and offsets 64
    // and 79 checked below are the first and the last byte written.
    EXPECT_TRUE(f.core->WriteNodeConfigRange(64, 80, false));
    EXPECT_EQ(f.simEeprom(3, 1)[64], 0x5A);
    EXPECT_EQ(f.simEeprom(3, 1)[79], 0x5A);
    EXPECT_TRUE(f.host.messages.isEmpty());
}

// Garbage from the link is read as frames and never ends in a crash.
TEST_P(LinkTest, GarbageIsReadAsFramesWithoutHarm)
{
    QByteArray junk;
    // The fixed seed makes the same junk in every run, so a failure can be repeated. The unsigned
    // product wraps at 32 bits by definition, and the top byte is used because the low bits of
    // such a generator repeat after short periods.
    quint32 x = 99;
    for (int i = 0; i < 4000; ++i) {
        x = x * 1664525u + 1013904223u;
        junk.append(char(x >> 24));
    }
    f.sim.emitRaw(junk);
    ASSERT_TRUE(f.waitForBytes(4000));
    int frames = 0;
    while (f.core->ReceiveFrame())
        ++frames;
    // 4000 bytes give 333 frames, which use 3996 of them. The remaining 4 are too few for a frame
    // or for a message of thirteen, and it takes the flush to remove them.
    EXPECT_EQ(frames, 4000 / 12);
    EXPECT_EQ(f.core->BytesWaiting(), 4000 % 12);
    EXPECT_FALSE(f.core->ReceiveInterfaceMessage());
    f.core->FlushInput();
    EXPECT_EQ(f.core->BytesWaiting(), 0);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTest, ::testing::Values(SimFixture::Tcp, SimFixture::Pty),
                         test::TransportName());

// --- TCP only ----------------------------------------------------------------

// A port on which nothing listens.
quint16 closedPort()
{
    // The port in a stays 0, so bind lets the system choose a free one and getsockname writes its
    // number back into a. The socket is closed without ever listening, which is why a connection
    // to that port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

TEST(LinkErrors, RefusedConnectionTellsItsCode)
{
    SimFixture f;
    f.settings.InterfacePort = QString::number(closedPort());
    EXPECT_FALSE(f.connect());
    EXPECT_FALSE(f.core->IsConnected());
    // The panel shows 10061 and not the system's own number, because socketErrorCode translates
    // ECONNREFUSED before the text is built.
    EXPECT_EQ(f.host.statusPanel[0], QStringLiteral("Disconnected - (10061). Connection is forcefully rejected."));
    EXPECT_TRUE(f.host.events.contains(QStringLiteral("label:Not connected")));
    EXPECT_TRUE(f.host.messages.isEmpty());
}

TEST(LinkErrors, ErrorTextsOfTheSocket)
{
    // The last case is a code without a text of its own: the panel then ends after the number, a
    // full stop and a blank, but the link is closed all the same.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {10053, "Disconnected - (10053). Connection is aborted due to timeout or other failure."},
        {10054, "Disconnected - (10054). Connection is reset by remote side."},
        {10060, "Disconnected - (10060). The attempt to connect timed out."},
        {10061, "Disconnected - (10061). Connection is forcefully rejected."},
        {10065, "Disconnected - (10065). No route To host."},
        {113, "Disconnected - (113). "},
    };
    for (const auto& c : cases) {
        // Each code needs a fresh link, since the error before it has closed the last one.
        SimFixture f;
        ASSERT_TRUE(f.connectFast());
        f.core->ClientSocket1Error(c.code);
        EXPECT_FALSE(f.core->IsConnected()) << c.code;
        EXPECT_EQ(f.host.statusPanel[0], QString::fromLatin1(c.text));
        EXPECT_FALSE(f.host.connected);
    }
    // Several system errors share one number, such as EPIPE with the code for a reset. One without
    // a counterpart, here EACCES, comes back unchanged.
    EXPECT_EQ(socketErrorCode(ECONNREFUSED), 10061);
    EXPECT_EQ(socketErrorCode(EPIPE), 10054);
    EXPECT_EQ(socketErrorCode(ENETUNREACH), 10065);
    EXPECT_EQ(socketErrorCode(EACCES), EACCES);
}

TEST(LinkErrors, PeerClosingTheConnectionMidFrameDisconnects)
{
    SimFixture f;
    ASSERT_TRUE(f.connectFast());
    // The interface is listed by hand so that the drop has an entry to remove, which is checked
    // further down.
    f.nodes.ListInterface(QStringLiteral("Ethernet - NAVO 1.0"), {}, {}, {});
    f.sim.emitRaw(hex("10 41 03"));
    ASSERT_TRUE(f.waitForBytes(3));
    f.sim.closeConnection();
    ASSERT_TRUE(eventually([&] { return !f.core->IsConnected(); }));
    EXPECT_EQ(f.core->BytesWaiting(), 0);
    // The socket error event reaches the user-interface thread a moment later.
    ASSERT_TRUE(eventually([&] {
        f.host.processPosted();
        std::lock_guard g(f.host.m);
        return !f.host.statusPanel[0].isEmpty();
    }));
    EXPECT_EQ(f.host.statusPanel[0], QStringLiteral("Disconnected - (10054). Connection is reset by remote side."));
    EXPECT_FALSE(f.nodes.InterfaceListed());

    // A new link does not see the half frame, nor a late event of the old one.
    ASSERT_TRUE(f.connectFast());
    f.host.processPosted();
    EXPECT_TRUE(f.core->IsConnected());
    EXPECT_EQ(f.core->BytesWaiting(), 0);
}

TEST(LinkErrors, ResolveHostIp)
{
    SimFixture f;
    EXPECT_EQ(f.core->ResolveHostIp(QStringLiteral("192.168.1.20")), QStringLiteral("192.168.1.20"));
    EXPECT_TRUE(f.host.messages.isEmpty());
    EXPECT_EQ(f.core->ResolveHostIp(QStringLiteral("localhost")), QStringLiteral("127.0.0.1"));
    // Names under .invalid are reserved and never resolve, so the failure does not depend on a
    // real host. It is returned as the text "0" along with a message, not as an empty string.
    EXPECT_EQ(f.core->ResolveHostIp(QStringLiteral("no-such-host.invalid")), QStringLiteral("0"));
    EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("DNS error. It is not possible to retrieve IP address.")});
}

TEST(LinkErrors, UnknownHostOpensNoLink)
{
    SimFixture f;
    f.settings.InterfaceIp = QStringLiteral("no-such-host.invalid");
    EXPECT_FALSE(f.connect());
    EXPECT_EQ(f.host.messages, QStringList{QStringLiteral("DNS error. It is not possible to retrieve IP address.")});
    // The failed lookup ends the attempt before the connecting window is shown, so there is no
    // window left to close.
    EXPECT_FALSE(f.host.events.contains(QStringLiteral("connectingShow")));
}

TEST(LinkErrors, BusySerialPort)
{
    SimFixture f(SimFixture::Pty);
    ASSERT_TRUE(f.connectFast());
    // The second Core gets the same device but a host of its own, so its messages stay apart from
    // those of the first, which holds the port open.
    Settings other = f.settings;
    test::RecordingHost host2;
    Core second(other, host2);
    EXPECT_FALSE(second.EnsureConnected());
    EXPECT_EQ(host2.messages, QStringList{QStringLiteral("Wrong or busy port.")});
    EXPECT_FALSE(host2.events.contains(QStringLiteral("connectingShow")));

    // A device that does not exist fails in the same way as a busy one, and the second attempt
    // adds a second message.
    other.comDevices[1] = QStringLiteral("/dev/no-such-terminal");
    host2.processPosted();  // the user-interface thread was idle in between
    EXPECT_FALSE(second.EnsureConnected());
    EXPECT_EQ(host2.messages.size(), 2);
}

}  // namespace
}  // namespace vaskor

namespace vaskor {
namespace {

// A link that dropped has nothing waiting, even what came before the drop.
TEST(LinkErrors, NothingIsReadFromALinkThatDropped)
{
    SimFixture f;
    ASSERT_TRUE(f.connectFast());
    // Thirteen bytes are a complete interface message, so the refusal below comes from the drop
    // and not from a lack of bytes.
    f.sim.emitRaw(counting(13));
    ASSERT_TRUE(f.waitForBytes(13));
    f.sim.closeConnection();
    ASSERT_TRUE(eventually([&] { return !f.core->IsConnected(); }));
    EXPECT_EQ(f.core->BytesWaiting(), 0);
    EXPECT_FALSE(f.core->ReceiveInterfaceMessage());
}

// A serial device that goes away disconnects without a socket error text.
TEST(LinkErrors, SerialDeviceGoingAwayDisconnectsQuietly)
{
    SimFixture f(SimFixture::Pty);
    ASSERT_TRUE(f.connectFast());
    // The poll below waits for an empty panel. Without a text here it could succeed before the
    // drop has been handled.
    f.host.statusPanel[0] = QStringLiteral(" Connected to port COM1");
    f.sim.stop();
    ASSERT_TRUE(eventually([&] {
        f.host.processPosted();
        return f.host.statusPanel[0].isEmpty();
    }));
    EXPECT_FALSE(f.core->IsConnected());
    EXPECT_FALSE(f.host.connected);
}

}  // namespace
}  // namespace vaskor
