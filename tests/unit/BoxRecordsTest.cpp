// Box records, delay codes and box row texts of the firmware windows.
#include <gtest/gtest.h>

#include "core/Functions.h"
#include "firmware/common/BoxRecords.h"
#include "firmware/common/StatusDecoders.h"

using namespace vaskor;
using namespace vaskor::box;

// The codes fall into stretches with growing steps, and the cases sit on their borders: 1 s up to
// 60, 5 s up to 108, 1 min up to 163, 5 min up to 187, then 15 min. So 107 is 60 s + 47 * 5 s =
// 295 s, or 4min 55s, and 255 is 3 h + 68 * 15 min = 20 h.
TEST(DelayCodes, TextsOfTheStretchBorders)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0s"},      {59, "59s"},        {60, "1min"},     {61, "1min 5s"}, {107, "4min 55s"},
        {108, "5min"},  {109, "6min"},      {162, "59min"},   {163, "1h"},     {164, "1h 5min"},
        {186, "2h 55min"}, {187, "3h"},     {188, "3h 15min"}, {254, "19h 45min"}, {255, "20h"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(delayTexts().at(code), QString::fromLatin1(text)) << code;
    EXPECT_EQ(delayTexts().size(), 256);
    EXPECT_EQ(delaySeconds(255), 72000);
}

TEST(BoxFlags, EnableBitsAndCompareNibblesOfTheConfigurationImage)
{
    ConfigBytes img{};
    // In this layout the enable bits take one bit a box from byte 64 on: box 95 is byte 64 + 11 =
    // 75, bit 7.
    setEnabled(img.data(), kConfigImageLayout, 95, true);
    EXPECT_EQ(img[75], 0x80);
    EXPECT_TRUE(enabled(img.data(), kConfigImageLayout, 95));
    img[80] = 0x88;  // unused bits of boxes 0 and 1
    // Two boxes share a byte from 80 on, the even one in the high nibble. Bit 3 of each nibble is
    // kept, so 0x88 becomes 0xD8 with 0x5 for box 0 and then 0xDA with 0x2 for box 1.
    setCompareFlags(img.data(), kConfigImageLayout, 0, 0x5);
    setCompareFlags(img.data(), kConfigImageLayout, 1, 0x2);
    EXPECT_EQ(img[80], 0xDA);
    EXPECT_EQ(compareFlags(img.data(), kConfigImageLayout, 1), 0x2);
    // Box 95 is odd and lands in the low nibble of byte 80 + 47 = 127.
    setCompareFlags(img.data(), kConfigImageLayout, 95, 0x7);
    EXPECT_EQ(img[127], 0x07);
}

namespace {
Listing relayListing()
{
    Listing l;
    // The blank at the end of "Turn on " reaches the row text, which is why the relay case expects
    // two blanks before K1.
    const QStringList own = {QStringLiteral("Turn off"), QStringLiteral("Turn on "), QStringLiteral("Toggle")};
    l.instructions = own + QStringList{QStringLiteral("ENABLE BOX"), QStringLiteral("DISABLE BOX"), QStringLiteral("TOGGLE BOX")};
    l.ownCount = 3;
    l.anyInGroup = QStringLiteral("any in group");
    l.own = maskDelayTexts(own, 6);
    return l;
}
}  // namespace

TEST(BoxRows, TextsOfRelayBoxControlEmptyAndUnshowableBoxes)
{
    struct Case {
        Entry e;
        Byte flags;
        std::optional<std::array<const char*, 4>> cells;
    };
    // An entry holds node, group, three data bytes, the instruction and two parameters. Flags 0x5
    // show the first and third data byte and put 0xXX for the second. Mask 0x25 has bits 0, 2 and
    // 5, so K1 K3 K6; the bits of 0xC0 lie beyond six relays and name none. Node 0 reads as any
    // sender in the group. A box instruction's first parameter counts from 0, so 0 and 5 read 1 +
    // 5. With instruction 0xFF the other bytes are ignored.
    const Case cases[] = {
        {{5, 1, 0x10, 0x20, 0x30, 1, 0x25, 0}, 0x5, {{"Turn on  K1 K3 K6", "0s", "(5,1)", "0x10 0xXX 0x30"}}},
        {{12, 3, 1, 2, 0xFF, 0, 0x00, 61}, 0x7, {{"Turn off", "1min 5s", "(12,3)", "0x01 0x02 0xFF"}}},
        {{0, 7, 0, 0, 0, 2, 0x3F, 255}, 0x0, {{"Toggle K1 K2 K3 K4 K5 K6", "20h", "any in group 7", "0xXX 0xXX 0xXX"}}},
        {{0, 0, 0, 0, 0, 0, 0xC0, 0}, 0x0, {{"Turn off", "0s", "any in group 0", "0xXX 0xXX 0xXX"}}},
        {{5, 0, 0, 0, 0, 223, 0, 5}, 0x0, {{"TOGGLE BOX 1 + 5", "-", "(5,0)", "0xXX 0xXX 0xXX"}}},
        {{1, 1, 0, 0, 0, 221, 4, 3}, 0x0, {{"ENABLE BOX 5 + 3", "-", "(1,1)", "0xXX 0xXX 0xXX"}}},
        {{1, 1, 0, 0, 0, 223, 127, 127}, 0x0, {{"TOGGLE BOX 128 + 127", "-", "(1,1)", "0xXX 0xXX 0xXX"}}},
        {{9, 9, 9, 9, 9, 0xFF, 9, 9}, 0x7, {{"-", "-", "-", "-"}}},
        {{1, 1, 0, 0, 0, 3, 0, 0}, 0x0, std::nullopt},
        {{1, 1, 0, 0, 0, 220, 0, 0}, 0x0, std::nullopt},
        {{1, 1, 0, 0, 0, 224, 0, 0}, 0x0, std::nullopt},
        {{1, 1, 0, 0, 0, 223, 128, 0}, 0x0, std::nullopt},
        {{1, 1, 0, 0, 0, 221, 0, 128}, 0x0, std::nullopt},
    };
    const Listing l = relayListing();
    for (const Case& c : cases) {
        const auto row = rowTexts(l, c.e, c.flags);
        ASSERT_EQ(row.has_value(), c.cells.has_value()) << int(c.e[5]);
        if (!row)
            continue;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ((*row)[i], QString::fromLatin1((*c.cells)[i])) << int(c.e[5]) << " cell " << i;
    }
}

