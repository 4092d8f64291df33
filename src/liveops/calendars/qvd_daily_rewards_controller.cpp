/*
 * Works out which daily reward the player can take today and records the claim in the player's
 * save. The calls about rewards first go through CheckCalender, which binds the save's progress
 * and the current calendar and may start a new one. The private methods read those two fields, so
 * they rely on its having returned true. The claimed indices and the last claim time then give the
 * claimable day. Reminders are scheduled when loading succeeds, and the daily one again after a
 * claim.
 */
#include "liveops/calendars/qvd_daily_rewards_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_loading_controller.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "liveops/calendars/qvd_daily_rewards_view.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "liveops/notifications/reminders.h"
#include "menus/common/navigation.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

DateTime Now() {
    return ServerTime::GetCurrentTime();
}

/// The midnights that have passed.
int DaysSince(DateTime time) {
    // Counts midnights, not spans of 24 hours: from 23:50 to 00:10 the next day is 1.
    return (Now().Date() - time.Date()).Days();
}

// Both ends are included, and a calendar with a date that does not parse never counts as running.
bool IsRunning(const Shared<Calender>& calendar) {
    const auto start = DateTime::Parse(calendar->startDate), end = DateTime::Parse(calendar->endDate);
    return start && end && *start <= Now() && Now() <= *end;
}

// Text with a slash goes to the general parser, and other text must match the day-first pattern.
// What fails to parse, or gives year 1, is read as now, so an unreadable start date makes today
// day 0.
DateTime ReadDateOrNow(std::string_view text) {
    const bool slashed = text.find('/') != std::string_view::npos;
    const auto date = slashed ? DateTime::Parse(text) : DateTime::ParseExact(text, kDayFirstPattern);
    if (date && slashed) LogError("Parsing Slashed time Date:{}, Month:{}", date->Day(), date->Month());
    return date && date->Year() > 1 ? *date : Now();
}

}  // namespace

ENGINE_COMPONENT(QVDDailyRewardsController);

void QVDDailyRewardsController::Initialize(IControllerManager* controllerManager) {
    this->controllerManager = controllerManager;
    controllerManager->getLoadingController()->onLoadingSuccess.Add(
        this, &QVDDailyRewardsController::ProcessNotificationScheduling);
}

// ---- The calendar

bool QVDDailyRewardsController::CheckCalender() {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    const Shared<DailyRewardsData> data = provider->getDailyRewardsData();
    const Shared<StrivixPlayer> player = provider->GetPlayerDataFromCache();
    // Cleared first, so that a failed check leaves no calendar from an earlier call;
    // ViewInitailize passes this null on to the view.
    currentCalender = nullptr;
    if (!player || !data || data->rewardRenewTime.empty() || data->calender.empty()) return false;

    // Bound before the calendar is chosen, since that choice reads the player's history from it.
    playerRewardsData = player->gameData->GetDailyRewardsData();
    currentCalender = GetCalendarForCurrentDate(*data);
    // The chosen calendar may have ended, since the last of all is the fallback. Its reminder is
    // dropped from the day after the end date, not on the day itself.
    if (!playerRewardsData->startDate.empty() && ReadDateOrNow(currentCalender->endDate) < Now().Date()) {
        controllerManager->getNotificationsController()->CancelNotification(Constants::MONTHLY_REWARD_NOTIFICATION_ID);
    }
    const std::vector<int>& history = playerRewardsData->calenderID;
    if (history.empty() || history.back() != currentCalender->calenderId) StartCalender();
    return true;
}

// The player's own while it runs, then the last that is running, and failing that the last of all.
Shared<Calender> QVDDailyRewardsController::GetCalendarForCurrentDate(const DailyRewardsData& data) const {
    const std::vector<int>& history = playerRewardsData->calenderID;
    const auto own = history.empty() ? nullptr : FindBy(data.calender, &Calender::calenderId, history.back());
    if (own && IsRunning(own)) return own;

    const auto running = std::find_if(data.calender.rbegin(), data.calender.rend(), IsRunning);
    if (running == data.calender.rend()) return data.calender.back();
    XDebug::Log(Format("Setting calendar {0} for account", (*running)->calenderId), Mask::QA);
    return *running;
}

void QVDDailyRewardsController::StartCalender() {
    PlayerDailyRewardsData& progress = *playerRewardsData;
    progress.lastRewardIndexList.clear();
    // A calendar that has come round again moves to the end, since the last id is the current calendar: left where it
    // was, it would be started again, its claims wiped, at every check.
    std::erase(progress.calenderID, currentCalender->calenderId);
    progress.calenderID.push_back(currentCalender->calenderId);

    // One moment serves as both the start and the last claim, so ClaimableIndex counts from the
    // day the calendar was started.
    const DateTime now = Now();
    progress.startDate = GeneralUtilities::GetDateTimeString(now);
    SavePlayerData(now);
}

void QVDDailyRewardsController::SavePlayerData(DateTime claimTime) {
    playerRewardsData->lastDailyRewardConsumed = GeneralUtilities::GetDateTimeString(claimTime);
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
}

