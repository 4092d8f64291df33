#pragma once

#include <string_view>
#include <vector>

#include "protocol/leaderboards.h"
#include "server/ranked/rivals.h"
#include "server/statistics.h"

namespace strivix::server {

/// The board of the rating: the people's ratings, and the rivals among them as they stand at this hour. Reading it
/// writes nothing. Among equal ratings the rivals come first, as the ones who have been there longer, mostly.
class RatingBoard {
public:
    explicit RatingBoard(Call& call);

    std::vector<protocol::LeaderboardEntry> Page(int start, int count) const;
    std::vector<protocol::LeaderboardEntry> Around(std::string_view playerId, int count) const;

private:
    int RivalsAbove(int rating) const;

    Statistics people_;
    std::vector<Rival> rivals_;  // best first
};

}  // namespace strivix::server
