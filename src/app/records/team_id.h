#pragma once

#include "app/common.h"

namespace strivix {

struct TeamID {
    std::string Name;
    std::string IdTeam;  ///< As the save's `favoriteTeam` keeps it.
    std::string ShortClubName;
    int avatarId = 0;
    ENGINE_RECORD(Name, IdTeam, ShortClubName, avatarId)
};

/// The clubs' names and ids, inside the remote clubs asset.
struct TeamIDGenerator {
    std::string teamsJson;
    std::vector<TeamID> Teams;
    ENGINE_RECORD(teamsJson, Teams)

    std::string Print() const { return ToJsonText(*this); }
};

}  // namespace strivix
