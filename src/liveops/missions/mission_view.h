#pragma once

#include "app/records/missions.h"
#include "app/ui/ui_base_panel.h"
#include "engine/core/time_span.h"

namespace strivix {

class IMissionController;

/// The daily and weekly missions, each with its bonus and the time left.
class MissionView final : public UIBasePanel {
public:
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager);
    void OnActivated() override;
    void OnDeactivated() override;

    void Describe(Description& description) override;

private:
    void onClickDaily() { ShowTab(MissionType::Daily); }
    void onClickWeekly() { ShowTab(MissionType::Weekly); }
    void OnProceed();
    void OnClickBonusRewardCollect();

    void ShowTab(MissionType tab);
    void StyleTab(Ref<Button> button, bool selected);
    void Missions();
    /// Everything but the rows.
    void ShowProgress();
    // The controller's news: a period has ended, or a mission was collected.
    void OnTimeCompleted() { ShowProgress(); }
    void CompletedMission() { ShowProgress(); }
    void CheckProgress();
    void CollectButtonActivate();
    void CheckNotificationBadges();
    Routine StartTimer(TimeSpan interval);
    void ShowTimeLeft(TimeSpan left);

    Template missionItem, baseCheck;
    Ref<Object> bonusRewardBar, missionComplete, itemParent, progressContainer;
    Ref<Object> dailyNotificationBadge, weeklyNotificationBadge;
    Ref<Button> backButton, dailyButton, weeklyButton, bonusRewardsCollectButton;
    Ref<Label> timerText, timeRemainingForNewMission, bonusRewardTitle;
    Color buttonSelected, buttonIdle;            ///< Of a tab.
    Color buttonSelectedColor, buttonIdleColor;  ///< Of its caption.
    Picture check;

    Ref<IMissionController> missionController;
    MissionType type = MissionType::Daily;
    Routine timerCoroutine;
};

}  // namespace strivix
