#pragma once
// The dimmer's settings block, EEPROM bytes 40..47 (0x28..0x2F), shared by
// the dimmer windows of the universal module and the LUM dimmer: what each
// byte means per firmware, the power-up level and flags, the dimming-time
// codes, the calibration band and its two bytes, and the texts of the
// dimmer's status (level, last instruction, mains frequency).

#include <array>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/Frame.h"

namespace vaskor::dimmer {

// Offsets in the node's EEPROM (and in the images).
namespace Setting {
constexpr int Minimum = 40;
constexpr int Maximum = 41;
constexpr int DimmingTime = 42;
constexpr int CalibrationOffset = 43;  // calibrated firmware
constexpr int CalibrationGain = 44;
constexpr int LastSetMinimum = 43;  // firmware with last-set power-up values
constexpr int LastSetMaximum = 44;
constexpr int PowerUpLevel = 45;
constexpr int PowerUpFlags = 46;
constexpr int LastLevel = 47;
constexpr int LastSetDimmingTime = 144;
}  // namespace Setting

constexpr int kBlockOffset = 40;
constexpr int kBlockSize = 8;
using Block = std::array<Byte, kBlockSize>;

// Bits of the power-up flags byte.
namespace PowerUpFlag {
constexpr Byte LastState = 0x01;  // power up to the last state / "Last set" of the state
constexpr Byte StateMemory = 0x02;
constexpr Byte LastSetMinimum = 0x04;
constexpr Byte LastSetMaximum = 0x08;
constexpr Byte LastSetDimmingTime = 0x10;
}  // namespace PowerUpFlag

// What a firmware keeps in the block beyond minimum and maximum.
struct SettingsMeaning {
    bool dimmingTimeCode = false;  // byte 42 is a dimming-time code, else seconds
    bool calibration = false;      // bytes 43, 44: calibration offset and gain
    bool powerUp = false;          // bytes 45..47: power-up level, flags, last level
    bool lastStateChoice = false;  // the power-up list ends with "Last state" (flag bit 0)
    bool wholeFlags = false;       // a power-up choice writes the whole flags byte (1 or 0)
    bool stateMemory = false;      // flag bit 1
    bool lastSet = false;          // flag bits 0, 2..4 take bytes 47, 43, 44, 144
    bool spacedPercent = false;    // the fourth power-up text is "75 %", not "75%"
};
// MULX 1.0.6.x; the LUM dimmer keeps 40..42 as 1.0.6.0 (LUM 2.1.1.4) and
// 40..44 as 1.0.6.1 (LUM 2.1.1.5).
constexpr SettingsMeaning kMulx1060{};
constexpr SettingsMeaning kMulx1061{.calibration = true};
constexpr SettingsMeaning kMulx1062{.powerUp = true, .lastStateChoice = true, .wholeFlags = true};
constexpr SettingsMeaning kMulx10611{.calibration = true, .powerUp = true, .lastStateChoice = true, .wholeFlags = true};
constexpr SettingsMeaning kMulx10621{
    .powerUp = true, .lastStateChoice = true, .stateMemory = true, .spacedPercent = true};
constexpr SettingsMeaning kMulx10622{
    .dimmingTimeCode = true, .powerUp = true, .stateMemory = true, .lastSet = true, .spacedPercent = true};

// The block that a settings Change of a direct-access window writes:
// minimum, maximum, dimming time, then the two calibration bytes as last
// read where the firmware keeps them, 0xFF for every unused byte.
Block changeBlock(const SettingsMeaning& s, Byte minimum, Byte maximum, Byte dimmingTime, Byte offset = 0xFF,
                  Byte gain = 0xFF);

// --- dimming time
// "12 s": the label beside a dimming time kept in seconds.
QString secondsText(Byte seconds);
// The dimming-time codes: 0 = 1 s, k = 5k s up to 12 = 60 s.
constexpr int kDimmingTimeCodes = 13;
const QStringList& dimmingTimeTexts();  // "1s", "5s" .. "60s", index = code
std::optional<int> dimmingTimeSeconds(Byte code);

// --- power-up level and flags
constexpr int kPowerUpStep = 63;
constexpr int kLastStateChoice = 5;  // the list's "Last state" item
// Five levels stored as 63 x index: 0, 63, 126, 189, 252; a stored byte
// shows as byte div 63 (252..255 are "100 %").
int powerUpIndex(Byte stored);
Byte powerUpByte(int index);
// "0 %" .. "100 %" and, where the firmware has it, "Last state".
QStringList powerUpTexts(const SettingsMeaning& s);

struct PowerUpShown {
    int choice;  // list index
    Byte label;  // the value shown beside the list
};
// "Last state" (with the last level beside it) when the firmware has it and
// flag bit 0 is set; else the stored level's index and the stored byte.
PowerUpShown powerUpShown(const SettingsMeaning& s, Byte level, Byte flags, Byte lastLevel);
// A choice of the power-up list: "Last state" sets bit 0 (or writes 1) and
// keeps the level; a level stores index x 63 and clears bit 0 (or writes 0),
// except where bit 0 has a check box of its own (the last-set firmware).
// Any other choice changes nothing.
void choosePowerUp(const SettingsMeaning& s, int choice, Byte& level, Byte& flags);
void setFlag(Byte& flags, Byte flag, bool on);

// A setting of the firmware with last-set power-up values: the list shows
// the configured byte, or with its flag set the value last set.
struct LastSetSetting {
    int configured;
    int lastSet;
    Byte flag;
    enum Kind { Level, TimeCode, PowerUpLevel } kind;
};
// Minimum, maximum, dimming time, state: the four "Last set" rows in order.
const std::array<LastSetSetting, 4>& lastSetSettings();
// The list index the setting shows from an image of at least 145 bytes:
// the last-set byte while the flag is set, else the configured one; -1 for
// a byte the list has no item for (a time code above 12).
int lastSetShownIndex(const LastSetSetting& s, const Byte* image);
int listIndexOf(LastSetSetting::Kind kind, Byte b);

// --- calibration
// The band the node keeps as offset and gain: a bottom and a top level with
// 0 <= bottom <= 191 and top >= bottom + 64, so offset and gain fit a byte
// and no division by zero can happen.
constexpr int kBottomMax = 191;
constexpr int kMinSpan = 64;
constexpr int kLevelMax = 255;
struct Band {
    int bottom = 0;
    int top = kLevelMax;
    friend bool operator==(const Band&, const Band&) = default;
};
struct Calibration {
    Byte offset = 0;
    Byte gain = 64;
    friend bool operator==(const Calibration&, const Calibration&) = default;
};
// A band brought inside the limits: the bottom held within 0..191, the top
// at least 64 above it and at most 255.
Band withinLimits(Band b);
// offset = ((bottom + 1) x 64) div span, gain = 16320 div span, of the band
// within its limits.
Calibration calibrationOf(Band b);
// As the node's two bytes read back: a gain of 0 counts as 1; the band may
// lie outside the limits (an erased block reads 255..319).
Band bandOf(Calibration c);
// The block of a calibration write: minimum 0, maximum 255, dimming time
// 10 s, the two bytes, and 0xFF in 45..47.
Block calibrationBlock(Calibration c);

// The two calibration sliders and their rules, as the Calibration tabs
// apply them to every change of a slider: moving the bottom pushes the top
// to stay 64 above it and stops at 191; a top move is taken only when it
// leaves more than 64 above the bottom, else the top springs back. Every
// move marks the band changed.
class CalibrationBand {
public:
    Band band() const { return band_; }
    bool changed() const { return changed_; }
    void clearChanged() { changed_ = false; }

    void moveBottom(int value);
    void moveTop(int value);
    // A band read from the node, brought inside the limits; not a change.
    void setRead(Band b);
    // The Reset band 0..255, moved there as a user would (a change).
    void reset();

private:
    Band band_;
    bool changed_ = false;
};

// --- status texts
// "128/255".
QString levelText(int level);
// The last-instruction text of a level report: instruction D5's text and a
// blank when the list has it; for the codes that take a value, D6 and a
// blank; for a delay code other than 0, the word "in", a blank and the delay
// text. Empty for a code the list does not have.
QString instructionText(const QStringList& instructions, const QList<int>& valueCodes, Byte instruction,
                        Byte value, Byte delay, const QString& inWord);
// "<word>: 50.0025 Hz" from the count D3 D4 (period 2N + 25 us); D3 = 0
// means no mains: "<word>: 0 Hz".
QString mainsText(Byte d3, Byte d4, const QString& word);

}  // namespace vaskor::dimmer
