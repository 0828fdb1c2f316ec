#pragma once
// A background worker on the shared link: started, asked to stop, waited for.

#include <atomic>
#include <functional>
#include <thread>

namespace vaskor {

class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    virtual ~Worker();

    // Starts run() on a new thread; a running worker is stopped first.
    void start();
    void requestStop() { stop_.store(true); }
    bool stopRequested() const { return stop_.load(); }
    // Asks the worker to end and waits for it.
    void stopAndWait();
    bool running() const { return running_.load(); }

    // The worker whose thread calls this, or null (user-interface thread).
    static Worker* current();
    // True when the calling thread is a worker that has been asked to stop.
    static bool currentStopRequested();

protected:
    virtual void run() = 0;
    // Sleeps ms milliseconds, ending early when asked to stop.
    void sleepMs(int ms);

private:
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> running_{false};
};

// A worker running one function.
class FunctionWorker : public Worker {
public:
    explicit FunctionWorker(std::function<void(FunctionWorker&)> body) : body_(std::move(body)) {}
    ~FunctionWorker() override { stopAndWait(); }
    using Worker::sleepMs;

protected:
    void run() override { body_(*this); }

private:
    std::function<void(FunctionWorker&)> body_;
};

}  // namespace vaskor
