// The connect procedure: EnsureConnected, the one place where the link to
// the bus interface is opened, and what follows the opening: the
// connecting window, the interface taken out of programming mode,
// identified and listed with its firmware, description and supply voltage.

#include <chrono>

#include "core/Functions.h"
#include "core/InterfaceAnswers.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "core/Worker.h"

namespace vaskor {

namespace {

// Set in a worker thread whose last connect attempt failed.
thread_local bool tWorkerConnectFailed = false;

QString message(const char* text)
{
    return Translate(QStringLiteral("Message"), QString::fromLatin1(text));
}

// What follows the opening of the link, run with the link held: the
// procedure's steps from the connecting window to its closing.
class ConnectSteps {
public:
    ConnectSteps(Core& core, QString connectedText)
        : core_(core),
          host_(core.host()),
          rt_(core.settings().ResponseTimeout),
          row_(core.computerNodeText()),
          connectedText_(std::move(connectedText))
    {
    }

    // True when the link came up and the interface identified itself.
    bool run()
    {
        host_.connectingShow();
        const bool up = linkComesUp();
        bool identified = false;
        if (!up) {
            host_.connectingSetLabel(message("Not connected"));
        } else {
            core_.ExitInterfaceProgramming();
            core_.Pause(1000);
            identified = identify();
            // The other answers are asked for whether or not the interface
            // identified itself.
            readFirmware();
            readDescription();
            readSupplyVoltage();
            if (!identified) {
                host_.connectingSetLabel(message("No response"));
                core_.OfflineClick();
            }
            core_.FlushInput();
        }
        host_.connectingRepaint();
        core_.Pause(1000);
        host_.connectingClose();
        return up && identified;
    }

private:
    // The link is given up to the time-out, in polls of 100 ms.
    bool linkComesUp()
    {
        for (int counter = 0; counter <= rt_; counter += 100) {
            core_.Pause(100);
            if (core_.IsConnected())
                return true;
        }
        return false;
    }

    // Writes a request and answers the sequence from which an answer counts.
    quint64 ask(int type)
    {
        const quint64 since = core_.rxSequence();
        core_.WriteInterfaceMessage(InterfaceMessage::request(type));
        return since;
    }

    // Asks and polls up to limitMs (after a first wait of firstWaitMs) for
    // the first answer the decoder takes; none when no answer came.
    template <class Decode>
    auto askFor(int type, int limitMs, Decode decode, int firstWaitMs = 0) -> decltype(decode(nullptr))
    {
        const quint64 since = ask(type);
        if (firstWaitMs > 0)
            core_.PauseForUnit(firstWaitMs, 13);
        decltype(decode(nullptr)) answer;
        core_.PollInterfaceMessage(5, limitMs, since, [&](const std::array<Byte, 13>& m) {
            answer = decode(m.data());
            return answer.has_value();
        });
        return answer;
    }

    bool identify()
    {
        const auto id = askFor(FrameType::HardwareType, 4 * rt_, InterfaceMessage::identification, rt_);
        if (!id)
            return false;
        core_.changeNodeList([id = *id](NodeList& l) { l.ListInterface(id.treeText, id.type, id.serial, id.hardwareVersion); });
        host_.setStatusPanel(0, connectedText_);
        host_.connectingSetLabel(message("Connected"));
        host_.setConnectButtons(true);
        return true;
    }

    void readFirmware()
    {
        const auto cells = askFor(FrameType::FirmwareVersion, rt_, InterfaceMessage::firmware);
        if (cells)
            core_.changeNodeList([row = row_, cells = *cells](NodeList& l) {
                l.SetNodeListCell(row, NodeCell::FirmwareVersion, cells.firmwareVersion);
                l.SetNodeListCell(row, NodeCell::BootloaderVersion, cells.bootloaderVersion);
            });
    }

    // Two answers of eight characters each.
    void readDescription()
    {
        ask(FrameType::Description);
        core_.PauseForUnit(rt_, 13);
        // What streams in after the time-out is not read.
        const auto readEnd = Core::Clock::now() + std::chrono::milliseconds(rt_);
        while (core_.BytesWaiting() > 12 && Core::Clock::now() < readEnd) {
            if (core_.ReceiveInterfaceMessage())
                if (const auto part = InterfaceMessage::descriptionPart(core_.RxFrame.data()))
                    core_.changeNodeList([row = row_, part = *part](NodeList& l) {
                        l.AppendNodeListCell(row, NodeCell::Description, part);
                    });
            core_.PauseForUnit(5, 13);
        }
    }

    void readSupplyVoltage()
    {
        const auto voltage = askFor(FrameType::SupplyVoltage, rt_, InterfaceMessage::supplyVoltage);
        if (voltage)
            core_.changeNodeList([row = row_, voltage = *voltage](NodeList& l) {
                l.SetNodeListCell(row, NodeCell::SupplyVoltage, voltage);
            });
    }

    Core& core_;
    Host& host_;
    const int rt_;
    const QString row_;  // the interface row's caption: the computer ID's node text
    const QString connectedText_;
};

}  // namespace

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
    // Its messages are shown before the link is taken.
    if (!openLink())
        return false;
    std::lock_guard g(lock_);
    const QString connected =
        settings_.LinkPort != 0
            ? QStringLiteral(" ") + message("Connected to port COM") + QString::number(settings_.LinkPort)
            : QStringLiteral(" ") + message("Connected to") + QStringLiteral(" ") + resolvedIp_;
    return ConnectSteps(*this, connected).run();
}

}  // namespace vaskor
