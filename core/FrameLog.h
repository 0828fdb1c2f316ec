#pragma once
// Frames sent and received, queued from any thread in the order of the
// link, for the monitor to list on the user-interface thread.

#include <atomic>
#include <mutex>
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
    // Frames are kept only while someone lists them.
    void setListening(bool on)
    {
        std::lock_guard g(m_);
        listening_ = on;
        if (!on)
            queue_.clear();
    }
    bool listening() const
    {
        std::lock_guard g(m_);
        return listening_;
    }
    void add(const Frame& f, bool sent)
    {
        std::lock_guard g(m_);
        if (listening_)
            queue_.push_back({f, sent, QTime::currentTime().msecsSinceStartOfDay()});
    }
    std::vector<LoggedFrame> takeAll()
    {
        std::lock_guard g(m_);
        std::vector<LoggedFrame> out;
        out.swap(queue_);
        return out;
    }

private:
    mutable std::mutex m_;
    bool listening_ = false;
    std::vector<LoggedFrame> queue_;
};

}  // namespace vaskor
