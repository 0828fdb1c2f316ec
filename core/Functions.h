#pragma once
// The program-wide link, buffers and routines: sending and receiving
// frames and interface messages, the connect procedure, programming mode
// and node memory access. One Core exists per program run (tests make
// their own); windows and workers reach it by reference.

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <QString>

#include "core/Frame.h"
#include "core/Host.h"
#include "core/Link.h"
#include "core/LinkLock.h"
#include "core/Settings.h"

namespace vaskor {

class NodeList;

constexpr int kEepromSize = 256;
constexpr int kConfigSize = 2304;
using EepromBytes = std::array<Byte, kEepromSize>;
using ConfigBytes = std::array<Byte, kConfigSize>;

// Configuration-image offset -> 24-bit node address (EEPROM F0 00 xx, or
// flash 0x7800 + offset - 256).
std::uint32_t configOffsetAddress(int offset);

class Core {
public:
    using Clock = std::chrono::steady_clock;

    // The node list is where the core lists the interface and shows a
    // node's programming mode; without one (a tool that has no project
    // window) that is left out.
    Core(Settings& settings, Host& host, NodeList* nodes = nullptr);
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    Host& host() { return host_; }

    // The node texts "(node,group)" of the target and of the computer ID.
    QString targetNodeText() const { return nodeText(TargetNode, TargetGroup); }
    QString computerNodeText() const;

    // --- link (Link to the bus interface)
    bool IsConnected() const;
    // Whether a failed try may be made again: the thread is not asked to
    // stop and the link is up (no try follows on a link that is gone).
    bool mayRetry() const;
    // Names the link while it is up (0 while it is down); a link opened
    // again later has another name, so that an operation can tell that the
    // link it began on was lost.
    quint64 linkSession() const;
    int BytesWaiting() const;
    void SendFrame(const Frame& f);
    bool ReceiveFrame();
    bool ReceiveInterfaceMessage();
    void FlushInput();
    // Writes an interface message to the link directly (not listed).
    void WriteInterfaceMessage(const QByteArray& msg);
    QString ResolveHostIp(const QString& name);
    // Disconnect (the main window's Disconnect button).
    void OfflineClick();
    // The socket error event: disconnects and tells the code.
    void ClientSocket1Error(int code);
    // Opens the link to a device the traffic checker chose; the link is
    // then up without the connect procedure. False when it cannot be opened.
    bool OpenRawLink();
    // The traffic checker's own reads and close: 12 bytes straight from the
    // link into RxFrame (no connect attempt, not listed in the monitor), and
    // closing the link without the Disconnect button's window work.
    bool ReadRawFrame();
    void CloseRawLink();
    // Throws away what waits on the link (not listed, no connect attempt),
    // so that what is counted from now on is what arrives from now on.
    void DiscardRawInput();

    LinkLock& linkLock() { return lock_; }
    std::array<Byte, 13> RxFrame{};
    Frame TxFrame;
    Frame rxFrame() const { return Frame::fromBytes(RxFrame.data()); }
    // Counts successful reads into RxFrame; an answer counts only when it
    // was read after its request was sent.
    quint64 rxSequence() const { return rxSeq_.load(); }

    // --- waits
    void Pause(int ms);
    // Pauses up to ms, ending as soon as unitBytes wait on the link or the
    // link is down (at once when it is down already).
    void PauseForUnit(int ms, int unitBytes);
    // Polls for a frame: each poll pauses up to pauseMs (ending early when a
    // frame waits) and reads once; match sees RxFrame after every poll that
    // follows a read made after sinceSeq. Ends at the first match, when
    // limitMs have passed or as soon as the link is down (after the read's
    // connect attempt).
    bool PollFrame(int pauseMs, int limitMs, quint64 sinceSeq, const std::function<bool(const Frame&)>& match,
                   bool readFirst = false);
    bool PollInterfaceMessage(int pauseMs, int limitMs, quint64 sinceSeq,
                              const std::function<bool(const std::array<Byte, 13>&)>& match, bool readFirst = false);

