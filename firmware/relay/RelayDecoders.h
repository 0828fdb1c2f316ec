#pragma once
// What the relay windows read from their nodes' frames: the relay message
// of one channel and the relay firmware's health answer.

#include <optional>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/SettingCodecs.h"

namespace vaskor::relay {

struct RelayReport {
    int channel = 0;          // 1..channels
    std::optional<bool> on;   // nothing: the pictures stay as they are
    QString text;             // the instruction waiting on the channel
};

// A relay message (30 20 / 30 21) of node tn,tg for one of its channels.
// instructions: the window's instruction list (index = code); inWord: the
// translated "in"; maskChannels: the channels a mask of exactly one bit
// names in the text (0: the node's channels).
std::optional<RelayReport> decodeRelayMessage(const Frame& f, Byte tn, Byte tg, int channels,
                                              const QStringList& instructions, const QString& inWord,
                                              int maskChannels = 0);

// The health answer as the relay firmware 1.0.2.3/1.0.2.4 windows show it
// in the health window: texts of its labels and values of its gauges, by
// control name.
struct HealthUpdate {
    QList<QPair<QString, QString>> labels;
    QList<QPair<QString, int>> gauges;
};
std::optional<HealthUpdate> decodeRelayHealth(const Frame& f, Byte tn, Byte tg);

}  // namespace vaskor::relay

namespace vaskor::relay {

// The channel selector: "All", "K1".."K6", "K1+K2" .. "K1+K2+K3+K4+K5".
const QStringList& channelSelectorTexts();

// Power-up value of channel n (1..): 0 "OFF", 1 "ON", 2 "Last state"; a
// set "last" bit wins over the "on" bit.
int powerUpChoice(Byte onBits, Byte lastBits, int n);
// Writes a choice; any other index clears the "last" bit only.
void setPowerUpChoice(Byte& onBits, Byte& lastBits, int n, int choice);
// The power-up list of channel n over image bytes 45 (on bits) and 46 (last bits).
setting::Codec powerUpSetting(int n);

// A relay message as the windows with a channel selector read it: the
// instruction text, the selector text (none when the window has no
// selector) and the delay; D0 and D1 are not tested. Nothing when the frame
// is not a relay message of the target for channels 1..channels; with
// anyRelay a message of the target for any relay number gives its text, and
// its pictures only for channels 1..channels. The text is empty when D5 has
// no instruction text.
std::optional<RelayReport> decodeSelectorRelayMessage(const Frame& f, Byte tn, Byte tg, int channels,
                                                      const QStringList& instructions, const QStringList& selectors,
                                                      const QString& inWord, bool anyRelay = false);

}  // namespace vaskor::relay
