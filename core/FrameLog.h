#pragma once
// Frames sent and received, queued from any thread in the order of the
// link, for the monitor to list on the user-interface thread. The queue is
// bounded: while nobody takes from it (the user-interface thread busy) the
// oldest frames are dropped and counted.

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>
#include <QTime>

#include "core/Frame.h"

namespace vaskor {

struct LoggedFrame {
    Frame frame;
    bool sent;
    int msecsOfDay = 0;  // the time of day of the logging call
};

class FrameLog {
public:
    static constexpr size_t kDefaultLimit = size_t(1) << 21;

    // Frames are kept only while someone lists them, and of those only the
    // ones keep takes (all when it is empty).
    void setListening(bool on, std::function<bool(const Frame&)> keep = {})
    {
        std::lock_guard g(m_);
        listening_ = on;
        keep_ = on ? std::move(keep) : nullptr;
        if (!on) {
            std::deque<LoggedFrame>().swap(queue_);
            dropped_ = 0;
        }
    }
    bool listening() const
    {
        std::lock_guard g(m_);
        return listening_;
    }
    // The most frames kept until they are taken.
    void setLimit(size_t frames)
    {
        std::lock_guard g(m_);
        limit_ = std::max<size_t>(frames, 1);
        while (queue_.size() > limit_) {
            queue_.pop_front();
            ++dropped_;
        }
    }
    void add(const Frame& f, bool sent)
    {
        std::lock_guard g(m_);
        if (!listening_ || (keep_ && !keep_(f)))
            return;
        if (queue_.size() >= limit_) {
            queue_.pop_front();
            ++dropped_;
        }
        queue_.push_back({f, sent, QTime::currentTime().msecsSinceStartOfDay()});
    }
    std::vector<LoggedFrame> takeAll()
    {
        std::deque<LoggedFrame> taken;
        {
            std::lock_guard g(m_);
            taken.swap(queue_);
        }
        return std::vector<LoggedFrame>(taken.begin(), taken.end());
    }
    // The frames dropped since the last call.
    size_t takeDropped()
    {
        std::lock_guard g(m_);
        return std::exchange(dropped_, 0);
    }

private:
    mutable std::mutex m_;
    bool listening_ = false;
    std::function<bool(const Frame&)> keep_;
    size_t limit_ = kDefaultLimit;
    size_t dropped_ = 0;
    std::deque<LoggedFrame> queue_;
};

}  // namespace vaskor
