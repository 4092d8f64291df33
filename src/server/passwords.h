#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace strivix::server {

/// How many passwords are hashed at once, and how many callers wait for how long.
struct PasswordHashing {
    int threads = DefaultThreads();
    int waiting = 8;  ///< Callers who may wait for a thread; more are refused.
    std::chrono::milliseconds patience{2000};

    /// A quarter of the cores, from one to four.
    static int DefaultThreads();
};

/// Argon2id with a random salt, on threads of its own. Each hash takes tens of milliseconds and 64 MiB by design, so
/// only a few run at a time. A caller who finds the waiting places taken is refused with `ServiceBusy` at once, and
/// one whose patience runs out before a thread is free is refused then. Call it outside a transaction, so that the
/// wait holds up no other call.
class PasswordHasher {
public:
    explicit PasswordHasher(PasswordHashing limits = {});
    ~PasswordHasher();
    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    std::string Hash(std::string_view password);
    bool Verify(const std::string& hash, std::string_view password);

private:
    struct Job;
    /// Blocks until a thread has done the work, or throws the refusal.
    void Run(const std::function<void()>& work);
    void Serve(const std::stop_token& stop);

    const PasswordHashing limits_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::jthread> threads_;  // last, so that they stop before the queue goes
};

}  // namespace strivix::server
