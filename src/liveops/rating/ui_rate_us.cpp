/*
 * Shows the popup that asks for a rating and closes it from either button. Both run the caller's
 * callback before the popup is hidden, and the rate button also logs a rating.
 */
#include "liveops/rating/ui_rate_us.h"

#include "app/i_controller_manager.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

// Logged for each tap on the rate button, since the popup asks for no number.
constexpr int kTopRating = 5;

}  // namespace

ENGINE_COMPONENT(UiRateUs);

void UiRateUs::Describe(Description& description) {
    ENGINE_FIELDS(description, crossButton, rateUSButton);
}

void UiRateUs::Display(IControllerManager* controllerManager, Action aCallback) {
    // The parameter hides the member of the same name, hence `this->`.
    this->aCallback = std::move(aCallback);
    analyticsDataController = controllerManager->getAnalyticsDataController();
    crossButton->SetOnClick({this, &UiRateUs::OnCrossClick});
    rateUSButton->SetOnClick({this, &UiRateUs::OnRateClick});
    Self()->SetActive(true);
}

void UiRateUs::OnCrossClick() {
    aCallback();
    Self()->SetActive(false);
}

void UiRateUs::OnRateClick() {
    aCallback();
    analyticsDataController->LogAppRated(kTopRating);
    Self()->SetActive(false);
}

}  // namespace strivix
