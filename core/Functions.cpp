/*
 * Moves frames and interface messages over the link, waits for answers by polling, and switches
 * nodes or the interface into and out of programming mode. A successful read passes through
 * readUnit, which fills RxFrame and raises rxSeq_; a request notes that count before it is sent,
 * and the polls take only a later read as its answer. lock_ covers the traffic and the buffers,
 * while linkPtrMutex_ covers just the link pointer and its serial and is released before a link is
 * closed. Link drops and node list changes are handed to the user-interface thread through the
 * Host.
 */
#include "core/Functions.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include "core/Language.h"
#include "core/NodeList.h"
#include "core/Worker.h"

namespace vaskor {

// Offsets 0 to 255 lie in EEPROM and the rest follow in flash, so the address jumps at the border:
// 255 gives 0xF000FF, 256 gives 0x7800, and the last offset of the image, 2303, gives 0x7FFF. The
// offset is not checked here.
std::uint32_t configOffsetAddress(int o)
{
    if (o < 256)
        return 0xF00000u | std::uint32_t(o);
    return 0x7800u + std::uint32_t(o - 256);
}

// --- Core --------------------------------------------------------------------

Core::Core(Settings& settings, Host& host, NodeList* nodes)
    : settings_(settings), host_(host), nodes_(nodes), alive_(std::make_shared<std::atomic<bool>>(true))
{
}

Core::~Core()
{
    // Cleared before anything else, so that a drop report already posted to the user-interface
    // thread returns without touching this object.
    alive_->store(false);
    std::shared_ptr<LinkDevice> l;
    {
        std::lock_guard g(linkPtrMutex_);
        l = std::move(link_);
    }
    if (l)
        l->close();
}

// Hands out a shared copy, so the device stays alive for the caller even when another thread
// disconnects in the meantime. Callers take one copy and test it, as link_ may be empty by the
// next call.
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

bool Core::mayRetry() const
{
    return !Worker::currentStopRequested() && IsConnected();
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
    // readUnit takes lock_ again, so LinkLock has to let the same thread in twice. Holding it here
    // as well makes sure that the frame logged is the one just read, not one another thread has
    // put into RxFrame since.
    std::lock_guard g(lock_);
    if (!readUnit(12))
        return false;
    host_.logReceivedFrame(rxFrame());
    return true;
}

// RxFrame and the count change only when the whole unit was read, so after a failed read the
// previous unit is still there and only rxSeq_ tells it from a new one. A 12-byte read leaves
// RxFrame[12] as it was.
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
    // One read is tried even when less than a frame waits, and the loop then takes the remaining
    // whole frames. With 40 bytes waiting, frames is 3: one read here, two in the loop, and the
    // last 4 bytes go with the purge.
    ReceiveFrame();
    while (--frames > 0 && BytesWaiting() > 11)
        if (!ReceiveFrame())
            break;
    if (auto l = currentLink())
        l->purge();
    // Keeps an old answer from being matched by code that looks at RxFrame directly. rxSeq_ is not
    // changed by this.
    RxFrame.fill(0);
}

// Unlike SendFrame, this makes no connect attempt and leaves TxFrame alone; without a link nothing
// is written and the caller is not told.
void Core::WriteInterfaceMessage(const QByteArray& msg)
{
    std::lock_guard g(lock_);
    if (auto l = currentLink())
        l->write(msg);
}

// A dotted IPv4 address is returned trimmed, without a lookup. Other names block the calling
// thread while they are looked up, and the first IPv4 result is used. An empty name or a failed
// lookup shows the message and returns "0", which callers must tell from an address.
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
        // The pointer is emptied before the close, so a drop that this link reports while closing
        // no longer finds it current and is ignored.
        l = std::move(link_);
    }
    if (l)
        l->close();
    host_.setConnectButtons(false);
    if (host_.projectOpen())
        changeNodeList([](NodeList& l) { l.UnlistInterface(); });
    host_.setStatusPanel(0, QString());
}

void Core::ClientSocket1Error(int code)
{
    // Comes first because it blanks status panel 0, which would otherwise wipe out the error text
    // set below.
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
        // The pointer is only compared, never followed, so it does no harm if the device is gone
        // by now.
        if (currentLink().get() != which)
            return;
        if (code != 0)
            ClientSocket1Error(code);
        else
            OfflineClick();
    });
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

void Core::changeNodeList(std::function<void(NodeList&)> change)
{
    NodeList* list = nodes_;
    if (!list)
        return;
    if (host_.onUiThread()) {
        change(*list);
        return;
    }
    // The call owns what it uses: a worker asked to stop gives up waiting
    // for it while it may still run.
    host_.callOnUi([list, change = std::move(change)] {
        change(*list);
        return true;
    });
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

// Each round pauses and then reads, or the reverse with readFirst. The limit is tested after the
// read, so even a limit of 0 gives one try. With a pause of 5 and a limit of 12 ms on a silent
// link, reads follow at about 5, 10 and 12 ms. With readFirst the pause is not cut to the limit,
// so the wait may run over by up to one pause.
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
            // Held over both the read and the match, so that another thread cannot replace RxFrame
            // between them.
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
    // The result of the read is not needed: when nothing came, the count shows whether RxFrame is
    // newer than the request. Once it is, later empty polls show match the same frame again, so
    // match must bear repeated calls.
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
    // One flag serves nodes and the interface alike. While it is set, nothing is sent and the node
    // given is not compared with the one that set it.
    if (ProgrammingModeActive)
        return true;
    // Taken before sending: if it were read afterwards, a quick answer read by another thread
    // could already be counted and would be passed over.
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
    changeNodeList([text](NodeList& l) { l.SetNodeTreeIcon(text, true); });
    setProgrammingStatus(QStringLiteral(" ") + Translate(QStringLiteral("General"), QStringLiteral("Node")) + QStringLiteral(" ") +
                         text + QStringLiteral(" ") + Translate(QStringLiteral("General"), QStringLiteral("is in the programming mode.")));
    return true;
}

// No answer is awaited after the two frames, so true means that the link was up at the start, not
// that the node has confirmed.
bool Core::ExitNodeProgramming(Byte node, Byte group)
{
    if (!EnsureConnected())
        return false;
    SendFrame(exitProgrammingFrame(node, group));
    Pause(10);
    SendFrame(exitProgrammingFrame(node, group));
    changeNodeList([text = nodeText(node, group)](NodeList& l) { l.SetNodeTreeIcon(text, false); });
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
        // The answer to type 0x100 is 10 01, and its first two data bytes must be FF as well; the
        // other bytes are not compared.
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

// Makes no connect attempt and returns true in every case, with the flag cleared even if no link
// was there to write to.
bool Core::ExitInterfaceProgramming()
{
    WriteInterfaceMessage(InterfaceMessage::exitProgramming());
    Pause(1);
    WriteInterfaceMessage(InterfaceMessage::exitProgramming());
    setProgrammingStatus(QString());
    ProgrammingModeActive = false;
    // The flush comes after this second so that whatever the interface sends meanwhile is cleared
    // from the link and from RxFrame before the next request.
    Pause(1000);
    FlushInput();
    return true;
}

}  // namespace vaskor
