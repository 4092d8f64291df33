/*
 * Limits password guesses by storing one moment per key instead of a list of tries. Take asks
 * three ledgers, for the address at the account, the address and the account, and charges them
 * only if none objects. The caller then reports the outcome: GiveBack undoes the charges, while
 * Wrong leaves them and adds to the failure counts that AskerOf reads. One mutex guards all these
 * tables, and the nested classes rely on their caller to hold it.
 */
#include "server/guesses.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "server/address_shares.h"
#include "server/refusal.h"

namespace strivix::server {
namespace {

constexpr std::size_t kForgetAbove = 1024;  ///< Keys kept before the rested ones are looked for.
/// How long a wrong password keeps its address behind those who have given none.
constexpr double kFailuresRemembered = 15 * 60;

}  // namespace

// An unknown key counts as rested now. With a burst of 5 and 20 seconds a guess, five charges at
// time 0 put the moment at 100, so a sixth try waits 100 + 20 - 0 - 100 = 20 seconds; after four
// charges the sum is 0 and the try may go ahead.
double GuessLimiter::Ledger::Wait(const std::string& key, double now) const {
    const auto entry = rested_.find(key);
    const double rested = entry != rested_.end() ? std::max(entry->second, now) : now;
    return std::max(0.0, rested + pace_.secondsPerGuess - now - pace_.burst * pace_.secondsPerGuess);
}

void GuessLimiter::Ledger::Charge(const std::string& key, double now) {
    // Must come before the insertion: a new entry starts at now, which counts as rested, and would
    // be erased under the reference.
    ForgetTheRested(now);
    double& rested = rested_.try_emplace(key, now).first->second;
    // Idle time earns nothing beyond the full burst: a moment of 40 charged at 100 becomes 120,
    // not 60.
    rested = std::max(rested, now) + pace_.secondsPerGuess;
}

// The moment may fall behind now, which gains nothing, since Wait and Charge raise it to now. A
// key already forgotten has nothing to refund.
void GuessLimiter::Ledger::Refund(const std::string& key) {
    if (const auto entry = rested_.find(key); entry != rested_.end()) entry->second -= pace_.secondsPerGuess;
}

// Keeps the memory in proportion to the keys that have guessed lately, however many addresses guess.
void GuessLimiter::Ledger::ForgetTheRested(double now) {
    // Waiting until the table has doubled keeps the full scans rare: if 3,000 keys remain, the
    // next scan comes at 6,000.
    if (rested_.size() < std::max(kForgetAbove, 2 * sizeAfterForgetting_)) return;
    std::erase_if(rested_, [now](const auto& entry) { return entry.second <= now; });
    sizeAfterForgetting_ = rested_.size();
}

// An old record counts as 0 even while it is still in the table: 899 seconds after the last wrong
// password the count stands, at 900 it is gone.
int GuessLimiter::Failures::Recent(const std::string& key, double now) const {
    const auto record = records_.find(key);
    return record != records_.end() && now - record->second.last < kFailuresRemembered ? record->second.wrong : 0;
}

void GuessLimiter::Failures::Count(const std::string& key, double now) {
    ForgetTheOld(now);
    Record& record = records_[key];
    // Each wrong password renews the quarter of an hour, so ones at 0, 800 and 1,600 seconds count
    // as 3. A new record starts from 0 and becomes 1 either way.
    record = {.wrong = (now - record.last < kFailuresRemembered ? record.wrong : 0) + 1, .last = now};
}

void GuessLimiter::Failures::ForgetTheOld(double now) {
    if (records_.size() < std::max(kForgetAbove, 2 * sizeAfterForgetting_)) return;
    std::erase_if(records_, [now](const auto& entry) { return now - entry.second.last >= kFailuresRemembered; });
    sizeAfterForgetting_ = records_.size();
}

GuessLimiter::GuessLimiter(GuessLimits limits)
    : pairs_(limits.perAccountAndAddress), addresses_(limits.perAddress), accounts_(limits.perAccount) {}

std::string GuessLimiter::PairKey(std::string_view account, const std::string& addressKey) {
    // The separator keeps account "ab" at "c" apart from "a" at "bc".
    return fmt::format("{}\n{}", account, addressKey);
}

void GuessLimiter::Take(std::string_view account, std::string_view address, bool known, double now) {
    const std::string accountKey(account);
    const std::string addressKey = AddressKey(address);
    const std::string pairKey = PairKey(account, addressKey);
    // Held from the first Wait to the last Charge, so that two threads cannot both take the last
    // try.
    const std::scoped_lock lock(mutex_);
    double wait = pairs_.Wait(pairKey, now);
    if (!addressKey.empty()) wait = std::max(wait, addresses_.Wait(addressKey, now));
    if (!known) wait = std::max(wait, accounts_.Wait(accountKey, now));
    if (wait > 0) {
        // Thrown before any charge, so a refused try does not lengthen the wait. Rounding up tells
        // 0.2 seconds as 1, not 0.
        throw Refusal(protocol::ErrorCode::TooManyAttempts,
                      fmt::format("Too many wrong passwords. Try again in {} seconds.", std::ceil(wait)));
    }
    pairs_.Charge(pairKey, now);
    if (!addressKey.empty()) addresses_.Charge(addressKey, now);
    // Charged even for a known address, which only skips the wait; GiveBack can therefore refund
    // the account without being told which it was.
    accounts_.Charge(accountKey, now);
}

// Call it at most once for each Take, with the same account and address, or it refunds another
// try's charge.
void GuessLimiter::GiveBack(std::string_view account, std::string_view address) {
    const std::string addressKey = AddressKey(address);
    const std::scoped_lock lock(mutex_);
    pairs_.Refund(PairKey(account, addressKey));
    if (!addressKey.empty()) addresses_.Refund(addressKey);
    accounts_.Refund(std::string(account));
}

void GuessLimiter::Wrong(std::string_view account, std::string_view address, double now) {
    const std::string addressKey = AddressKey(address);
    const std::scoped_lock lock(mutex_);
    pairFailures_.Count(PairKey(account, addressKey), now);
    if (!addressKey.empty()) addressFailures_.Count(addressKey, now);
}

Asker GuessLimiter::AskerOf(std::string_view account, std::string_view address, double now) {
    Asker asker{.address = AddressKey(address)};
    const std::string pairKey = PairKey(account, asker.address);
    const std::scoped_lock lock(mutex_);
    // Counts this address's failures at the account, not those of everybody who tried it.
    asker.accountFailures = pairFailures_.Recent(pairKey, now);
    if (!asker.address.empty()) asker.addressFailures = addressFailures_.Recent(asker.address, now);
    return asker;
}

std::string GuessLimiter::AddressKey(std::string_view address) {
    // The qualification is needed: the bare name would find this member and call itself without
    // end.
    return server::AddressKey(address);
}

}  // namespace strivix::server
