// The level slider's rule: what a drag sends, and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firmware/common/LevelSlider.h"

using namespace vaskor;

namespace {

// The owner's side of the rule: the frames sent and a timer that the test
// fires by hand.
struct Owner {
    std::vector<int> sent;  // levels
    std::vector<int> pauses;
    int stops = 0;
    bool timerRunning = false;
    int pauseMs = 100;

    LevelSlider make(LevelSlider::Options o = {})
    {
        LevelSlider::Hooks h;
        h.send = [this](Byte level) { sent.push_back(level); };
        h.startPause = [this](int ms) {
            pauses.push_back(ms);
            timerRunning = true;
        };
        h.stopPause = [this] {
            ++stops;
            timerRunning = false;
        };
        h.pauseMs = [this] { return pauseMs; };
        return LevelSlider(h, o);
    }
};

// Runs a script of user moves ("u<position>"), timer firings ("t") and
// finishes ("f") and answers the levels sent.
std::vector<int> run(const std::vector<std::string>& script, LevelSlider::Options o = {})
{
    Owner owner;
    LevelSlider s = owner.make(o);
    for (const std::string& step : script) {
        if (step[0] == 'u') {
            s.userMoved(std::stoi(step.substr(1)));
        } else if (step == "t") {
            if (owner.timerRunning) {
                owner.timerRunning = false;
                s.pauseEnded();
            }
        } else if (step == "f") {
            s.finish();
        }
    }
    return owner.sent;
}

}  // namespace

TEST(LevelSlider, PositionAndLevelAreMirrored)
{
    EXPECT_EQ(LevelSlider::levelOf(0), 255);
    EXPECT_EQ(LevelSlider::levelOf(255), 0);
    EXPECT_EQ(LevelSlider::positionOf(128), 127);
}

TEST(LevelSlider, ADragSendsOneFramePerPauseAndAlwaysItsLastPosition)
{
    struct Case {
        const char* name;
        std::vector<std::string> script;
        std::vector<int> levels;
        bool skipLastSent = true;
    };
    const Case cases[] = {
        {"a first move sends at once", {"u100"}, {155}},
        {"moves inside the pause wait for its end", {"u100", "u110", "u120", "t"}, {155, 135}},
        {"a pause with no held move ends quietly", {"u100", "t", "t"}, {155}},
        {"each held move restarts the pause", {"u100", "u110", "t", "u120", "t", "t"}, {155, 145, 135}},
        {"a held move back to the position sent sends nothing", {"u100", "u120", "u100", "t"}, {155}},
        {"the position sent first before any send is the bottom", {"u255"}, {}},
        {"after the pause a new move to the position sent sends nothing", {"u100", "t", "u100"}, {155}},
        {"out-of-range positions are held inside the slider", {"u-5"}, {255}},
        {"finishing sends a held move at once", {"u100", "u140", "f", "t"}, {155, 115}},
        {"finishing with nothing held sends nothing", {"u100", "f", "u100"}, {155}},
        // Without the last-sent check (the LED window) every held move
        // goes out, also to the level sent before.
        {"every held move is sent without the check", {"u100", "u120", "u100", "t"}, {155, 155}, false},
        {"the bottom is sent without the check", {"u255"}, {0}, false},
    };
    for (const Case& c : cases) {
        LevelSlider::Options o;
        o.skipLastSent = c.skipLastSent;
        EXPECT_EQ(run(c.script, o), c.levels) << c.name;
    }
}

TEST(LevelSlider, ThePauseIsAskedAtEverySendAndStoppedByFinish)
{
    Owner owner;
    LevelSlider s = owner.make();
    s.userMoved(10);
    owner.pauseMs = 400;  // the time-out setting changed meanwhile
    s.userMoved(20);
    s.pauseEnded();
    EXPECT_EQ(owner.pauses, (std::vector<int>{100, 400}));
    EXPECT_TRUE(s.pausing());
    s.finish();
    EXPECT_EQ(owner.stops, 1);
    EXPECT_FALSE(s.pausing());
    EXPECT_EQ(s.lastSent(), 20);
    // The last position sent is kept for the next showing.
    s.userMoved(20);
    EXPECT_EQ(owner.sent.size(), 2u);
}