TEST(BoxRows, UnknownCodesShowTheirNumberWhereTheListingAllowsIt)
{
    // Own codes 0..4 and 201 (a family whose own codes leave a gap), the
    // box instructions after them at list indexes 6..8.
    Listing l;
    const QStringList own = {"A", "B", "C", "D", "E", "Send received code"};
    l.instructions = own + QStringList{"ENABLE BOX", "DISABLE BOX", "TOGGLE BOX"};
    // This counts texts, not codes: 201 has the sixth own text, at index 5, and the box
    // instructions follow from index 6.
    l.ownCount = 6;
    l.boxes = 24;
    l.anyInGroup = QStringLiteral("any in group");
    l.ownCode = [](Byte c) { return c <= 4 || c == 201; };
    l.own = [own](const Entry& e) -> std::optional<std::pair<QString, QString>> {
        if (e[Field::Param1] == 0xEE)  // a parameter without a text
            return std::nullopt;
        // Code 201 is mapped to its text at index 5; used as an index itself it would lie far
        // beyond the list.
        return std::make_pair(own[e[Field::Instruction] == 201 ? 5 : e[Field::Instruction]], delayText(e[Field::Param2]));
    };
    struct Case {
        Byte code, param1;
        const char* asNumbers;  // nullptr: the image cannot be shown
        const char* strict;
    };
    // 5 and 7 are valid list indexes but no codes of this family, so they must not pick up the
    // texts found there. 220 can still show as a number, while 224 and 254 get no row in either
    // mode.
    const Case cases[] = {
        {2, 0, "C", "C"},
        {201, 0, "Send received code", "Send received code"},
        {5, 0, "5", nullptr},      // just above the own codes
        {7, 0, "7", nullptr},
        {200, 0, "200", nullptr},  // in the gap below 201
        {202, 0, "202", nullptr},
        {220, 0, "220", nullptr},  // just below the box instructions
        {221, 23, "ENABLE BOX 24 + 0", "ENABLE BOX 24 + 0"},
        {221, 24, nullptr, nullptr},  // a box beyond the boxes keeps the question
        {224, 0, nullptr, nullptr},
        {254, 0, nullptr, nullptr},
        {3, 0xEE, nullptr, nullptr},  // an own instruction's parameter without a text
    };
    for (const Case& c : cases) {
        const Entry e{5, 1, 0x10, 0x20, 0x30, c.code, c.param1, 0};
        for (bool asNumbers : {true, false}) {
            l.unknownCodesAsNumbers = asNumbers;
            const char* expected = asNumbers ? c.asNumbers : c.strict;
            const auto row = rowTexts(l, e, 0x5);
            ASSERT_EQ(row.has_value(), expected != nullptr) << int(c.code) << " as numbers " << asNumbers;
            if (!row)
                continue;
            EXPECT_EQ((*row)[0], QString::fromLatin1(expected)) << int(c.code);
            EXPECT_EQ((*row)[2], QStringLiteral("(5,1)"));
            EXPECT_EQ((*row)[3], QStringLiteral("0x10 0xXX 0x30"));
        }
    }
    // The number carries no delay: the byte's meaning is not known.
    l.unknownCodesAsNumbers = true;
    // Read as a delay code, the 61 would give 1min 5s; the cell holds a dash instead.
    EXPECT_EQ((*rowTexts(l, {0, 3, 0, 0, 0, 57, 9, 61}, 0))[1], QStringLiteral("-"));
    EXPECT_EQ((*rowTexts(l, {0, 3, 0, 0, 0, 57, 9, 61}, 0))[2], QStringLiteral("any in group 3"));
}

