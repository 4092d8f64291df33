#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

struct Reward;

/// The calendar of daily rewards.
class IQVDDailyRewardsController : public IControllerBase {
public:
    virtual bool isDailyRewardAvailable() = 0;
    virtual std::vector<Shared<Reward>> GetLatestDailyReward(bool saveValues) = 0;
    virtual void ViewInitailize(bool appOpened, Action preRegistration) = 0;
};

}  // namespace strivix
