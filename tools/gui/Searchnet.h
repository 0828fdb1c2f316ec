#pragma once
// The search window: shows the progress of one search pass over the
// groups and lists what it finds in the node list.

#include <memory>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "tools/Searchnet.h"
#include "core/gui/WindowContext.h"

namespace vaskor {


class TFormSearchNet : public QDialog, public SearchSink {
    Q_OBJECT
public:
    explicit TFormSearchNet(const WindowContext& context);
    ~TFormSearchNet() override;

    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* CGauge1;
    QToolButton* SpeedButton1;

    // True while a pass runs.
    bool searching() const;

public slots:
    void FormShow();
    void SpeedButton1Click();
    // Escape (key code 27) closes the window.
    void FormKeyDown(int key);
    void FormClose();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // SearchSink, called on the worker's thread: everything is queued to
    // this window's thread and dropped when it belongs to an older pass.
    void groupStarted(const QString& label1) override;
    void countChanged(const QString& label2) override;
    void changeNodes(std::function<void(NodeList&)> change) override;
    void finished(const QString& label1, const QString& buttonCaption) override;
    void post(std::function<void()> fn);

    WindowContext context_;
    std::unique_ptr<SearchThread> thread_;
    quint64 pass_ = 0;
};

}  // namespace vaskor
