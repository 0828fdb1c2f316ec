#include "core/Link.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace vaskor {

int socketErrorCode(int e)
{
    switch (e) {
    case ECONNABORTED: return SocketError::Aborted;
    case ECONNRESET:
    case EPIPE: return SocketError::Reset;
    case ETIMEDOUT: return SocketError::TimedOut;
    case ECONNREFUSED: return SocketError::Refused;
    case EHOSTUNREACH:
    case ENETUNREACH: return SocketError::NoRoute;
    default: return e;
    }
}

QString socketErrorExplanation(int code)
{
    switch (code) {
    case SocketError::Aborted: return QStringLiteral("Connection is aborted due to timeout or other failure.");
    case SocketError::Reset: return QStringLiteral("Connection is reset by remote side.");
    case SocketError::TimedOut: return QStringLiteral("The attempt to connect timed out.");
    case SocketError::Refused: return QStringLiteral("Connection is forcefully rejected.");
    case SocketError::NoRoute: return QStringLiteral("No route To host.");
    default: return {};
    }
}

LinkDevice::LinkDevice(int fd, bool socket) : fd_(fd), socket_(socket)
{
    closeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    kickFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    watcher_ = std::thread([this] { watchLoop(); });
}

LinkDevice::~LinkDevice()
{
    close();
}

