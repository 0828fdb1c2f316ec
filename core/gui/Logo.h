#pragma once
// The splash window shown while the main window is built, and the
// program's picture that the splash and the about box show.

#include <chrono>
#include <optional>
#include <QPixmap>
#include <QWidget>

namespace vaskor {

// The program's picture, drawn on white (which the splash leaves out).
QPixmap programPicture(const QSize& size);

class TFormLogo : public QWidget {
    Q_OBJECT
public:
    explicit TFormLogo(QWidget* parent = nullptr);

    // Shows the splash centred on the desktop and paints it at once.
    void showNow();
    // When the splash was last shown; empty before.
    std::optional<std::chrono::steady_clock::time_point> shownAt() const { return shownAt_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QPixmap picture_;
    std::optional<std::chrono::steady_clock::time_point> shownAt_;
};

}  // namespace vaskor
