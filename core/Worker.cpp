/*
 * Runs a piece of work on its own thread and ends it through a flag the work has to check; a
 * thread-local pointer lets called code find its worker.
 */
#include "core/Worker.h"

#include <chrono>

namespace vaskor {

namespace {
thread_local Worker* tCurrent = nullptr;
}

Worker::~Worker()
{
    // Derived classes stop in their own destructors; this is the last guard.
    requestStop();
    if (thread_.joinable())
        thread_.join();
}

void Worker::start()
{
    stopAndWait();
    stop_.store(false);
    running_.store(true);
    thread_ = std::thread([this] {
        tCurrent = this;
        run();
        tCurrent = nullptr;
        running_.store(false);
    });
}

void Worker::stopAndWait()
{
    requestStop();
    // A worker stopping itself only sets the flag, since a thread cannot join itself.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

Worker* Worker::current()
{
    return tCurrent;
}

bool Worker::currentStopRequested()
{
    return tCurrent && tCurrent->stopRequested();
}

void Worker::sleepMs(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopRequested()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return;
        // Naps of at most 5 ms keep the wait for a stop short.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(5)));
    }
}

}  // namespace vaskor
