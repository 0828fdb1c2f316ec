#pragma once
// The one lock of the link: whoever reads the link holds it until RxFrame
// has been inspected.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vaskor {

// The re-entrant link lock. Unlike std::recursive_mutex it can be let go
// completely while a worker waits for the user-interface thread, and taken
// back to the same depth afterwards.
class LinkLock {
public:
    void lock();
    void unlock();
    bool heldByMe() const;
    int releaseAll();          // answers the depth that was held
    void reacquire(int depth);

private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::thread::id owner_;
    int depth_ = 0;
};

}  // namespace vaskor
