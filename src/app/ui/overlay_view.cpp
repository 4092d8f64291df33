/*
 * Opens shared views over a scene's screens, with one root group that they all fade in and out on.
 * Each static call wraps its view's display call in a closure and hands it to `Host`, which marks
 * the view open, fades the root and only then runs the closure. The view gets an end action that
 * leads to `Release`, which unmarks it and fades again. The list of open views ties this together:
 * it sets the target of each fade and whether the root stays active, so views may overlap.
 */
#include "app/ui/overlay_view.h"

#include "app/records/narrative.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "liveops/rating/ui_rate_us.h"
#include "match_ui/narrative/ui_narative_view.h"
#include "match_ui/rewards/ui_reward_screen.h"
#include "menus/help/tutorial.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(OverlayView);

void OverlayView::Describe(Description& description) {
    ENGINE_FIELDS(description, sceneParent, narrativeViewUI, rewardScreenUI, tutorialScreenUI, rateUS,
                  uiGenericTwoButtonPopup, lootBoxUnlockedUI);
}

void OverlayView::OnCreate() {
    if (!_instance) _instance = this;
}

Template OverlayView::GetGenricPopup() {
    return _instance ? _instance->uiGenericTwoButtonPopup : Template();
}

Template OverlayView::GetLootboxUnlockedUI() {
    return _instance ? _instance->lootBoxUnlockedUI : Template();
}

void OverlayView::ShowNarrativeEvent(IControllerManager* controllerManager, const GamePlayNarative& gamePlayNarative,
                                     Action callback) {
    if (!_instance) return;
    if (!gamePlayNarative.isAvailable()) {
        XDebug::LogError(
            "Narrative called, but there is some problem as it it unavailable. Please check narrative data SO",
            Mask::Game);
        return callback();
    }
    const Ref<UiNarativeView> view = _instance->narrativeViewUI;
    // Captures by value, as the display call runs only after the fade, when the caller's narrative
    // may be gone. The controller manager is copied as a pointer only and must outlive the fade.
    const auto open = [=](Action end) { view->DisplayNarrative(controllerManager, gamePlayNarative, end); };
    _instance->Host(view, Clock::Game, {view, open}, callback);
}

void OverlayView::ShowRewardUI(IControllerManager* controllerManager, std::vector<Shared<Reward>> rewards,
                               Action aCallback, bool doubleRewards, bool tripleRewards, int tokensNeeded,
                               Shared<RewardScreenCustomization> rewardScreenCustomization, bool forceReward) {
    if (!_instance) return;
    const Ref<UiRewardScreen> view = _instance->rewardScreenUI;
    const auto open = [=](Action end) {
        view->Display(controllerManager, rewards, end, doubleRewards, tripleRewards, tokensNeeded,
                      rewardScreenCustomization, /*shouldBeconverted=*/false, forceReward);
    };
    _instance->Host(view, Clock::Game, {view, open}, aCallback);
}

void OverlayView::ShowTutorialUI(IControllerManager* controllerManager, Action aCallBack, bool mandatory) {
    if (!_instance) return;
    const Ref<Tutorial> view = _instance->tutorialScreenUI;
    // On real time the fade completes even while game time stands still; on game time the view
    // would wait for it.
    _instance->Host(view, Clock::Real, {view, [=](Action end) { view->Display(controllerManager, end, mandatory); }},
                    aCallBack);
}

void OverlayView::CloseTutorialUI() {
    if (_instance) _instance->tutorialScreenUI->Dismiss();
}

void OverlayView::ShowRateUS(IControllerManager* controllerManager, Action aCallback) {
    if (!_instance) return;
    const Ref<UiRateUs> view = _instance->rateUS;
    _instance->Host(view, Clock::Game, {view, [=](Action end) { view->Display(controllerManager, end); }}, aCallback);
}

void OverlayView::Host(Owner view, Clock clock, Callback<Action> open, Action callback) {
    const auto onShown = [=, this] {
        MarkOpen(view);  // Again, since its previous showing may have ended meanwhile.
        // If the list emptied during the fade, `settle` has just hidden the root, so it is shown
        // again before the view opens.
        sceneParent->SetAlpha(1);
        open({this, [=, this] { Release(view, clock, callback); }});
    };
    MarkOpen(view);
    FadeRoot(clock, {this, onShown});
}

bool OverlayView::IsShowing() const {
    // After the last `Release` the list is empty, but the root stays active until its fade has
    // settled.
    return !openViews.empty() || (sceneParent && sceneParent->Self()->IsActiveInScene());
}

void OverlayView::MarkOpen(Owner view) {
    openViews.push_back(view.GetLifetime());
    sceneParent->Self()->SetActive(true);
}

void OverlayView::Release(Owner view, Clock clock, Action callback) {
    // Erases every entry of this view, so one call undoes both marks that `Host` made. It must
    // precede the fade, which reads the list for its target.
    std::erase(openViews, view.GetLifetime());
    FadeRoot(clock, std::move(callback));
}

/// The root is shown for as long as any view is open.
void OverlayView::FadeRoot(Clock clock, Action then) {
    // Reads the list anew, since it may change during the fade: if a view is marked while the root
    // fades to 0, this sets 1 and keeps it active.
    const auto settle = [this, then] {
        sceneParent->SetAlpha(openViews.empty() ? 0 : 1);
        sceneParent->Self()->SetActive(!openViews.empty());
        then();
    };
    Tweens::Fade(sceneParent, openViews.empty() ? 0 : 1, kFadeSeconds)
        .SetUnscaled(clock == Clock::Real)
        .OnComplete({this, settle});
}

}  // namespace strivix
