#pragma once
// How the dimmer windows' box lists read a box whose instruction is one of
// the dimmer's own: the instruction's text, for the level instructions the
// level ("Set to  128/255"), for "Set dimming time to" the time text, and
// the delay text. Shared by the dimmer windows of the universal module and
// the LUM dimmer.

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

#include "firmware/common/BoxRecords.h"

namespace vaskor::dimmer {

struct OwnInstructions {
    QStringList texts;             // the instruction list, index = code
    QList<int> levelCodes{0, 6};   // followed by levelGap + level + "/255"
    // Before the level: the list texts end in a blank of their own, so the
    // rows a Read shows read "Set to  128/255"; where a window's rows have
    // only that blank, none.
    QString levelGap = QStringLiteral(" ");
    int timeCode = -1;             // followed by " " + its dimming-time text (-1: none)
};

// The own-instruction cells of a configuration-image window's box list;
// nothing for a code or a time the lists have no text for.
std::function<std::optional<std::pair<QString, QString>>(const box::Entry&)> ownTexts(const OwnInstructions& own);

// The cells of a box in a direct-access dimmer window's list (no compare
// masks: all three bytes shown): "-" in all four for an empty box; the
// instruction's text (the code as a number when the list has none), for a
// level instruction followed by the gap, the level and "/255"; the delay text;
// the node text "(node,group)" (node 0 as the number); the three bytes
// "0x.. 0x.. 0x.. ".
std::array<QString, 4> directRowTexts(const OwnInstructions& own, const box::Entry& e);

}  // namespace vaskor::dimmer
