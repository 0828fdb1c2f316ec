// The byte stream from the bus interface, split into pieces of any size
// and with pieces lost on the way: the input is the bytes, then how they
// are cut, which pieces are lost and how they are read.
// - Reads take whole units only (12-byte frames, 13-byte interface
//   messages) and take nothing when fewer bytes wait.
// - What is read, in order, followed by what still waits, is exactly what
//   arrived: no byte is lost, doubled or reordered by the link.
// - When the interface goes away the link says so once and reads nothing
//   more.

#include <atomic>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Frame.h"
#include "core/Link.h"
#include "fuzz/FuzzSupport.h"

using namespace vaskor;
using namespace vaskor::fuzz;

namespace {

// The link's reading side over one end of a socket pair.
class PairLink : public LinkDevice {
public:
    explicit PairLink(int fd) : LinkDevice(fd, true) {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const QByteArray stream = in.piece(255) + in.piece(255);
    int fds[2];
    FUZZ_CHECK(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0);
    // The link's end is non-blocking, as the link opens its descriptors.
    FUZZ_CHECK(::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK) == 0);
    std::atomic<int> drops{0};
    QByteArray arrived, taken;
    {
        PairLink link(fds[0]);
        link.setDropHandler([&](int) { ++drops; });

        // The stream in pieces of 1..32 bytes; some of them never arrive.
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype n = std::min<qsizetype>(1 + in.below(32), stream.size() - at);
            const QByteArray piece = stream.mid(at, n);
            at += n;
            if (in.below(8) == 0)
                continue;
            FUZZ_CHECK(::write(fds[1], piece.constData(), size_t(n)) == n);
            arrived += piece;
            // Read a unit now and then, as the program's waits do.
            const int unit = in.flag() ? 12 : 13;
            const int before = link.bytesWaiting();
            const QByteArray got = link.read(unit);
            FUZZ_CHECK(got.isEmpty() || got.size() == unit);
            FUZZ_CHECK(!got.isEmpty() || before < unit || link.bytesWaiting() >= before);
            taken += got;
        }
        // Everything that arrived comes out whole units first.
        const auto deadline = LinkDevice::Clock::now() + std::chrono::seconds(5);
        FUZZ_CHECK(link.waitForBytes(int(arrived.size() - taken.size()), deadline) || arrived.size() == taken.size());
        while (link.bytesWaiting() >= 12) {
            const QByteArray frame = link.read(12);
            FUZZ_CHECK(frame.size() == 12);
            const Frame f = Frame::fromBytes(frame);
            FUZZ_CHECK(f.toBytes() == frame);
            taken += frame;
        }
        const int rest = link.bytesWaiting();
        FUZZ_CHECK(rest < 12);
        FUZZ_CHECK(link.read(rest + 1).isEmpty());
        taken += link.read(rest);
        FUZZ_CHECK(taken == arrived);

        // The interface goes away: told once, nothing more to read.
        ::close(fds[1]);
        const auto gone = LinkDevice::Clock::now() + std::chrono::seconds(5);
        while ((link.isOpen() || drops == 0) && LinkDevice::Clock::now() < gone)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        FUZZ_CHECK(!link.isOpen());
        FUZZ_CHECK(drops == 1);
        FUZZ_CHECK(link.bytesWaiting() == 0 && link.read(1).isEmpty());
        FUZZ_CHECK(!link.write("x"));
    }
    FUZZ_CHECK(drops == 1);
    return 0;
}
