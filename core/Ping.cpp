/*
 * Finds out whether an IPv4 host answers an ICMP echo and how long that takes, using a datagram
 * socket, a raw socket or the system's ping program. Names go through resolveIpv4 first, because
 * pingOnce accepts nothing but a dotted address. pingOnce runs the method asked for or, with Auto,
 * moves through the three for as long as the result is Unavailable. Calls block until there is a
 * reply, an error or the end of the wait, and the echo sequence counter is the only changing state
 * they share.
 */
#include "core/Ping.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace vaskor {

namespace {

using Clock = std::chrono::steady_clock;

// inet_pton takes just the full four-part decimal form, so short forms and names are refused.
// Characters outside Latin-1 turn into question marks and fail in the same way.
bool parseDotted(const QString& text, in_addr& a)
{
    const QByteArray latin = text.toLatin1();
    return ::inet_pton(AF_INET, latin.constData(), &a) == 1;
}

QString dotted(const in_addr& a)
{
    char buf[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, buf, sizeof buf);
    return QString::fromLatin1(buf);
}

// Adds the data up as big-endian 16-bit words, with an odd last byte as the high half of a word,
// folds the carries back in and inverts the sum. The bytes 08 00 00 00 00 01 00 02 add up to
// 0x0803 and give 0xF7FC. The checksum field must be zero while this runs.
std::uint16_t internetChecksum(const std::uint8_t* p, size_t n)
{
    std::uint32_t sum = 0;
    for (size_t i = 0; i + 1 < n; i += 2)
        sum += std::uint32_t(p[i]) << 8 | p[i + 1];
    if (n & 1)
        sum += std::uint32_t(p[n - 1]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return std::uint16_t(~sum);
}

// The counter is atomic, so pings from different threads get different numbers and do not take
// each other's replies. It starts at 1 and wraps from 65535 to 0.
std::uint16_t nextSequence()
{
    static std::atomic<std::uint16_t> seq{0};
    return ++seq;
}

// Echo request: type 8, code 0, checksum, identifier, sequence, data.
std::vector<std::uint8_t> echoRequest(std::uint16_t id, std::uint16_t seq, int dataBytes)
{
    // The vector starts zeroed, which sets the code byte and leaves the checksum field at zero for
    // the sum below. A negative data size gives a bare eight-byte header.
    std::vector<std::uint8_t> p(8 + size_t(std::max(0, dataBytes)));
    p[0] = ICMP_ECHO;
    p[4] = std::uint8_t(id >> 8);
    p[5] = std::uint8_t(id);
    p[6] = std::uint8_t(seq >> 8);
    p[7] = std::uint8_t(seq);
    for (size_t i = 8; i < p.size(); ++i)
        p[i] = std::uint8_t(i - 8);
    // Computed last, as it covers the identifier, the sequence number and the data.
    const std::uint16_t cs = internetChecksum(p.data(), p.size());
    p[2] = std::uint8_t(cs >> 8);
    p[3] = std::uint8_t(cs);
    return p;
}

std::uint16_t be16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] << 8 | p[1]);
}

QString icmpErrorText(int type, int code)
{
    if (type == ICMP_DEST_UNREACH) {
        switch (code) {
        case ICMP_NET_UNREACH: return QStringLiteral("Destination net unreachable");
        case ICMP_HOST_UNREACH: return QStringLiteral("Destination host unreachable");
        case ICMP_PROT_UNREACH: return QStringLiteral("Destination protocol unreachable");
        case ICMP_PORT_UNREACH: return QStringLiteral("Destination port unreachable");
        default: return QStringLiteral("Destination unreachable");
        }
    }
    if (type == ICMP_TIME_EXCEEDED)
        return QStringLiteral("Time to live exceeded");
    return QStringLiteral("ICMP error %1").arg(type);
}

QString timedOut()
{
    return QStringLiteral("Request timed out");
}

