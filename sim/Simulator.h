#pragma once
// A simulated VASKOR bus behind a bus interface, reachable over TCP on
// 127.0.0.1 or over a pseudo-terminal. It answers the interface's own
// messages and the nodes' requests, programming mode and memory access,
// and has knobs for the faults a real bus shows. Thread-safe: the bus runs
// on its own thread; tests call these methods from theirs.

#include <any>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>
#include <QByteArray>
#include <QString>

#include "core/Frame.h"

namespace vaskor::sim {

struct NodeSpec {
    int node = 1;
    int group = 1;
    int hardwareType = 0x3000;  // D0 D1
    Byte hwMajor = 1;           // D2
    Byte hwMinorRev = 0;        // D3 = minor x 10 + revision
    quint32 serial = 0x00001234;
    bool hasFirmware = true;    // false: the bootloader answers ErrorFrame
    Byte errorCode = 3;         // D0 of the ErrorFrame (3 = no firmware)
    Byte appType = 2;           // D4 of the firmware answer
    Byte appVersion = 3;        // D5
    Byte bootMajor = 1;         // D6
    Byte bootMinor = 0;         // D7
    QByteArray description;     // up to 16 bytes, stored at EEPROM 0x30..0x3F
    quint16 supplyRaw = 0x6000;
    quint32 uptime = 0;         // seconds at start; counts up
    std::array<Byte, 7> health{};        // values since restart (D1..D7)
    std::array<Byte, 7> healthMax{};     // maximum values ever
    // Default identifier taken on a DefaultIdRequest; 0 = from the serial
    // number: node = its third byte, group = its fourth (D6, D7 of the
    // hardware-type answer), as the node settings window shows it.
    int defaultNode = 0;
    int defaultGroup = 0;
    // Bytes written over the node's memory when it is added (after its
    // identifier, description and firmware identity), at offsets as the
    // configuration image maps them: 0..255 the EEPROM, 256..2303 the flash
    // at 0x7800..0x7FFF, the notes from 1280 on. Its configuration: boxes,
    // settings, notes.
    struct MemoryBytes {
        int offset = 0;
        QByteArray bytes;
    };
    std::vector<MemoryBytes> memory;
};

// A universal module (hardware MULX 1.0) with firmware: the defaults above
// with these fields set.
NodeSpec universalNode(int node, int group, Byte appType, Byte appVersion, quint32 serial, const QByteArray& description);

struct InterfaceSpec {
    int hardwareType = 0x2430;  // Ethernet interface
    Byte hwMajor = 1;
    Byte hwMinorRev = 0;
    quint32 serial = 0x0000ABCD;
    bool hasFirmware = true;
    Byte appType = 2;
    Byte appVersion = 0;
    Byte bootMajor = 1;
    Byte bootMinor = 0;
    QByteArray description = QByteArrayLiteral("Interface");
    quint16 supplyRaw = 0x6340;
    bool silent = false;        // answers no interface message at all
};

// The state of one simulated node, reachable through Simulator::withNode.
struct SimNode {
    NodeSpec spec;
    std::array<Byte, 256> eeprom{};
    std::vector<Byte> flash;  // 0x0000..0x7FFF, erased = 0xFF
    bool programming = false;
    // The node answers under node/group; an identifier written to EEPROM
    // 0x26/0x27 takes effect when the node leaves programming mode.
    int node() const { return spec.node; }
    int group() const { return spec.group; }
    // Family behaviour (status, direct control, module messages), set by
    // the families that need it; answers are queued with Simulator::emitFrame.
    // It sees the status request and direct control addressed to this node,
    // and every other frame of type 0x200 and up that the program sends
    // (module messages of other nodes, simulated button presses).
    std::function<void(SimNode&, const Frame& request, std::vector<Frame>& answers)> module;
    // Called about every 10 ms with the time since the last call, for
    // family timers (delayed switching); frames put in out are sent.
    std::function<void(SimNode&, int elapsedMs, std::vector<Frame>& out)> tick;
    std::array<Byte, 32> moduleState{};
    // State of the family module that its test hooks reach (the module
    // keeps a shared pointer of its own type here).
    std::any family;

