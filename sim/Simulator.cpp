// The simulator's endpoints and its thread: a poll loop over the listening
// socket, the accepted client, the pseudo-terminal's master side and a
// wake-up pipe, writing what the bus logic queued when it is due.

#include "sim/SimulatorImpl.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "sim/Modules.h"

namespace vaskor::sim {

namespace {

// Checked before appending, so a buffer may end slightly above it; scheduled or paced output that
// finds the buffer full is dropped for that connection.
constexpr int kOutCap = 1 << 20;  // unread output kept per connection

// Byte arrays cross between the simulator's thread and the caller's as
// copies of their own, never as shared data.
QByteArray deep(const QByteArray& b)
{
    // Building from pointer and length copies the bytes; copying the QByteArray itself would share
    // them.
    return QByteArray(b.constData(), b.size());
}

// Leaves -1 behind, so a second call on the same variable does nothing.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

Simulator::Impl::Impl()
{
    // With both ends at -1 the simulator still works: wakeUp does nothing, poll ignores the
    // negative descriptor, and the loop notices changes at its 10ms timeout.
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        wake[0] = wake[1] = -1;
    ifaceEeprom.fill(0xFF);
}

// The thread must have ended by now; ~Simulator calls stop, which joins it.
Simulator::Impl::~Impl()
{
    closeFd(wake[0]);
    closeFd(wake[1]);
}

void Simulator::Impl::wakeUp()
{
    if (wake[1] >= 0) {
        const char c = 1;
        // The result can be ignored: if the pipe is full, the bytes already in it wake the loop.
        [[maybe_unused]] auto r = ::write(wake[1], &c, 1);
    }
}

// Reads both connections until they run dry. The caller must hold m, because the loop reads and
// changes the same connections.
void Simulator::Impl::takeWaitingInput()
{
    char chunk[4096];
    for (int c = 0; c < kConnections; ++c)
        while (conns[c].fd >= 0) {
            const ssize_t got = ::read(conns[c].fd, chunk, sizeof chunk);
            if (got <= 0)
                break;  // nothing more, or an end, which the loop sees
            input(c, chunk, int(got));
        }
}

void Simulator::Impl::startThread()
{
    // Both listenTcp and openPty call this, so the second of them finds the thread running. They
    // hold m, so a new thread waits at its first lock until they are done.
    if (thread.joinable())
        return;
    // Lets the simulator start again after stop.
    quit = false;
    thread = std::thread([this] { loop(); });
}

void Simulator::Impl::loop()
{
    char chunk[4096];
    {
        std::lock_guard g(m);
        busThread = std::this_thread::get_id();
    }
    for (;;) {
        // Room for the wake-up pipe, the listener and two connections; a further connection needs
        // a larger array and another -1 in idxConn.
        pollfd fds[4];
        int n = 0;
        int idxWake = -1, idxListen = -1, idxConn[kConnections] = {-1, -1};
        // Wakes after 10ms at the latest, so tick keeps running when nothing arrives.
        SimClock::time_point next = SimClock::now() + std::chrono::milliseconds(10);
        {
            // The poll set is built under m, but the wait below runs unlocked so that callers can
            // get in.
            std::lock_guard g(m);
            if (quit)
                break;
            fds[n] = {wake[0], POLLIN, 0};
            idxWake = n++;
            if (listenFd >= 0) {
                fds[n] = {listenFd, POLLIN, 0};
                idxListen = n++;
            }
            for (int c = 0; c < kConnections; ++c) {
                if (conns[c].fd < 0)
                    continue;
                // POLLOUT is asked for only with output waiting; an idle socket is nearly always
                // writable and would make the loop spin.
                fds[n] = {conns[c].fd, short(POLLIN | (conns[c].out.isEmpty() ? 0 : POLLOUT)), 0};
                idxConn[c] = n++;
            }
            // Looks at the front alone, which relies on the queue being in order of due time.
            if (!queue.empty() && queue.front().due < next)
                next = queue.front().due;
            if (hasStream && streamFlood) {
                // Refilled as soon as a connection has room; a full one
                // wakes the loop when it can take more.
                for (int c = 0; c < kConnections; ++c)
                    if (conns[c].fd >= 0 && conns[c].out.isEmpty())
                        next = SimClock::now();
            } else if (hasStream) {
                // Counted from the start of the stream, so delays do not add up: at 200 per second
                // with 50 sent, the next is due 250ms after the start.
                const auto at = streamStart + std::chrono::nanoseconds(qint64(1e9 * double(streamSent) / streamRate));
                if (at < next)
                    next = at;
            }
        }
        // A due time already past would give a negative timeout, which ppoll rejects.
        const auto wait = std::max<SimClock::duration>(next - SimClock::now(), SimClock::duration::zero());
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
        timespec ts{time_t(ns / 1000000000), long(ns % 1000000000)};
        const int r = ::ppoll(fds, nfds_t(n), &ts, nullptr);
        if (r < 0 && errno != EINTR)
            break;

        std::lock_guard g(m);
        // stop may have been called during the wait.
        if (quit)
            break;
        // Emptied completely, since a byte left behind would end the next wait at once.
        if (r > 0 && idxWake >= 0 && (fds[idxWake].revents & POLLIN))
            while (::read(wake[0], chunk, sizeof chunk) > 0) {
            }
        if (r > 0 && idxListen >= 0 && (fds[idxListen].revents & POLLIN)) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0) {
                // A new client replaces the old one, as the interface does.
                closeFd(conns[kTcp].fd);
                // The fresh Connection discards the old client's half-read input and unsent
                // output, so the new client sees neither.
                conns[kTcp] = Connection{};
                conns[kTcp].fd = fd;
                const int one = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            }
        }
        for (int c = 0; c < kConnections; ++c) {
            // The connection may have been closed during the wait or replaced by the accept above;
            // the events then belong to the old descriptor.
            if (idxConn[c] < 0 || conns[c].fd != fds[idxConn[c]].fd)
                continue;
            const short ev = fds[idxConn[c]].revents;
            // Hang-ups and errors also go through read, whose result tells an end from data still
            // waiting. One chunk per round is enough, as poll reports the rest again.
            if (ev & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t got = ::read(conns[c].fd, chunk, sizeof chunk);
                if (got > 0) {
                    input(c, chunk, int(got));
                } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                    if (c == kTcp) {
                        closeFd(conns[c].fd);
                        conns[c] = Connection{};
                    } else {
                        conns[c].in.clear();  // the program closed the terminal
                    }
                }
            }
        }
        // Due output, then the stream, then family timers.
        const auto now = SimClock::now();
        while (!queue.empty() && queue.front().due <= now) {
            // Moved out before pop_front destroys the entry.
            const Scheduled s = std::move(queue.front());
            queue.pop_front();
            for (int c = 0; c < kConnections; ++c)
                if ((s.mask & (1 << c)) && conns[c].fd >= 0 && conns[c].out.size() < kOutCap)
                    conns[c].out.append(s.bytes);
        }
        if (hasStream && streamFlood) {
            for (int c = 0; c < kConnections; ++c) {
                if (conns[c].fd < 0)
                    continue;
                // Whole copies only, so a message is never cut: 12-byte messages would fit 87381
                // times into an empty buffer.
                const int copies = (kOutCap - int(conns[c].out.size())) / int(streamBytes.size());
                if (copies <= 0)
                    continue;
                conns[c].out.reserve(conns[c].out.size() + copies * streamBytes.size());
                for (int i = 0; i < copies; ++i)
                    conns[c].out.append(streamBytes);
                // A flood counts copies per connection, while the paced stream below counts a
                // message once however many connections take it.
                streamSent += quint64(copies);
            }
        } else if (hasStream) {
            const double elapsed = std::chrono::duration<double>(now - streamStart).count();
            // The extra 1 sends the first message at once. After a late wake-up the count catches
            // up: at 100 per second, 55ms make 6 due.
            quint64 due = quint64(elapsed * streamRate) + 1;
            if (!streamForever && now >= streamEnd) {
                // Caps the total at rate times duration, 200 for 2s at 100 per second, however
                // late this round runs. The loop below still sends what is missing although
                // hasStream is already false.
                due = std::min<quint64>(due, quint64(std::chrono::duration<double>(streamEnd - streamStart).count() * streamRate));
                hasStream = false;
            }
            while (streamSent < due) {
                for (int c = 0; c < kConnections; ++c)
                    if (conns[c].fd >= 0 && conns[c].out.size() < kOutCap)
                        conns[c].out.append(streamBytes);
                // Counts even if no connection took the message, so the stream keeps its pace
                // without a client.
                ++streamSent;
            }
        }
        tick();
        for (int i = 0; i < kConnections; ++i) {
            Connection& c = conns[i];
            while (c.fd >= 0 && !c.out.isEmpty()) {
                // MSG_NOSIGNAL turns a write to a closed socket into an error instead of a
                // SIGPIPE, which would by default end the process.
                const ssize_t w = i == kTcp ? ::send(c.fd, c.out.constData(), size_t(c.out.size()), MSG_NOSIGNAL)
                                            : ::write(c.fd, c.out.constData(), size_t(c.out.size()));
                if (w > 0) {
                    c.out.remove(0, w);
                    continue;
                }
                if (w < 0 && errno == EINTR)
                    continue;
                // A full socket keeps its rest in out until POLLOUT. Other errors close the TCP
                // client, while the terminal stays open for the program to return.
                if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK && i == kTcp) {
                    closeFd(c.fd);
                    c = Connection{};
                }
                break;
            }
        }
    }
}

