#pragma once
// The Control tab's button pictures of the button windows: for each button
// a released and a pressed picture on one spot, for each LED a lit and a
// dark picture on one spot (a click on either toggles the LED), and the
// speed buttons that simulate a press while a mouse button is held on them.

#include <functional>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QList>
#include <QToolButton>

#include "firmware/button/ButtonMessages.h"
#include "firmware/common/gui/PictureLabel.h"

namespace vaskor {

// A flat speed button that reports any mouse button going down and up.
class PressButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

signals:
    void down();
    void up();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool held_ = false;
};

// Where a window's pictures are numbered: button n is Image(n) released and
// Image(pressedBase + n) pressed, LED n Image(litBase + n) lit and
// Image(darkBase + n) dark; and where their columns stand.
struct ButtonPictureNames {
    int pressedBase = 8;
    int litBase = 16;
    int darkBase = 24;
    // Buttons whose released picture lies on top of the pressed one until a
    // message about them arrives (else the pressed one does).
    QList<int> releasedOnTop{};
    // The centre of the first column (its LED, its button and its speed
    // button) from the left edge of its group; 0: at the group's margin.
    int firstCentre = 0;
};

struct ButtonPanel {
    QList<PictureLabel*> released, pressed, lit, dark;
    QList<PressButton*> simulate;  // SpeedButton1..
};

// The pictures in status, laid out in grid (LEDs above their buttons, 72
// pixels apart), and the speed buttons in simulate. Every picture starts
// visible, the pressed and lit pictures on top. pressedChanged(n, down) runs
// for the speed buttons, ledClicked(n) for the LED pictures.
ButtonPanel buildButtonPanel(QGroupBox* status, QGridLayout* grid, QGroupBox* simulate,
                             const button::Channels& channels, const ButtonPictureNames& names,
                             const std::function<void(int, bool)>& pressedChanged,
                             const std::function<void(int)>& ledClicked);

// Shows what a button message changed.
void showPictureChange(const ButtonPanel& p, const button::PictureChange& c);

// The Control tab's groups: GroupBox1 "Buttons status" with the pictures
// under a row where a window puts its own controls (at its right end), and
// GroupBox2 "Simulate" with the speed buttons, made on page.
struct ButtonControls {
    QGroupBox* status = nullptr;
    QHBoxLayout* statusTop = nullptr;
    QGroupBox* simulate = nullptr;
    ButtonPanel panel;
};
ButtonControls buildButtonControls(QWidget* page, const button::Channels& channels, const ButtonPictureNames& names,
                                   const std::function<void(int, bool)>& pressedChanged,
                                   const std::function<void(int)>& ledClicked);

// The work a button message of node tn,tg asks of the pictures (run on the
// user-interface thread), or nothing; for a status worker's decoding.
std::function<void()> pictureWork(const Frame& f, Byte tn, Byte tg, const button::Channels& channels,
                                  const ButtonPanel& panel);

}  // namespace vaskor
