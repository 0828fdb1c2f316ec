#pragma once
// The network search: one pass over the groups SearchGroupFrom..SearchGroupTo
// with the four group requests, run by SearchThread beside the
// user-interface thread. What it finds goes into the node list; the
// changes and the progress reach the user-interface thread through a
// SearchSink, which the search window implements with queued calls.

#include <functional>
#include <QString>

#include "core/Frame.h"
#include "core/Worker.h"

namespace vaskor {

class Core;
class NodeList;
struct Settings;

// Called on the worker's thread, in the order of the pass.
class SearchSink {
public:
    virtual ~SearchSink() = default;
    // A group begins: Label1 := text, the window repainted, the gauge + 1.
    virtual void groupStarted(const QString& label1) = 0;
    // Label2 := text.
    virtual void countChanged(const QString& label2) = 0;
    // A change of the node list, made on the list's thread: a node found
    // gets its entry and its row, an answer of a later phase a cell of the
    // sender's row.
    virtual void changeNodes(std::function<void(NodeList&)> change) = 0;
    // The pass is over (after the last group, or at once when the link to
    // the interface was lost): Label1 := label1, SpeedButton1 :=
    // buttonCaption.
    virtual void finished(const QString& label1, const QString& buttonCaption) = 0;
};

// Swaps SearchGroupFrom and SearchGroupTo when the range is reversed;
// true when it swapped.
bool orderSearchRange(Settings& s);

class SearchThread : public Worker {
public:
    // Copies the settings and the translated texts it needs.
    SearchThread(Core& core, SearchSink& sink);
    ~SearchThread() override;

    // Pauses of the reading loops: after each frame 2 ms, 5 ms in the
    // description phase.
    static constexpr int kReadPauseMs = 2;
    static constexpr int kDescriptionReadPauseMs = 5;

protected:
    void run() override;

private:
    enum class Step { Go, Stopped, Lost };
    // Sends the group request and takes the answers.
    Step phase(int type, Byte group, int readPauseMs);
    // Asked to stop, or the link the pass began on is gone.
    Step state() const;
    // Sleeps ms, ending early when the pass cannot go on.
    Step pause(int ms);
    // Takes an answer of the phase's own type.
    void take(const Frame& f, int phaseType);
    QString countText() const;

    Core& core_;
    SearchSink& sink_;
    int from_, to_, timeout_;
    Byte cn_, cg_;
    int found_ = 0;
    quint64 session_ = 0;  // the link the pass began on
    struct Texts {
        QString searching, atTheMoment, found, nodes, nodesGroup, finished, close, blankNode, firmwareError, linkLost;
    } t_;
};

}  // namespace vaskor