    // Seconds since the node (re)started.
    quint32 uptimeNow() const;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    // Set while in programming mode when the identifier bytes (EEPROM
    // 0x26/0x27) or the firmware area (0x1000..0x77FF) were written.
    bool idWritten = false;
    bool firmwareWritten = false;
    // The address frame of the current memory step (none before one came).
    bool haveAddress = false;
    quint32 address = 0;
    Byte command = 0;
};

class Simulator {
public:
    Simulator();
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // --- installation (any time, also while the program is connected)
    // The interface's and a node's EEPROM start as 0xFF with the
    // description at 0x30..0x3F (NUL-padded) and, for a node, its identifier
    // at 0x26/0x27; flash starts erased with the FirmwareIdBlock at 0x1010
    // when there is firmware. addNode also installs the family module.
    void setInterface(const InterfaceSpec& spec);
    void addNode(const NodeSpec& spec);
    // JSON installation file: {"interface": {...}, "nodes": [{...}, ...]},
    // keys named like the fields of InterfaceSpec and NodeSpec (sim/Json.cpp).
    bool loadJson(const QString& path, QString* error = nullptr);
    bool loadJsonText(const QByteArray& json, QString* error = nullptr);

    // --- endpoints
    // One TCP client at a time: a new connection replaces the old one.
    quint16 listenTcp(quint16 port = 0);  // on 127.0.0.1; answers the port (0 on failure)
    QString openPty();                   // answers the device path for the program (empty on failure)
    void stop();                         // closes both endpoints; the state stays

    // --- what the program sent (thread-safe copies)
    std::vector<Frame> framesReceived() const;          // node frames, in order
    std::vector<QByteArray> interfaceMessagesReceived() const;
    QByteArray bytesReceived() const;                  // everything, raw
    void clearReceived();
    // Waits until at least count node frames have been received.
    bool waitForFrames(size_t count, int timeoutMs) const;

    // --- node state
    bool hasNode(int node, int group) const;
    void withNode(int node, int group, const std::function<void(SimNode&)>& fn);
    void withInterface(const std::function<void(InterfaceSpec&, std::array<Byte, 256>& eeprom, std::vector<Byte>& flash)>& fn);

    // --- traffic from the bus (to every connected program; lost while
    // none is connected; queued behind answers still waiting to go out)
    void emitFrame(const Frame& f);          // sends a frame to the program now
    void emitRaw(const QByteArray& bytes);   // stray or partial bytes
    // A steady stream of copies of f at perSecond for durationMs (0 = until stopStream).
    void startStream(const Frame& f, int perSecond, int durationMs = 0);
    // A flooding interface: copies of f without a pause, as fast as the
    // program takes them (answers still get through between them), until
    // stopStream.
    void startFlood(const Frame& f);
    void stopStream();
    quint64 streamedCount() const;

    // --- faults
    // The next count answers to requests of this type (node frames and
    // interface messages alike; each frame of a two-frame answer counts)
    // are not sent; count 0 ends it.
    void dropAnswers(int frameType, int count);
    void setAnswerDelay(int ms);                   // every answer is sent ms later
    void corruptNextEcho(int frameType);           // next node echo of 0x030/0x040 has D0 changed
    // The same, changing frame byte byteIndex (0..11: 2 = node, 4..6 =
    // address, 9 = command) by xor with mask.
    void corruptNextEcho(int frameType, int byteIndex, Byte mask);
    void setSplitWrites(bool on);                  // output goes out 5 bytes at a time, 1 ms apart
    void setGroupAnswerGap(int ms);                // pause between the answers of nodes to a group request
    void closeConnection();                        // drops the current TCP client (and half-read input)
    // A hung interface: what the program sends is still recorded, but it
    // reaches no node and nothing at all comes back, until turned off.
    void setStalled(bool on);
    bool hasClient() const;                        // a TCP client is connected

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace vaskor::sim
