/*
 * Counts what each address holds and remembers when each was last served, so that a caller can
 * share out something limited. AddressKey turns an address into a key under which one subscriber
 * counts once. AddressShares keeps a count per key in byAddress_ and the same counts in order in
 * ranked_, which Set changes together. AddressTurns keeps the times and tells which of two keys
 * was served longer ago.
 */
#include "server/address_shares.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/format.h>

namespace strivix::server {
namespace {

constexpr std::size_t kSubscriberBytes = 8;  // of an IPv6 address, which one subscriber holds as a whole
constexpr std::size_t kForgetAbove = 1024;   // turns remembered before the rested ones are looked for

}  // namespace

std::string AddressKey(std::string_view address) {
    in6_addr ip6{};
    const std::string text(address);
    // Text that does not parse as IPv6, plain IPv4 included, is its own key.
    if (inet_pton(AF_INET6, text.c_str(), &ip6) != 1) return text;
    std::array<char, INET6_ADDRSTRLEN> shown{};
    // A mapped IPv4 address sits in the last 4 of the 16 bytes. Taking it out gives the client the
    // same key as over plain IPv4.
    if (IN6_IS_ADDR_V4MAPPED(&ip6)) {
        inet_ntop(AF_INET, ip6.s6_addr + 12, shown.data(), shown.size());
        return shown.data();
    }
    std::fill(ip6.s6_addr + kSubscriberBytes, ip6.s6_addr + sizeof ip6.s6_addr, 0);
    inet_ntop(AF_INET6, &ip6, shown.data(), shown.size());
    return fmt::format("{}/64", shown.data());
}

bool AddressShares::Take(const std::string& key) {
    const int held = Of(key);
    if (held >= limits_.perAddress || Full()) return false;
    Set(key, held + 1);
    ++held_;
    return true;
}

void AddressShares::GiveBack(const std::string& key) {
    const int held = Of(key);
    // A key that holds nothing is left alone, so neither its count nor held_ drops for it.
    if (held == 0) return;
    Set(key, held - 1);
    --held_;
}

int AddressShares::Of(const std::string& key) const {
    const auto entry = byAddress_.find(key);
    return entry == byAddress_.end() ? 0 : entry->second;
}

std::optional<AddressShares::Holder> AddressShares::Heaviest() const {
    if (ranked_.empty()) return std::nullopt;
    const auto& [held, key] = *ranked_.rbegin();
    return Holder{std::string(key), held};
}

std::optional<std::string> AddressShares::Yielder(const std::string& key) const {
    const auto heaviest = Heaviest();
    // Yielding must even things out: with 2 held here, a heaviest of 3 would only swap places,
    // while a heaviest of 4 ends at 3 and 3.
    if (!heaviest || heaviest->held <= Of(key) + 1) return std::nullopt;
    return heaviest->key;
}

void AddressShares::Set(const std::string& key, int held) {
    auto entry = byAddress_.find(key);
    if (entry != byAddress_.end()) {
        // An entry of ranked_ is found by count and key together, so the old pair must go before
        // the count changes.
        ranked_.erase({entry->second, entry->first});
        if (held == 0) {
            byAddress_.erase(entry);
            return;
        }
        entry->second = held;
    } else {
        entry = byAddress_.emplace(key, held).first;
    }
    ranked_.emplace(held, entry->first);
}

void AddressTurns::Served(const std::string& key, double now) {
    ForgetTheRested(now);
    lastServed_[key] = now;
}

std::optional<double> AddressTurns::LastServed(const std::string& key, double now) const {
    const auto entry = lastServed_.find(key);
    // Uses the same limit as ForgetTheRested, so the answer does not depend on whether a sweep has
    // run.
    if (entry == lastServed_.end() || now - entry->second >= forgetAfter_) return std::nullopt;
    return entry->second;
}

bool AddressTurns::Before(const std::string& a, const std::string& b, double now) const {
    // An address never served, or forgotten, comes before those still remembered; two such
    // addresses tie, and neither is before the other.
    constexpr double kNever = -std::numeric_limits<double>::infinity();
    return LastServed(a, now).value_or(kNever) < LastServed(b, now).value_or(kNever);
}

// Keeps the memory in proportion to the addresses served lately, however many there are.
void AddressTurns::ForgetTheRested(double now) {
    // Waiting for the size to double spreads the cost of a sweep over many calls: if 3000 remain,
    // the next comes at 6000, and none comes below 1024.
    if (lastServed_.size() < std::max(kForgetAbove, 2 * sizeAfterForgetting_)) return;
    std::erase_if(lastServed_, [&](const auto& entry) { return now - entry.second >= forgetAfter_; });
    sizeAfterForgetting_ = lastServed_.size();
}

}  // namespace strivix::server
