/*
 * Schedules the come-back reminders once loading has succeeded. Initialize keeps the controller
 * manager and subscribes to the loading controller, whose success event opens the way for
 * ScheduleAllLoginNotifications.
 */
#include "liveops/notifications/qvd_scheduled_notifications.h"

#include "app/i_controller_manager.h"
#include "app/i_loading_controller.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "liveops/notifications/reminders.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

ENGINE_COMPONENT(QVDScheduledNotifications);

void QVDScheduledNotifications::Initialize(IControllerManager* controllerManager) {
    XDebug::Log("Initializing QVD local notification scheduler", Mask::Notifications);
    this->controllerManager = controllerManager;
    controllerManager->getLoadingController()->onLoadingSuccess.Add(this, &QVDScheduledNotifications::OnLoadingSuccess);
    XDebug::Log("Subscribed to loading controller success", Mask::Notifications);
}

void QVDScheduledNotifications::OnLoadingSuccess() {
    XDebug::Log("Loading success done!! Listing notifications ", Mask::Notifications);
    // Must be set before the call below, whose guard would otherwise return at once.
    isInitialized = true;
    ScheduleAllLoginNotifications();
}

void QVDScheduledNotifications::ScheduleAllLoginNotifications() {
    // Calls made before loading has succeeded, or when the data holds no local notifications, do
    // nothing.
    if (!isInitialized || controllerManager->getPlayfabDataProvider()->getAllLocalNotificationsData().empty()) return;
    XDebug::Log("Scheduling all login notifications!", Mask::Notifications);
    // Each id has its own template and delay, so one without a template does not stop the others.
    for (const int id : Reminders::kComeBack) Reminders::ScheduleAfterDelay(*controllerManager, id);
}

}  // namespace strivix
