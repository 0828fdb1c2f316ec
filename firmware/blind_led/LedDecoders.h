#pragma once
// What the LED controller windows read from and send to their node: the 33
// LED instructions and their parameters, the colour code of "Set RGB to",
// the LED message of one channel and the texts of the box rows.

#include <array>
#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"
#include "firmware/common/BoxRecords.h"

namespace vaskor::led {

constexpr int kChannels = 4;            // LED1 (R), LED2 (G), LED3 (B), MASTER
constexpr int kInstructionCount = 33;   // codes 0..32

namespace Code {
constexpr int FirstStop = 20;   // Stop LED1 (R) .. Stop MASTER: 20..23
constexpr int FirstStart = 24;  // Start LED1 (R) .. Start MASTER: 24..27
constexpr int SetRgb = 28;
constexpr int SetRgbSpeed = 29;
constexpr int Program = 32;
}  // namespace Code

// The LED instructions, index = code.
const QStringList& instructionTexts();
// The box table's instructions: the 33, then "ENABLE BOX", "DISABLE BOX",
// "TOGGLE BOX" (position = code for 0..32, code - 188 for 221..223).
const QStringList& boxInstructionTexts();

// What parameter 1 of an instruction is: nothing (the value list is off),
// a level 0..255, an RGB speed 0..12, or the colour code with parameter 2.
enum class Param { None, Value, Speed, Colour };
struct InstructionParams {
    Param first = Param::None;
    bool delay = false;  // parameter 2 is a delay the user chooses
};
InstructionParams paramsOf(int code);

// The Stop instruction that releasing Send after a Start instruction sends.
std::optional<Byte> stopOnRelease(int code);

// The two parameter bytes of "Set RGB to" from 5-bit colours 0..31.
struct RgbCode {
    Byte p1 = 0;
    Byte p2 = 0;
    bool operator==(const RgbCode&) const = default;
};
struct Rgb5 {
    int r = 0, g = 0, b = 0;  // 0..31: the colour lists' positions
    bool operator==(const Rgb5&) const = default;
};
RgbCode rgbCode(const Rgb5& c);
// The colour lists' texts: "0", "8" .. "248" (position = 5-bit colour).
const QStringList& colourLevelTexts();
// The code of a picked colour of 8-bit levels (each divided by 8).
RgbCode pixelCode(int r, int g, int b);
Rgb5 colourOf(const RgbCode& code);
// The 8-bit levels a code stands for (8 x the 5-bit colours).
std::array<int, 3> levelsOf(const RgbCode& code);
// "INSTR2= 0xF8" and "INSTR3= 0x00".
std::pair<QString, QString> codeLabels(const RgbCode& code);

struct LedReport {
    int channel = 0;  // 1..4
    int level = 0;    // 0..255
    QString text;     // the channel's status text
};

// A LED message (30 80 / 30 81, D0 D1 = FF FF) of node tn,tg for channel
// 1..4; nothing for any other frame. instructions: the window's 33
// instruction texts; inWord: the translated "in".
std::optional<LedReport> decodeLedMessage(const Frame& f, Byte tn, Byte tg, const QStringList& instructions,
                                          const QString& inWord);

// The box list of the LED windows: boxInstructions are the 36 texts as the
// window holds them. An own instruction reads its text, with its level
// ("Set LED1 (R) to  200") or its colour ("Set RGB to R:248 G:0 B:0"), and
// the delay of parameter 2 for codes below 20; a code from 33 to 220 shows
// as its number.
box::Listing boxListing(const QStringList& boxInstructions, const QString& anyInGroup);

}  // namespace vaskor::led
