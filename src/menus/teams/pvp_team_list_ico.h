#pragma once

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

struct TeamImageIco {
    Team team = Team::None;
    Picture teamSprite;
    ENGINE_RECORD(team, teamSprite)
};

/// The crests of the online screens. As `"PvPTeamListIco": {"style": "club_crests"}` it lists every club.
class PvPTeamListIco : public Component {
public:
    /// From its own list only. For a club that is not there, the image stays as it is.
    bool GetTeam(Team aTeam, Ref<Image> outImage) const;
    /// By a club's `dspId`, and failing its own list from the league's.
    void GetTeam(const std::string& teamCode, Ref<Image> outImage) const;

    void Describe(Description& description) override;

    /// Set in the scene. The first entry for a club wins.
    std::vector<TeamImageIco> teamImages;
};

}  // namespace strivix
