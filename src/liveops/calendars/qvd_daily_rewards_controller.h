#pragma once

#include "liveops/calendars/i_qvd_daily_rewards_controller.h"

namespace strivix {

class QVDDailyRewardsController final : public Component, public IQVDDailyRewardsController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    bool isDailyRewardAvailable() override { return {}; }
    std::vector<Shared<Reward>> GetLatestDailyReward(bool saveValues) override { return {}; }
    void ViewInitailize(bool appOpened, Action preRegistration) override {}
};

}  // namespace strivix
