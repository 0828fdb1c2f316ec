#pragma once
// The byte stream to the bus interface: a TCP connection or a serial port,
// both on plain operating-system descriptors. What arrives is taken into a
// bounded buffer by the thread that asks for it: "bytes waiting", a read
// and a wait for a whole frame each take in what the descriptor holds, and a
// waiting thread polls the descriptor itself, so that an answer reaches it
// without passing through another thread. A watcher thread looks out only
// for the link's end (the peer closing, a reset, a device gone), so that a
// drop is noticed at once also while nobody reads.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>
#include <QByteArray>
#include <QString>

namespace vaskor {

// Socket error codes as the interface software numbers them (and as the
// status bar shows them).
namespace SocketError {
constexpr int Aborted = 10053;
constexpr int Reset = 10054;
constexpr int TimedOut = 10060;
constexpr int Refused = 10061;
constexpr int NoRoute = 10065;
}  // namespace SocketError

// errno -> the number shown to the user (the five known codes, else errno).
int socketErrorCode(int errnoValue);
// The English explanation of one of the five known codes, else empty.
QString socketErrorExplanation(int code);

class LinkDevice {
public:
    using Clock = std::chrono::steady_clock;
    virtual ~LinkDevice();

    bool isOpen() const;
    int bytesWaiting();
    // Takes exactly n bytes when at least n wait; otherwise takes nothing.
    QByteArray read(int n);
    // Writes all bytes; false when the link is down or the write failed.
    bool write(const QByteArray& bytes);
    // Throws away everything received so far: what the buffer holds and
    // what the system held when the purge began (never waiting for more).
    void purge();
    void close();
    // Blocks until at least n bytes wait, the deadline passes or the link
    // drops. Answers whether n bytes wait.
    bool waitForBytes(int n, Clock::time_point deadline);

    // Called once, from the thread that noticed it, when the link drops by
    // itself: the socket error code (0 when the device just went away).
    void setDropHandler(std::function<void(int code)> handler);

    static constexpr int kBufferCap = 1 << 20;
    // What one system call takes in at most. Nothing is taken in while the
    // buffer has less room than that: a full buffer is drained a chunk at a
    // time, never a frame at a time.
    static constexpr int kChunk = 64 * 1024;

protected:
    LinkDevice(int fd, bool socket);
    bool writeRaw(const char* data, int size);  // on fd_
    virtual void purgeDevice() {}
    int fd_ = -1;
    const bool socket_;

private:
    static constexpr int kNoDrop = -1;
    // With mutex_ held: moves what the descriptor holds into the buffer, up
    // to its cap, without blocking, and tells the polling thread when it is
    // not the caller. Answers the drop's code when the link ended just now
    // (the caller reports it once mutex_ is let go), else kNoDrop.
    int takeIn(bool byPoller = false);
    int buffered() const { return int(tail_ - head_); }
    bool full() const { return kBufferCap - buffered() < kChunk; }
    void watchLoop();
    void dropped(int code);

    // Held by a write and by the closing of the descriptor, so that a write
    // from one thread never reaches a descriptor another thread closed (and
    // the system may have handed out again).
    std::mutex fdMutex_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    // The bytes waiting are buffer_[head_, tail_).
    std::vector<char> buffer_;
    size_t head_ = 0, tail_ = 0;
    bool open_ = true;
    bool closing_ = false;
    // One waiting thread at a time polls the descriptor; the others wait on
    // cv_ until it has taken in what came or has stopped waiting.
    bool polling_ = false;
    int followers_ = 0;
    // Readable from the closing on: ends every poll on the descriptor.
    int closeFd_ = -1;
    // Ends the polling thread's wait when another thread took something in.
    int kickFd_ = -1;
    std::function<void(int)> onDrop_;
    std::thread watcher_;
};

class TcpLink : public LinkDevice {
public:
    // Connects to a dotted IPv4 address within timeoutMs. On failure answers
    // null and sets error to the socket error code.
    static std::unique_ptr<TcpLink> connect(const QString& ipv4, quint16 port, int timeoutMs, int& error);

private:
    explicit TcpLink(int fd) : LinkDevice(fd, true) {}
};

class SerialLink : public LinkDevice {
public:
    // Opens the device at 115200 8N1 with RTS/CTS flow control and DTR off,
    // exclusively; null when it is absent, busy or not a terminal.
    static std::unique_ptr<SerialLink> open(const QString& devicePath);

protected:
    void purgeDevice() override;

private:
    explicit SerialLink(int fd) : LinkDevice(fd, false) {}
};

}  // namespace vaskor
