/*
 * Runs the card of one event, from its first display to its end. Init binds the event, fills the
 * texts and pictures and calls RunTimeWindow, which chooses between a live countdown, a locked
 * card counting to the start, and a hidden card. Pressing enter passes through OpenStageView and
 * ShowStageView to PayFinishingReward, which may stop the way to InitStageView with a popup. The
 * chosen difficulty and side together select the progress record that is read, so a change of
 * either is followed by ShowCompletion. The button handlers rely on Init having run; the engine
 * hooks test for the event data first.
 */
#include "liveops/events/ui_event_banner.h"

#include <cmath>

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/countdown.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/rolls.h"
#include "app/utilities/server_time.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/claims.h"
#include "liveops/events/i_events_controller.h"
#include "liveops/events/ui_event_view.h"
#include "liveops/events/ui_stage_view.h"
#include "match/game_controller.h"
#include "menus/teams/teams_config.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kEndDelay = 0.1f;
constexpr char kRewardSource[] = "EventFinished";

bool IsMatchDay(const SpecialEvents& event) {
    using namespace GeneralUtilities;
    // Both ends are tested for text before either is parsed, so an event with one or no match-day
    // limit gives false.
    return !event.startTimeJornada.empty() && !event.endTimeJornada.empty() &&
           IsWithinDateRange(ConvertToDateTime(event.startTimeJornada, true),
                             ConvertToDateTime(event.endTimeJornada, true));
}

}  // namespace

ENGINE_COMPONENT(UIEventBanner);

void UIEventBanner::Describe(Description& description) {
    ENGINE_FIELDS(description, eventName, eventDesc, timeRemaning, modeText, banner, enterButton, leftArrow, rightArrow,
                  modeTransform, completionStatusImage, _teamSelector, _teamIcon, _teamName);
    ENGINE_FIELDS(description, _teamSelectorLeftArrow, _teamSelectorRightArrow, lockEventObj, commingSoonText,
                  commingSoonTimerText, lockEventBanner);
    ENGINE_METHOD(description, OnChangeTeam);
}

// Both names must be filled in. Missing event data gives false, so this can be asked before Init.
bool UIEventBanner::HasTwoTeams() const {
    return eventsData && !eventsData->team1.name.empty() && !eventsData->team2.name.empty();
}

// The order matters: the content is filled in first and the time window runs last, because it may
// lock or hide the card and so override what the earlier steps switched on.
void UIEventBanner::Init(IControllerManager* hub, Shared<strivix::SpecialEvents> event, Ref<UiStageView> uiStageView,
                         Ref<CanvasGroup> canvasGrp) {
    eventsData = std::move(event);
    stageView = uiStageView;
    controllerManager = hub;
    bgCanvasGrp = canvasGrp;

    enterButton->SetOnClick({this, &UIEventBanner::OpenStageView});
    if (leftArrow) leftArrow->SetOnClick({this, &UIEventBanner::OnLeftArrow});
    if (rightArrow) rightArrow->SetOnClick({this, &UIEventBanner::OnRightArrow});
    // With no difficulty or a single one there is nothing to step through, so the arrows and the
    // mode row are hidden.
    if (eventsData->difficulty.size() <= 1) {
        if (leftArrow) leftArrow->Self()->SetActive(false);
        if (rightArrow) rightArrow->Self()->SetActive(false);
        modeTransform->SetActive(false);
    }

    const Ref<AddressableController> assets = hub->getAddressableController();
    banner->SetPicture(assets->getImageData(eventsData->event_banner_Id));
    eventName->SetText(Translate(eventsData->event_name));
    SetEventDescription();
    // The list may be empty, and front() on an empty vector is undefined behaviour, hence the
    // test.
    modeText->SetText(eventsData->difficulty.empty() ? "" : Translate(eventsData->difficulty.front().difficulty_text));
    enterButton->Self()->GetInChildren<Label>(Search::All)->SetText(Translate("go"));

    // Reset before SetTeamData and ShowCompletion below, which both read the index.
    _indexTeam = 0;
    lockEventObj->SetActive(false);
    if (HasTwoTeams()) {
        // With two sides, the previous one and the next one are the same, so both arrows share one
        // handler.
        for (const Ref<Button>& arrow : {_teamSelectorLeftArrow, _teamSelectorRightArrow}) {
            if (arrow) arrow->SetOnClick({this, &UIEventBanner::OnChangeTeam});
        }
        // The side selector takes the place of the difficulty row here, even when the event has
        // several difficulties. UnlockEvent follows the same rule when it brings the controls
        // back.
        modeTransform->SetActive(false);
        SetTeamData();
    } else {
        _teamSelector->SetActive(false);
    }
    ShowCompletion();
    // The card must be active before RunTimeWindow, which starts no countdown on an inactive one.
    // If activation has already started a countdown through OnEnable, the call below stops and
    // replaces it.
    Self()->SetActive(true);
    RunTimeWindow();
}

