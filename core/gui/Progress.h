#pragma once
// The shared progress window: one gauge, shown while a long node-memory
// operation blocks the user-interface thread (repainted at every step).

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

private:
    int maximum_ = 100;
};

}  // namespace vaskor
