#include "core/Link.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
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
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe_[0] = wakePipe_[1] = -1;
    reader_ = std::thread([this] { readerLoop(); });
}

LinkDevice::~LinkDevice()
{
    close();
}

void LinkDevice::close()
{
    {
        std::lock_guard g(mutex_);
        if (closing_)
            return;
        closing_ = true;
        open_ = false;
        onDrop_ = nullptr;
    }
    cv_.notify_all();
    if (wakePipe_[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] auto r = ::write(wakePipe_[1], &c, 1);
    }
    if (reader_.joinable())
        reader_.join();
    {
        std::lock_guard w(fdMutex_);
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    for (int& p : wakePipe_) {
        if (p >= 0)
            ::close(p);
        p = -1;
    }
}

bool LinkDevice::isOpen() const
{
    std::lock_guard g(mutex_);
    return open_;
}

int LinkDevice::bytesWaiting() const
{
    std::lock_guard g(mutex_);
    return open_ ? int(buffer_.size()) : 0;
}

QByteArray LinkDevice::read(int n)
{
    std::lock_guard g(mutex_);
    // Nothing is read from a link that is down, as nothing waits on it.
    if (!open_ || n <= 0 || buffer_.size() < n)
        return {};
    QByteArray out = buffer_.left(n);
    buffer_.remove(0, n);
    cv_.notify_all();  // the reader may wait for room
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
    std::lock_guard g(mutex_);
    buffer_.clear();
    cv_.notify_all();
}

bool LinkDevice::waitForBytes(int n, Clock::time_point deadline) const
{
    std::unique_lock g(mutex_);
    cv_.wait_until(g, deadline, [&] { return !open_ || buffer_.size() >= n; });
    return open_ && buffer_.size() >= n;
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
        if (!open_ || closing_)
            return;
        open_ = false;
        handler = onDrop_;
    }
    cv_.notify_all();
    if (handler)
        handler(code);
}

void LinkDevice::readerLoop()
{
    char chunk[4096];
    for (;;) {
        {
            // Leave what does not fit in the kernel's buffers, as a port does.
            std::unique_lock g(mutex_);
            cv_.wait(g, [&] { return closing_ || buffer_.size() < kBufferCap; });
            if (closing_)
                return;
        }
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        const int r = ::poll(fds, wakePipe_[0] >= 0 ? 2 : 1, -1);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            dropped(0);
            return;
        }
        if (fds[1].revents)
            return;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t got = ::read(fd_, chunk, sizeof chunk);
            if (got > 0) {
                std::lock_guard g(mutex_);
                buffer_.append(chunk, got);
                cv_.notify_all();
                continue;
            }
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            int soErr = 0;
            socklen_t len = sizeof soErr;
            if (got < 0)
                soErr = errno;
            else if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soErr, &len) != 0)
                soErr = 0;
            // A peer that closes the connection resets it as far as we care;
            // a serial device that goes away has no socket error to tell.
            dropped(!socket_ ? 0 : soErr ? socketErrorCode(soErr) : SocketError::Reset);
            return;
        }
        if (fds[0].revents & POLLNVAL) {
            dropped(0);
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
