#pragma once
// Inside of the simulator, shared by its source files: the state under
// one lock, the bus logic (Bus.cpp) and the endpoint loop (Simulator.cpp).

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "sim/Simulator.h"

namespace vaskor::sim {

using SimClock = std::chrono::steady_clock;

constexpr int kNodeFlashSize = 0x8000;
constexpr quint32 kFirmwareIdAddress = 0x1010;

// One byte stream to the program: the accepted TCP client or the
// pseudo-terminal's master side.
struct Connection {
    int fd = -1;
    QByteArray in;   // bytes not yet parsed
    QByteArray out;  // bytes not yet written
};

// Something to write at a given time, to the connections in mask.
struct Scheduled {
    SimClock::time_point due;
    int mask = 0;
    QByteArray bytes;
};

enum ConnectionIndex { kTcp = 0, kPty = 1, kConnections = 2 };

struct Simulator::Impl {
    mutable std::recursive_mutex m;
    mutable std::condition_variable_any received;

    // --- installation
    InterfaceSpec iface;
    std::array<Byte, 256> ifaceEeprom{};
    std::vector<Byte> ifaceFlash = std::vector<Byte>(kNodeFlashSize, 0xFF);
    bool ifaceProgramming = false;
    bool ifaceHaveAddress = false;
    quint32 ifaceAddress = 0;
    Byte ifaceCommand = 0;
    bool ifaceFirmwareWritten = false;
    std::deque<SimNode> nodes;  // stable references for withNode

    // --- what the program sent
    std::vector<Frame> frames;
    std::vector<QByteArray> messages;
    QByteArray raw;

    // --- faults
    std::map<int, int> drops;  // request type -> answers still to drop
    struct Corruption {
        int byteIndex;
        Byte mask;
    };
    std::map<int, Corruption> corruptions;
    int answerDelayMs = 0;
    int groupGapMs = 0;
    bool splitWrites = false;
    bool stalled = false;

    // --- output
    std::deque<Scheduled> queue;
    Connection conns[kConnections];
    bool hasStream = false;
    QByteArray streamBytes;  // the streamed frame, encoded once
    int streamRate = 0;
    SimClock::time_point streamStart, streamEnd;
    bool streamForever = false;
    bool streamFlood = false;  // as fast as the link takes them
    quint64 streamSent = 0;
    SimClock::time_point lastTick = SimClock::now();

    // --- endpoints and thread
    int listenFd = -1;
    int ptySlaveFd = -1;  // kept open so the master never sees a hang-up
    QString ptyPath;
    int wake[2] = {-1, -1};
    std::thread thread;
    std::thread::id busThread;  // the loop's own, set by it (with m held)
    bool quit = false;

    Impl();
    ~Impl();
    void startThread();
    // Makes the loop look again at once (for a change made by another
    // thread: the loop sees its own changes on its next round anyway).
    void wakeUp();
    void loop();
    // With m held: takes in what the connections hold already.
    void takeWaitingInput();

    // Bus logic (Bus.cpp), called with m held.
    void input(int conn, const char* data, int size);
    void handleFrame(int conn, const Frame& f);
    void handleInterfaceMessage(int conn, const QByteArray& msg);
    void tick();
    // Queues answers of one request type, ms after now, to a connection.
    void answer(int conn, int requestType, std::vector<Frame> frames, int gapMs = 0);
    void answerMessage(int conn, int requestType, const QByteArray& msg);
    void schedule(int mask, const QByteArray& bytes, SimClock::time_point due);
    bool dropOne(int requestType);
    int connectedMask() const;
};

// Flash and EEPROM helpers of a node's memory.
void initNodeMemory(SimNode& n);
void writeFirmwareIdBlock(std::vector<Byte>& flash, int hardwareType, Byte hwMajor, Byte hwMinorRev, Byte appType,
                          Byte appVersion);

}  // namespace vaskor::sim
