/*
 * Shows the missions of the daily or weekly tab with their bonus and a countdown to the end of the
 * period. InitializeView hooks the panel to the mission controller and the buttons, then opens the
 * daily tab. ShowTab is the full redraw: it builds the rows, refreshes the progress and restarts
 * the countdown, which calls ShowTab again when it runs out. The controller's events and the bonus
 * button take the shorter path through ShowProgress. Nearly everything shown is read afresh from
 * the controller, and the view itself keeps just the current tab and the timer.
 */
#include "liveops/missions/mission_view.h"

#include "app/i_controller_manager.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/currency_counter.h"
#include "app/ui/ui_helper.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/missions/i_mission_controller.h"
#include "liveops/missions/mission_item.h"
#include "liveops/ticking.h"
#include "match_ui/audio/audio_keys.h"
#include "menus/common/navigation.h"

namespace strivix {
namespace {

// About 0.38, for the caption of a bonus button that cannot be pressed yet.
constexpr float kLockedCaptionAlpha = 96 / 255.0f;

}  // namespace

ENGINE_COMPONENT(MissionView);

void MissionView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, missionItem, baseCheck, bonusRewardBar, missionComplete, itemParent, progressContainer);
    ENGINE_FIELDS(description, dailyNotificationBadge, weeklyNotificationBadge, backButton, dailyButton, weeklyButton);
    ENGINE_FIELDS(description, bonusRewardsCollectButton, timerText, timeRemainingForNewMission, bonusRewardTitle);
    ENGINE_FIELDS(description, buttonSelected, buttonIdle, buttonSelectedColor, buttonIdleColor, check);
}

// Must run before the panel is used, since the other methods rely on missionController being set
// here.
void MissionView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {
    initializeView(parentPanel, controllerManager);
    missionController = controllerManager->getMissionController();
    // Removing before adding leaves one subscription even if the view is initialized again;
    // otherwise each event would refresh it twice.
    missionController->OnMissionCompletedValueIncreased.RemoveAll(this);
    missionController->OnMissionCompletedValueIncreased.Add(this, &MissionView::CompletedMission);
    missionController->OnDayTimeOver.RemoveAll(this);
    missionController->OnDayTimeOver.Add(this, &MissionView::OnTimeCompleted);

    backButton->SetOnClick({this, &MissionView::OnProceed});
    dailyButton->SetOnClick({this, &MissionView::onClickDaily});
    weeklyButton->SetOnClick({this, &MissionView::onClickWeekly});
    bonusRewardsCollectButton->SetOnClick({this, &MissionView::OnClickBonusRewardCollect});
    ActivateView();
    onClickDaily();
}

void MissionView::OnActivated() {
    UIBasePanel::OnActivated();
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    // The narrative belongs to the first visit. The flag in the player's data is set right after
    // it, so later activations skip it.
    if (!save->missionftue) {
        ShowNarrative(controllerManager);
        save->SetMissionFTUE(true);
    }
    CurrencyCounter::RefreshAll();
}

void MissionView::OnProceed() {
    // A second press while the panel is already closing must not start another deactivation.
    if (!IsClosing()) DeactivateView();
}

// Undoes what opening set up: rows and checks are destroyed and the controller's events are
// released, so a hidden view is not refreshed by them. The controller stores its time before the
// dashboard comes back.
void MissionView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    itemParent->DestroyChildren();
    progressContainer->DestroyChildren();
    missionController->SaveTime();
    missionController->OnMissionCompletedValueIncreased.RemoveAll(this);
    missionController->OnDayTimeOver.RemoveAll(this);
    ReturnToDashboard(controllerManager);
}

// ---- A tab

