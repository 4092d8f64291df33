#pragma once

#include <string_view>
#include <vector>

#include "engine/core/sqlite.h"
#include "protocol/leaderboards.h"

namespace strivix::server {

/// Players' named numbers, each name with its leaderboard. It checks no rights: that is for the operations.
class Statistics {
public:
    explicit Statistics(engine::Database& database) : database_(database) {}

    std::vector<protocol::Statistic> Of(std::string_view playerId) const;
    /// Setting the value that it has keeps the player's place among equals.
    void Set(std::string_view playerId, std::string_view name, int value);
    void Remove(std::string_view playerId, std::string_view name);

    std::vector<protocol::LeaderboardEntry> Page(std::string_view name, int start, int count) const;
    std::vector<protocol::LeaderboardEntry> Around(std::string_view name, std::string_view playerId, int count) const;

private:
    engine::Database& database_;
};

}  // namespace strivix::server
