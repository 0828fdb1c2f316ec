// The dimmer windows' box rows.
#include <gtest/gtest.h>

#include "firmware/dimmer/DimmerRows.h"

using namespace vaskor;
using namespace vaskor::dimmer;

namespace {
// A text's place in the list is its instruction code, so "Stop " is 4 and "Set softly to " is 6.
// The blank at the end is part of the text and shows up in the expected cells.
const QStringList kSeven{"Set to ", "Toggle ", "Fade down 1 step ", "Fade up 1 step ", "Stop ", "Start ",
                         "Set softly to "};
const QStringList kTen = kSeven + QStringList{"Set min to", "Set max to", "Set dimming time to"};
const QStringList kBoxInstructions{"ENABLE BOX", "DISABLE BOX", "TOGGLE BOX"};

// Joins the window's own instructions and the box instructions, with ownCount marking where the
// own ones end. timeCode is the instruction whose value shows as a dimming time; -1 stands for
// none.
box::Listing listing(const QStringList& own, int timeCode, int boxes)
{
    box::Listing l;
    l.instructions = own + kBoxInstructions;
    l.ownCount = int(own.size());
    l.boxes = boxes;
    l.anyInGroup = QStringLiteral("any in group");
    l.own = ownTexts({.texts = own, .timeCode = timeCode});
    return l;
}
}  // namespace

TEST(DimmerRows, ConfigurationImageRows)
{
    // The entry holds node, group, three event bytes, instruction and two parameters. Flag bits 2,
    // 1 and 0 belong to the first, second and third event byte, and a clear bit shows 0xXX: 0x05
    // hides the second byte, 0x04 leaves only the first.
    struct Case {
        const char* name;
        const QStringList* own;
        int timeCode, boxes;
        box::Entry e;
        Byte flags;
        std::optional<std::array<const char*, 4>> cells;
    };
    // Code 7 is ENABLE BOX in the joined list of seven, yet gives no row, as box instructions are
    // reached by codes such as 221. Box numbers are stored from 0: 4 shows as 5, and 96 would be
    // box 97 of 96. Dimming time 3 shows as 15s, while 13 lies past the last text.
    const Case cases[] = {
        {"set to with its level", &kSeven, -1, 128, {3, 1, 0x11, 0x22, 0x33, 0, 200, 5}, 0x07,
         {{"Set to  200/255", "5s", "(3,1)", "0x11 0x22 0x33"}}},
        {"set softly", &kSeven, -1, 128, {3, 1, 0x11, 0x22, 0x33, 6, 255, 60}, 0x05,
         {{"Set softly to  255/255", "1min", "(3,1)", "0x11 0xXX 0x33"}}},
        {"toggle without a level", &kSeven, -1, 128, {0, 3, 1, 2, 3, 1, 99, 0}, 0x04,
         {{"Toggle ", "0s", "any in group 3", "0x01 0xXX 0xXX"}}},
        {"enable box", &kSeven, -1, 128, {0, 3, 0x11, 0x22, 0x33, 221, 4, 3}, 0x07,
         {{"ENABLE BOX 5 + 3", "-", "any in group 3", "0x11 0x22 0x33"}}},
        {"a code between the own and the box instructions", &kSeven, -1, 128, {3, 1, 0, 0, 0, 7, 0, 0}, 0x07,
         std::nullopt},
        {"min and max show their text alone", &kTen, 9, 96, {3, 1, 0, 0, 0, 8, 200, 0}, 0x07,
         {{"Set max to", "0s", "(3,1)", "0x00 0x00 0x00"}}},
        {"dimming time with its time", &kTen, 9, 96, {3, 1, 0, 0, 0, 9, 3, 0}, 0x07,
         {{"Set dimming time to 15s", "0s", "(3,1)", "0x00 0x00 0x00"}}},
        {"a dimming time without a text", &kTen, 9, 96, {3, 1, 0, 0, 0, 9, 13, 0}, 0x07, std::nullopt},
        {"a box number beyond 96", &kTen, 9, 96, {3, 1, 0, 0, 0, 221, 96, 0}, 0x07, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = box::rowTexts(listing(*c.own, c.timeCode, c.boxes), c.e, c.flags);
        // Both must agree on whether there is a row at all; only then can the cells be compared.
        ASSERT_EQ(got.has_value(), c.cells.has_value()) << c.name;
        if (!got)
            continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ((*got)[i], QString::fromLatin1((*c.cells)[i])) << c.name << " cell " << i;
    }
}

TEST(DimmerRows, DirectAccessRows)
{
    const OwnInstructions own{.texts = kSeven};
    struct Case {
        box::Entry e;
        std::array<const char*, 4> cells;
    };
    // Unlike the image rows, these have no flags, write node 0 as a plain number and end the event
    // bytes with a blank. Instruction 0xFF marks an empty row, whatever its other bytes hold.
    const Case cases[] = {
        {{3, 1, 1, 26, 255, 6, 255, 60}, {"Set softly to  255/255", "1min", "(3,1)", "0x01 0x1A 0xFF "}},
        {{0, 2, 1, 2, 3, 0, 128, 5}, {"Set to  128/255", "5s", "(0,2)", "0x01 0x02 0x03 "}},
        {{9, 9, 9, 9, 9, 0xFF, 9, 9}, {"-", "-", "-", "-"}},
        // A code the window has no text for shows its number; the row is read.
        {{3, 1, 1, 2, 3, 9, 50, 2}, {"9", "2s", "(3,1)", "0x01 0x02 0x03 "}},
    };
    for (const Case& c : cases) {
        const auto got = directRowTexts(own, c.e);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], QString::fromLatin1(c.cells[i])) << int(c.e[5]) << " cell " << i;
    }
    // Without the gap only the text's own blank stands before the level.
    EXPECT_EQ(directRowTexts({.texts = kSeven, .levelGap = QString()}, cases[1].e)[0], QStringLiteral("Set to 128/255"));
}
