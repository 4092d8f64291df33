#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "app/records/notification_data.h"
#include "platform/local_notifications.h"

namespace strivix {

class IAnalyticsController;
class ILoginController;
class IPermissionsProvider;
class IPlayfabDataProvider;

/// Local and push notifications. Local ones wait here by id; the system gets them only while the game is out of focus.
/// For a request made from a template of the title data, see reminders.h.
class INotificationsController {
public:
    virtual ~INotificationsController() = default;

    virtual void Initialize(Ref<ILoginController> loginController, Ref<IAnalyticsController> analyticsController,
                            Ref<IPermissionsProvider> permissionsProvider,
                            Ref<IPlayfabDataProvider> playfabDataProvider) = 0;

    // The player's switch, which governs push messages only.
    virtual void SetNotifications(bool status, Callback<bool /*success*/> callback) = 0;
    virtual bool areNotificationsEnabled() = 0;

    /// The texts come translated, and the time in UTC. It replaces a waiting request with the same id.
    virtual void ScheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                           DateTime fireTime, NotificationPriority priority,
                                           const std::string& bigIcon = "icon_0",
                                           const std::string& smallIcon = "icon_1") = 0;
    /// Withdraws a waiting request.
    virtual void CancelScheduledNotification(int id) = 0;

    // These concern what the system holds, and leave the waiting requests alone.
    virtual platform::NotificationStatus getLocalNotificationStatus(int id) const = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelNotification(int notificationId, Action callback = {}) = 0;
};

}  // namespace strivix
