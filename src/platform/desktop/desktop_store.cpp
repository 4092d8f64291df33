/*
 * Plays the store's review flow and early reward from the steering.
 */
#include "platform/desktop/desktop_store.h"

namespace strivix::platform {

void DesktopStore::RequestFlow(engine::Callback<ReviewError, ReviewToken> onDone) {
    const ReviewError error = steering_.reviewAvailable ? ReviewError::NoError : ReviewError::StoreNotFound;
    // The count starts at 1 and goes up, so 0 marks a token that cannot launch.
    const ReviewToken token{steering_.reviewAvailable ? validToken_ : 0};
    channel_.Answer({engine::kNoOwner, [onDone, error, token] { onDone(error, token); }});
}

void DesktopStore::LaunchFlow(ReviewToken token, engine::Callback<ReviewError> onDone) {
    const bool launched = token.id == validToken_ && !steering_.reviewLaunchFails;
    // Any launch, even a failed one, spends the token: after token 1 only 2 is accepted, which
    // takes a new RequestFlow().
    ++validToken_;
    channel_.Request([launched] { return launched ? ReviewError::NoError : ReviewError::InvalidRequest; }, onDone);
}

void DesktopStore::DeliverReward() {
    steering_.preRegistrationReward = true;
    channel_.Answer({engine::kNoOwner, [this] { onReward.Raise("pre_registration", ""); }});
}

}  // namespace strivix::platform
