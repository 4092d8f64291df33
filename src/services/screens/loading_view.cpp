/*
 * Draws the loading gauge and follows the loading controller's success and failure events.
 * InitializeView() subscribes and opens the view; either event unsubscribes and closes it, and a
 * failure also offers a return to the boot scene.
 */
#include "services/screens/loading_view.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_loading_controller.h"
#include "app/i_scene_controller.h"
#include "app/localisation/translate.h"
#include "app/ui/alert_view.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace strivix {
namespace {

// Shared by all tweens of the gauge, so an update can stop the one before it.
constexpr char kTweenId[] = "loading";
// A speed, not a duration: filling a quarter of the gauge takes 0.25 seconds.
constexpr float kFillPerSecond = 1;

}  // namespace

ENGINE_COMPONENT(LoadingView);

void LoadingView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, LoadingFill, text);
}

void LoadingView::InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager) {
    initializeView(panel, controllerManager, AnimationType::FADE, Ease::OutSine, Ease::InSine, /*transitionTime=*/0);
    // Clears earlier subscriptions, so that a repeated call does not handle one event twice.
    DeactivateListeners();
    const Ref<ILoadingController> loading = controllerManager->getLoadingController();
    loading->onLoadingFail.Add(this, &LoadingView::OnLoadingFail);
    loading->onLoadingSuccess.Add(this, &LoadingView::OnLoadingSuccess);
    ActivateView();
}

void LoadingView::ActivateView() {
    UIBasePanel::ActivateView();
    LoadingFill->SetFillAmount(0);
}

void LoadingView::DeactivateListeners() {
    const Ref<ILoadingController> loading = controllerManager->getLoadingController();
    loading->onLoadingFail.RemoveAll(this);
    loading->onLoadingSuccess.RemoveAll(this);
}

float LoadingView::GetOverallLoadingProgress() const {
    return LoadingFill->FillAmount();
}

void LoadingView::UpdateLoading(float increment, Action callback, bool requireTween) {
    // Counts from the fill now drawn: 0.8 plus 0.3 stops at 1. An update of 0.2 that meets a tween
    // at 0.3 aims for 0.5, wherever that tween was heading.
    const float target = std::min(LoadingFill->FillAmount() + increment, 1.0f);
    Tweens::Kill(kTweenId);
    if (!requireTween) return LoadingFill->SetFillAmount(target);
    Tweens::Fill(LoadingFill, target, kFillPerSecond).SetSpeedBased().SetId(kTweenId).OnComplete(std::move(callback));
}

void LoadingView::UpdateLabelForDownloading(float progress) {
    // The invariant culture keeps the decimal point the same in every language: 0.5 gives
    // "50.00%".
    text->SetText(Translate("Downloading Assets") + " " + ToText(progress * 100, "F2", Culture::Invariant()) + "%");
}

void LoadingView::OnLoadingSuccess() {
    DeactivateListeners();
    DeactivateView(false);
}

void LoadingView::OnLoadingFail(const std::string& message) {
    DeactivateListeners();
    const Ref<ISceneController> scenes = controllerManager->getSceneController();
    // The button's action holds the scene controller and not this view, which closes on the next
    // line.
    AlertView::ShowPopupWithOneOption(Translate(LocalisationKeys::ERROR), message,
                                      {scenes, [scenes] { scenes->LoadScene(Constants::SCENE_BOOT); }});
    DeactivateView(false);
}

}  // namespace strivix