// --- Simulator --------------------------------------------------------------

NodeSpec universalNode(int node, int group, Byte appType, Byte appVersion, quint32 serial, const QByteArray& description)
{
    NodeSpec s;
    s.node = node;
    s.group = group;
    // With major version 1 below, this is the pair installFamilyModule recognises as a universal
    // module.
    s.hardwareType = 0x3000;
    s.hwMajor = 1;
    s.hwMinorRev = 0;
    s.appType = appType;
    s.appVersion = appVersion;
    s.serial = serial;
    s.description = description;
    return s;
}

Simulator::Simulator() : d(std::make_unique<Impl>())
{
    // Fills the interface's EEPROM and flash with defaults, so they are usable before the caller
    // sets an interface.
    setInterface(InterfaceSpec{});
}

Simulator::~Simulator()
{
    // The thread works on Impl, so it has to be joined before d is destroyed.
    stop();
}

void Simulator::setInterface(const InterfaceSpec& spec)
{
    std::lock_guard g(d->m);
    d->iface = spec;
    d->ifaceEeprom.fill(0xFF);
    // The description takes exactly 16 bytes: a longer one is cut and a shorter one padded with
    // zeros.
    for (int i = 0; i < 16; ++i)
        d->ifaceEeprom[0x30 + i] = i < spec.description.size() ? Byte(spec.description[i]) : 0;
    // Starts from erased flash, so no identification from an earlier spec remains.
    d->ifaceFlash.assign(kNodeFlashSize, 0xFF);
    if (spec.hasFirmware)
        writeFirmwareIdBlock(d->ifaceFlash, spec.hardwareType, spec.hwMajor, spec.hwMinorRev, spec.appType, spec.appVersion);
}

