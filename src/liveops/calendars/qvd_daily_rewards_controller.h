#pragma once

#include "liveops/calendars/i_qvd_daily_rewards_controller.h"

namespace strivix {

class QVDDailyRewardsController final : public Component, public IQVDDailyRewardsController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
};

}  // namespace strivix
