#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;
struct Reward;
struct RewardScreenCustomization;

/// The screen, in the overlay, that shows rewards and credits them.
class UiRewardScreen : public Component {
public:
    void Display(IControllerManager* controllerManager, std::vector<Shared<Reward>> rewards, Action aCallback,
                 bool doubleRewards, bool tripleRewards, int tokensNeeded,
                 Shared<RewardScreenCustomization> rewardScreenCustomization, bool shouldBeconverted, bool forceReward);
};

}  // namespace strivix
