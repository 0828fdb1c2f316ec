#include "tools/Searchnet.h"

#include <mutex>
#include <utility>

#include "core/Functions.h"
#include "core/HardwareNames.h"
#include "core/Language.h"
#include "core/NodeList.h"
#include "tools/NodeInfo.h"

namespace vaskor {

bool orderSearchRange(Settings& s)
{
    if (s.SearchGroupTo >= s.SearchGroupFrom)
        return false;
    std::swap(s.SearchGroupFrom, s.SearchGroupTo);
    return true;
}

SearchThread::SearchThread(Core& core, SearchSink& sink)
    : core_(core),
      sink_(sink),
      from_(core.settings().SearchGroupFrom),
      to_(core.settings().SearchGroupTo),
      timeout_(core.settings().ResponseTimeout),
      cn_(Byte(core.settings().ComputerNode)),
      cg_(Byte(core.settings().ComputerGroup))
{
    const QString s = QStringLiteral("Search");
    t_.searching = Translate(s, QStringLiteral("Searching in groups"));
    t_.atTheMoment = Translate(s, QStringLiteral("At the moment group"));
    t_.found = Translate(s, QStringLiteral("Found"));
    t_.nodes = Translate(s, QStringLiteral("nodes."));
    t_.nodesGroup = Translate(s, QStringLiteral("Nodes"));
    t_.finished = Translate(s, QStringLiteral("finished."));
    t_.close = Translate(s, QStringLiteral("Close"));
    t_.blankNode = Translate(s, QStringLiteral("blank node"));
    t_.firmwareError = Translate(s, QStringLiteral("firmware error"));
    t_.linkLost = Translate(s, QStringLiteral("Search stopped: the link to the interface is lost."));
}

SearchThread::~SearchThread()
{
    stopAndWait();
}

QString SearchThread::countText() const
{
    return t_.found + QStringLiteral(" ") + QString::number(found_) + QStringLiteral(" ") + t_.nodes;
}

SearchThread::Step SearchThread::state() const
{
    if (stopRequested())
        return Step::Stopped;
    // A pass never goes on over a link opened again meanwhile: the answers
    // of the groups in between are lost.
    return core_.linkSession() == session_ ? Step::Go : Step::Lost;
}

SearchThread::Step SearchThread::pause(int ms)
{
    const auto end = Core::Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const Step st = state();
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Core::Clock::now()).count();
        if (st != Step::Go || left <= 0)
            return st;
        sleepMs(int(std::min<long long>(10, left)));
    }
}

void SearchThread::run()
{
    found_ = 0;
    session_ = core_.linkSession();
    Step st = session_ ? Step::Go : Step::Lost;
    if (st == Step::Go) {
        core_.SendFrame(searchStartFrame());
        st = pause(timeout_ + 500);
    }
    if (st == Step::Go)
        sink_.countChanged(countText());
    for (int g = from_; g <= to_ && st == Step::Go; ++g) {
        sink_.groupStarted(t_.searching + QStringLiteral(" ") + QString::number(from_) + QStringLiteral(" - ") +
                           QString::number(to_) + QStringLiteral("    ") + t_.atTheMoment + QStringLiteral(": ") +
                           QString::number(g));
        core_.FlushInput();
        for (const auto& [type, readPause] : {std::pair{FrameType::GroupHardwareType, kReadPauseMs},
                                              {FrameType::GroupFirmwareVersion, kReadPauseMs},
                                              {FrameType::GroupDescription, kDescriptionReadPauseMs},
                                              {FrameType::GroupSupplyVoltage, kReadPauseMs}})
            if (st == Step::Go)
                st = phase(type, Byte(g), readPause);
    }
    if (st == Step::Stopped)
        return;
    // The nodes found so far stay listed; only a whole pass is "finished.".
    if (st == Step::Lost)
        sink_.finished(t_.linkLost, t_.close);
    else
        sink_.finished(t_.searching + QStringLiteral("  ") + QString::number(from_) + QStringLiteral(" - ") +
                           QString::number(to_) + QStringLiteral(" ") + t_.finished,
                       t_.close);
}

SearchThread::Step SearchThread::phase(int type, Byte group, int readPauseMs)
{
    if (const Step st = state(); st != Step::Go)
        return st;
    core_.SendFrame(groupRequestFrame(type, cn_, cg_, group));
    // The first answer: up to the time-out, in steps of 10 ms.
    const auto deadline = Core::Clock::now() + std::chrono::milliseconds(timeout_);
    while (core_.BytesWaiting() <= 11) {
        if (const Step st = state(); st != Step::Go)
            return st;
        // The time left in whole milliseconds, rounded up: the wait never
        // ends before its time-out.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Core::Clock::now()).count();
        if (left <= 0)
            break;
        core_.PauseForUnit(int(std::min<long long>(10, left)), 12);
    }
    // Then every frame that follows without a gap.
    do {
        if (const Step st = state(); st != Step::Go)
            return st;
        {
            std::lock_guard g(core_.linkLock());
            if (core_.ReceiveFrame())
                take(core_.rxFrame(), type);
        }
        core_.PauseForUnit(readPauseMs, 12);
    } while (core_.BytesWaiting() > 11);
    return state();
}

void SearchThread::take(const Frame& f, int phaseType)
{
    const QString node = nodeText(f.node(), f.group());
    const Byte* d = f.b.data() + 4;
    const auto setCells = [&](QList<std::pair<int, QString>> cells) {
        sink_.changeNodes([node, cells = std::move(cells)](NodeList& l) {
            for (const auto& [cell, text] : cells)
                l.SetNodeListCell(node, cell, text);
        });
    };
    if (phaseType == FrameType::GroupHardwareType && f.is(FrameType::GroupHardwareType, true)) {
        const HardwareCells c = hardwareCells(d);
        ++found_;
        const QStringList cells{QString(), c.type, c.serial, c.hardwareVersion, QString(), QString(), QString()};
        const QString groupText = t_.nodesGroup + QStringLiteral(" (") + QString::number(found_) + QStringLiteral(")");
        sink_.changeNodes([node, cells, groupText](NodeList& l) {
            l.addNodeEntry(node);
            l.addNodeRow(node, cells);
            l.setNodesGroupText(groupText);
        });
        sink_.countChanged(countText());
    } else if (phaseType == FrameType::GroupFirmwareVersion && f.is(FrameType::GroupFirmwareVersion, true)) {
        setCells({{NodeCell::FirmwareVersion, firmwareCell(d)}, {NodeCell::BootloaderVersion, bootloaderVersionText(d[6], d[7])}});
    } else if (phaseType == FrameType::GroupFirmwareVersion && f.is(FrameType::Error, true)) {
        setCells({{NodeCell::FirmwareVersion, d[0] == 3 ? t_.blankNode : t_.firmwareError},
                  {NodeCell::BootloaderVersion, bootloaderVersionText(d[6], d[7])}});
    } else if (phaseType == FrameType::GroupDescription && f.is(FrameType::GroupDescription, true)) {
        const QByteArray part(reinterpret_cast<const char*>(d), 8);
        sink_.changeNodes([node, part](NodeList& l) { l.AppendNodeListCell(node, NodeCell::Description, part); });
    } else if (phaseType == FrameType::GroupSupplyVoltage && f.is(FrameType::GroupSupplyVoltage, true)) {
        setCells({{NodeCell::SupplyVoltage, voltageText(d[0], d[1], QStringLiteral("V"))}});
    }
}

}  // namespace vaskor
