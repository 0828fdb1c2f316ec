#pragma once
// The floor of the benchmarks: what the socket allows. A minimal
// single-threaded client that sends a request and waits for its answer with
// poll() on a non-blocking descriptor, reading straight into a small buffer,
// with nothing else in between: no threads, no locks, no logging, no
// windows. The program's figures are given as ratios to it, measured in the
// same run against the same interface.

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>
#include <vector>
#include <QString>

#include "core/Frame.h"

namespace vaskor::bench {

class FloorClient {
public:
    FloorClient() = default;
    FloorClient(const FloorClient&) = delete;
    FloorClient& operator=(const FloorClient&) = delete;
    ~FloorClient() { close(); }

    bool connectTcp(const QString& host, quint16 port)
    {
        close();
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        if (::inet_pton(AF_INET, host.toLatin1().constData(), &a.sin_addr) != 1)
            return false;
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close();
            return false;
        }
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
        return true;
    }

    // A serial device (a pseudo-terminal of the simulator), raw.
    bool openDevice(const QString& path)
    {
        close();
        fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            return false;
        termios t{};
        if (::tcgetattr(fd_, &t) != 0) {
            close();
            return false;
        }
        ::cfmakeraw(&t);
        ::cfsetispeed(&t, B115200);
        ::cfsetospeed(&t, B115200);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        ::tcsetattr(fd_, TCSANOW, &t);
        ::tcflush(fd_, TCIFLUSH);
        return true;
    }

    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        size_ = 0;
    }

    bool send(const Frame& f)
    {
        const ssize_t w = ::write(fd_, f.b.data(), 12);
        return w == 12;
    }

    // Sends the request and waits up to timeoutMs for its answer: the next
    // frame of the request's type with the answer flag from the node the
    // request names (other traffic is passed over). A programming frame
    // names its node where the sender stands, a request in D2 D3.
    bool exchange(const Frame& request, Frame* answer = nullptr, int timeoutMs = 1000)
    {
        if (!send(request))
            return false;
        const Byte t0 = request.b[0], t1 = Byte(request.b[1] | 1);
        const bool programming = request.type() < 0x100;
        const Byte node = programming ? request.b[2] : request.b[6];
        const Byte group = programming ? request.b[3] : request.b[7];
        for (;;) {
            while (size_ >= 12) {
                const Byte* p = buffer_;
                const bool match = p[0] == t0 && p[1] == t1 && p[2] == node && p[3] == group;
                if (match && answer)
                    std::memcpy(answer->b.data(), p, 12);
                size_ -= 12;
                std::memmove(buffer_, buffer_ + 12, size_);
                if (match)
                    return true;
            }
            pollfd p{fd_, POLLIN, 0};
            const int r = ::poll(&p, 1, timeoutMs);
            if (r <= 0)
                return false;
            const ssize_t got = ::read(fd_, buffer_ + size_, sizeof buffer_ - size_);
            if (got < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (got <= 0)
                return false;
            size_ += size_t(got);
        }
    }

    // The memory step's pair as the node answers it: the address frame
    // echoed, the data frame answered.
    bool step(const Frame& address, const Frame& data, Frame* answer = nullptr)
    {
        return exchange(address) && exchange(data, answer);
    }

private:
    int fd_ = -1;
    Byte buffer_[4096];
    size_t size_ = 0;
};

// The node's programming mode entered and left by the floor, as the program
// does it (outside what is timed when the caller wants so).
inline bool floorEnterProgramming(FloorClient& c, Byte node, Byte group)
{
    return c.exchange(Frame::make(FrameType::EnterProgramming, false, 240, 240, {0xFF, 0xFF, node, group, 0xFF, 0xFF, 0xFF, 0xFF}));
}

inline void floorExitProgramming(FloorClient& c, Byte node, Byte group)
{
    c.send(exitProgrammingFrame(node, group));
    ::usleep(10000);
    c.send(exitProgrammingFrame(node, group));
}

// Sends what the program sent, in order, each request waiting for its
// answer; the exit-programming frames (which nobody answers) just go out.
inline bool floorReplay(FloorClient& c, const std::vector<Frame>& requests)
{
    for (const Frame& f : requests) {
        if (f.type() == FrameType::ExitProgramming) {
            if (!c.send(f))
                return false;
        } else if (!c.exchange(f)) {
            return false;
        }
    }
    return true;
}

}  // namespace vaskor::bench
