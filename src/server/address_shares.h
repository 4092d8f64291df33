#pragma once

// How the service shares what it has among the addresses that ask for it. Connections, large bodies and answers, the
// relay's peers and the passwords' turns are all shared by these rules, so that each is written once:
//
//   AddressKey(address)    what counts as one address: an IPv4 address as it stands (an IPv4-mapped IPv6 address
//                          as its IPv4 form), an IPv6 address by its first 64 bits ("2001:db8:1:2::/64"), which one
//                          subscriber holds as a whole. Text that is no address stays as it is; "" is the game's own.
//
//   AddressShares shares({.perAddress = 8, .total = 64});   places of one kind
//     Take(key)            takes a place; false if the address holds `perAddress`, or all `total` are held
//     GiveBack(key)        gives back one that it took
//     Of(key), Held(), Full()
//     Heaviest()           the address that holds the most places, and how many; nothing while none is held
//     Yielder(key)         the address that should give a place up to `key` once all are held: the heaviest, if it
//                          holds more than one place above what `key` holds. The caller frees one of the yielder's
//                          places (closes its oldest idle connection, refuses its newest waiting call), gives it
//                          back, and takes one for `key`. So a flood from any number of addresses cannot keep out
//                          an address that holds fewer, and two addresses that hold about as much do not take turns
//                          evicting each other.
//
//   AddressTurns turns;                                    who is served next
//     Served(key, now)     the address had a turn at `now`, in steady seconds
//     Before(a, b, now)    whether `a` strictly comes before `b`: the one served longest ago, and one never served
//                          (or not for so long that it is forgotten) first of all; the caller breaks ties, for
//                          instance by who came first
//
// Neither class locks: the lock of whatever owns it guards it.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace strivix::server {

std::string AddressKey(std::string_view address);

/// Places of one kind, of which each address may take a few and all of them together a bounded number.
class AddressShares {
public:
    struct Limits {
        int perAddress = 1;
        int total = 1;
    };

    explicit AddressShares(Limits limits) : limits_(limits) {}

    bool Take(const std::string& key);
    void GiveBack(const std::string& key);

    int Of(const std::string& key) const;
    int Held() const { return held_; }
    bool Full() const { return held_ >= limits_.total; }
    const Limits& GetLimits() const { return limits_; }

    struct Holder {
        std::string key;
        int held = 0;
    };
    std::optional<Holder> Heaviest() const;
    std::optional<std::string> Yielder(const std::string& key) const;

private:
    void Set(const std::string& key, int held);

    const Limits limits_;
    std::unordered_map<std::string, int> byAddress_;     // only those that hold a place
    std::set<std::pair<int, std::string_view>> ranked_;  // the same, fewest first; the views are the map's keys
    int held_ = 0;
};

/// When each address was last served, so that the one served longest ago goes first. An address forgotten after
/// `forgetAfter` seconds without a turn ranks with those never served.
class AddressTurns {
public:
    explicit AddressTurns(double forgetAfter = 60) : forgetAfter_(forgetAfter) {}

    void Served(const std::string& key, double now);
    /// Whether `a` is served before `b`: false between two last served at once, or both never.
    bool Before(const std::string& a, const std::string& b, double now) const;
    /// When the address was last served, or nothing if it was not lately.
    std::optional<double> LastServed(const std::string& key, double now) const;

private:
    void ForgetTheRested(double now);

    const double forgetAfter_;
    std::unordered_map<std::string, double> lastServed_;
    std::size_t sizeAfterForgetting_ = 0;
};

}  // namespace strivix::server