DateTime QVDDailyRewardsController::StartDate() const {
    return ReadDateOrNow(playerRewardsData->startDate);
}

int QVDDailyRewardsController::DaysSinceLastClaim() const {
    return DaysSince(playerRewardsData->getLastConsumedTime());
}

// ---- Claims

// Until the first claim, the calendar's start stands in for the last one.
std::optional<int> QVDDailyRewardsController::ClaimableIndex() const {
    const std::vector<int>& claimed = playerRewardsData->lastRewardIndexList;
    const int days = DaysSinceLastClaim();
    // With nothing claimed, a reward can be taken on the very day of the start; after a claim, a
    // midnight must pass first.
    if (days < (claimed.empty() ? 0 : 1)) return std::nullopt;

    // Days not claimed are lost, not saved up. Started on the 3rd and first claimed on the 5th,
    // the index is 0 + 2 = 2; with the next claim on the 8th it is 2 + 3 = 5, and indices 3 and 4
    // are missed.
    const int index = (claimed.empty() ? 0 : std::ranges::max(claimed)) + days;
    return index >= 0 && index < std::ssize(currentCalender->multipleRewards) ? std::optional(index) : std::nullopt;
}

// With saveValues false no claim is recorded, but the save can still be written, since
// CheckCalender may start a calendar. After a claim is saved, further calls return an empty list
// until midnight, so a caller that needs the rewards must keep them.
RewardList QVDDailyRewardsController::GetLatestDailyReward(bool saveValues) {
    const std::optional<int> index = CheckCalender() ? ClaimableIndex() : std::nullopt;
    if (!index) return {};
    if (saveValues) {
        playerRewardsData->lastRewardIndexList.push_back(*index);
        SavePlayerData(Now());
        controllerManager->getNotificationsController()->CancelNotification(
            Constants::DAILY_REWARD_NOTIFICATION_ID, {this, &QVDDailyRewardsController::ScheduleDailyReminder});
    }
    LogInfo("rewards count {}", *index);
    return currentCalender->multipleRewards[*index]->rewards;
}

// Tells whether the player's period still has days left, so it can stay true once today's reward
// has been taken.
bool QVDDailyRewardsController::isAnyRewardAvailableForCurrentCalendar() {
    return CheckCalender() && (Now() - StartDate()).Days() < std::ssize(currentCalender->multipleRewards);
}

void QVDDailyRewardsController::ViewInitailize(bool appOpened, Action preRegistration) {
    int currentDay = 0, dayToOffer = -1;
    if (CheckCalender()) {
        currentDay = DaysSince(StartDate());
        // Until the first claim, the days come from the time that StartCalender stored as the last
        // claim. ClaimableIndex uses the same count, so the offered day and the claimable one
        // agree.
        dayToOffer = playerRewardsData->lastRewardIndexList.empty() ? DaysSinceLastClaim() : currentDay;
        LogInfo("current day {} timedifference {}", currentDay, DaysSinceLastClaim());
    }
    OpenScreen<QVDDailyRewardsView>(controllerManager->getViewResource()->DAILY_REWARDS_UI_PANEL, controllerManager,
                                    appOpened, currentCalender, dayToOffer, playerRewardsData, currentDay,
                                    std::move(preRegistration));
}

// ---- Reminders

void QVDDailyRewardsController::ProcessNotificationScheduling() {
    if (!CheckCalender()) return;
    ScheduleDailyReminder();
    for (const int templateId : Reminders::kEventEnding) ScheduleEventReminders(templateId);
}

void QVDDailyRewardsController::ScheduleDailyReminder() {
    Reminders::ScheduleAtTimeOfDay(*controllerManager, Constants::DAILY_REWARD_NOTIFICATION_ID);
}

void QVDDailyRewardsController::ScheduleEventReminders(int templateId) {
    const auto reminder = Reminders::FindTemplate(*controllerManager, templateId);
    if (!reminder) return;
    for (const auto& event : controllerManager->getPlayfabDataProvider()->getSpecialEvents(/*refreshRequired=*/true)) {
        const std::optional<DateTime> end = DateTime::Parse(event->endTime);
        if (!end) continue;
        // Scheduling the same template and event again gives the same id. With an end at 18:00 and
        // Hours of 3, the reminder falls at 15:00.
        controllerManager->getNotificationsController()->ScheduleLocalNotification(
            templateId + event->notification_id + Constants::SE_EVENT_NOTIFICATION_CONSTANT, Translate(reminder->Title),
            Translate(reminder->Message, Translate(event->event_name)), end->AddHours(-reminder->Hours),
            reminder->Priority);
    }
}

void QVDDailyRewardsController::LootBoxAvailableNotifications(TimeSpan timeLeft) {
    Reminders::ScheduleAt(*controllerManager, Reminders::kFreeLootBox, ServerTime::GetCurrentTimeUTC() + timeLeft);
}

}  // namespace strivix
