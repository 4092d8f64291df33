/*
 * Gives derived screens a common header (back button, its caption, currency counter) on top of
 * UIBasePanel's opening and closing. A derived screen opens through InitializeView, pairs
 * SubscribeToEvents with UnsubscribeFromEvents, and overrides OnBackPressed, which does nothing
 * here.
 */
#include "menus/common/base_menu_view.h"

#include "app/ui/currency_counter.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace strivix {

void BaseMenuView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, _backButton, _backButtonText, _currencyCounter);
}

void BaseMenuView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                  AnimationType animationType, Ease preferredActivationEase,
                                  Ease preferredDeactivationEase, float transitionTime,
                                  Ref<Widget> childPanelToJumpBack, bool shouldIgnoreTimeScale) {
    initializeView(parentPanel, controllerManager, animationType, preferredActivationEase, preferredDeactivationEase,
                   transitionTime, childPanelToJumpBack, shouldIgnoreTimeScale);
}

void BaseMenuView::SubscribeToEvents() {
    // Two subscriptions in a row, without an unsubscribe between them, still give one
    // OnBackPressed per tap, because the earlier listener goes first.
    UnsubscribeFromEvents();
    _backButton->onClick.Add(this, &BaseMenuView::OnBackPressed);
}

void BaseMenuView::UnsubscribeFromEvents() {
    _backButton->onClick.Remove(this, &BaseMenuView::OnBackPressed);
}

void BaseMenuView::SetBackButtonText(std::string text) {
    _backButtonText->SetText(std::move(text));
}

}  // namespace strivix
