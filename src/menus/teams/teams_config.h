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

/// A club in the stored copy of the list.
struct SerializedTeamData {
    std::string dspId;
    std::string team;  ///< The name of its `Team`.
    int avatarId = 0;
    ENGINE_RECORD(dspId, team, avatarId)
};

struct SerializedTeamsData {
    std::vector<SerializedTeamData> teams;
    ENGINE_RECORD(teams)
};

/// The remote asset "teams_config".
struct TeamsConfig {
    static constexpr char saveKey[] = "TeamData";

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
    /// The name that players read; empty for an unknown club.
    std::string GetTeamName(std::string_view dspID) const;

    /// Writes a copy of the list into the plain preferences.
    void Save() const;
};

}  // namespace strivix
