#pragma once

#include "app/common.h"
#include "app/records/notification_data.h"

namespace strivix {

class IControllerManager;

/// Local notifications made from the templates of the title data. An id without a template requests nothing.
namespace Reminders {

// The ids of templates, which are also those of their notifications.
inline constexpr int kComeBack[] = {0, 1, 2, 3};
inline constexpr int kDailyMissionsEnding = 12;
inline constexpr int kNewDailyMissions = 13;
inline constexpr int kWeeklyMissionsEnding = 14;
inline constexpr int kNewWeeklyMissions = 15;
inline constexpr int kFreeLootBox = 16;
inline constexpr int kEventEnding[] = {19, 20};
inline constexpr int kMissionToCollect = 27;
inline constexpr int kWatchAndGain = 29;

Shared<PlayfabNotificationData> FindTemplate(const IControllerManager& hub, int id);

void ScheduleAt(const IControllerManager& hub, int id, DateTime utc);
/// The template's `Hours` from now.
void ScheduleAfterDelay(const IControllerManager& hub, int id);
/// When the template's `UTCTime` next comes.
void ScheduleAtTimeOfDay(const IControllerManager& hub, int id);

}  // namespace Reminders

}  // namespace strivix
