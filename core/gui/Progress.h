#pragma once
// The shared progress window: one gauge, shown while a long node-memory
// operation blocks the user-interface thread. Nothing spins the event loop
// then, so the window paints itself: when what it shows changes visibly
// (the percentage or the bar's length in whole pixels), at most about 60
// times a second, and always at the maximum, the last value of an
// operation.

#include <functional>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QWidget>

namespace vaskor {

class TForm_progress : public QWidget {
    Q_OBJECT
public:
    explicit TForm_progress(QWidget* parent = nullptr);
    QProgressBar* CGauge1;
    void start(int maximum);
    void setMaximum(int maximum);
    void addProgress();
    void resetProgress();
    void finish();
    int progress() const { return CGauge1->value(); }
    int maximum() const { return maximum_; }

    // The shortest time between two paints of a step.
    static constexpr int kPaintIntervalMs = 16;
    // The clock the painting goes by, in milliseconds (tests set their own).
    void setPaintClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

private:
    // The gauge's value, set without the gauge painting itself.
    void setGaugeValue(int value);
    // What the gauge shows of a value: its percentage and its bar's length.
    std::pair<int, int> shown(int value) const;
    // Paints the gauge when what it shows differs from what it painted last
    // and the time has come (or always when due regardless of the time).
    void paintChange(bool regardlessOfTime);
    qint64 now() const { return clock_ ? clock_() : sinceMade_.elapsed(); }

    int maximum_ = 100;
    int painted_ = 0;         // the value on the screen
    qint64 paintedAt_ = -kPaintIntervalMs;
    QElapsedTimer sinceMade_;
    std::function<qint64()> clock_;
};

}  // namespace vaskor
