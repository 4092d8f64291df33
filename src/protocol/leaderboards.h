#pragma once

#include <string>
#include <vector>

#include "protocol/operation.h"

namespace strivix::protocol {

/// The ranked rating; only cloud functions write it.
constexpr std::string_view kRatingStatistic = "MMR";

struct Statistic {
    std::string name;
    int value = 0;
    ENGINE_RECORD(name, value)
};

struct StatisticsResult {
    std::vector<Statistic> statistics;
    ENGINE_RECORD(statistics)
};

struct GetStatistics {
    static constexpr std::string_view kName = "GetStatistics";
    using Result = StatisticsResult;
    ENGINE_RECORD()
};

struct UpdateStatistics {
    static constexpr std::string_view kName = "UpdateStatistics";
    using Result = Done;
    std::vector<Statistic> statistics{};
    ENGINE_RECORD(statistics)
};

struct LeaderboardEntry {
    struct Profile {
        std::string displayName;
        ENGINE_RECORD(displayName)
    };

    std::string playerId;
    std::string displayName;
    int position = 0;  // from 0
    int value = 0;
    Profile profile;
    ENGINE_RECORD(playerId, displayName, position, value, profile)
};

/// Highest value first; of equal values, the one reached first.
struct LeaderboardResult {
    std::vector<LeaderboardEntry> entries;
    ENGINE_RECORD(entries)
};

struct GetLeaderboard {
    static constexpr std::string_view kName = "GetLeaderboard";
    using Result = LeaderboardResult;
    std::string statistic{};
    int startPosition = 0;
    int maxResults = 10;  // 1 to 100
    ENGINE_RECORD(statistic, startPosition, maxResults)
};

/// The caller in the middle, as far as the board's ends allow. No entries if the caller lacks the statistic.
struct GetLeaderboardAroundPlayer {
    static constexpr std::string_view kName = "GetLeaderboardAroundPlayer";
    using Result = LeaderboardResult;
    std::string statistic{};
    int maxResults = 10;  // 1 to 100
    ENGINE_RECORD(statistic, maxResults)
};

}  // namespace strivix::protocol
