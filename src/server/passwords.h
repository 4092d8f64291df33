#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/address_shares.h"

namespace strivix::server {

/// How many passwords are hashed at once, and how many callers wait for how long.
struct PasswordHashing {
    int threads = DefaultThreads();
    int waiting = 8;  ///< Callers who may wait for a thread; more are refused.
    std::chrono::milliseconds patience{2000};

    /// A quarter of the cores, from one to four.
    static int DefaultThreads();
};

/// Who wants a password hashed or checked, and how many wrong passwords they have given lately.
struct Asker {
    std::string address{};    ///< as guesses are counted by; empty for the game's own
    int addressFailures = 0;  ///< at any account
    int accountFailures = 0;  ///< by this address at this account
};

/// Argon2id with a random salt, on threads of its own. Each hash takes tens of milliseconds and 64 MiB by design, so
/// only a few run at a time, and the callers who wait take turns by address, so that neither guessing nor a flood of
/// right passwords holds up anybody else: first those whose address has given no wrong password lately, then those
/// whose address has but not for this account, then the rest; within each, the addresses with the fewest wrong
/// passwords first, and then the address that asked longest ago before (one that has not asked lately first of all),
/// so that a flood, which asks again as soon as it is answered, refused or not, comes after anyone who asks seldom,
/// and one address's callers come between other addresses'. A caller who finds the waiting places taken by
/// callers who come before it, or no later, is refused with `ServiceBusy` at once; otherwise it takes the place of the
/// one who comes last, who is refused instead. One whose patience runs out before a thread is free is refused then.
/// Call it outside a transaction, so that the wait holds up no other call.
class PasswordHasher {
public:
    explicit PasswordHasher(PasswordHashing limits = {});
    ~PasswordHasher();
    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    std::string Hash(std::string_view password, const Asker& asker = {});
    bool Verify(const std::string& hash, std::string_view password, const Asker& asker = {});

private:
    struct Job;
    /// Blocks until a thread has done the work, or throws the refusal.
    void Run(const std::function<void()>& work, const Asker& asker);
    /// Whether `job` is served before `other`, with the lock held.
    bool Precedes(const Job& job, const Job& other) const;
    void Serve(const std::stop_token& stop);

    const PasswordHashing limits_;
    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::vector<std::shared_ptr<Job>> queue_;  // in the order they came
    std::uint64_t arrivals_ = 0;
    AddressTurns turns_;                 // when each address last had a thread
    std::vector<std::jthread> threads_;  // last, so that they stop before the queue goes
};

}  // namespace strivix::server
