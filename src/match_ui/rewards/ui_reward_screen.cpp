#include "match_ui/rewards/ui_reward_screen.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(UiRewardScreen);

void UiRewardScreen::Display(IControllerManager* controllerManager, std::vector<Shared<Reward>> rewards,
                             Action aCallback, bool doubleRewards, bool tripleRewards, int tokensNeeded,
                             Shared<RewardScreenCustomization> rewardScreenCustomization, bool shouldBeconverted,
                             bool forceReward) {
    aCallback();  // PENDING
}

}  // namespace strivix