    // --- the node list
    // Makes the change on the user-interface thread, which owns the list;
    // a worker waits for it as for other window work. Nothing without a list.
    void changeNodeList(std::function<void(NodeList&)> change);

    // --- connect procedure
    bool EnsureConnected();
    void OnlineClick() { EnsureConnected(); }
    // Bound of a TCP connect.
    static constexpr int kConnectTimeoutMs = 5000;

    // --- programming mode
    // Set and cleared from the user-interface thread and from workers.
    std::atomic<bool> ProgrammingModeActive{false};
    bool EnterNodeProgramming(Byte node, Byte group);
    bool ExitNodeProgramming(Byte node, Byte group);
    bool EnterInterfaceProgramming();
    bool ExitInterfaceProgramming();

    // --- target and node memory
    Byte TargetNode = 0;
    Byte TargetGroup = 0;
    EepromBytes EepromImage{};
    EepromBytes EditedEepromImage{};
    ConfigBytes ConfigImage{};
    ConfigBytes EditedConfigImage{};

    bool ReadNodeEeprom();
    bool ReadNodeConfig();
    bool WriteNodeEeprom(const EepromBytes& buffer, int from, int to);
    bool ClearNodeEepromRange(int from, int to);
    bool WriteNodeConfigRange(int from, int to, bool showProgress);
    bool EraseNodeConfigRange(int from, int to, bool showProgress);
    bool WriteNodeConfigChanges(int from, int to);

    // One step of 8 bytes at a node address: address frame and data frame,
    // each tried up to 10 times. For a read, data receives the bytes read.
    bool MemoryStep(std::uint32_t address, Byte command, Data8& data);
    // The same step on a node named by the caller (a worker copies its
    // target when it starts).
    bool MemoryStep(Byte tn, Byte tg, std::uint32_t address, Byte command, Data8& data);

    static constexpr int kTries = 10;

private:
    // Reads one whole unit (12-byte frame, 13-byte interface message) into
    // RxFrame when it waits.
    bool readUnit(int size);
    // Pauses until the deadline, ending as soon as unitBytes wait.
    void pauseUntil(Clock::time_point deadline, int unitBytes);
    // The polling loop under PollFrame and PollInterfaceMessage.
    bool pollUnit(int pauseMs, int limitMs, int unitBytes, const std::function<bool()>& readAndMatch,
                  bool readFirst);
    bool readImage(Byte* image, int size);
    // After a failed memory step: the message, and the progress window closed
    // and set back when it was shown.
    void failedStep(bool progressShown);
    bool openLink();
    // A message box of the connect procedure (it tells why the link could
    // not be brought up); counted, so that a routine that then ends knows
    // whether the user has been told.
    void connectMessage(const QString& text);
    // EnsureConnected for the routines that enter programming mode: when the
    // link cannot be brought up, the operation ends there and says so
    // ("Transmission error."), unless connecting has just told why.
    bool ensureConnectedOrTell();
    // Opens the link and runs the rest of the connect procedure on it.
    bool connectProcedure();
    void linkDropped(const LinkDevice* which, int code);
    void setProgrammingStatus(const QString& text);

    Settings& settings_;
    Host& host_;
    NodeList* nodes_;
    mutable LinkLock lock_;
    std::shared_ptr<LinkDevice> link_;
    quint64 linkSerial_ = 0;  // counts the links opened
    mutable std::mutex linkPtrMutex_;
    std::atomic<quint64> rxSeq_{0};
    std::atomic<bool> connecting_{false};
    std::atomic<int> connectMessages_{0};
    bool uiConnectFailed_ = false;  // until the user-interface thread is idle again
    QString resolvedIp_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::shared_ptr<LinkDevice> currentLink() const;
};

}  // namespace vaskor
