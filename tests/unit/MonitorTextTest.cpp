/*
 * Checks which frames the monitor lists and how it writes them. The first test runs frames through
 * the filter alone, the others compare the byte text and the note, whose description comes from
 * DescribeFrame. None of this needs a link or a simulator.
 */
#include <gtest/gtest.h>

#include "core/Note.h"
#include "support/FrameBytes.h"
#include "tools/Monitor.h"

using namespace vaskor;

using vaskor::test::frameOf;

TEST(MonitorListing, ProgrammingFramesAndEnterProgrammingAreNotListed)
{
    struct Case {
        Frame f;
        bool listed;
        const char* what;
    };
    // The type is the first byte and the high half of the second, the flags are the low half: 0F
    // F1 is type 0x0FF with flags 1. Type 0x100 is hidden with flags 0 or 1 only, so 10 02 is
    // listed.
    const Case cases[] = {
        {frameOf({0x01, 0x00}), false, "search start 0x010"},
        {frameOf({0x02, 0x00, 3, 1}), false, "exit programming 0x020"},
        {frameOf({0x03, 0x01, 3, 1}), false, "address frame echo"},
        {frameOf({0x04, 0x00, 3, 1}), false, "data frame"},
        {frameOf({0x0F, 0xF1}), false, "type 0x0FF answer"},
        {frameOf({0x10, 0x00, 0xF0, 0xF0}), false, "enter programming request"},
        {frameOf({0x10, 0x01, 3, 1}), false, "enter programming answer"},
        {frameOf({0x10, 0x02}), true, "0x100 with other flags"},
        {frameOf({0x10, 0x20}), true, "restart request"},
        {frameOf({0x10, 0x40, 0xF0, 0xF0}), true, "hardware type request"},
        {frameOf({0x10, 0x41, 3, 1}), true, "hardware type answer"},
        {frameOf({0x1F, 0x11}), true, "error frame"},
        {frameOf({0x30, 0x21}), true, "relay message"},
        {frameOf({0xAA, 0x10, 0x41}), true, "any other type"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monitorLists(c.f), c.listed) << c.what;
}

TEST(MonitorText, FrameBytesStandApartInThreeGroups)
{
    // Two blanks follow the second byte and three the fourth; letters are upper case.
    const Frame f = frameOf({0x10, 0x40, 0xF0, 0xF0, 0xFF, 0xFF, 0x03, 0x01, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(monitorFrameText(f), QStringLiteral("10 40  F0 F0   FF FF 03 01 FF FF FF FF"));
    const Frame g = frameOf({0x0a, 0x0b, 0x00, 0x01, 0x1c, 0x2d, 0x3e, 0x4f, 0x5a, 0x6b, 0x7c, 0x8d});
    EXPECT_EQ(monitorFrameText(g), QStringLiteral("0A 0B  00 01   1C 2D 3E 4F 5A 6B 7C 8D"));
}

TEST(MonitorText, NoteNamesTheNodeInDecimalThenTheDescription)
{
    // Bytes 2 and 3 give node and group, in decimal here although the frame text shows them in
    // hex.
    const Frame answer = frameOf({0x10, 0x41, 3, 1, 0x30, 0x00, 0x01, 0x00, 0, 0, 0x12, 0x34});
    EXPECT_EQ(monitorNoteText(answer), QStringLiteral("Node (3,1) - ") + DescribeFrame(answer));
    const Frame request = frameOf({0x10, 0x40, 240, 255, 0xFF, 0xFF, 3, 1, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(monitorNoteText(request).startsWith(QStringLiteral("Node (240,255) - ")));
}
