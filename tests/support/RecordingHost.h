#pragma once
// A host without windows for headless tests: every call is recorded, and
// window work runs on the calling thread.

#include <mutex>
#include <QMap>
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
    void listInterface(const QString& treeText, const QString& type, const QString& serial,
                       const QString& hardwareVersion) override;
    void unlistInterface() override;
    bool hasNodeRow(const QString& nodeText) override;
    void setNodeListCell(const QString& nodeText, int cell, const QString& text) override;
    void appendNodeListBytes(const QString& nodeText, int cell, const QByteArray& bytes) override;
    void setNodeTreeIcon(const QString& nodeText, bool programming) override;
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
    bool interfaceListed = false;
    QString interfaceTree;
    QString interfaceRow = QStringLiteral("(240,240)");  // the computer ID's node text
    // Rows by node text: cells 0..6 (the description as raw bytes in rawDescription).
    QMap<QString, QStringList> rows;
    QMap<QString, QByteArray> rawDescription;
    QMap<QString, bool> treeIcons;  // node text -> in programming mode
    int progressMax = 0;
    int progress = 0;
    int progressSteps = 0;
    std::vector<Frame> sent, received;

    QStringList takeMessages();

private:
    std::vector<std::function<void()>> posted_;
};

}  // namespace vaskor::test
