/*
 * Turns notification templates into requests for local notifications. Both timing helpers work out
 * a UTC moment from the template and pass it to ScheduleAt, which looks the template up again and
 * sends the translated text.
 */
#include "liveops/notifications/reminders.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/utilities/server_time.h"
#include "liveops/notifications/i_notifications_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

// Gives null when no template has this id; the callers here test for it.
Shared<PlayfabNotificationData> Reminders::FindTemplate(const IControllerManager& hub, int id) {
    return FindBy(hub.getPlayfabDataProvider()->getAllLocalNotificationsData(),
                  &PlayfabNotificationData::NotificationId, id);
}

void Reminders::ScheduleAt(const IControllerManager& hub, int id, DateTime utc) {
    const auto reminder = FindTemplate(hub, id);
    if (!reminder) return;
    hub.getNotificationsController()->ScheduleLocalNotification(id, Translate(reminder->Title),
                                                                Translate(reminder->Message), utc, reminder->Priority);
}

void Reminders::ScheduleAfterDelay(const IControllerManager& hub, int id) {
    const auto reminder = FindTemplate(hub, id);
    // With Hours at 24 and a server time of 10:00, the reminder is set for 10:00 the next day.
    if (reminder) ScheduleAt(hub, id, ServerTime::GetCurrentTimeUTC().AddHours(reminder->Hours));
}

void Reminders::ScheduleAtTimeOfDay(const IControllerManager& hub, int id) {
    const auto reminder = FindTemplate(hub, id);
    // A missing template and an unreadable time both end as nullopt, and nothing is scheduled.
    const auto time = reminder ? DateTime::Parse(reminder->UTCTime) : std::nullopt;
    // If the parsed time is 18:00 today and it is now 20:00, a day is added; at 17:00 it stays
    // today.
    if (time) ScheduleAt(hub, id, *time < ServerTime::GetCurrentTimeUTC() ? time->AddDays(1) : *time);
}

}  // namespace strivix
