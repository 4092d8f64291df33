/*
 * Runs posted work on a fixed set of threads and shares them fairly among clients. Post queues
 * work under its client, Serve takes the next from the ready client that was served least of late,
 * and Finish frees the client's place. Under one mutex, `ready_` orders the clients that may start
 * work by their served figure, and `heaviest_` orders those with waiting work by how much waits.
 * Both sets hold pointers into `clients_` and are keyed by values that change, so an entry must be
 * taken out under its old key.
 */
#include "server/worker_pool.h"

#include <algorithm>
#include <cmath>

namespace strivix::server {
namespace {

/// How long it takes for what a client was served to count half as much.
constexpr double kHalfLife = 10;
// With a half-life of 10 seconds, the weight gets here about 200 seconds after the last scaling.
constexpr double kMostWeight = 1e6;  // before every client's figure is scaled down
constexpr std::size_t kForgetAbove = 1024;

}  // namespace

thread_local WorkerPool::Current WorkerPool::current_;

// Frees the client's running place while its work waits on something, so that another of its works
// can start. The count in `aside` keeps ForgetTheIdle from erasing a client that this thread still
// points to.
WorkerPool::StepAside::StepAside() {
    if (!current_.pool || current_.aside) return;
    current_.aside = true;
    WorkerPool& pool = *current_.pool;
    const std::scoped_lock lock(pool.mutex_);
    Client& client = *current_.client;
    --client.running;
    ++client.aside;
    pool.Rank(client);
    if (client.ready) pool.wake_.notify_one();
}

WorkerPool::StepAside::~StepAside() {
    if (!current_.pool || !std::exchange(current_.aside, false)) return;
    WorkerPool& pool = *current_.pool;
    const std::scoped_lock lock(pool.mutex_);
    --current_.client->aside;
    // The place may have been taken meanwhile, so `running` can pass the limit for a while; Rank
    // then holds back new starts until it falls.
    ++current_.client->running;
    pool.Rank(*current_.client);
}

WorkerPool::WorkerPool(Limits limits) : limits_(limits) {
    threads_.reserve(limits_.threads);
    for (std::size_t i = 0; i < limits_.threads; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    threads_.clear();
}

void WorkerPool::Post(const std::string& client, std::function<void()> run, std::function<void()> refuse) {
    Work work{std::move(run), std::move(refuse)};
    std::function<void()> refused;
    {
        const std::scoped_lock lock(mutex_);
        // This comes before the lookup, as it could otherwise erase the entry just added for the
        // asker.
        ForgetTheIdle();
        const auto [entry, added] = clients_.try_emplace(client);
        Client& asker = entry->second;
        if (added) asker.name = client;
        const std::size_t holds = asker.waiting.size();
        bool admitted = true;
        if (waiting_ >= limits_.waiting) {
            Client* heaviest = heaviest_.empty() ? nullptr : heaviest_.rbegin()->second;
            // Work is displaced only if that leaves its owner with no less than the asker then
            // has. If the asker holds 3, a heaviest with 4 keeps its work and the new one is
            // refused; a heaviest with 5 loses its newest.
            if (!heaviest || heaviest->waiting.size() <= holds + 1) {
                admitted = false;
                refused = std::move(work.refuse);
            } else {
                const std::size_t before = heaviest->waiting.size();
                refused = std::move(heaviest->waiting.back().refuse);
                // The heaviest held at least two, so one is left and its readiness stands without
                // a call to Rank.
                heaviest->waiting.pop_back();
                --waiting_;
                Reindex(*heaviest, before);
            }
        }
        if (admitted) {
            asker.waiting.push_back(std::move(work));
            ++waiting_;
            Reindex(asker, holds);
            Rank(asker);
            wake_.notify_one();
        }
    }
    // Called after the lock is released, so that the callback may itself post.
    if (refused) refused();
}

void WorkerPool::Serve() {
    for (;;) {
        std::pair<Client*, Work> next;
        {
            std::unique_lock lock(mutex_);
            // Work still waiting at closing is run, not dropped. A thread that finds nothing ready
            // stays while any waits, since a client at its limit becomes ready when one of its
            // works finishes.
            wake_.wait(lock, [this] { return !ready_.empty() || (closing_ && waiting_ == 0); });
            if (ready_.empty()) return;
            next = Start();
        }
        current_ = {this, next.first};
        next.second.run();
        current_ = {};
        const std::scoped_lock lock(mutex_);
        Finish(*next.first);
    }
}

std::pair<WorkerPool::Client*, WorkerPool::Work> WorkerPool::Start() {
    Client& client = *ready_.begin()->second;
    const std::size_t before = client.waiting.size();
    Work work = std::move(client.waiting.front());
    client.waiting.pop_front();
    --waiting_;
    Reindex(client, before);
    ++client.running;
    // Erased before `served` changes, or the entry could not be found. Rank puts the client back
    // under its new figure if it may start more.
    ready_.erase({client.served, &client});
    client.ready = false;
    // Weight may scale down every client's figure, this one's too. The right side is evaluated
    // first, so the sum uses the scaled one.
    client.served += Weight();
    Rank(client);
    if (closing_ && waiting_ == 0) wake_.notify_all();  // the idle threads may end
    return {&client, std::move(work)};
}

void WorkerPool::Finish(Client& client) {
    --client.running;
    Rank(client);
    if (client.ready) wake_.notify_one();
}

void WorkerPool::Rank(Client& client) {
    const bool ready = !client.waiting.empty() && client.running < limits_.runningPerClient;
    if (ready == client.ready) return;
    if (ready) {
        ready_.emplace(client.served, &client);
    } else {
        ready_.erase({client.served, &client});
    }
    client.ready = ready;
}

void WorkerPool::Reindex(Client& client, std::size_t before) {
    // `before` must be the count under which the client is filed; a client with nothing waiting is
    // not filed at all.
    if (before > 0) heaviest_.erase({before, &client});
    if (!client.waiting.empty()) heaviest_.emplace(client.waiting.size(), &client);
}

double WorkerPool::Weight() {
    const double now = std::chrono::duration<double>(Clock::now() - start_).count();
    // Old figures are not decayed; new work counts for more instead. A start at 0 seconds adds 1,
    // at 10 seconds 2, at 20 seconds 4.
    const double weight = std::exp2((now - epoch_) / kHalfLife);
    if (weight < kMostWeight) return weight;
    // Measured from now on, every figure is so much smaller; the order among them stays.
    std::set<std::pair<double, Client*>> ready;
    for (auto& [name, client] : clients_) {
        client.served /= weight;
        if (client.ready) ready.emplace(client.served, &client);
    }
    ready_ = std::move(ready);
    epoch_ = now;
    return 1;
}

void WorkerPool::ForgetTheIdle() {
    // Sweeps are spaced by growth: if 3000 clients remain after one, the next waits until there
    // are 6000.
    if (clients_.size() < std::max(kForgetAbove, 2 * sizeAfterForgetting_)) return;
    const double now = std::chrono::duration<double>(Clock::now() - start_).count();
    const double weight = std::exp2((now - epoch_) / kHalfLife);
    std::erase_if(clients_, [weight](const auto& entry) {
        const Client& client = entry.second;
        // Only a client that neither set nor any thread points to may go, and only once its figure
        // is below that of a single start now.
        return client.waiting.empty() && client.running == 0 && client.aside == 0 && client.served < weight;
    });
    sizeAfterForgetting_ = clients_.size();
}

}  // namespace strivix::server
