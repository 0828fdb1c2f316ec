/*
 * Keeps what a core tells its host in plain fields and lists that a test looks at afterwards. The
 * methods here take the one mutex m before they touch a field, so calls may come from another
 * thread than the test's. Posted functions go into a queue of their own and run when
 * processPosted() is called, on the caller's thread.
 */
#include "support/RecordingHost.h"

namespace vaskor::test {

void RecordingHost::postToUi(std::function<void()> fn)
{
    std::lock_guard g(m);
    posted_.push_back(std::move(fn));
}

void RecordingHost::processPosted()
{
    // The queue is swapped out under the lock and run after its release: m is not recursive, so a
    // function calling message() or postToUi() would otherwise lock it twice. What is posted
    // meanwhile waits for the next call.
    std::vector<std::function<void()>> run;
    {
        std::lock_guard g(m);
        run.swap(posted_);
    }
    for (auto& f : run)
        f();
}

void RecordingHost::message(const QString& text)
{
    std::lock_guard g(m);
    messages << text;
}

QStringList RecordingHost::takeMessages()
{
    std::lock_guard g(m);
    QStringList out;
    out.swap(messages);
    return out;
}

void RecordingHost::newProject()
{
    std::lock_guard g(m);
    project = true;
}

bool RecordingHost::projectOpen() const
{
    std::lock_guard g(m);
    return project;
}

void RecordingHost::setStatusPanel(int panel, const QString& text)
{
    std::lock_guard g(m);
    // The array has two elements; a call for another panel leaves no record.
    if (panel == 0 || panel == 1)
        statusPanel[panel] = text;
}

void RecordingHost::setConnectButtons(bool c)
{
    std::lock_guard g(m);
    connected = c;
}

void RecordingHost::connectingShow()
{
    std::lock_guard g(m);
    events << QStringLiteral("connectingShow");
}

void RecordingHost::connectingSetLabel(const QString& text)
{
    std::lock_guard g(m);
    events << QStringLiteral("label:") + text;
}

void RecordingHost::connectingClose()
{
    std::lock_guard g(m);
    events << QStringLiteral("connectingClose");
}

void RecordingHost::progressShow(int maximum)
{
    std::lock_guard g(m);
    progressMax = maximum;
    progress = 0;
    progressSteps = 0;
    events << QStringLiteral("progress:%1").arg(maximum);
}

void RecordingHost::progressSetMaximum(int maximum)
{
    std::lock_guard g(m);
    progressMax = maximum;
}

void RecordingHost::progressStep()
{
    std::lock_guard g(m);
    ++progressSteps;
    // progress stops at the maximum while progressSteps goes on: three steps after progressShow(2)
    // leave 2 and 3.
    if (progress < progressMax)
        ++progress;
}

void RecordingHost::progressReset()
{
    std::lock_guard g(m);
    progress = 0;
}

void RecordingHost::progressClose()
{
    std::lock_guard g(m);
    events << QStringLiteral("progressClose");
}

void RecordingHost::logSentFrame(const Frame& f)
{
    std::lock_guard g(m);
    sent.push_back(f);
}

void RecordingHost::logReceivedFrame(const Frame& f)
{
    std::lock_guard g(m);
    received.push_back(f);
}

}  // namespace vaskor::test
