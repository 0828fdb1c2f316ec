#pragma once
// Name resolution and one ICMP echo, for testing the reach of an Ethernet
// interface. Three ways to send the echo, in the order they are tried: an
// unprivileged ICMP datagram socket (where net.ipv4.ping_group_range lets
// this process's group use one), a raw ICMP socket (needs CAP_NET_RAW), and
// the system's ping program. Every call blocks: run it off the
// user-interface thread.

#include <QByteArray>
#include <QString>

namespace vaskor {

struct PingOptions {
    int dataBytes = 56;
    int timeoutMs = 4000;
    int ttl = 64;
};

enum class PingMethod { Auto, Datagram, Raw, Program };

struct PingResult {
    enum class Status {
        Reply,        // an echo reply came back
        NoReply,      // sent, but no reply (time-out, unreachable, ...)
        Unavailable,  // this way of sending an echo is not allowed or not there
    };
    Status status = Status::Unavailable;
    int roundTripMs = 0;
    QString replyFrom;   // the replying host's address
    QString statusText;  // what happened to the echo, in words
    PingMethod method = PingMethod::Auto;  // the way that was used
};

// A dotted IPv4 address stands for itself; a host name is looked up for an
// IPv4 address. Answers 0 and sets ip, or the lookup's error code.
int resolveIpv4(const QString& name, QString& ip);

// One echo request to a dotted IPv4 address and the wait for its reply.
PingResult pingOnce(const QString& ipv4, PingMethod method = PingMethod::Auto, const PingOptions& options = {});

// What the system's ping program said of one echo to the dotted address
// ipv4: its output and error output, whether it ended normally and its exit
// code (iputils: 1 = no reply, more = it could not ping).
PingResult programPingResult(const QByteArray& output, const QByteArray& errorOutput, bool normalExit, int exitCode,
                             const QString& ipv4);

// The time-out list (50, 100, 200, 400, 800 ms) position suggested by a round
// trip: the first whose time-out is greater than it, or -1 when none is.
int suggestedTimeoutPosition(int roundTripMs);

}  // namespace vaskor
