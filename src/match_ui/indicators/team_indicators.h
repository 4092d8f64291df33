#pragma once

#include "app/common.h"

namespace strivix {

class ObjectFollower;
class PlayerControllerV3;
struct OutlineMaterial;

/// Shows who is who: a marker under the controlled character, one under each teammate, and the teams' outlines.
class TeamIndicators final : public Component {
public:
    void NewPlayerActive(Ref<PlayerControllerV3> player);
    void PrepareOutline();
    void DisableOutline();

    void Describe(Description& description) override;

private:
    void OnStart() override { StartRoutine(MarkTeams()); }
    Routine MarkTeams();

    Ref<ObjectFollower> playerFollower;
    std::vector<Ref<ObjectFollower>> allyFollowers;
    bool outline = false;
    Shared<OutlineMaterial> playerTeamOutlineMaterial, enemyTeamOutlineMaterial;

    std::vector<Ref<Object>> playersInYourTeam;  ///< The first controlled character comes first.
};

}  // namespace strivix
