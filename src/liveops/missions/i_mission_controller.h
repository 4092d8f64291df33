#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

class PlayerControllerV3;
enum class MissionType;

/// The daily and weekly missions.
class IMissionController : public IControllerBase {
public:
    virtual bool GetCompletedMission(MissionType type) = 0;
    /// The user now steers this character.
    virtual void UpdatePlayer(Ref<PlayerControllerV3> player) = 0;
    virtual void DailyMissionsClear() = 0;
    virtual void WeeklyMissionsClear() = 0;
};

}  // namespace strivix
