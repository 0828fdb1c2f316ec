#pragma once
// Decoders shared by the firmware windows' workers, as pure functions of a
// frame: the uptime answer and the rows of a box editor's catch list.

#include <array>
#include <optional>
#include <QString>

#include "core/Frame.h"

namespace vaskor::status {

// The uptime answer of node tn,tg (11 30 or 11 31, D0..D3 all 0xFF):
// "<uptime word>: 1d 2h 3min 4s"; nothing for any other frame.
std::optional<QString> uptimeText(const Frame& f, Byte tn, Byte tg, const QString& uptimeWord);
QString uptimeText(quint32 seconds, const QString& uptimeWord);

// The status text of the instruction a module message reports for one of
// its channels: the instruction text, a blank, the lead, channelPrefix + n
// when the message's bit names exactly channel n of 1..channels, a blank,
// then the translated "in" and the delay text when a delay is still running.
QString channelStatusText(const QString& instruction, const QString& lead, const QString& channelPrefix,
                          Byte channelBit, int channels, Byte delay, const QString& inWord);

struct CatchRow {
    QString caption;             // the sender's node text
    std::array<QString, 3> data; // "0x" + D2, D3, D4
};
CatchRow catchRow(const Frame& f);

// How a box editor's catch worker lists frames: the newer variant skips
// answers and ends at 10 rows, the older lists every frame and ends at 8.
struct CatchVariant {
    bool skipAnswers = true;
    int rows = 10;
};
constexpr CatchVariant kNewerCatch{true, 10};
constexpr CatchVariant kOlderCatch{false, 8};
bool catchLists(const CatchVariant& v, const Frame& f);

// The status panel of a catch: " Caught: 3 messages" from translated words.
QString caughtText(int rows, const QString& caught, const QString& message, const QString& messages);

}  // namespace vaskor::status
