#pragma once
// The small "Connecting to interface" window.

#include <QLabel>
#include <QWidget>

namespace vaskor {

class TFormOnLine : public QWidget {
    Q_OBJECT
public:
    explicit TFormOnLine(QWidget* parent = nullptr);
    QLabel* Label1;
    void showConnecting();  // shown, then activated
    void setLabel(const QString& text);
    void repaintNow();

public slots:
    // Activation: the label says "Connecting to interface" (translated)
    // and the window is painted at once.
    void FormActivate();
};

}  // namespace vaskor
