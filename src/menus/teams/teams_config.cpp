/*
 * Looks up a club's readable name and stores a reduced copy of the club list as JSON text.
 */
#include "menus/teams/teams_config.h"

#include "engine/core/format.h"
#include "engine/core/preferences.h"

namespace strivix {

std::string TeamsConfig::GetTeamName(std::string_view dspID) const {
    // Searches teamIds, not Teams, so a club that Find knows can still lack a name here.
    const auto found = std::ranges::find(teamIds.Teams, dspID, &TeamID::IdTeam);
    return found == teamIds.Teams.end() ? std::string() : found->Name;
}

void TeamsConfig::Save() const {
    SerializedTeamsData copy;
    for (const Shared<TeamConfig>& club : Teams)
        copy.teams.push_back({club->dspId, ToText(club->Team), club->avatarId});
    Preferences::SetString(saveKey, ToJsonText(copy));
}

}  // namespace strivix