void MissionView::ShowTab(MissionType tab) {
    type = tab;
    const bool daily = type == MissionType::Daily;
    StyleTab(dailyButton, daily);
    StyleTab(weeklyButton, !daily);
    bonusRewardTitle->SetText(Translate(daily ? "bonus.reward.title" : "bonus.reward.title.week"));

    const TimeSpan interval = missionController->GetTimeSpan(type);  // First, since this may begin a new period.
    Missions();
    ShowProgress();
    // The countdown of the tab shown before must end first, or two of them would write different
    // times into the same labels.
    timerCoroutine.Stop();
    timerCoroutine = StartRoutine(StartTimer(interval));
}

void MissionView::StyleTab(Ref<Button> button, bool selected) {
    button->Self()->Get<Image>()->SetColor(selected ? buttonSelected : buttonIdle);
    button->Self()->GetInChildren<Label>()->SetColor(selected ? buttonSelectedColor : buttonIdleColor);
}

// Builds the rows from nothing, so those of the other tab go first. Each row stays in the list,
// hence no popup to close.
void MissionView::Missions() {
    itemParent->DestroyChildren();
    for (const Shared<Mission>& mission : missionController->GetItemData(type)) {
        Instantiate<MissionItem>(missionItem, itemParent)->Init(mission, controllerManager, /*isdestroyed=*/false);
    }
}

// Once the bonus of this period has been taken, the completion notice replaces both the bonus bar
// and the rows.
void MissionView::ShowProgress() {
    const bool finished = missionController->CheckStatusOfRewardCompleted(type);
    missionComplete->SetActive(finished);
    bonusRewardBar->SetActive(!finished);
    itemParent->SetActive(!finished);
    CheckProgress();
    CollectButtonActivate();
    CheckNotificationBadges();
}

// Draws one check for each active mission, filled from the left by the number collected, whichever
// missions those were. With 3 active and 2 collected, the first two are marked, the bar into the
// second is filled, and the third has an empty bar.
void MissionView::CheckProgress() {
    progressContainer->DestroyChildren();
    const int collected = missionController->IDCount(type);
    for (int i = 0; i < missionController->GetActiveMissionCount(type); ++i) {
        const Ref<Object> step = Instantiate(baseCheck, progressContainer);
        step->FindChild("bar")->SetActive(i > 0);  // It joins a check to the one before.
        step->FindChild("bar/fill")->SetActive(i < collected);
        if (i < collected) step->FindChild("mark")->Get<Image>()->SetPicture(check);
    }
}

void MissionView::CollectButtonActivate() {
    const bool ready = missionController->IsBonusReady(type);
    bonusRewardsCollectButton->SetInteractable(ready);
    bonusRewardsCollectButton->Self()->GetInChildren<Label>()->SetAlpha(ready ? 1 : kLockedCaptionAlpha);
}

// Both badges are refreshed whichever tab is open, so the player sees that the other one has
// something waiting.
void MissionView::CheckNotificationBadges() {
    dailyNotificationBadge->SetActive(missionController->GetCompletedMission(MissionType::Daily));
    weeklyNotificationBadge->SetActive(missionController->GetCompletedMission(MissionType::Weekly));
}

void MissionView::OnClickBonusRewardCollect() {
    // The bonus is recorded before ShowProgress reads the state back; in the other order the
    // button and bar would still show the old one.
    missionController->SetCollectRewarBonusValue(type, true);
    UIHelper::PlaySound(AudioSoundKey::Collect_Mission);
    ShowProgress();
}

// ---- The time left

Routine MissionView::StartTimer(TimeSpan interval) {
    // The last second of a period reads as none.
    co_await TickDown(std::max(interval, TimeSpan::FromSeconds(1)), {this, &MissionView::ShowTimeLeft});
    // The period is over, so the same tab is drawn again with a new interval. The minimum of one
    // second above keeps an interval of zero from redrawing without a pause.
    ShowTab(type);
}

void MissionView::ShowTimeLeft(TimeSpan left) {
    const std::string text = left.ToString("dd:hh:mm:ss");
    timerText->SetText(text);
    timeRemainingForNewMission->SetText(text);
}

}  // namespace strivix
