#include "core/Functions.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include "core/HardwareNames.h"
#include "core/Language.h"
#include "core/Worker.h"

namespace vaskor {

namespace {
// Set in a worker thread whose last connect attempt failed.
thread_local bool tWorkerConnectFailed = false;
}  // namespace

// --- LinkLock --------------------------------------------------------------

void LinkLock::lock()
{
    std::unique_lock g(m_);
    const auto me = std::this_thread::get_id();
    if (depth_ > 0 && owner_ == me) {
        ++depth_;
        return;
    }
    cv_.wait(g, [&] { return depth_ == 0; });
    owner_ = me;
    depth_ = 1;
}

void LinkLock::unlock()
{
    std::unique_lock g(m_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id())
        return;
    if (--depth_ == 0) {
        owner_ = {};
        g.unlock();
        cv_.notify_one();
    }
}

bool LinkLock::heldByMe() const
{
    std::lock_guard g(m_);
    return depth_ > 0 && owner_ == std::this_thread::get_id();
}

int LinkLock::releaseAll()
{
    std::unique_lock g(m_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id())
        return 0;
    const int d = depth_;
    depth_ = 0;
    owner_ = {};
    g.unlock();
    cv_.notify_one();
    return d;
}

void LinkLock::reacquire(int depth)
{
    if (depth <= 0)
        return;
    std::unique_lock g(m_);
    cv_.wait(g, [&] { return depth_ == 0; });
    owner_ = std::this_thread::get_id();
    depth_ = depth;
}

std::uint32_t configOffsetAddress(int o)
{
    if (o < 256)
        return 0xF00000u | std::uint32_t(o);
    return 0x7800u + std::uint32_t(o - 256);
}

// --- Core --------------------------------------------------------------------

Core::Core(Settings& settings, Host& host)
    : settings_(settings), host_(host), alive_(std::make_shared<std::atomic<bool>>(true))
{
}

Core::~Core()
{
    alive_->store(false);
    std::shared_ptr<LinkDevice> l;
    {
        std::lock_guard g(linkPtrMutex_);
        l = std::move(link_);
    }
    if (l)
        l->close();
}

std::shared_ptr<LinkDevice> Core::currentLink() const
{
    std::lock_guard g(linkPtrMutex_);
    return link_;
}

QString Core::computerNodeText() const
{
    return nodeText(settings_.ComputerNode, settings_.ComputerGroup);
}

bool Core::IsConnected() const
{
    const auto l = currentLink();
    return l && l->isOpen();
}

quint64 Core::linkSession() const
{
    std::lock_guard g(linkPtrMutex_);
    return link_ && link_->isOpen() ? linkSerial_ : 0;
}

int Core::BytesWaiting() const
{
    const auto l = currentLink();
    return l ? l->bytesWaiting() : 0;
}

void Core::SendFrame(const Frame& f)
{
    if (!EnsureConnected())
        return;
    std::lock_guard g(lock_);
    TxFrame = f;
    if (auto l = currentLink())
        l->write(f.toBytes());
    host_.logSentFrame(f);
}

bool Core::ReceiveFrame()
{
    if (!EnsureConnected())
        return false;
    std::lock_guard g(lock_);
    if (!readUnit(12))
        return false;
    host_.logReceivedFrame(rxFrame());
    return true;
}

bool Core::readUnit(int size)
{
    std::lock_guard g(lock_);
    const auto l = currentLink();
    if (!l)
        return false;
    const QByteArray bytes = l->read(size);
    if (bytes.size() != size)
        return false;
    for (int i = 0; i < size; ++i)
        RxFrame[i] = Byte(bytes[i]);
    ++rxSeq_;
    return true;
}

bool Core::ReceiveInterfaceMessage()
{
    return readUnit(13);
}

void Core::FlushInput()
{
    if (!IsConnected())
        return;
    std::lock_guard g(lock_);
    // What has arrived when the flush begins is read and listed, the rest
    // thrown away; nothing that comes meanwhile is waited for, so that a
    // flush ends also while the interface streams without a pause.
    int frames = BytesWaiting() / 12;
    ReceiveFrame();
    while (--frames > 0 && BytesWaiting() > 11)
        if (!ReceiveFrame())
            break;
    if (auto l = currentLink())
        l->purge();
    RxFrame.fill(0);
}

void Core::WriteInterfaceMessage(const QByteArray& msg)
{
    std::lock_guard g(lock_);
    if (auto l = currentLink())
        l->write(msg);
}

QString Core::ResolveHostIp(const QString& name)
{
    in_addr a{};
    const QByteArray latin = name.trimmed().toLatin1();
    if (::inet_pton(AF_INET, latin.constData(), &a) == 1)
        return name.trimmed();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (!latin.isEmpty() && ::getaddrinfo(latin.constData(), nullptr, &hints, &res) == 0 && res) {
        char buf[INET_ADDRSTRLEN] = {};
        const auto* sin = reinterpret_cast<const sockaddr_in*>(res->ai_addr);
        ::inet_ntop(AF_INET, &sin->sin_addr, buf, sizeof buf);
        ::freeaddrinfo(res);
        return QString::fromLatin1(buf);
    }
    if (res)
        ::freeaddrinfo(res);
    connectMessage(Translate(QStringLiteral("Message"), QStringLiteral("DNS error. It is not possible to retrieve IP address.")));
    return QStringLiteral("0");
}

void Core::OfflineClick()
{
    std::shared_ptr<LinkDevice> l;
    {
        std::lock_guard g(linkPtrMutex_);
        l = std::move(link_);
    }
    if (l)
        l->close();
    host_.setConnectButtons(false);
    if (host_.projectOpen())
        host_.unlistInterface();
    host_.setStatusPanel(0, QString());
}

void Core::ClientSocket1Error(int code)
{
    OfflineClick();
    QString text = QStringLiteral("(%1). ").arg(code);
    const QString explanation = socketErrorExplanation(code);
    if (!explanation.isEmpty())
        text += Translate(QStringLiteral("Message"), explanation);
    host_.setStatusPanel(0, Translate(QStringLiteral("Message"), QStringLiteral("Disconnected")) + QStringLiteral(" - ") + text);
}

void Core::linkDropped(const LinkDevice* which, int code)
{
    // From the link's reader thread: the window work happens on the
    // user-interface thread, if the link that dropped is still the current
    // one (not one the user closed meanwhile, nor a newer one).
    std::weak_ptr<std::atomic<bool>> alive = alive_;
    host_.postToUi([this, alive, which, code] {
        const auto a = alive.lock();
        if (!a || !a->load())
            return;
        if (currentLink().get() != which)
            return;
        if (code != 0)
            ClientSocket1Error(code);
        else
            OfflineClick();
    });
}

bool Core::openLink()
{
    std::shared_ptr<LinkDevice> l;
    if (settings_.LinkPort != 0) {
        l = SerialLink::open(settings_.serialDevice(settings_.LinkPort));
        if (!l) {
            connectMessage(Translate(QStringLiteral("Message"), QStringLiteral("Wrong or busy port.")));
            return false;
        }
    } else {
        if (settings_.InterfaceIp.isEmpty()) {
            connectMessage(Translate(QStringLiteral("Message"), QStringLiteral("Enter interface IP (menu->tools->settings).")));
            return false;
        }
        bool ok = false;
        const QString portText = settings_.InterfacePort.trimmed();
        const int port = portText.toInt(&ok, 10);
        bool digits = !portText.isEmpty();
        for (QChar c : portText)
            digits = digits && c.isDigit();
        if (!ok || !digits || port < 1 || port > 65535) {
            connectMessage(Translate(QStringLiteral("Message"), QStringLiteral("Enter IP address and port number.")));
            return false;
        }
        const QString ip = ResolveHostIp(settings_.InterfaceIp);
        if (ip == QLatin1String("0"))
            return false;
        resolvedIp_ = ip;
        int error = 0;
        l = TcpLink::connect(ip, quint16(port), kConnectTimeoutMs, error);
        if (!l) {
            // The socket's error event; the procedure then waits in vain.
            ClientSocket1Error(error);
            return true;
        }
    }
    std::weak_ptr<std::atomic<bool>> alive = alive_;
    const LinkDevice* device = l.get();
    l->setDropHandler([this, alive, device](int code) {
        if (auto a = alive.lock(); a && a->load())
            linkDropped(device, code);
    });
    std::lock_guard g(linkPtrMutex_);
    link_ = std::move(l);
    ++linkSerial_;
    return true;
}

void Core::connectMessage(const QString& text)
{
    ++connectMessages_;
    host_.message(text);
}

bool Core::ensureConnectedOrTell()
{
    const int told = connectMessages_.load();
    if (EnsureConnected())
        return true;
    if (connectMessages_.load() == told)
        host_.message(Translate(QStringLiteral("Message"), QStringLiteral("Transmission error.")));
    return false;
}

bool Core::OpenRawLink()
{
    if (IsConnected())
        return true;
    return openLink() && IsConnected();
}

bool Core::ReadRawFrame()
{
    return readUnit(12);
}

void Core::DiscardRawInput()
{
    std::lock_guard g(lock_);
    if (auto l = currentLink())
        l->purge();
}

void Core::CloseRawLink()
{
    std::shared_ptr<LinkDevice> l;
    {
        std::lock_guard g(linkPtrMutex_);
        l = std::move(link_);
    }
    if (l)
        l->close();
}

bool Core::EnsureConnected()
{
    if (!host_.onUiThread()) {
        if (IsConnected() && host_.projectOpen()) {
            tWorkerConnectFailed = false;
            return true;
        }
        if (Worker::currentStopRequested())
            return false;
        // A worker whose connect attempt failed does not try again by itself:
        // its loop goes on with false answers, without a message or the
        // connecting window at every frame, until the link is up again.
        if (tWorkerConnectFailed && !IsConnected())
            return false;
        // Window work is done on the user-interface thread; never hold the
        // link while waiting for it.
        const int depth = lock_.releaseAll();
        const bool ok = host_.callOnUi([this] { return EnsureConnected(); });
        lock_.reacquire(depth);
        tWorkerConnectFailed = !ok;
        return ok;
    }
    if (IsConnected() && host_.projectOpen())
        return true;  // no window work: a project window would not be made
    // The window work may wait for the user (a message box): a reader on
    // this thread lets the link go meanwhile, so that no worker waits for
    // the user (and no window joining its worker waits forever).
    const int depth = lock_.releaseAll();
    host_.newProject();
    bool ok = IsConnected();
    // A connect that failed is not tried again before the user-interface
    // thread is idle again: a long operation on it (a node-memory transfer,
    // Refresh) then ends with its own failure, not with a connect attempt,
    // a message or the connecting window at every frame.
    if (!ok && !connecting_.load() && !uiConnectFailed_) {
        connecting_.store(true);
        ok = connectProcedure();
        connecting_.store(false);
        if (!ok) {
            uiConnectFailed_ = true;
            std::weak_ptr<std::atomic<bool>> alive = alive_;
            host_.postToUi([this, alive] {
                if (const auto a = alive.lock(); a && a->load())
                    uiConnectFailed_ = false;
            });
        }
    }
    lock_.reacquire(depth);
    return ok;
}

bool Core::connectProcedure()
{
    const QString msg = QStringLiteral("Message");
    const int rt = settings_.ResponseTimeout;

    // Its messages are shown before the link is taken.
    if (!openLink())
        return false;
    std::lock_guard g(lock_);

    host_.connectingShow();
    bool up = false;
    for (int counter = 0; counter <= rt; counter += 100) {
        Pause(100);
        if (IsConnected()) {
            up = true;
            break;
        }
    }
    bool identified = false;
    if (!up) {
        host_.connectingSetLabel(Translate(msg, QStringLiteral("Not connected")));
    } else {
        ExitInterfaceProgramming();
        Pause(1000);

        // Identification.
        quint64 since = rxSequence();
        WriteInterfaceMessage(InterfaceMessage::request(FrameType::HardwareType));
        PauseForUnit(rt, 13);
        identified = PollInterfaceMessage(5, 4 * rt, since, [](const std::array<Byte, 13>& m) {
            return InterfaceMessage::is(QByteArray(reinterpret_cast<const char*>(m.data()), 3), FrameType::HardwareType, true);
        });
        if (identified) {
            const Byte* d = RxFrame.data() + 3;
            QString tree = QStringLiteral("unknown ");
            if (d[0] == 0x24 && d[1] == 0x10)
                tree = QStringLiteral("RS232C - TORV ");
            else if (d[0] == 0x24 && d[1] == 0x30)
                tree = QStringLiteral("Ethernet - NAVO ");
            else if (d[0] == 0x30 && d[1] == 0x00 && d[2] == 2 && d[3] < 10)
                tree = QStringLiteral("Universal - MULX ");
            tree += QStringLiteral("%1.%2").arg(d[2]).arg(d[3] / 10);
            host_.listInterface(tree, hardwareTypeText(d), serialText(d[4], d[5], d[6], d[7]),
                                hardwareVersionText(d[2], d[3]));
            if (settings_.LinkPort != 0)
                host_.setStatusPanel(0, QStringLiteral(" ") + Translate(msg, QStringLiteral("Connected to port COM")) +
                                            QString::number(settings_.LinkPort));
            else
                host_.setStatusPanel(0, QStringLiteral(" ") + Translate(msg, QStringLiteral("Connected to")) +
                                            QStringLiteral(" ") + resolvedIp_);
            host_.connectingSetLabel(Translate(msg, QStringLiteral("Connected")));
            host_.setConnectButtons(true);
        }

        const QString row = computerNodeText();
        // Firmware.
        since = rxSequence();
        WriteInterfaceMessage(InterfaceMessage::request(FrameType::FirmwareVersion));
        if (PollInterfaceMessage(5, rt, since, [](const std::array<Byte, 13>& m) {
                return m[0] == 0xAA && ((m[1] == 0x10 && m[2] == 0x61) || (m[1] == 0x1F && m[2] == 0x11));
            })) {
            const Byte* d = RxFrame.data() + 3;
            if (host_.hasNodeRow(row)) {
                if (RxFrame[1] == 0x1F) {
                    host_.setNodeListCell(row, NodeCell::FirmwareVersion,
                                          d[0] == 3 ? QStringLiteral("node blank") : QStringLiteral("firmware error"));
                } else {
                    const auto hw = DescribeHardware(d);
                    host_.setNodeListCell(row, NodeCell::FirmwareVersion,
                                          firmwareVersionText(d) + QStringLiteral(" - ") + hw.ApplicationName);
                }
                host_.setNodeListCell(row, NodeCell::BootloaderVersion, bootloaderVersionText(d[6], d[7]));
            }
        }

        // Description: two answers of eight characters.
        since = rxSequence();
        WriteInterfaceMessage(InterfaceMessage::request(FrameType::Description));
        const auto descEnd = Clock::now() + std::chrono::milliseconds(rt);
        while (IsConnected() && BytesWaiting() <= 12 && Clock::now() < descEnd)
            PauseForUnit(5, 13);
        // Two answers are awaited: what streams in after the time-out is
        // not read.
        const auto readEnd = Clock::now() + std::chrono::milliseconds(rt);
        while (BytesWaiting() > 12 && Clock::now() < readEnd) {
            if (ReceiveInterfaceMessage() && RxFrame[0] == 0xAA && RxFrame[1] == 0x10 && RxFrame[2] == 0xE1 &&
                host_.hasNodeRow(row))
                host_.appendNodeListBytes(row, NodeCell::Description,
                                          QByteArray(reinterpret_cast<const char*>(RxFrame.data() + 3), 8));
            PauseForUnit(5, 13);
        }

        // Supply voltage.
        since = rxSequence();
        WriteInterfaceMessage(InterfaceMessage::request(FrameType::SupplyVoltage));
        if (PollInterfaceMessage(5, rt, since, [](const std::array<Byte, 13>& m) {
                return m[0] == 0xAA && m[1] == 0x10 && m[2] == 0xC1;
            })) {
            if (host_.hasNodeRow(row))
                host_.setNodeListCell(row, NodeCell::SupplyVoltage, voltageText(RxFrame[3], RxFrame[4], QStringLiteral("V")));
        }

        if (!identified) {
            host_.connectingSetLabel(Translate(msg, QStringLiteral("No response")));
            OfflineClick();
        }
        FlushInput();
    }
    host_.connectingRepaint();
    Pause(1000);
    host_.connectingClose();
    return up && identified;
}

// --- waits ---------------------------------------------------------------

void Core::Pause(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void Core::PauseForUnit(int ms, int unitBytes)
{
    if (ms > 0)
        pauseUntil(Clock::now() + std::chrono::milliseconds(ms), unitBytes);
}

void Core::pauseUntil(Clock::time_point deadline, int unitBytes)
{
    // Nothing comes on a link that is down: such a wait ends at once, also
    // when the link closed just before it began.
    if (const auto l = currentLink())
        l->waitForBytes(unitBytes, deadline);
}

bool Core::pollUnit(int pauseMs, int limitMs, int unitBytes, const std::function<bool()>& readAndMatch,
                    bool readFirst)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    const auto pause = std::chrono::milliseconds(pauseMs);
    for (;;) {
        // A pause never reaches past the limit.
        if (!readFirst && pauseMs > 0)
            pauseUntil(std::min(Clock::now() + pause, deadline), unitBytes);
        const bool upBeforeRead = IsConnected();
        {
            std::lock_guard g(lock_);
            if (readAndMatch())
                return true;
        }
        // A read runs the connect procedure when it finds the link down, so
        // a link still down after such a read brings no answer. A link that
        // dropped during this read has not been brought back yet: the next
        // read tries.
        if (!IsConnected() && !upBeforeRead)
            return false;
        if (readFirst)
            PauseForUnit(pauseMs, unitBytes);
        if (Clock::now() >= deadline || Worker::currentStopRequested())
            return false;
    }
}

bool Core::PollFrame(int pauseMs, int limitMs, quint64 sinceSeq, const std::function<bool(const Frame&)>& match,
                     bool readFirst)
{
    return pollUnit(pauseMs, limitMs, 12, [&] {
        ReceiveFrame();
        return rxSequence() > sinceSeq && match(rxFrame());
    }, readFirst);
}

bool Core::PollInterfaceMessage(int pauseMs, int limitMs, quint64 sinceSeq,
                                const std::function<bool(const std::array<Byte, 13>&)>& match, bool readFirst)
{
    return pollUnit(pauseMs, limitMs, 13, [&] {
        ReceiveInterfaceMessage();
        return rxSequence() > sinceSeq && match(RxFrame);
    }, readFirst);
}

// --- programming mode -------------------------------------------------------

void Core::setProgrammingStatus(const QString& text)
{
    host_.setStatusPanel(1, text);
}

bool Core::EnterNodeProgramming(Byte node, Byte group)
{
    if (!ensureConnectedOrTell())
        return false;
    if (ProgrammingModeActive)
        return true;
    const quint64 since = rxSequence();
    SendFrame(Frame::make(FrameType::EnterProgramming, false, Byte(settings_.ComputerNode), Byte(settings_.ComputerGroup),
                          {0xFF, 0xFF, node, group, 0xFF, 0xFF, 0xFF, 0xFF}));
    const bool ok = PollFrame(1, settings_.ResponseTimeout + 500, since, [&](const Frame& f) {
        return f.isFrom(FrameType::EnterProgramming, true, node, group);
    }, true);
    if (!ok) {
        host_.message(QStringLiteral("Node does not respond."));
        return false;
    }
    ProgrammingModeActive = true;
    const QString text = nodeText(node, group);
    host_.setNodeTreeIcon(text, true);
    setProgrammingStatus(QStringLiteral(" ") + Translate(QStringLiteral("General"), QStringLiteral("Node")) + QStringLiteral(" ") +
                         text + QStringLiteral(" ") + Translate(QStringLiteral("General"), QStringLiteral("is in the programming mode.")));
    return true;
}

bool Core::ExitNodeProgramming(Byte node, Byte group)
{
    if (!EnsureConnected())
        return false;
    SendFrame(exitProgrammingFrame(node, group));
    Pause(10);
    SendFrame(exitProgrammingFrame(node, group));
    host_.setNodeTreeIcon(nodeText(node, group), false);
    setProgrammingStatus(QString());
    ProgrammingModeActive = false;
    return true;
}

bool Core::EnterInterfaceProgramming()
{
    if (!ensureConnectedOrTell())
        return false;
    if (ProgrammingModeActive)
        return true;
    const quint64 since = rxSequence();
    WriteInterfaceMessage(InterfaceMessage::request(FrameType::EnterProgramming));
    const bool ok = PollInterfaceMessage(5, settings_.ResponseTimeout + 500, since, [](const std::array<Byte, 13>& m) {
        return m[0] == 0xAA && m[1] == 0x10 && m[2] == 0x01 && m[3] == 0xFF && m[4] == 0xFF;
    }, true);
    if (!ok) {
        host_.message(QStringLiteral("Interfejs nie odpowiada."));
        return false;
    }
    ProgrammingModeActive = true;
    setProgrammingStatus(QStringLiteral(" ") + Translate(QStringLiteral("General"), QStringLiteral("Interface is in the programming mode.")));
    return true;
}

bool Core::ExitInterfaceProgramming()
{
    WriteInterfaceMessage(InterfaceMessage::exitProgramming());
    Pause(1);
    WriteInterfaceMessage(InterfaceMessage::exitProgramming());
    setProgrammingStatus(QString());
    ProgrammingModeActive = false;
    Pause(1000);
    FlushInput();
    return true;
}

}  // namespace vaskor
