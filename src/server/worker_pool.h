#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace strivix::server {

/// Threads for work that may block, shared fairly among the clients that post it. A client runs at most a few pieces
/// at once, and of the clients with work waiting, the one that has been served least of late takes the next free
/// thread, so that one that asks little is served next however much others ask. The places in the queue are shared
/// too: once all are taken, a newcomer takes the newest place of the client that holds the most, and is turned away
/// only if no client holds more than one place above what it holds itself.
class WorkerPool {
public:
    struct Limits {
        std::size_t threads = 1;
        std::size_t runningPerClient = 1;
        std::size_t waiting = 1;  ///< pieces of all clients together
    };

    explicit WorkerPool(Limits limits);
    /// Finishes the work that is queued.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// While one lives on a thread of a pool, the work that the thread runs waits for something that the pool's clients
    /// do not share, such as a turn at the passwords' own threads, and so does not count against its client's share of
    /// the workers. Elsewhere it does nothing.
    class StepAside {
    public:
        StepAside();
        ~StepAside();
        StepAside(const StepAside&) = delete;
        StepAside& operator=(const StepAside&) = delete;
    };

    /// Queues `run` behind the client's own work. `refuse` is called instead, on this thread, if the work never gets a
    /// thread: at once if the queue has no place for it, or later when a client that holds fewer places takes its own.
    void Post(const std::string& client, std::function<void()> run, std::function<void()> refuse);

private:
    using Clock = std::chrono::steady_clock;
    struct Work {
        std::function<void()> run;
        std::function<void()> refuse;
    };
    struct Client {
        std::string name;
        std::deque<Work> waiting;
        std::size_t running = 0;
        std::size_t aside = 0;  // pieces that run but do not count as running, for a `StepAside`
        /// The pieces it has started, each weighed by when: see `Weight`.
        double served = 0;
        bool ready = false;  // in `ready_`
    };

    void Serve();
    /// The client whose work this thread runs, if it is one of a pool's.
    struct Current {
        WorkerPool* pool = nullptr;
        Client* client = nullptr;
        bool aside = false;
    };
    static thread_local Current current_;

    /// Takes the work of the client that has been served least, with the lock held.
    std::pair<Client*, Work> Start();
    void Finish(Client& client);
    /// Puts the client in `ready_`, or out of it, as its work and its share say.
    void Rank(Client& client);
    /// Keeps `heaviest_` in step as the client's queue changes from `before` pieces to its present size.
    void Reindex(Client& client, std::size_t before);
    /// What a piece started now adds to `served`. It grows with time, so that the past counts for less and less
    /// without the clients' figures changing: the order among them stays that of their figures.
    double Weight();
    /// Drops the clients with nothing to do that have been served little of late.
    void ForgetTheIdle();

    const Limits limits_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::unordered_map<std::string, Client> clients_;  // those with work, and those that have had some of late
    std::set<std::pair<double, Client*>> ready_;       // those with work waiting and a free share, least served first
    std::set<std::pair<std::size_t, Client*>> heaviest_;  // those with work waiting, by how much
    std::size_t waiting_ = 0;
    std::size_t sizeAfterForgetting_ = 0;
    const Clock::time_point start_ = Clock::now();
    double epoch_ = 0;  // seconds from `start_` at which a piece weighs 1
    bool closing_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace strivix::server
