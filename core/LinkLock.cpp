/*
 * Re-entrancy is a thread id and a depth guarded by a short inner mutex: the lock is free exactly
 * when depth_ is 0, and owner_ counts only above that. releaseAll and reacquire carry the whole
 * depth across a pause.
 */
#include "core/LinkLock.h"

namespace vaskor {

void LinkLock::lock()
{
    std::unique_lock g(m_);
    const auto me = std::this_thread::get_id();
    if (depth_ > 0 && owner_ == me) {
        ++depth_;
        return;
    }
    cv_.wait(g, [&] { return depth_ == 0; });
    owner_ = me;
    depth_ = 1;
}

void LinkLock::unlock()
{
    std::unique_lock g(m_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id())
        return;
    if (--depth_ == 0) {
        owner_ = {};
        g.unlock();
        cv_.notify_one();
    }
}

bool LinkLock::heldByMe() const
{
    std::lock_guard g(m_);
    return depth_ > 0 && owner_ == std::this_thread::get_id();
}

int LinkLock::releaseAll()
{
    std::unique_lock g(m_);
    if (depth_ == 0 || owner_ != std::this_thread::get_id())
        return 0;
    const int d = depth_;
    depth_ = 0;
    owner_ = {};
    g.unlock();
    cv_.notify_one();
    return d;
}

// The caller must not hold the lock, since even the owner would wait here for depth_ to reach 0.
void LinkLock::reacquire(int depth)
{
    if (depth <= 0)
        return;
    std::unique_lock g(m_);
    cv_.wait(g, [&] { return depth_ == 0; });
    owner_ = std::this_thread::get_id();
    depth_ = depth;
}

}  // namespace vaskor
