#pragma once
// The level controls of a Control tab: a vertical level slider bound to
// the slider rule (its top is full level; a status report moves it without
// sending; only the user's own moves send, one frame per pause) and a level
// gauge with its lit and unlit bulb and level text.

#include <functional>
#include <QColor>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTimer>

#include "firmware/common/LevelSlider.h"

namespace vaskor {

class LevelTrackBar : public QSlider {
    Q_OBJECT
public:
    LevelTrackBar(QWidget* parent, const QString& objectName, LevelSlider::Options options = {});

    // What a user's move sends ("Set to" level) and how long the pause after
    // a send lasts, in ms (asked at every send).
    void bind(std::function<void(Byte level)> send, std::function<int()> pauseMs);
    // A level from a status report: the slider moves and sends nothing.
    void showLevel(int level);
    int level() const { return LevelSlider::levelOf(value()); }
    // The slider leaves the user's hands: a move held by the pause goes out
    // now. Also done when the slider is hidden, so no frame follows a closed
    // window or a left tab.
    void finish();
    const LevelSlider& rule() const { return rule_; }

protected:
    void hideEvent(QHideEvent* e) override;
    // The groove is filled from the bottom to the handle: the filled part
    // is the level, not the position.
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<void(Byte)> send_;
    std::function<int()> pauseMs_;
    QTimer pause_;
    LevelSlider rule_;
};

// The object names of a level gauge's controls.
struct LevelGaugeNames {
    QString gauge = QStringLiteral("CGauge1");
    QString lit = QStringLiteral("Image1");
    QString unlit = QStringLiteral("Image2");
    QString label = QStringLiteral("Label100");
};

// A bulb picture (lit or unlit) of the status groups.
QPixmap bulbPicture(bool lit);

// The gauge (vertical, 0..255), the two bulbs at one place and the level
// text "128/255", laid out side by side in one widget.
class LevelGauge : public QWidget {
    Q_OBJECT
public:
    LevelGauge(QWidget* parent, const LevelGaugeNames& names = {}, const QColor& colour = QColor(0, 160, 0));

    // Gauge := level; the lit bulb above 0, the unlit one at 0; the text.
    void showLevel(int level);

    QProgressBar* gauge;
    QLabel* lit;
    QLabel* unlit;
    QLabel* label;
};

}  // namespace vaskor
