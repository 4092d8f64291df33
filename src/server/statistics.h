#pragma once

#include <optional>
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

    /// Where a player stands on a board, and how many are on it.
    struct Rank {
        int position = 0;
        int size = 0;
        int value = 0;
    };

    std::vector<protocol::LeaderboardEntry> Page(std::string_view name, int start, int count) const;
    std::vector<protocol::LeaderboardEntry> Around(std::string_view name, std::string_view playerId, int count) const;
    /// Nothing if the player has no such statistic.
    std::optional<Rank> RankOf(std::string_view name, std::string_view playerId) const;

private:
    engine::Database& database_;
};

/// The start of the page of `count` entries that has the player in its middle, or as near to it as the board allows.
int PageAround(const Statistics::Rank& rank, int count);

}  // namespace strivix::server
