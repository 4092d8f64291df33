/*
 * Obtains a token from the platform's review service at start-up and spends it when the rating
 * dialog is wanted. RequestForReviewFlow stores the token, LoadReviewPopup launches the dialog
 * with it, and OnLaunched discards it. Without a token, or if the launch fails, the store page
 * opens.
 */
#include "app/review_controller.h"

#include "app/constants.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "platform/links.h"
#include "platform/services.h"

namespace strivix {

using platform::ReviewError;
using platform::ReviewToken;

ENGINE_COMPONENT(ReviewController);

void ReviewController::Initialize(IControllerManager*) {
    XDebug::Log("[Review]: Initializing Review controller", Mask::Game);
    OnInitialized();
}

void ReviewController::OnInitialized() {
    XDebug::Log("[Review]: Requesting for review flow", Mask::Game);
    RequestForReviewFlow(
        [] { XDebug::Log("[Review]: Assigning PlayReviewInfo object.. Process complete", Mask::Game); });
}

// The token is stored before `callback` runs, so the callback may call LoadReviewPopup straight
// away. On an error, the token held before, if any, stays.
void ReviewController::RequestForReviewFlow(Callback<ReviewToken> callback) {
    const auto onAnswer = [this, callback](ReviewError error, ReviewToken token) {
        XDebug::Log("[Review]: Request flow operation result received! " + EnumName(error), Mask::Game);
        if (error != ReviewError::NoError) return XDebug::LogError("Review Error => " + EnumName(error), Mask::Game);
        _playReviewInfo = token;
        callback(token);
    };
    platform::Get().review.RequestFlow({this, onAnswer});
}

void ReviewController::LoadReviewPopup() {
    XDebug::Log("[Review]: Load Review Popup", Mask::Game);
    if (!_playReviewInfo) return LoadAppUrl();
    XDebug::Log("[Review]: Launching review flow", Mask::Game);
    platform::Get().review.LaunchFlow(*_playReviewInfo, {this, &ReviewController::OnLaunched});
}

// The token is dropped whether or not the launch succeeded. Another dialog needs a new
// RequestForReviewFlow; until one succeeds, LoadReviewPopup opens the store page.
void ReviewController::OnLaunched(ReviewError error) {
    _playReviewInfo.reset();
    if (error == ReviewError::NoError) return;
    XDebug::LogError("[Review]: Review flow error " + EnumName(error), Mask::Game);
    LoadAppUrl();
}

void ReviewController::LoadAppUrl() {
    platform::Get().links.Open(Constants::APPLICATION_GOOGLE_STORE_LINK);
}

}  // namespace strivix
