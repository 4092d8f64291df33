#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "app/records/notification_data.h"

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

    // PENDING
    virtual void ScheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                           DateTime fireTime, NotificationPriority priority, const std::string& bigIcon,
                                           const std::string& smallIcon) {}
};

}  // namespace strivix
