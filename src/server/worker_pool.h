#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace strivix::server {

/// Threads for work that may block, with a bounded queue in front of them.
class WorkerPool {
public:
    WorkerPool(std::size_t threads, std::size_t maxWaiting);
    /// Finishes the work that is queued.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// False, leaving the work undone, if `maxWaiting` pieces are waiting already.
    bool TryPost(std::function<void()> work);

private:
    void Work();

    const std::size_t maxWaiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    bool closing_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace strivix::server
