// The dimmer messages as the dimmer windows read them.
#include <gtest/gtest.h>

#include "firmware/dimmer/DimmerMessages.h"

using namespace vaskor;
using namespace vaskor::dimmer;

namespace {
// Builds a message from group 2 and then overwrites the second type byte, so a case can choose the
// flag bits. The high half of that byte is the last hex digit of the type, so it must be given to
// match: 0x306 goes with 0x60 or 0x61, 0x307 with 0x71.
Frame message(int type, Byte b1, Byte node, const Data8& d)
{
    Frame f = Frame::make(type, false, node, 2, d);
    f.b[1] = b1;
    return f;
}
}  // namespace

TEST(DimmerMessages, LevelReportsByForm)
{
    // The three forms go from strict to loose. Marked wants 0xFF in D0, D2Marked gives that up but
    // still refuses 0 or 0xFF as D2, and Any takes both. Node, type and flag bits are checked in
    // all three.
    constexpr int kDimmer = FrameType::DimmerMessage, kLum = FrameType::LumDimmerMessage;
    struct Case {
        const char* name;
        Frame f;
        int type;
        bool marked, d2Marked, any;  // taken by each form
    };
    const Case cases[] = {
        {"a marked report", message(kDimmer, 0x60, 4, {0xFF, 0xFF, 1, 128, 0, 0, 128, 5}), kDimmer, true, true, true},
        {"an answered report", message(kDimmer, 0x61, 4, {0xFF, 0xFF, 1, 128, 0, 0, 128, 5}), kDimmer, true, true, true},
        {"D0 not 0xFF", message(kDimmer, 0x61, 4, {0x00, 0xFF, 1, 128, 0, 0, 128, 5}), kDimmer, false, true, true},
        {"a mains report", message(kDimmer, 0x61, 4, {0xFF, 0xFF, 0xFF, 128, 0, 0, 128, 5}), kDimmer, false, false, true},
        {"another node", message(kDimmer, 0x61, 5, {0xFF, 0xFF, 1, 128, 0, 0, 128, 5}), kDimmer, false, false, false},
        {"flags other than the answer bit", message(kDimmer, 0x62, 4, {0xFF, 0xFF, 1, 128, 0, 0, 128, 5}), kDimmer,
         false, false, false},
        {"another type", message(0x307, 0x71, 4, {0xFF, 0xFF, 1, 128, 0, 0, 128, 5}), kDimmer, false, false, false},
        {"a LUM report", message(kLum, 0x11, 4, {0, 0, 0, 128, 0, 0, 128, 5}), kLum, false, false, true},
        {"a dimmer message read as LUM", message(kDimmer, 0x61, 4, {0, 0, 0, 128, 0, 0, 128, 5}), kLum, false, false,
         false},
    };
    for (const Case& c : cases) {
        const std::pair<LevelReportForm, bool> forms[] = {
            {LevelReportForm::Marked, c.marked}, {LevelReportForm::D2Marked, c.d2Marked}, {LevelReportForm::Any, c.any}};
        for (const auto& [form, taken] : forms) {
            const auto r = levelReport(c.f, c.type, 4, 2, form);
            ASSERT_EQ(r.has_value(), taken) << c.name << " form " << int(form);
            if (r) {
                // The values come from D3, D5, D6 and D7. Level and target are both 128 here, so
                // the zero instruction and the delay of 5 are what show a shifted offset.
                EXPECT_EQ(r->level, 128);
                EXPECT_EQ(r->instruction, 0);
                EXPECT_EQ(r->value, 128);
                EXPECT_EQ(r->delay, 5);
            }
        }
    }
}

TEST(DimmerMessages, MainsAndUptimeReports)
{
    // D2 tells the special reports apart: 0xFF for mains, 0xF0 for uptime. The two mains bytes are
    // handed over as they came.
    const Frame mains = message(FrameType::DimmerMessage, 0x61, 4, {0xFF, 0xFF, 0xFF, 0x27, 0x03, 0, 0, 0});
    const auto m = mainsReport(mains, 4, 2);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->d3, 0x27);
    EXPECT_EQ(m->d4, 0x03);
    // The same frame is refused for group 3, and as an uptime report.
    EXPECT_FALSE(mainsReport(mains, 4, 3));
    EXPECT_FALSE(uptimeReport(mains, 4, 2));

    const Frame up = message(FrameType::DimmerMessage, 0x60, 4, {0xFF, 0xFF, 0xF0, 0, 0x00, 0x01, 0x5F, 0xCD});
    // D4 to D7 hold seconds, high byte first: 0x00015FCD is 90061, or 1 day, 1 hour, 1 minute and
    // 1 second.
    EXPECT_EQ(uptimeReport(up, 4, 2), 90061u);
    // The largest value must come through unsigned and must not be taken for a missing one.
    EXPECT_EQ(uptimeReport(message(FrameType::DimmerMessage, 0x60, 4, {0xFF, 0xFF, 0xF0, 0, 0xFF, 0xFF, 0xFF, 0xFF}), 4, 2),
              0xFFFFFFFFu);
    // A D0 other than 0xFF rules the report out even though D2 fits.
    EXPECT_FALSE(uptimeReport(message(FrameType::DimmerMessage, 0x60, 4, {0xFE, 0xFF, 0xF0, 0, 0, 0, 0, 1}), 4, 2));
    EXPECT_FALSE(mainsReport(up, 4, 2));
}
