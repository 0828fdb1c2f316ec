// What the system's ping program prints, as the interface test reads it:
// the input is how the program ended, which address was pinged, its output
// and its error output.
// - A reply is taken only from the pinged address, with a round trip of
//   zero or more; nothing else is a reply, and without one no address or
//   round trip is told.
// - "Unavailable" only when the program failed (it did not end normally or
//   ended with a code above 1).
// - The status text is one line, never empty, and the same for the same
//   output.
// - A real reply line among the output, after lines of anything but
//   replies, gives its round trip.

#include "core/Ping.h"
#include "fuzz/FuzzSupport.h"

using namespace vaskor;
using namespace vaskor::fuzz;

namespace {

const QString kAddresses[] = {QStringLiteral("192.168.1.20"), QStringLiteral("127.0.0.1"), QStringLiteral("10.0.0.255")};

bool sameResult(const PingResult& a, const PingResult& b)
{
    return a.status == b.status && a.roundTripMs == b.roundTripMs && a.replyFrom == b.replyFrom &&
           a.statusText == b.statusText && a.method == b.method;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input in(data, size);
    const uint8_t how = in.byte();
    const bool normalExit = !(how & 0x80);
    const int exitCode = how & 0x03;
    const QString& ipv4 = kAddresses[in.below(3)];
    const uint8_t roundTrip = in.byte();
    const QByteArray err = in.piece(255);
    const QByteArray out = in.rest();

    const PingResult r = programPingResult(out, err, normalExit, exitCode, ipv4);
    FUZZ_CHECK(r.method == PingMethod::Program);
    FUZZ_CHECK(!r.statusText.isEmpty() && !r.statusText.contains(u'\n'));
    if (r.status == PingResult::Status::Reply) {
        FUZZ_CHECK(r.replyFrom == ipv4);
        FUZZ_CHECK(r.roundTripMs >= 0);
        FUZZ_CHECK(out.contains("bytes from " + ipv4.toLatin1()));
    } else {
        FUZZ_CHECK(r.replyFrom.isEmpty() && r.roundTripMs == 0);
    }
    if (r.status == PingResult::Status::Unavailable)
        FUZZ_CHECK(!normalExit || exitCode > 1);
    FUZZ_CHECK(sameResult(r, programPingResult(out, err, normalExit, exitCode, ipv4)));

    // The program's own reply line after what the input printed (lines
    // that hold no reply).
    if (!out.contains("bytes from")) {
        const QByteArray line = "64 bytes from " + ipv4.toLatin1() + ": icmp_seq=1 ttl=64 time=" +
                                QByteArray::number(roundTrip) + "." + QByteArray::number(how % 10) + " ms\n";
        const PingResult withReply = programPingResult(out + "\n" + line, err, normalExit, exitCode, ipv4);
        FUZZ_CHECK(withReply.status == PingResult::Status::Reply);
        FUZZ_CHECK(withReply.roundTripMs == roundTrip);
        FUZZ_CHECK(withReply.replyFrom == ipv4);
    }
    return 0;
}