// Each side of a two-team event has its own progress record: for the id "cup", index 0 gives
// "cup1" and index 1 gives "cup2". Other events use the plain id. Changing this format would cut
// players off from progress saved under the old keys.
std::string UIEventBanner::ProgressKey() const {
    return HasTwoTeams() ? eventsData->unique_id + std::to_string(_indexTeam + 1) : eventsData->unique_id;
}

void UIEventBanner::ShowCompletion() {
    const auto save = controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData;
    completionStatusImage->Self()->SetActive(
        save->GetSpecialEventsPlayerDifficultyDetails(ProgressKey(), difficulty)->isCompleted);
}

// The match-day sentence is decided at the moment of the call. A card left on screen keeps its
// text until this runs again.
void UIEventBanner::SetEventDescription() {
    std::string text = Translate(eventsData->event_desc);
    if (IsMatchDay(*eventsData)) text += " " + Translate("eventsPanel.description.doubleRewards");
    eventDesc->SetText(text);
}

void UIEventBanner::SetTeamData() {
    const TeamData& team = _indexTeam == 0 ? eventsData->team1 : eventsData->team2;
    _teamName->SetText("VS " + team.name);
    const auto config = controllerManager->getAddressableController()->getTeamsConfig();
    const auto club = ParseEnum<Team>(team.shortName);
    // A missing config or a short name that matches no Team value gives an empty picture.
    _teamIcon->SetPicture(config && club ? config->GetTeamIconSmall(*club) : Picture());
}

void UIEventBanner::SelectDifficulty(int next) {
    const int count = static_cast<int>(eventsData->difficulty.size());
    if (count == 0) return;
    // Wraps at both ends. With three difficulties, next = 3 gives 0, and next = -1 gives (-1 + 3)
    // % 3 = 2. The added count is needed because % keeps the sign of a negative left side.
    difficulty = (next % count + count) % count;
    modeText->SetText(Translate(eventsData->difficulty[difficulty].difficulty_text));
    ShowCompletion();
}

void UIEventBanner::OnRightArrow() {
    SelectDifficulty(difficulty + 1);
}

void UIEventBanner::OnLeftArrow() {
    SelectDifficulty(difficulty - 1);
}

void UIEventBanner::OnChangeTeam() {
    _indexTeam = 1 - _indexTeam;
    SetTeamData();
    ShowCompletion();
}

void UIEventBanner::OpenStageView() {
    const Ref<IEventsController> events = controllerManager->getEventsController();
    // Stored before the stage view is asked for, so both values are set even if the finishing
    // reward keeps that view closed.
    events->currentEventID = eventsData->unique_id;
    events->currentDifficulty = difficulty;
    // The index counts from 0 and the sides from 1, so index 0 is passed on as side 1.
    if (HasTwoTeams()) return ShowStageView(difficulty, _indexTeam + 1);
    // The selection is static and outlives this card, so a side left from a two-team event is
    // cleared before an event without sides opens.
    GameController::teamSelected = 0;
    ShowStageView(difficulty, 0);
}

void UIEventBanner::ShowStageView(int chosenDifficulty, int teamSelected) {
    if (HasTwoTeams()) {
        // A side passed in wins; otherwise the match controller's choice is used. With
        // teamSelected 0 and a stored side of 2, the index becomes 1. This must come before
        // PayFinishingReward, which builds its progress key from the index. Values other than 1
        // and 2 leave the index alone.
        const int side = teamSelected > 0 ? teamSelected : GameController::teamSelected;
        if (side == 1 || side == 2) _indexTeam = side - 1;
    }
    if (!PayFinishingReward(chosenDifficulty)) return;
    InitStageView(chosenDifficulty, teamSelected);
}

// Both settings are needed to put the events screen away: a group that is merely transparent could
// still take the touches meant for the stage view.
void UIEventBanner::InitStageView(int chosenDifficulty, int teamSelected) {
    bgCanvasGrp->SetAlpha(0);
    bgCanvasGrp->SetBlocksTouches(false);
    stageView->Init(controllerManager, eventsData, chosenDifficulty, teamSelected);
}

