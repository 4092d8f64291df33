/*
 * Keeps one row per player and name in the statistics table and reads boards straight from it,
 * with no stored ranks. Order is by value, highest first, then by the row's sequence, so among
 * equals whoever reached the value first leads. Around chains the rest: RankOf finds the player's
 * place, PageAround turns it into an offset, and Page reads from there.
 */
#include "server/statistics.h"

#include <algorithm>

namespace strivix::server {

std::vector<protocol::Statistic> Statistics::Of(std::string_view playerId) const {
    std::vector<protocol::Statistic> statistics;
    auto rows = database_.Query("SELECT name, value FROM statistics WHERE player_id = ? ORDER BY name", playerId);
    while (rows.Step()) statistics.push_back({rows.Text(0), rows.Int(1)});
    return statistics;
}

void Statistics::Set(std::string_view playerId, std::string_view name, int value) {
    // An unchanged value survives this delete, and the insert then conflicts with it and does
    // nothing, so the old sequence stays. A changed value gets a new row with a higher sequence,
    // behind its equals.
    database_.Run("DELETE FROM statistics WHERE player_id = ? AND name = ? AND value <> ?", playerId, name, value);
    database_.Run("INSERT INTO statistics (player_id, name, value) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", playerId,
                  name, value);
}

void Statistics::Remove(std::string_view playerId, std::string_view name) {
    database_.Run("DELETE FROM statistics WHERE player_id = ? AND name = ?", playerId, name);
}

std::vector<protocol::LeaderboardEntry> Statistics::Page(std::string_view name, int start, int count) const {
    auto rows = database_.Query(
        "SELECT player_id, display_name, value FROM statistics JOIN players ON players.id = player_id "
        "WHERE name = ? ORDER BY value DESC, sequence LIMIT ? OFFSET ?",
        name, count, start);
    std::vector<protocol::LeaderboardEntry> entries;
    for (int position = start; rows.Step(); ++position) {
        entries.push_back({.playerId = rows.Text(0),
                           .displayName = rows.Text(1),
                           .position = position,
                           .value = rows.Int(2),
                           .profile = {rows.Text(1)}});
    }
    return entries;
}

std::vector<protocol::LeaderboardEntry> Statistics::Around(std::string_view name, std::string_view playerId,
                                                           int count) const {
    const std::optional<Rank> rank = RankOf(name, playerId);
    return rank ? Page(name, PageAround(*rank, count), count) : std::vector<protocol::LeaderboardEntry>();
}

std::optional<Statistics::Rank> Statistics::RankOf(std::string_view name, std::string_view playerId) const {
    // Counts the rows ahead of the player, so the leader has position 0. The tie-break must match
    // the ordering in Page.
    auto row = database_.Query(
        "SELECT count(*), sum(other.value > own.value OR (other.value = own.value AND other.sequence < own.sequence)), "
        "own.value FROM statistics own JOIN statistics other USING (name) WHERE own.player_id = ? AND name = ?",
        playerId, name);
    // An aggregate without GROUP BY yields a row even when nothing matches, so a zero count marks
    // the absent player.
    if (!row.Step() || row.Int(0) == 0) return std::nullopt;
    return Rank{.position = row.Int(1), .size = row.Int(0), .value = row.Int(2)};
}

int PageAround(const Statistics::Rank& rank, int count) {
    // With position 9, size 10 and count 5, 9 - 2 = 7 is cut to 5, giving a full last page. The
    // inner max keeps the upper bound from going negative on boards shorter than a page.
    return std::clamp(rank.position - count / 2, 0, std::max(rank.size - count, 0));
}

}  // namespace strivix::server
