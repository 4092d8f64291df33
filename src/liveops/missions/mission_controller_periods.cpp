#include "app/i_controller_manager.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "liveops/missions/mission_controller.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "liveops/notifications/reminders.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// Saves hold the minute twice.
constexpr std::string_view kSavedTimePattern = "yyMMddHHmmssmm";
constexpr int kMissionsPerPeriod = 5;
constexpr int kDaysInWeek = 7;

/// Its English name, or its number from Sunday's 0.
std::optional<DayOfWeek> ReadWeekday(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (number && *number >= 0 && *number < kDaysInWeek) return static_cast<DayOfWeek>(*number);
    return ParseDayOfWeek(text);
}

}  // namespace

void MissionController::SaveTime() {
    std::string& savedTime = missionInventoryDetails->savedTime;
    const DateTime now = ServerTime::GetCurrentTime();
    if (savedTime.empty()) savedTime = now.ToString(kSavedTimePattern);
    tempSavedTime = DateTime::ParseExact(savedTime, kSavedTimePattern).value_or(now);
}

void MissionController::CheckTimeout() {
    const DateTime now = ServerTime::GetCurrentTime();
    XDebug::Log("saved Time" + missionInventoryDetails->savedTime, Mask::Game);
    if (now.Date() != tempSavedTime.Date()) DailyMissionsClear();
    missionInventoryDetails->savedTime = now.ToString(kSavedTimePattern);
    SaveTime();

    CheckEndOfWeek(now);
    GetItemData(MissionType::Daily);
    GetItemData(MissionType::Weekly);
}

void MissionController::CheckEndOfWeek(DateTime now) {
    const std::string& dayName = Provider().GetMissionsDetails()->weeklyMissionEndDay;
    const std::optional<DayOfWeek> endDay = ReadWeekday(dayName);
    if (!endDay) return LogError("The weekly missions never end: \"{}\" is no weekday", dayName);

    if (missionInventoryDetails->endDateForWeeklyMissions.empty() || EndOfWeek().Weekday() != *endDay) {
        const Ref<INotificationsController> notifications = controllerManager->getNotificationsController();
        notifications->CancelNotification(Reminders::kWeeklyMissionsEnding);
        notifications->CancelNotification(Reminders::kNewWeeklyMissions);
        PlanEndOfWeek(now, *endDay);
    }
    if (now.Date() >= EndOfWeek().Date()) {
        WeeklyMissionsClear();
        PlanEndOfWeek(now, *endDay);
    }
}

void MissionController::PlanEndOfWeek(DateTime now, DayOfWeek endDay) {
    const int days = (static_cast<int>(endDay) + kDaysInWeek - static_cast<int>(now.Weekday())) % kDaysInWeek;
    const DateTime end = now.Date().AddDays(days == 0 ? kDaysInWeek : days);
    missionInventoryDetails->endDateForWeeklyMissions = GeneralUtilities::GetDateTimeString(end);
    Store();
}

DateTime MissionController::EndOfWeek() const {
    return GeneralUtilities::ConvertToDateTime(missionInventoryDetails->endDateForWeeklyMissions);
}

TimeSpan MissionController::GetTimeSpan(MissionType type) {
    CheckTimeout();
    const bool daily = type == MissionType::Daily;
    return GeneralUtilities::GetTimeSpan(daily ? ServerTime::GetCurrentTime().Date().AddDays(1) : EndOfWeek());
}

void MissionController::EmptyMissions(MissionType type) {
    std::erase_if(missionInventoryDetails->activeMissions, [&](const Shared<CheckState>& entry) {
        const Shared<Mission> mission = FindMission(entry->missionId);
        return mission && mission->missionType == type;
    });
}

void MissionController::EndPeriod(MissionType type) {
    EmptyMissions(type);
    DrawMissions(type);
    BonusCollected(type) = false;
    ScoresOf(type).clear();
    OnDayTimeOver.Raise();
}

IMissionController::Missions MissionController::GetItemData(MissionType type) {
    if (GetActiveMissionCount(type) == 0) DrawMissions(type);
    return ActiveMissions(type);
}

// At most one of each category.
void MissionController::DrawMissions(MissionType type) {
    Missions candidates = catalogue;
    std::erase_if(candidates, [&](const auto& mission) { return mission->isHidden || mission->missionType != type; });
    for (int count = 0; count < kMissionsPerPeriod && !candidates.empty(); ++count) {
        const Shared<Mission> drawn = candidates[Random().Range(0, static_cast<int>(candidates.size()))];
        SaveActiveMissionID(drawn->missionId, ItemState::MissionStart);
        std::erase_if(candidates, [&](const auto& other) { return other->missionCategory == drawn->missionCategory; });
    }
}

void MissionController::ProcessNotificationScheduling() {
    Reminders::ScheduleAtTimeOfDay(*controllerManager, Reminders::kNewDailyMissions);
    Reminders::ScheduleAtTimeOfDay(*controllerManager, Reminders::kDailyMissionsEnding);
}

void MissionController::MissionToCollectNotification() {
    Reminders::ScheduleAtTimeOfDay(*controllerManager, Reminders::kMissionToCollect);
}

}  // namespace strivix
