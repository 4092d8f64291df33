/*
 * Carries a claim from the button press to the save. The press asks the controller for the rewards
 * due now, then opens a chest, offers the token store or shows the reward screen. Unless the store
 * was offered, it then records the claim, marks the tile and shows the day as claimed. The claim
 * is reported at once for a chest, and otherwise when the player continues from the reward screen.
 */
#include "app/i_controller_manager.h"
#include "app/ui/overlay_view.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/calendars/qvd_daily_rewards_view.h"
#include "liveops/claims.h"
#include "match_ui/rewards/offers.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void QVDDailyRewardsView::OfferClaims(int index, Action markTile) {
    const auto bind = [&](Ref<Button> button, Claim claim) {
        // The index, the callback and the kind of claim are copied, since the press comes after
        // this method has returned.
        button->SetOnClick({this, [=, this] { OnClaimedPressed(index, markTile, claim); }});
    };
    bind(claimButton, Claim::Plain);
    bind(doubleRewardButton, Claim::Double);
    bind(trippleRewardButton, Claim::Triple);
    tripleCost->SetText(ToText(DailyPrizeCost(*controllerManager)));
    ShowClaimButtons(true);
}

void QVDDailyRewardsView::OnClaimedPressed(int index, Action markTile, Claim claim) {
    if (!RequireConnection(*controllerManager)) return;
    // Not the tile's rewards: if midnight has passed meanwhile, the new day is the one that gets recorded.
    const RewardList rewards = qvdDailyRewardsController->GetLatestDailyReward(/*saveValues=*/false);
    if (rewards.empty()) return ShowStatus("not.available");

    const CalendarPrize prize(controllerManager, rewards);
    const bool tooDear = controllerManager->getPlayfabDataProvider()->GetTokens() < DailyPrizeCost(*controllerManager);
    // The chest comes before the token check, so the three buttons do the same on such a day. No
    // reward screen follows to report the claim, so it is reported here.
    if (prize.HasChest()) {
        prize.OpenChests("Daily Rewards");
        ReportClaim(index, {});
    } else if (claim == Claim::Triple && tooDear) {
        LogError("No puedes pillar eso triple");
        OfferTokenStore(Self(), "insufficient.game.tokens.for.triple",
                        controllerManager->getAddressableController()->getImageData("GameGems_Warning"),
                        {this, &QVDDailyRewardsView::GetTokens});
        // Nothing has been recorded yet, so the day stays open and the buttons stay up for another
        // try.
        return;
    } else {
        ShowClaimedRewards(prize.Owe(), index, claim);
    }

    // Recorded only after the rewards were read: once saved, the same call gives an empty list
    // until the next midnight.
    qvdDailyRewardsController->GetLatestDailyReward(/*saveValues=*/true);
    markTile();
    ShowStatus("claimed");
}

void QVDDailyRewardsView::ShowClaimedRewards(const RewardList& rewards, int index, Claim claim) {
    const auto onContinue = [=, this] {
        ReportClaim(index, rewards);
        OnBackPressed();
    };
    OverlayView::ShowRewardUI(controllerManager, rewards, {this, onContinue}, claim == Claim::Double,
                              claim == Claim::Triple, DailyPrizeCost(*controllerManager),
                              /*rewardScreenCustomization=*/{},
                              /*forceReward=*/claim != Claim::Plain);
}

void QVDDailyRewardsView::ReportClaim(int index, const RewardList& rewards) {
    controllerManager->getAnalyticsDataController()->LoLoginCalendarClaim(ToText(calender->calenderId), ToText(index),
                                                                          /*completed=*/true, rewards);
}

void QVDDailyRewardsView::GetTokens() {
    if (OpenTokenStore(controllerManager, {this, [this] { SetShown(true); }})) SetShown(false);
}

// The panel is only made transparent and closed to touches. As it stays active, it keeps its
// subscription to the tiles' event.
void QVDDailyRewardsView::SetShown(bool shown) {
    parentPanel->SetAlpha(shown ? 1 : 0);
    parentPanel->SetBlocksTouches(shown);
}

}  // namespace strivix
