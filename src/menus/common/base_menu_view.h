#pragma once

#include "app/ui/ui_base_panel.h"

namespace strivix {

class CurrencyCounter;

/// The base of the screens whose header has a captioned back button and the player's balances.
class BaseMenuView : public UIBasePanel {
public:
    void Describe(Description& description) override;

protected:
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                        AnimationType animationType = AnimationType::FADE, Ease preferredActivationEase = Ease::OutSine,
                        Ease preferredDeactivationEase = Ease::InSine,
                        float transitionTime = Constants::BOOT_UI_TRANSITION_TIME,
                        Ref<Widget> childPanelToJumpBack = {}, bool shouldIgnoreTimeScale = false);

    /// The back button never holds the listener twice.
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    /// The text comes translated.
    void SetBackButtonText(std::string text);
    virtual void OnBackPressed() {}

    Ref<Button> _backButton;
    Ref<Label> _backButtonText;
    Ref<CurrencyCounter> _currencyCounter;
};

}  // namespace strivix
