#pragma once
// The far end of the program's link for widget tests: a loopback TCP peer
// and a pseudo-terminal, both plain descriptors.

#include <chrono>
#include <thread>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include "core/Frame.h"

namespace vaskor::test {

class LinkPeerBase {
public:
    virtual ~LinkPeerBase()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    void send(const QByteArray& bytes)
    {
        const char* p = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, size_t(left));
            if (n <= 0)
                return;
            p += n;
            left -= n;
        }
    }
    void send(const Frame& f) { send(f.toBytes()); }
    // Reads until count bytes came or timeoutMs passed.
    QByteArray receive(int count, int timeoutMs = 3000)
    {
        QByteArray out;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (out.size() < count && std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char buf[4096];
                const ssize_t n = ::read(fd_, buf, sizeof buf);
                if (n <= 0)
                    break;
                out.append(buf, n);
            }
        }
        return out;
    }
    int fd() const { return fd_; }

protected:
    int fd_ = -1;
};

// Listens on 127.0.0.1 on a free port; accept() after the program connected.
class TcpPeer : public LinkPeerBase {
public:
    TcpPeer()
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 4);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~TcpPeer() override
    {
        if (listen_ >= 0)
            ::close(listen_);
    }
    quint16 port() const { return port_; }
    bool accept(int timeoutMs = 3000)
    {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        fd_ = ::accept(listen_, nullptr, nullptr);
        return fd_ >= 0;
    }
    // Whether the program closed its end.
    bool closedByProgram(int timeoutMs = 3000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char c;
                if (::recv(fd_, &c, 1, MSG_PEEK) == 0)
                    return true;
            }
        }
        return false;
    }

private:
    int listen_ = -1;
    quint16 port_ = 0;
};

// A pseudo-terminal: the program opens the slave as its serial port.
class PtyPeer : public LinkPeerBase {
public:
    PtyPeer()
    {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&fd_, &slave, name, nullptr, nullptr) == 0) {
            termios t{};
            ::tcgetattr(fd_, &t);
            ::cfmakeraw(&t);
            ::tcsetattr(fd_, TCSANOW, &t);
            path_ = QString::fromLocal8Bit(name);
            // Keep the slave open so the master does not see a hang-up
            // between the program's opens.
            slave_ = slave;
        }
    }
    ~PtyPeer() override
    {
        if (slave_ >= 0)
            ::close(slave_);
    }
    QString path() const { return path_; }

private:
    QString path_;
    int slave_ = -1;
};

// Runs the event loop until pred holds or timeoutMs passed.
template <class Pred> bool waitUntil(Pred pred, int timeoutMs = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace vaskor::test
