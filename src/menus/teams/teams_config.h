#pragma once

#include "app/records/enums.h"
#include "app/records/find_by.h"
#include "app/records/team_id.h"

namespace strivix {

/// A club.
struct TeamConfig {
    std::string name;
    strivix::Team Team = strivix::Team::None;
    Picture Icon;
    int avatarId = 0;   ///< Its shirt in the avatar catalogue.
    std::string dspId;  ///< As the save's `favoriteTeam` keeps it.
    Picture SmallIcon;
    ENGINE_RECORD(name, Team, Icon, avatarId, dspId, SmallIcon)
};

/// The remote asset "teams_config".
struct TeamsConfig {
    TeamIDGenerator teamIds;
    std::vector<Shared<TeamConfig>> Teams;  ///< In display order.
    ENGINE_RECORD(teamIds, Teams)

    /// Empty for an unknown club.
    Shared<TeamConfig> Find(std::string_view dspId) const { return FindBy(Teams, &TeamConfig::dspId, dspId); }
    Shared<TeamConfig> Find(Team team) const { return FindBy(Teams, &TeamConfig::Team, team); }

    Picture GetTeamIcon(Team team) const { return Find(team) ? Find(team)->Icon : Picture(); }
    Picture GetTeamIconSmall(Team team) const { return Find(team) ? Find(team)->SmallIcon : Picture(); }
    /// -1 for an unknown club.
    int GetTeamAvatarID(std::string_view dspID) const { return Find(dspID) ? Find(dspID)->avatarId : -1; }
};

}  // namespace strivix