void LinkDevice::close()
{
    {
        std::unique_lock g(mutex_);
        if (closing_)
            return;
        closing_ = true;
        open_ = false;
        onDrop_ = nullptr;
        // Every poll on the descriptor ends; the descriptor stays until the
        // last one has.
        const std::uint64_t one = 1;
        [[maybe_unused]] auto r = ::write(closeFd_, &one, sizeof one);
        cv_.notify_all();
        cv_.wait(g, [&] { return !polling_; });
    }
    if (watcher_.joinable())
        watcher_.join();
    {
        std::lock_guard w(fdMutex_);
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    for (int* e : {&closeFd_, &kickFd_}) {
        if (*e >= 0)
            ::close(*e);
        *e = -1;
    }
}

int LinkDevice::takeIn(bool byPoller)
{
    if (!open_)
        return kNoDrop;
    const size_t before = tail_ - head_;
    int drop = kNoDrop;
    for (;;) {
        if (full())
            break;  // the rest stays in the system's buffers, as on a port
        const size_t chunk = size_t(kChunk);
        if (tail_ + chunk > buffer_.size()) {
            // Move what waits to the front; grow only when that is not room
            // enough.
            if (head_ > 0) {
                std::copy(buffer_.begin() + std::ptrdiff_t(head_), buffer_.begin() + std::ptrdiff_t(tail_), buffer_.begin());
                tail_ -= head_;
                head_ = 0;
            }
            if (tail_ + chunk > buffer_.size())
                buffer_.resize(std::min<size_t>(kBufferCap, std::max(buffer_.size() * 2, tail_ + chunk)));
        }
        const ssize_t got = ::read(fd_, buffer_.data() + tail_, chunk);
        if (got > 0) {
            tail_ += size_t(got);
            if (size_t(got) < chunk)
                break;  // all there was
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // A port set to answer at once reads nothing when nothing waits; its
        // end is the hang-up the watcher sees.
        if (got == 0 && !socket_)
            break;
        int soErr = got < 0 ? errno : 0;
        socklen_t len = sizeof soErr;
        if (got == 0 && socket_ && ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soErr, &len) != 0)
            soErr = 0;
        open_ = false;
        cv_.notify_all();
        // A peer that closes the connection resets it as far as we care; a
        // serial device that goes away has no socket error to tell.
        drop = !socket_ ? 0 : soErr ? socketErrorCode(soErr) : SocketError::Reset;
        break;
    }
    // A thread that polls the descriptor does not see what another took in
    // before it: it is told.
    if (polling_ && !byPoller && (tail_ - head_ > before || !open_)) {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto r = ::write(kickFd_, &one, sizeof one);
    }
    return drop;
}

bool LinkDevice::isOpen() const
{
    std::lock_guard g(mutex_);
    return open_;
}

int LinkDevice::bytesWaiting()
{
    std::unique_lock g(mutex_);
    const int drop = takeIn();
    const int n = open_ ? buffered() : 0;
    g.unlock();
    if (drop != kNoDrop)
        dropped(drop);
    return n;
}

QByteArray LinkDevice::read(int n)
{
    std::unique_lock g(mutex_);
    const int drop = buffered() < n ? takeIn() : kNoDrop;
    QByteArray out;
    // Nothing is read from a link that is down, as nothing waits on it.
    if (open_ && n > 0 && buffered() >= n) {
        const bool wasFull = full();
        out = QByteArray(buffer_.data() + head_, n);
        head_ += size_t(n);
        if (head_ == tail_)
            head_ = tail_ = 0;
        if (wasFull && !full())
            cv_.notify_all();  // room again to take in
    }
    g.unlock();
    if (drop != kNoDrop)
        dropped(drop);
    return out;
}

bool LinkDevice::write(const QByteArray& bytes)
{
    std::lock_guard w(fdMutex_);
    if (fd_ < 0 || !isOpen())
        return false;
    return writeRaw(bytes.constData(), int(bytes.size()));
}

bool LinkDevice::writeRaw(const char* data, int size)
{
    int done = 0;
    while (done < size) {
        // A socket write must not raise SIGPIPE when the peer has gone.
        const ssize_t w = socket_ ? ::send(fd_, data + done, size_t(size - done), MSG_NOSIGNAL)
                                  : ::write(fd_, data + done, size_t(size - done));
        if (w > 0) {
            done += int(w);
            continue;
        }
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, 1000) <= 0)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

void LinkDevice::purge()
{
    {
        std::lock_guard w(fdMutex_);
        if (fd_ >= 0)
            purgeDevice();
    }
    std::unique_lock g(mutex_);
    head_ = tail_ = 0;
    // What the system holds now goes too, a chunk at a time; what comes
    // meanwhile is not waited for.
    int held = 0;
    if (!open_ || ::ioctl(fd_, FIONREAD, &held) != 0)
        held = 0;
    int drop = kNoDrop;
    do {
        drop = takeIn();
        held -= buffered();
        const bool took = buffered() > 0;
        head_ = tail_ = 0;
        if (!took)
            break;
    } while (held > 0 && open_ && drop == kNoDrop);
    cv_.notify_all();
    g.unlock();
    if (drop != kNoDrop)
        dropped(drop);
}

bool LinkDevice::waitForBytes(int n, Clock::time_point deadline)
{
    std::unique_lock g(mutex_);
    int drop = kNoDrop;
    bool enough = false;
    for (;;) {
        enough = open_ && buffered() >= n;
        const auto now = Clock::now();
        if (!open_ || enough || now >= deadline)
            break;
        if (polling_ || full()) {
            // Another thread polls (it tells when it is done), or there is
            // no room to take more in until someone reads.
            ++followers_;
            cv_.wait_until(g, deadline);
            --followers_;
            continue;
        }
        // This thread polls the descriptor itself: what comes wakes it
        // directly. The poll answers at once when something waits already.
        polling_ = true;
        g.unlock();
        pollfd fds[3] = {{fd_, POLLIN, 0}, {closeFd_, POLLIN, 0}, {kickFd_, POLLIN, 0}};
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count();
        const timespec left{time_t(ns / 1000000000), long(ns % 1000000000)};
        const int r = ::ppoll(fds, 3, &left, nullptr);
        g.lock();
        polling_ = false;
        if (r > 0 && fds[2].revents) {
            std::uint64_t told = 0;  // another thread took something in
            [[maybe_unused]] auto got = ::read(kickFd_, &told, sizeof told);
        }
        if (r > 0 && fds[0].revents) {
            if (const int d = takeIn(true); d != kNoDrop)
                drop = d;
            if (open_ && !socket_ && (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL))) {
                open_ = false;  // the port hung up: nothing more comes
                cv_.notify_all();
                drop = 0;
            }
        }
        if (followers_ > 0 || closing_)
            cv_.notify_all();
    }
    g.unlock();
    if (drop != kNoDrop)
        dropped(drop);
    return enough;
}

void LinkDevice::setDropHandler(std::function<void(int)> handler)
{
    std::lock_guard g(mutex_);
    onDrop_ = std::move(handler);
}

