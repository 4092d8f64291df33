#include "server/worker_pool.h"

namespace strivix::server {

WorkerPool::WorkerPool(std::size_t threads, std::size_t maxWaiting) : maxWaiting_(maxWaiting) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    threads_.clear();
}

bool WorkerPool::TryPost(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex_);
        if (waiting_.size() >= maxWaiting_) return false;
        waiting_.push_back(std::move(work));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            work = std::move(waiting_.front());
            waiting_.pop_front();
        }
        work();
    }
}

}  // namespace strivix::server
