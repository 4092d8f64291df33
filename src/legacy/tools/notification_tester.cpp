#include "legacy/tools/notification_tester.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/utilities/server_time.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "liveops/notifications/i_notifications_controller.h"

namespace strivix {

ENGINE_COMPONENT(NotificationTester);

void NotificationTester::Describe(Description& description) {
    ENGINE_FIELDS(description, notificationTime);
}

void NotificationTester::OnCreate() {
    Self()->Destroy();
    inputField = Self()->Get<TextField>();
    button = Self()->GetInChildren<Button>(Search::All);
    if (button) {
        button->onClick.Clear();
        button->onClick.Add(this, [this] { OnSubmit(inputField ? inputField->Text() : std::string()); });
    }
    if (IControllerManager* hub = MainApplication::Hub()) notificationsController = hub->getNotificationsController();
}

void NotificationTester::OnSubmit(const std::string& input) {
    const std::optional<int> id = ParseInt(input);
    if (!id || !notificationsController) return;
    // Owned by the service, not by this component, which is gone by the time the cancellation has finished.
    const Ref<INotificationsController> notifications = notificationsController;
    const float seconds = notificationTime;
    notifications->CancelNotification(*id, {notifications, [notifications, id = *id, seconds] {
                                                notifications->ScheduleLocalNotification(
                                                    id, "Test Notification", ToText(id),
                                                    ServerTime::GetCurrentTimeUTC().AddSeconds(seconds),
                                                    NotificationPriority::High, "icon_0", "icon_1");
                                            }});
}

}  // namespace strivix
