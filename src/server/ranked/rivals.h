#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"

namespace strivix::server {

class Call;

/// The title data "PVP_Rivals": players whom the service keeps on the rating board beside the people, so that a
/// board has neighbours from the first day. Each climbs at a pace of its own from the start of every season.
struct RivalRules {
    std::vector<std::string> rivals;  ///< "name&club", as in a player's display info.
    int pointsPerDay = 30;  ///< The average pace; the slowest climb at a fifth of it, the fastest at 1.8 times.
    ENGINE_RECORD(rivals, pointsPerDay)
};

/// A rival as it stands on the board.
struct Rival {
    std::string playerId;
    std::string displayInfo;
    int rating = 0;
};

/// The listed rivals at the present hour of the current season, best first. They live in no table: each call works
/// them out afresh, so that reading a board writes nothing. Without the title data there are none.
std::vector<Rival> RivalsNow(const Call& call);

}  // namespace strivix::server