void LinkDevice::dropped(int code)
{
    std::function<void(int)> handler;
    {
        std::lock_guard g(mutex_);
        if (closing_)
            return;
        handler = onDrop_;
    }
    if (handler)
        handler(code);
}

void LinkDevice::watchLoop()
{
    // Data wakes only the thread that waits for it: the watcher asks the
    // descriptor for its end alone (a socket's peer closing, and the hang-up
    // and error every descriptor reports unasked).
    const short ending = socket_ ? short(POLLRDHUP) : short(0);
    for (;;) {
        pollfd fds[2] = {{fd_, ending, 0}, {closeFd_, POLLIN, 0}};
        const int r = ::poll(fds, 2, closeFd_ >= 0 ? -1 : 100);
        if (r < 0 && errno == EINTR)
            continue;
        std::unique_lock g(mutex_);
        if (closing_ || !open_)
            return;
        int drop = kNoDrop;
        if (r < 0 || (fds[0].revents & POLLNVAL)) {
            open_ = false;
            cv_.notify_all();
            drop = 0;
        } else if (!socket_ && fds[0].revents) {
            // A port hung up or failed: nothing more comes.
            drop = takeIn();
            if (open_) {
                open_ = false;
                cv_.notify_all();
                drop = 0;
            }
        } else if (fds[0].revents) {
            // The end comes after what was sent before it: take that in,
            // then the end.
            drop = takeIn();
            if (drop == kNoDrop && open_)
                drop = takeIn();
            if (drop == kNoDrop && open_) {
                // No room for the rest before the end: look again when a
                // read has made room. (An end not readable yet: a moment
                // later.)
                if (full())
                    cv_.wait(g, [&] { return closing_ || !open_ || !full(); });
                else
                    cv_.wait_for(g, std::chrono::milliseconds(10), [&] { return closing_ || !open_; });
                continue;
            }
        }
        g.unlock();
        if (drop != kNoDrop) {
            dropped(drop);
            return;
        }
    }
}

// --- TCP ---------------------------------------------------------------

std::unique_ptr<TcpLink> TcpLink::connect(const QString& ipv4, quint16 port, int timeoutMs, int& error)
{
    error = 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, ipv4.toLatin1().constData(), &addr.sin_addr) != 1) {
        error = SocketError::NoRoute;
        return nullptr;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = socketErrorCode(errno);
        return nullptr;
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno != EINPROGRESS) {
            error = socketErrorCode(errno);
            ::close(fd);
            return nullptr;
        }
        pollfd p{fd, POLLOUT, 0};
        int r;
        do {
            r = ::poll(&p, 1, timeoutMs);
        } while (r < 0 && errno == EINTR);
        if (r == 0) {
            error = SocketError::TimedOut;
            ::close(fd);
            return nullptr;
        }
        int soErr = 0;
        socklen_t len = sizeof soErr;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soErr, &len);
        if (r < 0 || soErr != 0) {
            error = socketErrorCode(r < 0 ? errno : soErr);
            ::close(fd);
            return nullptr;
        }
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return std::unique_ptr<TcpLink>(new TcpLink(fd));
}

// --- Serial ------------------------------------------------------------

std::unique_ptr<SerialLink> SerialLink::open(const QString& devicePath)
{
    const int fd = ::open(devicePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        ::close(fd);
        return nullptr;
    }
    // Busy: someone else holds the port.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        return nullptr;
    }
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B115200);
    ::cfsetospeed(&t, B115200);
    t.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
    t.c_cflag |= CS8 | CLOCAL | CREAD | CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        ::close(fd);
        return nullptr;
    }
    // DTR off; a pseudo-terminal has no modem lines, which is fine.
    int dtr = TIOCM_DTR;
    [[maybe_unused]] int ignored = ::ioctl(fd, TIOCMBIC, &dtr);
    ::tcflush(fd, TCIFLUSH);
    return std::unique_ptr<SerialLink>(new SerialLink(fd));
}

void SerialLink::purgeDevice()
{
    if (fd_ >= 0)
        ::tcflush(fd_, TCIFLUSH);
}

}  // namespace vaskor
