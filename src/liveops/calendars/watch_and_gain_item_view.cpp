/*
 * Shows one step of the video ladder and pays it out after a rewarded ad. Init draws the step by
 * its status; a tap on the video button subscribes to the ad events and starts the ad. A
 * successful result leads to OnAdCompleted, which makes the reward due, claims the step and has
 * the dashboard rebuild the items. A dismissal that comes before any result only triggers the
 * rebuild.
 */
#include "liveops/calendars/watch_and_gain_item_view.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/ads/ads.h"
#include "liveops/claims.h"
#include "menus/i_dashboard_controller.h"

namespace strivix {

ENGINE_COMPONENT(WatchAndGainItemView);

void WatchAndGainItemView::Describe(Description& description) {
    ENGINE_FIELDS(description, _disableForeground, _itemSprite, _checkImage, _itemText, _videoButton);
}

void WatchAndGainItemView::Init(IControllerManager* controllerManager, Shared<Calender> currentCalendar,
                                int indexReward, Status status, const Picture& sprite) {
    _controllerManager = controllerManager;
    _currentCalendar = currentCalendar;
    UIHelper::ShowOrHide(_itemSprite, sprite);
    // The three overlays exclude each other: a check mark on claimed steps, the video button on
    // the current one, the dimming foreground on later ones.
    _checkImage->Self()->SetActive(status == Status::BEFORE);
    _videoButton->Self()->SetActive(status == Status::CURRENT);
    _disableForeground->SetActive(status == Status::AFTER);
    _videoButton->SetOnClick({this, &WatchAndGainItemView::OnVideoButtonClicked});
    // indexReward must lie within multipleRewards, as this access is not range-checked.
    SetTextData(currentCalendar->multipleRewards[indexReward]->rewards);
}

// Describes the first reward only. Equal bounds of 5 and 5 give "x 5", bounds of 5 and 10 give "x
// 5-10"; a chest or an empty list gives no text.
void WatchAndGainItemView::SetTextData(const RewardList& rewards) {
    if (rewards.empty() || rewards.front()->rewardType == RewardType::Lootbox) return _itemText->SetText("");
    const int min = rewards.front()->rewardMinValue, max = rewards.front()->rewardMaxValue;
    _itemText->SetText(Format(min == max ? "x {0}" : "x {0}-{1}", min, max));
}

void WatchAndGainItemView::OnVideoButtonClicked() {
    // Hidden before the ad starts, so that a second tap cannot request another one.
    _videoButton->Self()->SetActive(false);
    // Drops subscriptions left from an earlier tap, which would otherwise handle one result twice.
    // The new ones are in place before the ad is requested, so an immediate result is not missed.
    StopListening();
    Ads::OnAdDimished.Add(this, &WatchAndGainItemView::OnAdDismished);
    Ads::OnAdResult.Add(this, &WatchAndGainItemView::OnShowAdResult);
    Ads::ShowRewarded(Constants::AD_WATCH_AND_GAIN);
}

void WatchAndGainItemView::StopListening() {
    Ads::OnAdDimished.RemoveAll(this);
    Ads::OnAdResult.RemoveAll(this);
}

void WatchAndGainItemView::OnShowAdResult(bool success) {
    // Ends both subscriptions before anything is paid: one ad yields at most one reward, and a
    // later dismissal no longer reaches this item.
    StopListening();
    if (success) return OnAdCompleted();
    AlertView::ShowPopupWithNoOption(Translate("no.ads.found"), Translate("no.ads.found.try.after.sometime"));
}

void WatchAndGainItemView::OnAdCompleted() {
    // Offline, the method ends before anything is owed or claimed, so the step stays current.
    if (!RequireConnection(*_controllerManager)) return;
    // The step to pay is read from the controller now, not remembered from Init, so the reward
    // matches the step that IncrementRewardsClaimed goes on to count.
    const Ref<IWatchAndGainController> ladder = _controllerManager->getWatchAndGainController();
    const CalendarPrize prize(_controllerManager,
                              _currentCalendar->multipleRewards.at(ladder->GetCurrentIndexReward())->rewards);
    const Action rebuild(_controllerManager->getDashboardController(), &IDashboardController::RefreshWatchAndGainItems);

    if (prize.HasChest()) {
        prize.OpenChests("Watch and Gain");
    } else {
        OverlayView::ShowRewardUI(_controllerManager, prize.Owe(), rebuild);
    }
    // The step is claimed as its reward is owed, when the reward screen opens rather than when it closes: the screen
    // credits the reward as it opens, and a game closed before the screen was would otherwise pay the step again.
    ladder->IncrementRewardsClaimed(*_currentCalendar);
    // OpenChests takes no callback, so the chest path rebuilds here, after the increment, and the
    // new items see the raised count. The other path has handed the rebuild to the reward screen.
    if (prize.HasChest()) rebuild();
}

void WatchAndGainItemView::OnAdDismished() {
    StopListening();
    _controllerManager->getDashboardController()->RefreshWatchAndGainItems();
}

}  // namespace strivix