TEST(Uptime, AcceptedAnswersAndTheirText)
{
    // The seconds go into D4 to D7, high byte first. Of b1 just bit 0 is used, as the answer flag.
    const auto frame = [](Byte b1, Byte d0, quint32 s) {
        return Frame::make(0x113, b1 & 1, 4, 2,
                           {d0, 0xFF, 0xFF, 0xFF, Byte(s >> 24), Byte(s >> 16), Byte(s >> 8), Byte(s)});
    };
    // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4. The next check passes 0x30, so the text does not
    // depend on the answer flag.
    EXPECT_EQ(status::uptimeText(frame(0x31, 0xFF, 93784), 4, 2, QStringLiteral("Uptime")),
              QStringLiteral("Uptime: 1d 2h 3min 4s"));
    EXPECT_EQ(status::uptimeText(frame(0x30, 0xFF, 90061), 4, 2, QStringLiteral("Uptime")),
              QStringLiteral("Uptime: 1d 1h 1min 1s"));
    EXPECT_EQ(status::uptimeText(frame(0x31, 0xFF, 0), 4, 2, QStringLiteral("Uptime")),
              QStringLiteral("Uptime: 0d 0h 0min 0s"));
    EXPECT_FALSE(status::uptimeText(frame(0x31, 0x00, 5), 4, 2, QStringLiteral("Uptime")));
    EXPECT_FALSE(status::uptimeText(frame(0x31, 0xFF, 5), 4, 3, QStringLiteral("Uptime")));
}

TEST(CatchRows, SenderBytesAndStatus)
{
    const Frame f = Frame::make(0x301, false, 12, 3, {0xFF, 0xFF, 0x01, 0x02, 0xA0, 0, 0, 0});
    const auto row = status::catchRow(f);
    EXPECT_EQ(row.caption, QStringLiteral("(12,3)"));
    EXPECT_EQ(row.data[0], QStringLiteral("0x01"));
    EXPECT_EQ(row.data[2], QStringLiteral("0xA0"));
    EXPECT_TRUE(status::catchLists(status::kNewerCatch, f));
    const Frame answer = Frame::make(0x302, true, 12, 3, kAllFF);
    // With the answer flag set, the newer kind refuses the frame while the older one takes it.
    EXPECT_FALSE(status::catchLists(status::kNewerCatch, answer));
    EXPECT_TRUE(status::catchLists(status::kOlderCatch, answer));
    EXPECT_EQ(status::caughtText(1, "Caught", "message", "messages"), QStringLiteral(" Caught: 1 message"));
    EXPECT_EQ(status::caughtText(2, "Caught", "message", "messages"), QStringLiteral(" Caught: 2 messages"));
}

#include "firmware/common/Notes.h"

TEST(Notes, StoredBytesCountLineBreaksTwiceAndKeep1023)
{
    EXPECT_EQ(notes::storedLength(QStringLiteral("ab\ncd")), 6);
    const QByteArray area = notes::toArea(QStringLiteral("ab\ncd"));
    ASSERT_EQ(area.size(), 1024);
    // The length 7 is given so that the closing zero byte is compared too; without it the array
    // would end before that byte.
    EXPECT_EQ(area.left(7), QByteArray("ab\r\ncd\0", 7));
    EXPECT_EQ(notes::fromArea(area), QStringLiteral("ab\ncd"));

    // One character too many: the last of the 1024 gives way to the closing zero.
    const QString full(1024, QLatin1Char('x'));
    const QByteArray stored = notes::toArea(full);
    EXPECT_EQ(stored.count('x'), 1023);
    EXPECT_EQ(stored.at(1023), '\0');

    // An erased area has no closing zero, so all 1024 bytes are read as text. Written back, the
    // last byte becomes the closing zero, hence the comparison of the first 1023.
    const QByteArray erased(1024, char(0xFF));
    const QString shown = notes::fromArea(erased);
    EXPECT_EQ(shown.size(), 1024);
    EXPECT_EQ(notes::toArea(shown).left(1023), erased.left(1023));
}

TEST(LevelValues, PercentMarksOfTheOlderEditors)
{
    const QStringList& t = box::levelValueTexts();
    ASSERT_EQ(t.size(), 256);
    // The marks are unevenly spaced: levels 2, 4 and 7 carry 1%, 2% and 3%, the ones between just
    // their number.
    const QStringList head = {"0 - 0%", "1", "2 - 1%", "3", "4 - 2%", "5", "6", "7 - 3%"};
    EXPECT_EQ(t.mid(0, 8), head);
    const QStringList tail = {"251", "252 - 99%", "253", "254", "255 - 100%"};
    EXPECT_EQ(t.mid(251), tail);
}
