#pragma once
// Box tables of the firmware windows: where a node's boxes lie in an image,
// the delay codes and the texts of a box's row in the box list.

#include <array>
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

#include "core/Frame.h"

namespace vaskor::box {

// Codes of the instructions that act on the node's own boxes.
constexpr Byte EnableBox = 221;
constexpr Byte DisableBox = 222;
constexpr Byte ToggleBox = 223;
constexpr Byte Empty = 0xFF;

// "ENABLE BOX", "DISABLE BOX", "TOGGLE BOX": the box instructions' texts
// that follow a family's own instructions in its box-instruction list.
const QStringList& boxControlTexts();

// Byte meanings inside one 8-byte entry.
namespace Field {
constexpr int Node = 0, Group = 1, Data1 = 2, Data2 = 3, Data3 = 4, Instruction = 5, Param1 = 6, Param2 = 7;
}

using Entry = std::array<Byte, 8>;

// Where the table, the enable bits and the compare masks lie in an image.
struct Layout {
    int table;       // offset of box 0
    int enableBits;  // offset of the first enable byte (-1: none)
    int masks;       // offset of the first compare-mask byte (-1: none)
    int boxes;       // boxes in the table
};
constexpr Layout kConfigImageLayout{256, 64, 80, 128};
constexpr Layout kEepromImageLayout{64, 1, 4, 24};

Entry entryAt(const Byte* image, const Layout& l, int k);
void setEntry(Byte* image, const Layout& l, int k, const Entry& e);
bool enabled(const Byte* image, const Layout& l, int k);
void setEnabled(Byte* image, const Layout& l, int k, bool on);
// The three compare flags of box k, bit 2 = data byte 1 .. bit 0 = data byte 3.
Byte compareFlags(const Byte* image, const Layout& l, int k);
// Writes the three flags; the unused top bit of the nibble and the other
// box's nibble stay as they are.
void setCompareFlags(Byte* image, const Layout& l, int k, Byte flags);

// --- delay codes
int delaySeconds(Byte code);
QString delayText(Byte code);
const QStringList& delayTexts();  // 256 texts, index = code

// Number lists: "0".."255" (from 0) or with a first item of their own.
QStringList numberList(int from, int to, const QString& prefix = QString());
QStringList hexByteList();  // "0x00".."0xFF"
QString hexByte(Byte b);    // "0x" + two upper-case digits

// What a window's lists can show of a box.
struct Listing {
    QStringList instructions;  // own instructions, then the three box instructions
    int ownCount = 3;          // N: own instructions before the box instructions
    int boxes = 128;           // box numbers a box instruction can name
    QString anyInGroup;        // translated "any in group"
    // Texts of an own instruction's "Execute instruction" and "with delay"
    // cells, or nothing when a parameter has no text.
    std::function<std::optional<std::pair<QString, QString>>(const Entry&)> own;
    // Whether a code is one of the family's own instructions; unset: the
    // codes below ownCount.
    std::function<bool(Byte)> ownCode;
    // A code below the box instructions that is no own instruction (a
    // firmware's code the window does not know): its row shows the number
    // and "-" for the delay, and the box stays as the node holds it. Off:
    // such a code makes the image one the window cannot show.
    bool unknownCodesAsNumbers = false;
};

// Cells "Execute instruction", "with delay", "when node", "sends"; nothing
// when a byte of the box has no text in the window's lists (a code from 224
// on, a box instruction naming a box beyond the boxes, an own instruction's
// parameter without a text, and a code the window does not know unless the
// listing shows those as numbers).
std::optional<std::array<QString, 4>> rowTexts(const Listing& l, const Entry& e, Byte compareFlags);

// The own-instruction texts of the families whose first parameter is a
// channel mask and whose second is a delay code: the instruction text, the
// lead, then channelPrefix + n for each set bit n (" K1".." Kn"), and the
// delay text.
std::function<std::optional<std::pair<QString, QString>>(const Entry&)> maskDelayTexts(
    const QStringList& own, int channels, const QString& lead = QString(),
    const QString& channelPrefix = QStringLiteral(" K"));

// The "Box n" caption of the editor of box k.
QString editorCaption(int k);

}  // namespace vaskor::box

namespace vaskor::box {

// The 256 value texts of the older box editors: "0 - 0%", "1", "2 - 1%", ...
// "254", "255 - 100%" (a value carries its rounded percentage when that
// differs from the previous value's; 100 % stands at 255).
const QStringList& levelValueTexts();

}  // namespace vaskor::box
