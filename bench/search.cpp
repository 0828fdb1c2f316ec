// Network search of groups 1..255 against the simulator with 20 nodes in
// 5 groups, against the waits the search pass itself allows: the start
// pause (time-out + 500 ms), four time-outs per group and the pause that
// follows each phase's last read.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <QCoreApplication>

#include "core/Functions.h"
#include "core/NodeList.h"
#include "sim/Simulator.h"
#include "support/RecordingHost.h"
#include "tools/Searchnet.h"

using namespace vaskor;

namespace {

// Makes the pass's changes in a node list of its own, on the pass's thread.
class CountingSink : public SearchSink {
public:
    explicit CountingSink(const Settings& s) : nodes(s) { nodes.open(); }
    void groupStarted(const QString&) override { ++groups; }
    void countChanged(const QString&) override {}
    void changeNodes(std::function<void(NodeList&)> change) override
    {
        std::lock_guard g(m);
        change(nodes);
        ++changes;
        found = nodes.rowCount();
    }
    void finished(const QString&, const QString&) override { done = true; }
    std::mutex m;
    NodeList nodes;
    std::atomic<int> groups{0}, found{0}, changes{0};
    std::atomic<bool> done{false};
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int timeout = argc > 1 ? std::atoi(argv[1]) : 50;

    sim::Simulator bus;
    for (int group : {10, 60, 120, 180, 240})
        for (int node = 1; node <= 4; ++node) {
            sim::NodeSpec n;
            n.node = node;
            n.group = group;
            n.serial = quint32(group * 100 + node);
            n.description = QByteArrayLiteral("Node");
            bus.addNode(n);
        }
    bus.setGroupAnswerGap(1);
    const quint16 port = bus.listenTcp(0);

    Settings s;
    s.LinkPort = 0;
    s.InterfaceIp = QStringLiteral("127.0.0.1");
    s.InterfacePort = QString::number(port);
    s.ResponseTimeout = timeout;
    s.SearchGroupFrom = 1;
    s.SearchGroupTo = 255;
    test::RecordingHost host;
    Core core(s, host);
    if (!core.EnsureConnected()) {
        std::fprintf(stderr, "no link to the simulator\n");
        return 1;
    }
    core.FlushInput();

    CountingSink sink(s);
    SearchThread search(core, sink);
    const auto start = std::chrono::steady_clock::now();
    search.start();
    while (!sink.done && search.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    search.stopAndWait();

    // Per group: four waits for a first answer and the pause after each
    // phase's read (2, 2, 5 and 2 ms).
    const double allowed = timeout + 500.0 + 255.0 * (4 * timeout + 11);
    std::printf("search_response_timeout: %d ms\n", timeout);
    std::printf("search_groups: %d count\n", sink.groups.load());
    std::printf("search_nodes_found: %d count\n", sink.found.load());
    std::printf("search_list_changes: %d count\n", sink.changes.load());
    std::printf("search_time: %.0f ms\n", ms);
    std::printf("search_own_waits: %.0f ms\n", allowed);
    std::printf("search_time_to_own_waits: %.3f ratio\n", ms / allowed);
    return sink.found == 20 ? 0 : 2;
}
