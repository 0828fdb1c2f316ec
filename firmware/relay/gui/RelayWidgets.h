#pragma once
// Controls that every relay window has: the channel pictures with their
// labels and status lines, and the power-up lists.

#include <functional>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>

#include "firmware/common/gui/PictureLabel.h"
#include "firmware/relay/RelayDecoders.h"

namespace vaskor {

struct RelayStatusWidgets {
    QList<PictureLabel*> off;  // Image1 ..
    QList<PictureLabel*> on;   // Image7 ..
    QList<QLabel*> labels;     // StaticText1 ..
    QList<QLineEdit*> texts;   // Edit11 .. (one line for all channels when not per channel)
};

// Pictures in two columns (K1..K3, K4..K6) or one row; a status line beside
// each channel, or one wide line under the row. Clicks on either picture of
// channel n call clicked(n) (none without clicked). The off pictures are
// Image1.. and the on pictures follow, or the reverse with onFirst.
RelayStatusWidgets buildRelayStatus(QGroupBox* group, QGridLayout* grid, int channels, bool linePerChannel,
                                    const std::function<void(int)>& clicked, bool onFirst = false);
// Shows a relay report: the pictures of its channel, and its text in the
// channel's line (or the one line, also for a relay without pictures).
void showRelayReport(const RelayStatusWidgets& w, const relay::RelayReport& r);

// The power-up lists ComboBox1.. under StaticText7.., "OFF", "ON", "Last state".
QList<QComboBox*> buildPowerUp(QGroupBox* group, int channels, const std::function<void(int)>& changed);

}  // namespace vaskor
