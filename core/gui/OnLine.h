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
    void showConnecting();  // shown, activated: "Connecting to interface"
    void setLabel(const QString& text);
    void repaintNow();
};

}  // namespace vaskor