bool UIEventBanner::IsLevelNoReplyAndComplete(int chosenDifficulty) const {
    // An index outside the list counts as not finished. std::ssize keeps the comparison signed, so
    // it mixes cleanly with the int.
    if (chosenDifficulty < 0 || chosenDifficulty >= std::ssize(eventsData->difficulty)) return false;
    const auto& stages = eventsData->difficulty[chosenDifficulty].levelInfo;
    // One stage without a replay reward is enough to make the whole difficulty count as not
    // replayable.
    const bool anyWithoutReplay =
        std::ranges::any_of(stages, [](const EventLevelInfo& stage) { return stage.replay_rewardID.empty(); });
    const auto save = controllerManager->getPlayfabDataProvider()->GetPlayerDataFromCache()->gameData;
    return anyWithoutReplay &&
           save->GetSpecialEventsPlayerDifficultyDetails(ProgressKey(), chosenDifficulty)->isCompleted;
}

/// The finishing reward is marked received in the same save that makes it due, so that it is paid once, however the
/// game ends.
bool UIEventBanner::PayFinishingReward(int chosenDifficulty) {
    // True lets the stage view open: either the event has no finishing reward, or this difficulty
    // is unfinished or can be replayed.
    if (eventsData->rewardForFinished.empty() || !IsLevelNoReplyAndComplete(chosenDifficulty)) return true;
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    const Shared<StrivixPlayerData> save = provider->GetPlayerDataFromCache()->gameData;
    // The mark is kept under the event's id, not under ProgressKey, so one payment covers both
    // sides and all difficulties.
    if (save->HasSpecialEventFinishedRewardReceived(eventsData->unique_id)) {
        AlertView::ShowPopupWithOneOption(Translate("event.levelNoReplyAndComplete.header"),
                                          Translate("event.levelNoReplyAndComplete.description"));
        return false;
    }
    const auto table = provider->getRewardData(eventsData->rewardForFinished);
    const RewardList rewards = table ? GeneralUtilities::GetRewards(table->CollectableRewards) : RewardList();
    // An unknown or empty reward table marks nothing as received and lets the stage view open.
    if (rewards.empty()) return true;

    // Taken now and captured by value, because the player's side may have changed by the time the
    // popup is confirmed.
    const std::string key = ProgressKey();
    const auto pay = [this, rewards, key, chosenDifficulty] {
        const Ref<IPlayfabDataProvider> data = controllerManager->getPlayfabDataProvider();
        const Shared<StrivixPlayerData> player = data->GetPlayerDataFromCache()->gameData;
        // Asked again because time passes between showing the popup and confirming it; a second
        // run of the callback then pays nothing.
        if (player->HasSpecialEventFinishedRewardReceived(eventsData->unique_id)) return;
        const auto progress = player->GetSpecialEventsPlayerDifficultyDetails(key, chosenDifficulty);
        // The difficulty starts over at stage 1 with no tickets used. These changes come before
        // PayClaim, which is handed the save callback, so the save carries them too.
        progress->ticketConsumed = 0;
        progress->currentLevel = 1;
        player->MarkSpecialEventFinishedRewardReceived(eventsData->unique_id);
        PayClaim(controllerManager, rewards, kRewardSource, {data, [data] { data->SetPlayerData({}, {}, true); }});
    };
    AlertView::ShowPopupWithOneOption(Translate("event.completed.header"),
                                      Translate("se_event.halloween24.rewardsDescription"), {this, pay});
    return false;
}

// An active stage view ends the work here, whichever event it shows. Otherwise the events screen
// is told to check whether anything is left, provided its view exists.
void UIEventBanner::OnEventEnd() {
    // Only the stage view of this very event is closed; another event's keeps running.
    if (stageView && stageView->Self()->IsActive()) {
        if (stageView->IsShowing(eventsData->unique_id)) stageView->ShowEventOver();
        return;
    }
    if (const Ref<UiEventView> view = controllerManager->getEventsController()->eventView()) {
        view->CheckIfNoEventAvailable();
    }
}

// ---- The time window

void UIEventBanner::OnEnable() {
    // The engine can enable the card before Init has supplied an event.
    if (eventsData) RunTimeWindow();
}

void UIEventBanner::OnFocus(bool focused) {
    // A running countdown subtracts its own seconds and does not look at the clock again, so
    // coming back to the app restarts it from the server's time.
    if (focused && eventsData && Self()->IsActiveInScene()) RunTimeWindow();
}

void UIEventBanner::OnPause(bool paused) {
    if (!paused && eventsData && Self()->IsActiveInScene()) RunTimeWindow();
}

