/*
 * Turns reminder templates into local notifications: the template gives the id, texts, priority
 * and hours, the caller or the season's end gives the time, and a missing template or season
 * schedules nothing.
 */
#include "pvp/pvp_notifications.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/main_application.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "liveops/notifications/reminders.h"
#include "pvp/pvp_utils.h"

namespace strivix {
namespace {

void Schedule(const PlayfabNotificationData& data, DateTime fireTime) {
    MainApplication::Hub()->getNotificationsController()->ScheduleLocalNotification(
        data.NotificationId, Translate(data.Title, data.Hours), Translate(data.Message, data.Hours), fireTime,
        data.Priority);
}

}  // namespace

void PVPNotifications::SchedulePVPEnergyRecoverNotification(DateTime fireTime) {
    const auto data = Reminders::FindTemplate(*MainApplication::Hub(), Constants::PVP_ENERGY_RECOVER_NOTIFICATION);
    if (data) Schedule(*data, fireTime);
}

void PVPNotifications::SchedulePVPSeasonReminder(Shared<PlayfabNotificationData> data) {
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    // The end time minus the template's Hours: an end at 20:00 with Hours of 3 fires at 17:00 UTC.
    if (data && season) Schedule(*data, PVPUtils::ParseSeasonTime(season->endTime).AddHours(-data->Hours));
}

}  // namespace strivix
