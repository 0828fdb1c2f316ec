#pragma once
// The calibration band of a dimmer's Calibration tab: the bottom slider
// TrackBar2 and the top slider TrackBar3 (vertical, position 0 at the top,
// value = 255 - position, one pixel a step) over their captions, and beside
// them, each thumb level with the band's end of its value, the picture: the
// top gauge CGauge4, the cover CGauge3 over its lower part up to the bottom
// value, the two value labels at the height of their values, "MAX" above
// and "MIN" below. Every change of a slider runs the band rules and marks
// the band changed.

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include "firmware/common/DimmerSettings.h"

namespace vaskor {

class CalibrationBandControl : public QWidget {
    Q_OBJECT
public:
    // bottomValueName: the label that shows the bottom value ("Label6" or
    // "Label4"); the top value is Label5.
    CalibrationBandControl(QWidget* parent, const QString& bottomValueName);

    dimmer::Band band() const { return band_.band(); }
    bool changed() const { return band_.changed(); }
    void clearChanged() { band_.clearChanged(); }
    // A band read from the node, shown inside the limits; not a change.
    void showRead(dimmer::Band read);
    // The Reset band 0..255, a change like a user's move.
    void reset();
    // Before a calibration Read the sliders are off and the picture hidden;
    // after one both are usable.
    void setReadState(bool read);

    QSlider* TrackBar2;
    QSlider* TrackBar3;
    QLabel* Label9;
    QLabel* Label10;
    QProgressBar* CGauge4;
    QFrame* CGauge3;
    QLabel* bottomValue;
    QLabel* Label5;
    QLabel* StaticText1;
    QLabel* StaticText2;

    // The base line of the band picture inside it, and the height of 255.
    static constexpr int kBase = 280;
    static constexpr int kHeight = 255;

signals:
    // The band or its changed flag moved (the user's or the program's).
    void bandChanged();

private:
    void redraw();

    QWidget* picture_;
    dimmer::CalibrationBand band_;
};

}  // namespace vaskor
