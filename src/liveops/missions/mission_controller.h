#pragma once

#include "liveops/missions/i_mission_controller.h"

namespace strivix {

class MissionController final : public Component, public IMissionController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    bool GetCompletedMission(MissionType type) override { return {}; }
    void UpdatePlayer(Ref<PlayerControllerV3> player) override {}
    void DailyMissionsClear() override {}
    void WeeklyMissionsClear() override {}
};

}  // namespace strivix
