#pragma once

#include "engine/scene/service_channel.h"
#include "platform/app_store.h"
#include "platform/desktop/steering.h"

namespace strivix::platform {

/// A desktop has no store: unless steered, there is no rating dialog and no reward for registering early.
class DesktopStore final : public Review, public PreRegistrationStore {
public:
    explicit DesktopStore(Steering& steering) : steering_(steering) {}

    void RequestFlow(engine::Callback<ReviewError, ReviewToken> onDone) override;
    void LaunchFlow(ReviewToken token, engine::Callback<ReviewError> onDone) override;

    bool HasStarted() const override { return true; }
    bool IsRewardPending() const override { return steering_.preRegistrationReward; }

    /// As if the store had just found the player's registration.
    void DeliverReward();

private:
    Steering& steering_;
    int validToken_ = 1;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