void Simulator::addNode(const NodeSpec& spec)
{
    std::lock_guard g(d->m);
    SimNode& n = d->nodes.emplace_back();
    n.spec = spec;
    n.started = std::chrono::steady_clock::now();
    initNodeMemory(n);
    // Runs last because it picks the module from the spec stored above.
    installFamilyModule(n);
}

quint16 Simulator::listenTcp(quint16 port)
{
    std::lock_guard g(d->m);
    // Already listening: the port in use is returned and the requested one ignored.
    if (d->listenFd >= 0) {
        sockaddr_in a{};
        socklen_t len = sizeof a;
        ::getsockname(d->listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        return ntohs(a.sin_port);
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // Port 0 lets the system choose, so the real port is read back. A failure in any of the three
    // calls closes the socket and returns 0.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(fd);
        return 0;
    }
    d->listenFd = fd;
    d->startThread();
    // A thread that was already running has to rebuild its poll set to include the new socket.
    d->wakeUp();
    return ntohs(a.sin_port);
}

QString Simulator::openPty()
{
    std::lock_guard g(d->m);
    // A second call returns the terminal already open.
    if (d->conns[kPty].fd >= 0)
        return d->ptyPath;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0)
        return {};
    char name[128] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return {};
    }
    // Our own hold on the terminal: the master never sees a hang-up while
    // the program has it closed, and the line is raw before it opens it.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) {
        ::close(master);
        return {};
    }
    termios t{};
    // Raw mode turns off echo and newline translation, so binary frames pass unchanged. Failing to
    // set it does not fail the call.
    if (::tcgetattr(slave, &t) == 0) {
        ::cfmakeraw(&t);
        ::cfsetispeed(&t, B115200);
        ::cfsetospeed(&t, B115200);
        ::tcsetattr(slave, TCSANOW, &t);
    }
    d->conns[kPty] = Connection{};
    d->conns[kPty].fd = master;
    d->ptySlaveFd = slave;
    d->ptyPath = QString::fromLocal8Bit(name);
    d->startThread();
    d->wakeUp();
    return d->ptyPath;
}