// Tells errors that rule out this kind of socket from all others. They make the result
// Unavailable, which lets pingOnce try another method; a different error, such as too many open
// files, counts as NoReply and ends the attempt.
bool notPermitted(int e)
{
    return e == EACCES || e == EPERM || e == EPROTONOSUPPORT || e == EAFNOSUPPORT || e == ESOCKTNOSUPPORT;
}

// Owns the descriptor and closes it on every return path of socketPing. Copying is disabled
// because two owners would close the same number twice. A negative value from a failed socket call
// is held but not closed.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Sends one echo on an ICMP socket and waits for its reply. A raw socket
// receives every ICMP packet of the host with its IP header; a datagram
// socket only the replies to its own identifier, without the header.
PingResult socketPing(const in_addr& to, bool raw, const PingOptions& o)
{
    PingResult r;
    r.method = raw ? PingMethod::Raw : PingMethod::Datagram;
    Fd fd(::socket(AF_INET, (raw ? SOCK_RAW : SOCK_DGRAM) | SOCK_CLOEXEC, IPPROTO_ICMP));
    if (fd.get() < 0) {
        const int e = errno;
        r.status = notPermitted(e) ? PingResult::Status::Unavailable : PingResult::Status::NoReply;
        r.statusText = QString::fromLocal8Bit(std::strerror(e));
        return r;
    }
    const int ttl = o.ttl;
    ::setsockopt(fd.get(), IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);

    // The kernel puts its own identifier into datagram echoes.
    const std::uint16_t id = std::uint16_t(::getpid() ^ (raw ? 0x5A5A : 0));
    const std::uint16_t seq = nextSequence();
    const auto packet = echoRequest(id, seq, o.dataBytes);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr = to;

    const auto start = Clock::now();
    // The deadline is fixed once, so unrelated packets and interrupted waits do not extend the
    // total time.
    const auto deadline = start + std::chrono::milliseconds(o.timeoutMs);
    if (::sendto(fd.get(), packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&sa), sizeof sa) < 0) {
        r.status = PingResult::Status::NoReply;
        r.statusText = QString::fromLocal8Bit(std::strerror(errno));
        return r;
    }

    // Larger than the biggest IPv4 packet of 65535 bytes, so no packet is cut off.
    std::vector<std::uint8_t> buf(65536);
    for (;;) {
        // Whole milliseconds rounded up, so the wait never ends before its limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd pfd{fd.get(), POLLIN, 0};
        const int n = ::poll(&pfd, 1, int(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        const ssize_t got = ::recvfrom(fd.get(), buf.data(), buf.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            r.status = PingResult::Status::NoReply;
            r.statusText = QString::fromLocal8Bit(std::strerror(errno));
            return r;
        }
        const std::uint8_t* icmp = buf.data();
        size_t len = size_t(got);
        if (raw) {
            if (len < 20)
                continue;
            // The low four bits of the first byte give the header length in 32-bit words: 0x45
            // means 5 * 4 = 20 bytes. Options make it longer, so the ICMP part cannot be assumed
            // to start at 20.
            const size_t ihl = size_t(buf[0] & 0x0F) * 4;
            if (ihl < 20 || len < ihl + 8)
                continue;
            icmp += ihl;
            len -= ihl;
        } else if (len < 8) {
            continue;
        }
        const int type = icmp[0];
        if (type == ICMP_ECHOREPLY) {
            // A raw socket also sees replies meant for other programs, so the identifier has to
            // match as well. On a datagram socket the kernel has replaced the identifier, and
            // comparing it would reject every good reply. A packet that does not match is dropped
            // and the wait goes on.
            if (be16(icmp + 6) != seq || (raw && be16(icmp + 4) != id) || from.sin_addr.s_addr != to.s_addr)
                continue;
            const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
            r.status = PingResult::Status::Reply;
            // Whole milliseconds, rounded down: 1999 µs gives 1, and a reply in under a
            // millisecond gives 0.
            r.roundTripMs = int(us / 1000);
            r.replyFrom = dotted(from.sin_addr);
            r.statusText = QStringLiteral("Success");
            return r;
        }
        // The shortest usable error has 36 bytes: its own 8-byte header, a quoted IP header of at
        // least 20 and the first 8 bytes of the request. The length is tested again below once the
        // real size of the quoted header is known.
        if (raw && (type == ICMP_DEST_UNREACH || type == ICMP_TIME_EXCEEDED) && len >= 8 + 20 + 8) {
            // The error quotes our request's IP header and first 8 bytes.
            const std::uint8_t* quoted = icmp + 8;
            const size_t qihl = size_t(quoted[0] & 0x0F) * 4;
            if (qihl < 20 || len < 8 + qihl + 8)
                continue;
            const std::uint8_t* q = quoted + qihl;
            // The quoted identifier and sequence number show that the error concerns this request.
            // The sender is not compared with the target, as it is often a router on the way;
            // replyFrom names it instead.
            if (q[0] != ICMP_ECHO || be16(q + 4) != id || be16(q + 6) != seq)
                continue;
            r.status = PingResult::Status::NoReply;
            r.replyFrom = dotted(from.sin_addr);
            r.statusText = icmpErrorText(type, icmp[1]);
            return r;
        }
    }
    r.status = PingResult::Status::NoReply;
    r.statusText = timedOut();
    return r;
}

QString pingProgram()
{
    // The search path is tried first, then the usual system directories in case the path lacks
    // them.
    QString path = QStandardPaths::findExecutable(QStringLiteral("ping"));
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(QStringLiteral("ping"),
                                              {QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                               QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return path;
}

// The system's ping program, given the dotted address as one argument (no
// shell); its output gives the round trip.
PingResult programPing(const in_addr& to, const PingOptions& o)
{
    PingResult r;
    r.method = PingMethod::Program;
    const QString program = pingProgram();
    if (program.isEmpty()) {
        r.statusText = QStringLiteral("No ping program");
        return r;
    }
    // The program is given whole seconds, so the limit is rounded up: 1500 ms becomes 2 s, and 0
    // becomes 1 s.
    const int waitSeconds = std::max(1, (o.timeoutMs + 999) / 1000);
    // The -n option matters to the parser: with a host name in the output, the pattern in
    // programPingResult would not find the address after "bytes from".
    const QStringList args = {QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"),
                              QStringLiteral("-s"), QString::number(o.dataBytes),
                              QStringLiteral("-t"), QString::number(o.ttl),
                              QStringLiteral("-W"), QString::number(waitSeconds), dotted(to)};
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The output is matched against English words and a decimal point, which a translated ping
    // would not print.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.start(program, args, QIODevice::ReadOnly);
    if (!p.waitForStarted(5000)) {
        r.statusText = p.errorString();
        return r;
    }
    p.closeWriteChannel();
    // The extra five seconds cover the rounding of the wait and the program's own start and end,
    // so the kill is for a program that hangs.
    if (!p.waitForFinished(o.timeoutMs + 5000)) {
        p.kill();
        p.waitForFinished(1000);
        r.status = PingResult::Status::NoReply;
        r.statusText = timedOut();
        return r;
    }
    return programPingResult(p.readAllStandardOutput(), p.readAllStandardError(),
                             p.exitStatus() == QProcess::NormalExit, p.exitCode(), dotted(to));
}

}  // namespace

// Judges the text before the exit code: a reply line from the pinged address counts as success
// whatever the code says. Only without one does the code separate "could not ping" from "no
// answer".
PingResult programPingResult(const QByteArray& output, const QByteArray& errorOutput, bool normalExit, int exitCode,
                             const QString& ipv4)
{
    PingResult r;
    r.method = PingMethod::Program;
    const QString out = QString::fromLocal8Bit(output);
    const QString err = QString::fromLocal8Bit(errorOutput).trimmed();

    static const QRegularExpression reply(QStringLiteral("bytes from ([0-9.]+).*time[=<]([0-9]+(?:\\.[0-9]+)?) ?ms"));
    const auto m = reply.match(out);
    if (m.hasMatch() && m.captured(1) == ipv4) {
        r.status = PingResult::Status::Reply;
        // The time is cut to whole milliseconds: "time=12.7 ms" gives 12, and "time<1 ms" gives 1.
        r.replyFrom = m.captured(1);
        // Whole milliseconds; a time beyond any wait is held at the largest.
        r.roundTripMs = int(std::min(m.captured(2).toDouble(), double(std::numeric_limits<int>::max())));
        r.statusText = QStringLiteral("Success");
        return r;
    }
    // iputils ping: exit code 1 = no reply, other codes = it could not ping.
    if (!normalExit || exitCode > 1) {
        r.status = PingResult::Status::Unavailable;
        // Takes the last line of the error output; it was trimmed above, so a final line break
        // does not make that line empty.
        r.statusText = err.isEmpty() ? QStringLiteral("ping failed") : err.section(QLatin1Char('\n'), -1);
        return r;
    }
    r.status = PingResult::Status::NoReply;
    static const QRegularExpression unreachable(QStringLiteral("(Destination [^\\n]*|Time to live exceeded)"));
    const auto u = unreachable.match(out);
    r.statusText = u.hasMatch() ? u.captured(1).trimmed() : timedOut();
    return r;
}

// Returns 0 or a getaddrinfo error code, and sets ip only on success. A dotted address is accepted
// without asking the resolver.
int resolveIpv4(const QString& name, QString& ip)
{
    const QString text = name.trimmed();
    in_addr a{};
    if (parseDotted(text, a)) {
        ip = dotted(a);
        return 0;
    }
    if (text.isEmpty())
        return EAI_NONAME;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_RAW;
    addrinfo* res = nullptr;
    const QByteArray host = text.toUtf8();
    const int rc = ::getaddrinfo(host.constData(), nullptr, &hints, &res);
    if (rc != 0 || !res) {
        if (res)
            ::freeaddrinfo(res);
        return rc != 0 ? rc : EAI_NONAME;
    }
    // The hints ask for AF_INET alone, which makes the cast to sockaddr_in valid. Only the first
    // address is used, and it must be copied out before the list is freed.
    ip = dotted(reinterpret_cast<const sockaddr_in*>(res->ai_addr)->sin_addr);
    ::freeaddrinfo(res);
    return 0;
}

PingResult pingOnce(const QString& ipv4, PingMethod method, const PingOptions& options)
{
    in_addr to{};
    if (!parseDotted(ipv4, to)) {
        PingResult r;
        r.status = PingResult::Status::NoReply;
        r.method = method;
        r.statusText = QStringLiteral("Not an IPv4 address");
        return r;
    }
    switch (method) {
    case PingMethod::Datagram: return socketPing(to, false, options);
    case PingMethod::Raw: return socketPing(to, true, options);
    case PingMethod::Program: return programPing(to, options);
    case PingMethod::Auto: break;
    }
    // Only Unavailable leads to the next method. A NoReply is a real result, so a silent host
    // costs one wait and not three. A method named by the caller has no such fallback.
    PingResult r = socketPing(to, false, options);
    if (r.status != PingResult::Status::Unavailable)
        return r;
    r = socketPing(to, true, options);
    if (r.status != PingResult::Status::Unavailable)
        return r;
    r = programPing(to, options);
    if (r.status == PingResult::Status::Unavailable)
        r.statusText = QStringLiteral("ICMP echo is not permitted on this system");
    return r;
}

// Positions 0 to 4 stand for 50, 100, 200, 400 and 800 ms. The first one strictly above the round
// trip is chosen: 120 gives 2, exactly 50 gives 1, and 800 or more gives -1.
int suggestedTimeoutPosition(int roundTripMs)
{
    for (int i = 0; i <= 4; ++i)
        if ((50 << i) > roundTripMs)
            return i;
    return -1;
}

}  // namespace vaskor
