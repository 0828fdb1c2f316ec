#pragma once
// The traffic checker: counts the frames that arrive on the link in every
// half second and shows the current and the highest rate. It opens the link
// itself when it is down and closes it again only then.

#include <atomic>
#include <memory>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "core/gui/WindowContext.h"

namespace vaskor {

class Worker;

class TFormTrafficChecker : public QDialog {
    Q_OBJECT
public:
    explicit TFormTrafficChecker(const WindowContext& context, QWidget* parent = nullptr);
    ~TFormTrafficChecker() override;

    QProgressBar* CGauge1;
    QFrame* CGauge2;
    QFrame* CGauge3;
    QFrame* CGauge4;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* BitBtn1;
    QTimer* Timer1;

    // Frames counted since the last tick; the worker adds, the tick takes
    // and zeroes it in one exchange.
    std::atomic<int> TrafficCount{0};
    int TrafficMaximum = 0;
    bool TrafficLinkWasUp = true;
    bool counting() const;

public slots:
    void FormShow();
    void Timer1Timer();
    void BitBtn1Click();
    bool FormCloseQuery();
    // Esc takes the way of OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void stopCounting();
    void setMonitorSuspended(bool on);

    WindowContext context_;
    std::unique_ptr<Worker> worker_;
    bool closing_ = false;
};

}  // namespace vaskor
