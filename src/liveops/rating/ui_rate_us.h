#pragma once

#include "app/common.h"

namespace strivix {

class AnalyticsDataController;
class IControllerManager;

/// The popup, in the overlay, that asks for a rating.
class UiRateUs final : public Component {
public:
    /// `aCallback` runs when either button closes it.
    void Display(IControllerManager* controllerManager, Action aCallback);

    void Describe(Description& description) override;

private:
    void OnCrossClick();
    void OnRateClick();

    Ref<Button> crossButton, rateUSButton;

    Action aCallback;
    Ref<AnalyticsDataController> analyticsDataController;
};

}  // namespace strivix
