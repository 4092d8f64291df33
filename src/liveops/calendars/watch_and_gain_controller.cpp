/*
 * Tracks a player's climb up a ladder of video rewards: which calendar is running, which step is
 * next and when the ladder starts over. Calendars and the period length come through Data(), the
 * player's own count and start date through Progress(), which reaches into the cached save.
 * Callers run CheckValues before reading step statuses, so that an elapsed period is cleared
 * first.
 */
#include "liveops/calendars/watch_and_gain_controller.h"

#include "app/i_controller_manager.h"
#include "app/records/strivix_player.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "engine/scene/description.h"
#include "liveops/notifications/reminders.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// An unreadable one lies in the distant past.
DateTime ReadDate(std::string_view text) {
    return DateTime::ParseExact(text, kDayFirstPattern).value_or(DateTime::MinValue());
}

}  // namespace

ENGINE_COMPONENT(WatchAndGainController);

const WatchAndGainRewardsData& WatchAndGainController::Data() const {
    return *controllerManager->getPlayfabDataProvider()->GetWatchAndGainData();
}

PlayerWatchAndGainRewardsData& WatchAndGainController::Progress() const {
    return *controllerManager->getPlayfabDataProvider()
                ->GetPlayerDataFromCache()
                ->gameData->playerWatchAndGainRewardsData;
}

// Where date ranges overlap, the first calendar in list order wins. Null means that none is
// running.
Shared<Calender> WatchAndGainController::GetCurrentCalendar() const {
    for (const Shared<Calender>& calendar : Data().calender) {
        if (GeneralUtilities::IsWithinDateRange(ReadDate(calendar->startDate), ReadDate(calendar->endDate)))
            return calendar;
    }
    return nullptr;
}

// With 2 steps claimed, indexes 0 and 1 are BEFORE, 2 is CURRENT and 3 onwards are AFTER. Once
// every step is claimed, no index of the ladder is CURRENT.
IWatchAndGainController::WatchAndGainItemStatus WatchAndGainController::GetRewardStatus(int index) const {
    if (index == GetCurrentIndexReward()) return WatchAndGainItemStatus::CURRENT;
    return index < GetCurrentIndexReward() ? WatchAndGainItemStatus::BEFORE : WatchAndGainItemStatus::AFTER;
}

void WatchAndGainController::IncrementRewardsClaimed(const Calender& calendar) {
    int& claimed = Progress().watchAndGainRewardsClaimed;
    // Capped at the number of steps: on a ladder of 3, a count of 3 stays 3.
    claimed = std::min(claimed + 1, static_cast<int>(calendar.multipleRewards.size()));
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
}

DateTime WatchAndGainController::GetNextRenewTime() const {
    // A start date that cannot be read puts the result far in the past, so CheckValues then begins
    // a new period.
    return ReadDate(Progress().startDate).AddSeconds(Data().rewardRenewSeconds);
}

void WatchAndGainController::CheckValues() {
    if (ServerTime::GetCurrentTimeUTC() > GetNextRenewTime()) ResetPlayerData();
}

void WatchAndGainController::ResetPlayerData() {
    // Fields not named here, the claimed count among them, return to their defaults.
    Progress() = {.startDate = GeneralUtilities::GetDateTimeString(ServerTime::GetCurrentTimeUTC()),
                  .mustShowAlert = true};
}

void WatchAndGainController::AddAlertNotification() {
    if (controllerManager) Reminders::ScheduleAt(*controllerManager, Reminders::kWatchAndGain, GetNextRenewTime());
}

}  // namespace strivix
