#pragma once
// The rule of a level slider on a Control tab (dimmer, LED channel, LUM):
// the slider's top is full level, so level = 255 - position. Only the
// user's own moves send "Set to"; a position shown from a status report
// never does. After a send the slider holds further moves for a pause;
// when the pause ends the position the user last moved it to is sent, so a
// drag sends at most one frame per pause and its final position always
// goes out. The pause is a timer of the owner's, never a sleep.

#include <functional>

#include "core/Frame.h"

namespace vaskor {

class LevelSlider {
public:
    static constexpr int kTop = 255;
    static constexpr int levelOf(int position) { return kTop - position; }
    static constexpr int positionOf(int level) { return kTop - level; }

    struct Hooks {
        // Sends "Set to" this level (the owner adds instruction and delay).
        std::function<void(Byte level)> send;
        // Starts the owner's single-shot timer; when it fires the owner
        // calls pauseEnded(). ms is 0 or more.
        std::function<void(int ms)> startPause;
        // Stops that timer (a pause cut short by finish()).
        std::function<void()> stopPause;
        // The pause after a send, asked at every send (the time-out setting
        // may have changed since the last one).
        std::function<int()> pauseMs;
    };
    struct Options {
        // A move to the position last sent sends nothing (the dimmer
        // windows); without it every held move is sent (the LED window).
        bool skipLastSent = true;
        // The last sent position before the first send.
        int initialLastSent = kTop;
    };

    LevelSlider(Hooks hooks, Options options);

    // The user moved the slider to position (0..255).
    void userMoved(int position);
    // The owner's timer fired.
    void pauseEnded();
    // The slider is leaving the user's hands (tab left, window closed): a
    // held move is sent at once and the pause ends.
    void finish();

    bool pausing() const { return pausing_; }
    bool holding() const { return held_ >= 0; }
    int lastSent() const { return lastSent_; }

private:
    void sendNow(int position);
    // The held move to send when the pause ends (-1: none); forgets it.
    int takeHeld();

    Hooks hooks_;
    Options options_;
    int lastSent_;
    int held_ = -1;  // the position of a move held by the pause (-1: none)
    bool pausing_ = false;
};

}  // namespace vaskor
