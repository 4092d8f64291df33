#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace strivix::platform {

ENGINE_ENUM(ReviewError, NoError, StoreNotFound, InvalidRequest)

/// A prepared rating dialog; good for one launch.
struct ReviewToken {
    int id = 0;
};

/// The store's rating dialog. It never tells whether the dialog was shown.
class Review {
public:
    virtual ~Review() = default;

    virtual void RequestFlow(engine::Callback<ReviewError, ReviewToken> onDone) = 0;
    virtual void LaunchFlow(ReviewToken token, engine::Callback<ReviewError> onDone) = 0;
};

/// The store's reward for players who registered before the game came out.
class PreRegistrationStore {
public:
    virtual ~PreRegistrationStore() = default;

    virtual bool HasStarted() const = 0;
    virtual bool IsRewardPending() const = 0;

    engine::Event<const std::string& /*productId*/, const std::string& /*message*/> onReward;
};

}  // namespace strivix::platform
