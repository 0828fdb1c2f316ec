#pragma once
// A host without windows for headless tests: every call is recorded, and
// window work runs on the calling thread.

#include <mutex>
#include <QStringList>
#include <vector>

#include "core/Host.h"

namespace vaskor::test {

class RecordingHost : public Host {
public:
    bool onUiThread() const override { return true; }
    bool callOnUi(const std::function<bool()>& fn) override { return fn(); }
    void postToUi(std::function<void()> fn) override;
    // Runs what postToUi queued.
    void processPosted();

    void message(const QString& text) override;
    void newProject() override;
    bool projectOpen() const override;
    void setStatusPanel(int panel, const QString& text) override;
    void setConnectButtons(bool connected) override;
    void connectingShow() override;
    void connectingSetLabel(const QString& text) override;
    void connectingRepaint() override {}
    void connectingClose() override;
    void progressShow(int maximum) override;
    void progressSetMaximum(int maximum) override;
    void progressStep() override;
    void progressReset() override;
    void progressClose() override;
    void logSentFrame(const Frame& f) override;
    void logReceivedFrame(const Frame& f) override;

    // What was recorded.
    mutable std::mutex m;
    QStringList messages;
    QStringList events;  // "connectingShow", "label:Connected", "progress:288", ...
    QString statusPanel[2];
    bool connected = false;
    bool project = false;
    int progressMax = 0;
    int progress = 0;
    int progressSteps = 0;
    std::vector<Frame> sent, received;

    QStringList takeMessages();

private:
    std::vector<std::function<void()>> posted_;
};

}  // namespace vaskor::test
