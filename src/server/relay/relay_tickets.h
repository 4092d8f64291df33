#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "protocol/realtime.h"

namespace strivix::server {

/// The tickets that the API hands to logged-in players and the relay takes back. Any thread may use it.
class RelayTickets {
public:
    static constexpr double kLifetimeSeconds = 30;

    explicit RelayTickets(const engine::Clock& clock) : clock_(clock) {}

    /// The service's, which the relay's seats keep to as well.
    const engine::Clock& GetClock() const { return clock_; }

    /// Where the tickets send their holders.
    void SetPort(int port) { port_ = port; }

    /// Cancels the player's earlier ticket.
    protocol::RelayTicket Issue(const std::string& playerId);
    /// The holder's player id, the first time and in time.
    std::optional<std::string> Redeem(const std::string& ticket);

private:
    struct Entry {
        std::string playerId;
        double expiry;
    };

    const engine::Clock& clock_;
    std::atomic<int> port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Entry> byHash_;
};

}  // namespace strivix::server
