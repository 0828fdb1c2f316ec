#pragma once
// The health window: the values a node reports about its CAN engine, since
// restart and the maximum ever. The firmware windows' status workers hand
// it every frame they read; it sends nothing itself but the Clear request.

#include <array>
#include <atomic>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include "tools/Health.h"
#include "core/gui/WindowContext.h"

namespace vaskor {


class TFormHealth : public QDialog {
    Q_OBJECT
public:
    explicit TFormHealth(const WindowContext& context, QWidget* parent = nullptr);

    // Inspects RxFrame and shows a health answer of the target. Safe from a
    // status worker that holds the link lock: the frame is copied at once
    // and the window is updated on the user-interface thread.
    void DecodeHealthAnswer();
    // Whether the window shows (the status workers ask for health only
    // then); safe from any thread.
    bool showing() const { return showing_.load(); }
    // Shows an update on the labels and gauges (user-interface thread).
    void applyHealth(const HealthUpdate& u);

    // Value labels by row, top to bottom: Label1..Label9 and, for the
    // maximum-ever values, Label13..Label19 (none for the first two rows).
    std::array<QLabel*, 9> sinceRestartLabels{};
    std::array<QLabel*, 9> maximumLabels{};
    std::array<QLabel*, 9> rowCaptions{};  // Label20..Label28
    std::array<QProgressBar*, 4> gauges{};  // CGauge1..CGauge4
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

public slots:
    void FormShow();
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
    // Escape (key code 27) closes the window.
    void FormKeyDown(int key);
    // Esc takes the way of Close.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    WindowContext context_;
    std::atomic<bool> showing_{false};
    QStringList rowDesign_;
};

}  // namespace vaskor
