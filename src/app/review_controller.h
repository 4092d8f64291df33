#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "platform/app_store.h"

namespace strivix {

/// Asks the store for its rating dialog. One request is prepared at start-up, so that the dialog opens at once; without
/// one, the game's page in the store opens instead.
class ReviewController final : public Component, public IControllerBase {
public:
    void Initialize(IControllerManager* controllerManager) override;
    void OnInitialized() override;

    /// `callback` runs only if the store prepares a request.
    void RequestForReviewFlow(Callback<platform::ReviewToken> callback);
    void LoadReviewPopup();
    void LoadAppUrl();

private:
    void OnLaunched(platform::ReviewError error);

    std::optional<platform::ReviewToken> _playReviewInfo;
};

}  // namespace strivix
