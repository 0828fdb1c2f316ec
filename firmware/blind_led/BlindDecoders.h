#pragma once
// What the blind controller window reads from its node: the blind message
// of one blind, the texts of its box rows and the running-time settings.

#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/BoxRecords.h"

namespace vaskor::blind {

constexpr int kBlinds = 4;
constexpr int kInstructionCount = 6;  // STOP .. START, codes 0..5

// Image offset of blind 1's running time (a delay code 1..108).
constexpr int kRunningTimeOffset = 40;
constexpr int kRunningTimeCodes = 108;

// The six blind instructions, index = code.
const QStringList& instructionTexts();
// The box table's instructions: the six, then the three box instructions
// (position p stands for code p below 6 and for p + 215 from 6 on).
const QStringList& boxInstructionTexts();

enum class Motion { Stopped, Down, Up };

struct BlindReport {
    int blind = 0;                // 1..4
    int gauge = 0;                // 255 - position
    std::optional<Motion> motion; // nothing: the pictures stay as they are
    QString text;                 // the blind's status text
};

// A blind message (30 70 / 30 71) of node tn,tg for blind 1..4; nothing for
// any other frame or blind. instructions: the window's six instruction
// texts; blindWord, inWord: the translated "Blind" and "in".
std::optional<BlindReport> decodeBlindMessage(const Frame& f, Byte tn, Byte tg, const QStringList& instructions,
                                              const QString& blindWord, const QString& inWord);

// The box list of the blind window: boxInstructions are the nine texts as
// the window holds them; an own instruction reads "UP Blind 1 3" with the
// delay of parameter 2; codes 6..220 have no text.
box::Listing boxListing(const QStringList& boxInstructions, const QString& blindWord, const QString& anyInGroup);

// The running-time lists: the delay texts of codes 1..108 ("1s" .. "5min").
QStringList runningTimeTexts();
// The list position a stored running time selects (none for 0 or above 108)
// and the byte a position stores.
std::optional<int> runningTimeIndex(Byte stored);
Byte runningTimeByte(int index);

}  // namespace vaskor::blind
