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
    /// One address at one account: a stranger's guesses slow only the stranger.
    GuessPace perAccountAndAddress{.burst = 5, .secondsPerGuess = 20};
    /// One address at any accounts.
    GuessPace perAddress{.burst = 20, .secondsPerGuess = 3};
    /// One account from all the addresses that have not logged in to it before, which takes very many of them.
    GuessPace perAccount{.burst = 100, .secondsPerGuess = 10};
};

/// Slows the guessing of passwords. Each address may try a few passwords at each account and a few more at all of
/// them, and earns one more try at a steady pace; a try beyond that is refused with `TooManyAttempts`, which says how
/// long to wait, before any password is checked. So a stranger's guesses at an account hold back nobody else, and
/// only when very many addresses guess at one account does the account slow them all, except the addresses that have
/// logged in to it before. Safe on any thread.
class GuessLimiter {
public:
    explicit GuessLimiter(GuessLimits limits = {});

    /// Counts a try at the account's password from the address, or refuses it. An empty address is the game's own.
    /// `known` says that the address has logged in to the account before, which the account's own pace then spares.
    /// `now` is in steady seconds.
    void Take(std::string_view account, std::string_view address, bool known, double now);
    /// Undoes a `Take` whose password was right, or which could not be checked.
    void GiveBack(std::string_view account, std::string_view address);
    /// Remembers a `Take` whose password was wrong, which puts the address's next calls to the hasher behind others'
    /// for a while, and the more so at this account.
    void Wrong(std::string_view account, std::string_view address, double now);
    /// The caller as the hasher ranks it: with the wrong passwords of its address, at this account and at all, of late.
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

    /// The key of an address's guesses at one account.
    static std::string PairKey(std::string_view account, const std::string& addressKey);

    std::mutex mutex_;
    Ledger pairs_;
    Ledger addresses_;
    Ledger accounts_;
    Failures pairFailures_;
    Failures addressFailures_;
};

}  // namespace strivix::server