void UIEventBanner::RunTimeWindow() {
    // Stopped before anything else, so that two countdowns never write to the same card.
    countdown.Stop();
    if (!Self()->IsActiveInScene()) return;
    using GeneralUtilities::ConvertToDateTime;
    const DateTime start = ConvertToDateTime(eventsData->startTime, /*isUTC=*/true);
    const DateTime end = ConvertToDateTime(eventsData->endTime, /*isUTC=*/true);
    const DateTime now = ServerTime::GetCurrentTimeUTC();
    // For an event from 10:00 to 12:00, 11:00 starts the live countdown, 9:00 locks the card and
    // counts to the start, and 13:00 marks it over and hides it.
    if (start < now && now < end) {
        countdown = StartRoutine(TimerCountDown(end, now));
    } else if (start > ServerTime::GetCurrentTimeUTC()) {
        // Locked first, because the routine leaves its label blank while the lock object is
        // inactive.
        LockEvent();
        countdown = StartRoutine(ComingSoonEventTimerCountDown(start, now));
    } else {
        eventOver = true;
        Self()->SetActive(false);
    }
}

void UIEventBanner::LockEvent() {
    enterButton->Self()->SetActive(false);
    modeTransform->SetActive(false);
    lockEventObj->SetActive(true);
    commingSoonText->SetText(Translate("event_comming_soon_text"));
    eventDesc->SetText("");
    completionStatusImage->Self()->SetActive(false);
    _teamSelector->SetActive(false);
    lockEventBanner->SetPicture(
        controllerManager->getAddressableController()->getImageData(eventsData->event_banner_Id));
}

void UIEventBanner::UnlockEvent() {
    lockEventObj->SetActive(false);
    enterButton->Self()->SetActive(true);
    // Visibility is worked out again from the event data, since LockEvent hides these controls
    // without recording how they stood.
    _teamSelector->SetActive(HasTwoTeams());
    modeTransform->SetActive(!HasTwoTeams() && eventsData->difficulty.size() > 1);
    SetEventDescription();
    ShowCompletion();
    RunTimeWindow();
}

int UIEventBanner::GetRemainingDays(TimeSpan timeSpan, DateTime targetTime, DateTime currentTime) {
    const int days = static_cast<int>(std::floor(static_cast<float>(timeSpan.TotalDays())));
    // Compares hours of the day and ignores minutes. From 14:00 on day 1 to 10:00 on day 4 is 2
    // days 20 hours: the floor gives 2, and 14 > 10 makes it 3. From 8:00 it is 3 days 2 hours,
    // which stays 3.
    return currentTime.Hour() - targetTime.Hour() > 0 ? days + 1 : days;
}

UIEventBanner::DayText UIEventBanner::RemainingDayText() {
    return {.one = Format("{0} {1}", Translate("day.one"), Translate("remaining.one")),
            .many = Format("{0} {1}", Translate("days"), Translate("remaining"))};
}

std::string UIEventBanner::CountdownText(TimeSpan left, DateTime targetTime, DateTime startedAt,
                                         const DayText& dayText) {
    // Exactly 24 hours is already shown in days; one second less switches to the clock.
    if (left < TimeSpan::FromDays(1)) return Countdown::HoursMinutesSeconds(left);
    const int days = GetRemainingDays(left, targetTime, startedAt);
    return Format("{0} {1}", days, days == 1 ? dayText.one : dayText.many);
}

Routine UIEventBanner::TimerCountDown(DateTime endTime, DateTime currentTime) {
    TimeSpan left = endTime - currentTime;
    // Translated once per countdown instead of once per second.
    const DayText dayText = RemainingDayText();
    while (left > TimeSpan::Zero()) {
        remaingTime = CountdownText(left, endTime, currentTime, dayText);
        timeRemaning->SetText(remaingTime);
        // The text is written before the second is taken off, so two seconds left show as 2, then
        // 1, and the loop ends after the second wait.
        left -= TimeSpan::FromSeconds(1);
        co_await RealSeconds(1);
    }
    eventOver = true;
    // Runs 0.1 seconds later, by which time the card is flagged over and hidden. Unscaled time
    // keeps a stopped game clock from holding it back.
    Tweens::Delay(kEndDelay, {this, &UIEventBanner::OnEventEnd}).SetUnscaled();
    Self()->SetActive(false);
}

Routine UIEventBanner::ComingSoonEventTimerCountDown(DateTime startTime, DateTime currentTime) {
    TimeSpan left = startTime - currentTime;
    const DayText dayText = RemainingDayText();
    while (left > TimeSpan::Zero()) {
        remaingTime = CountdownText(left, startTime, currentTime, dayText);
        commingSoonTimerText->SetText(lockEventObj->IsActive() ? remaingTime : "");
        left -= TimeSpan::FromSeconds(1);
        co_await RealSeconds(1);
    }
    // Keep this last: it leads to RunTimeWindow, which stops this very routine before starting the
    // live countdown.
    UnlockEvent();
}

}  // namespace strivix
