/*
 * Declares the panel that shows the calendar, lets the player select a day and runs the claim. The
 * state set at opening serves both halves: the grid compares its days with the stored indices, and
 * the claim uses the same controller and calendar.
 */
#pragma once

#include "app/records/calendars.h"
#include "app/records/player_records.h"
#include "app/ui/ui_base_panel.h"

namespace strivix {

class IQVDDailyRewardsController;

/// The calendar of daily rewards. The claim is in qvd_daily_rewards_view_claim.cpp.
class QVDDailyRewardsView final : public UIBasePanel {
public:
    /// `dailyRewardId` is the index of today. Without a calendar it says that there are no rewards.
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, bool appOpenedToday,
                        Shared<Calender> calendar, int dailyRewardId,
                        Shared<PlayerDailyRewardsData> playerDailyRewardsData, int currentDay, Action preRegistration);
    void OnActivated() override;
    void OnDeactivated() override;

    void Describe(Description& description) override;

private:
    // Only Triple is checked against the player's tokens, and only on a day without a chest.
    enum class Claim { Plain, Double, Triple };

    void OnEnable() override;
    void OnDisable() override;
    void OnBackPressed();

    void Init();
    void ShowSmallerContainer();
    void SetFrameHeight(float height);
    Ref<Object> ScrollbarObject() const;
    void AssignValues();
    void ScrollValue(int index);
    void ShowInformation(bool shown);
    void OnClickShowMore();
    void OnClickInfoAboutDailyRewards();
    void OnClickBackToDailyRewards();
    bool IsClaimed(int index) const;

    void CheckDailyRewardsStataus(const Picture& sprite, int index, Action action);
    void ShowStatus(std::string_view key, Color color = {1, 1, 1});
    void ShowClaimButtons(bool shown);

    void OfferClaims(int index, Action markTile);
    void OnClaimedPressed(int index, Action markTile, Claim claim);
    void ShowClaimedRewards(const RewardList& rewards, int index, Claim claim);
    void ReportClaim(int index, const RewardList& rewards);
    void GetTokens();
    // Hides the panel without switching it off, while the token store is open.
    void SetShown(bool shown);

    Ref<Object> container;
    Template dailyRewardsItem;
    Ref<ScrollView> scrollRect;
    Ref<Widget> dailyRewardsContainer;
    Ref<CanvasGroup> tutorialPanel, DailyRewardsPanel;
    Ref<Button> backButton, showMoreButton, infoAboutDailyRewards, backToDailyRewardsPanel;
    Ref<Button> claimButton, doubleRewardButton, trippleRewardButton;
    Ref<Label> timeRemainingForNewDailyRewards, noRewardsAvailableText, rewardTime, rewardStatus, rewardsCount,
        tripleCost;
    Ref<Image> rewardsImage;
    Color missedTextColor;

    Ref<IQVDDailyRewardsController> qvdDailyRewardsController;
    Shared<Calender> calender;
    // Shared with the controller, so a claim recorded there is seen by IsClaimed without a new
    // opening.
    Shared<PlayerDailyRewardsData> playerDailyRewardsData;
    bool appOpenedToday = false;
    // The tile treated as today; the controller passes -1 when it has no calendar.
    int dailyRewardId = 0;
    // The upper limit for IsClaimed, counted from the calendar's start even before the first
    // claim, when dailyRewardId is counted from the stored claim time.
    int currentDay = 0;
    // Runs once, when the panel has been deactivated.
    Action preRegistration;
};

}  // namespace strivix