void Simulator::stop()
{
    {
        // This lock must be released before the join: the loop needs m to see quit, and holding it
        // would block both threads.
        std::lock_guard g(d->m);
        d->quit = true;
        d->wakeUp();
    }
    if (d->thread.joinable())
        d->thread.join();
    std::lock_guard g(d->m);
    closeFd(d->listenFd);
    for (Connection& c : d->conns) {
        closeFd(c.fd);
        c = Connection{};
    }
    closeFd(d->ptySlaveFd);
    d->ptyPath.clear();
    // Pending output and the stream go, but nodes and received records stay, and listenTcp or
    // openPty may start the simulator again.
    d->queue.clear();
    d->hasStream = false;
}

std::vector<Frame> Simulator::framesReceived() const
{
    std::lock_guard g(d->m);
    return d->frames;
}

std::vector<QByteArray> Simulator::interfaceMessagesReceived() const
{
    std::lock_guard g(d->m);
    std::vector<QByteArray> out;
    out.reserve(d->messages.size());
    for (const QByteArray& m : d->messages)
        out.push_back(deep(m));
    return out;
}

QByteArray Simulator::bytesReceived() const
{
    std::lock_guard g(d->m);
    return deep(d->raw);
}

void Simulator::clearReceived()
{
    std::lock_guard g(d->m);
    // What the program wrote before this call is taken in first: none of it
    // counts as received after the clearing, however late this thread would
    // have come to read it.
    d->takeWaitingInput();
    d->wakeUp();  // for the answers that taking in queued
    // Cleared after the input was taken in, so what that recorded goes as well.
    d->frames.clear();
    d->messages.clear();
    d->raw.clear();
}

bool Simulator::waitForFrames(size_t count, int timeoutMs) const
{
    std::unique_lock g(d->m);
    // The wait releases m, so the thread can go on receiving. The count runs from the last
    // clearReceived, and false means the time ran out.
    return d->received.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return d->frames.size() >= count; });
}

bool Simulator::hasNode(int node, int group) const
{
    std::lock_guard g(d->m);
    for (const SimNode& n : d->nodes)
        if (n.spec.node == node && n.spec.group == group)
            return true;
    return false;
}

// Runs fn with m held, so the node cannot change meanwhile; fn should be short and must not call
// the simulator's locking methods. It gets the first match, and is not called if there is none.
void Simulator::withNode(int node, int group, const std::function<void(SimNode&)>& fn)
{
    std::lock_guard g(d->m);
    for (SimNode& n : d->nodes)
        if (n.spec.node == node && n.spec.group == group) {
            fn(n);
            return;
        }
}

