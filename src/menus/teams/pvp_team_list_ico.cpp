/*
 * Puts a club's crest into an image, from the list set in the scene or, for a code whose club is
 * not listed, through PVPUtils. The overload for a code first turns it into a Team and then tries
 * the other one.
 */
#include "menus/teams/pvp_team_list_ico.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "pvp/pvp_utils.h"

namespace strivix {

ENGINE_COMPONENT(PvPTeamListIco);

void PvPTeamListIco::Describe(Description& description) {
    ENGINE_FIELDS(description, teamImages);
}

namespace {

void WarnNotListed(Team team) {
    XDebug::LogWarning(Format("Team ID <color=white>{0}</color> not found in the list of team images", team), Mask::UI);
}

}  // namespace

bool PvPTeamListIco::GetTeam(Team aTeam, Ref<Image> outImage) const {
    const auto listed = std::ranges::find(teamImages, aTeam, &TeamImageIco::team);
    if (listed == teamImages.end()) {
        WarnNotListed(aTeam);
        // The image is still untouched here, and the overload below relies on this false to start
        // its fallback.
        return false;
    }
    outImage->SetOverridePicture(listed->teamSprite);
    return true;
}

void PvPTeamListIco::GetTeam(const std::string& teamCode, Ref<Image> outImage) const {
    const Team team = PVPUtils::GetTeamFromCode(teamCode);
    if (GetTeam(team, outImage)) return;
    WarnNotListed(team);
    PVPUtils::GetTeamFromCode(teamCode, outImage);
}

}  // namespace strivix
