#pragma once
// Controls that every relay window has: the channel pictures with their
// labels and status lines, and the power-up lists.

#include <functional>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>

#include "firmware/common/gui/BoundSettings.h"
#include "firmware/common/gui/PictureLabel.h"
#include "firmware/relay/RelayDecoders.h"

namespace vaskor {

struct RelayStatusWidgets {
    QList<PictureLabel*> off;  // open contacts
    QList<PictureLabel*> on;   // closed contacts
    QList<QLabel*> labels;     // StaticText1 ..
    QList<QLineEdit*> texts;   // Edit11 .. (one line for all channels when not per channel)
};

struct RelayStatusLayout {
    int channels = 6;
    bool linePerChannel = true;  // a status line beside each channel, or one under the row
    int firstOff = 1;            // the open-contact pictures are Image<firstOff> ..
    int firstOn = 7;             // the closed-contact pictures Image<firstOn> ..
    bool namesInPictures = false;  // the relay's name drawn in its pictures (the windows without labels)
};

// Pictures in two columns (K1..K3, K4..K6) or one row; a status line beside
// each channel, or one line under the row across the group. Clicks on either picture of
// channel n call clicked(n) (none without clicked).
RelayStatusWidgets buildRelayStatus(QGroupBox* group, QGridLayout* grid, const RelayStatusLayout& layout,
                                    const std::function<void(int)>& clicked);
// Shows a relay report: the pictures of its channel, and its text in the
// channel's line (or the one line, also for a relay without pictures).
void showRelayReport(const RelayStatusWidgets& w, const relay::RelayReport& r);

// The power-up lists ComboBox1.. under StaticText7.., "OFF", "ON", "Last
// state", and their settings over the image's power-up bytes.
QList<QComboBox*> buildPowerUp(QGroupBox* group, int channels);
QList<Setting> powerUpSettings(int channels);

}  // namespace vaskor
