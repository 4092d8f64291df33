#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;

/// The two rewards that an account gets once: for being at a place, and for having registered before the game came out.
class OneTimeRewards final : public Tracked {
public:
    /// Offers both, in turn. While the position is unknown, `menu` waits for it as long as it is shown.
    void GiveLocationBasedReward(IControllerManager* hub, Ref<Component> menu);
    void ProcessPreRegistration(IControllerManager* hub);

private:
    Routine checkForPreRegistrationRewardProcessed();
    bool IsLocationRewardDue() const;
    bool IsLocationValid() const;
    void ProcessLocationReward();
    void PayLocationReward();
    void OnPreRegistrationReward();
    void GivePreRegistrationReward();

    IControllerManager* hub = nullptr;
    bool isPreRegisterRewardGivenAfterProcess = false;
};

}  // namespace strivix