void Simulator::withInterface(
    const std::function<void(InterfaceSpec&, std::array<Byte, 256>& eeprom, std::vector<Byte>& flash)>& fn)
{
    std::lock_guard g(d->m);
    fn(d->iface, d->ifaceEeprom, d->ifaceFlash);
}

void Simulator::emitFrame(const Frame& f)
{
    std::lock_guard g(d->m);
    d->schedule(d->connectedMask(), f.toBytes(), SimClock::now());
}

void Simulator::emitRaw(const QByteArray& bytes)
{
    std::lock_guard g(d->m);
    d->schedule(d->connectedMask(), deep(bytes), SimClock::now());
}

void Simulator::startStream(const Frame& f, int perSecond, int durationMs)
{
    std::lock_guard g(d->m);
    // The rate is a divisor in the loop; a value of 0 or less leaves a running stream as it is.
    if (perSecond <= 0)
        return;
    d->hasStream = true;
    d->streamBytes = f.toBytes();
    d->streamRate = perSecond;
    d->streamStart = SimClock::now();
    // A duration of 0 or less runs until stopStream or another start.
    d->streamForever = durationMs <= 0;
    d->streamFlood = false;
    d->streamEnd = d->streamStart + std::chrono::milliseconds(durationMs);
    d->streamSent = 0;
    d->wakeUp();
}

void Simulator::startFlood(const Frame& f)
{
    std::lock_guard g(d->m);
    d->hasStream = true;
    d->streamFlood = true;
    d->streamBytes = f.toBytes();
    d->streamForever = true;
    d->streamSent = 0;
    d->wakeUp();
}

void Simulator::stopStream()
{
    std::lock_guard g(d->m);
    d->hasStream = false;
}

quint64 Simulator::streamedCount() const
{
    std::lock_guard g(d->m);
    // Keeps its value after the stream ends, until the next start resets it.
    return d->streamSent;
}

void Simulator::dropAnswers(int frameType, int count)
{
    std::lock_guard g(d->m);
    // A count of 0 or less cancels the drops set for this type.
    if (count > 0)
        d->drops[frameType] = count;
    else
        d->drops.erase(frameType);
}

void Simulator::setAnswerDelay(int ms)
{
    std::lock_guard g(d->m);
    d->answerDelayMs = std::max(0, ms);
}

void Simulator::corruptNextEcho(int frameType)
{
    // Flips the lowest bit of byte 4 by default. Takes no lock here, because the overload takes
    // it.
    corruptNextEcho(frameType, 4, 0x01);
}

void Simulator::corruptNextEcho(int frameType, int byteIndex, Byte mask)
{
    std::lock_guard g(d->m);
    // An index outside 0..11 is ignored, and a corruption set earlier stays in place.
    if (byteIndex >= 0 && byteIndex < 12)
        d->corruptions[frameType] = {byteIndex, mask};
}

void Simulator::setSplitWrites(bool on)
{
    std::lock_guard g(d->m);
    d->splitWrites = on;
}

void Simulator::setGroupAnswerGap(int ms)
{
    std::lock_guard g(d->m);
    d->groupGapMs = std::max(0, ms);
}

void Simulator::setStalled(bool on)
{
    std::lock_guard g(d->m);
    d->stalled = on;
}

void Simulator::closeConnection()
{
    std::lock_guard g(d->m);
    // Shut down first so that the client sees the end at once, even while the thread's poll still
    // holds the socket.
    if (d->conns[kTcp].fd >= 0)
        ::shutdown(d->conns[kTcp].fd, SHUT_RDWR);
    closeFd(d->conns[kTcp].fd);
    d->conns[kTcp] = Connection{};
    // The terminal stays open and loses just its half-read input.
    d->conns[kPty].in.clear();
    d->wakeUp();
}

bool Simulator::hasClient() const
{
    std::lock_guard g(d->m);
    // Reports the TCP client alone; an open terminal does not count.
    return d->conns[kTcp].fd >= 0;
}

}  // namespace vaskor::sim
