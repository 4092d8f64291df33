#include "menus/teams/pvp_team_list_ico.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"

namespace strivix {

ENGINE_COMPONENT(PvPTeamListIco);

void PvPTeamListIco::Describe(Description& description) {
    ENGINE_FIELDS(description, teamImages);
}

bool PvPTeamListIco::GetTeam(Team aTeam, Ref<Image> outImage) const {
    const auto listed = std::ranges::find(teamImages, aTeam, &TeamImageIco::team);
    if (listed == teamImages.end()) {
        XDebug::LogWarning(Format("Team ID <color=white>{0}</color> not found in the list of team images", aTeam),
                           Mask::UI);
        return false;
    }
    outImage->SetOverridePicture(listed->teamSprite);
    return true;
}

void PvPTeamListIco::GetTeam(const std::string& teamCode, Ref<Image> outImage) const {
    const Shared<TeamConfig> club =
        MainApplication::Hub()->getAddressableController()->getTeamsConfig()->Find(teamCode);
    if (!GetTeam(club ? club->Team : Team::None, outImage) && club) outImage->SetOverridePicture(club->Icon);
}

}  // namespace strivix
