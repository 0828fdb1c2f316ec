/*
 * Limits how often a dragged slider sends by switching between idle and pausing. An idle move goes
 * to sendNow, which starts a pause; a move during the pause only overwrites held_. pauseEnded and
 * finish both fetch that move through takeHeld, but only pauseEnded opens another pause with it.
 */
#include "firmware/common/LevelSlider.h"

#include <algorithm>
#include <utility>

namespace vaskor {

LevelSlider::LevelSlider(Hooks hooks, Options options)
    : hooks_(std::move(hooks)), options_(options), lastSent_(options.initialLastSent)
{
}

void LevelSlider::userMoved(int position)
{
    position = std::clamp(position, 0, kTop);
    if (pausing_) {
        held_ = position;
        return;
    }
    if (options_.skipLastSent && position == lastSent_)
        return;
    sendNow(position);
}

void LevelSlider::pauseEnded()
{
    if (!pausing_)
        return;
    pausing_ = false;
    if (const int held = takeHeld(); held >= 0)
        sendNow(held);
}

void LevelSlider::finish()
{
    if (!pausing_)
        return;
    pausing_ = false;
    if (hooks_.stopPause)
        hooks_.stopPause();
    // Sent without a pause of its own: nothing follows it.
    if (const int held = takeHeld(); held >= 0) {
        lastSent_ = held;
        if (hooks_.send)
            hooks_.send(Byte(levelOf(held)));
    }
}

int LevelSlider::takeHeld()
{
    // With skipLastSent, 100 sent and then 120 and 100 held gives -1: the slider is back where it
    // was.
    const int held = std::exchange(held_, -1);
    return options_.skipLastSent && held == lastSent_ ? -1 : held;
}

void LevelSlider::sendNow(int position)
{
    // State is set before the hooks run, so a move made from inside send is held.
    lastSent_ = position;
    held_ = -1;
    pausing_ = true;
    if (hooks_.send)
        hooks_.send(Byte(levelOf(position)));
    const int ms = hooks_.pauseMs ? std::max(0, hooks_.pauseMs()) : 0;
    if (hooks_.startPause)
        hooks_.startPause(ms);
}

}  // namespace vaskor
