#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "server/passwords.h"

namespace strivix::server {

/// How fast one account, or one address, may guess: a few tries at once, and one more each so many seconds.
struct GuessPace {
    int burst = 1;
    double secondsPerGuess = 1;
};

struct GuessLimits {
    GuessPace perAccount{.burst = 5, .secondsPerGuess = 20};
    GuessPace perAddress{.burst = 20, .secondsPerGuess = 3};
};

/// Slows the guessing of passwords. Each account, and each address that guesses, may try a few passwords at once and
/// earns one more try at a steady pace; a try beyond that is refused with `TooManyAttempts`, which says how long to
/// wait, before any password is checked. Safe on any thread.
class GuessLimiter {
public:
    explicit GuessLimiter(GuessLimits limits = {});

    /// Counts a try at the account's password from the address, or refuses it. An empty address is the game's own,
    /// which only the account's pace slows. `now` is in steady seconds.
    void Take(std::string_view account, std::string_view address, double now);
    /// Undoes a `Take` whose password was right, or which could not be checked.
    void GiveBack(std::string_view account, std::string_view address);
    /// Remembers a `Take` whose password was wrong, which puts the account's and the address's next calls to the
    /// hasher behind others' for a while.
    void Wrong(std::string_view account, std::string_view address, double now);
    /// The caller as the hasher ranks it: with the wrong passwords of its account, and of its address, of late.
    Asker AskerOf(std::string_view account, std::string_view address, double now);

    /// What an address counts as: the service's `AddressKey`.
    static std::string AddressKey(std::string_view address);

private:
    /// For each key, the moment at which all its tries are earned back. A key that is past it is forgotten.
    class Ledger {
    public:
        explicit Ledger(GuessPace pace) : pace_(pace) {}
        /// Seconds until the key may try again; 0 if it may now.
        double Wait(const std::string& key, double now) const;
        void Charge(const std::string& key, double now);
        void Refund(const std::string& key);

    private:
        void ForgetTheRested(double now);

        GuessPace pace_;
        std::unordered_map<std::string, double> rested_;
        std::size_t sizeAfterForgetting_ = 0;
    };

    /// For each key, its wrong passwords since it last went a quarter of an hour without one; then it is forgotten.
    class Failures {
    public:
        int Recent(const std::string& key, double now) const;
        void Count(const std::string& key, double now);

    private:
        struct Record {
            int wrong = 0;
            double last = 0;
        };
        void ForgetTheOld(double now);

        std::unordered_map<std::string, Record> records_;
        std::size_t sizeAfterForgetting_ = 0;
    };

    std::mutex mutex_;
    Ledger accounts_;
    Ledger addresses_;
    Failures accountFailures_;
    Failures addressFailures_;
};

}  // namespace strivix::server
