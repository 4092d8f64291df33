/*
 * Declares the controller that holds local notification requests until the game loses focus and
 * also looks after push messages. Local requests pass from the map of waiting ones through a
 * filter into the list given to the system. Both sides share the services received in Initialize,
 * which has to run before the loss of focus has any effect.
 */
#pragma once

#include <map>

#include "liveops/notifications/i_notifications_controller.h"
#include "platform/push_messaging.h"

namespace strivix {

class TestAB;

/// The push side is in notifications_controller_push.cpp.
class NotificationsController final : public Component, public INotificationsController {
public:
    void Initialize(Ref<ILoginController> loginController, Ref<IAnalyticsController> analyticsController,
                    Ref<IPermissionsProvider> permissionsProvider,
                    Ref<IPlayfabDataProvider> playfabDataProvider) override;

    void SetNotifications(bool status, Callback<bool> callback) override;
    bool areNotificationsEnabled() override;

    void ScheduleLocalNotification(int id, const std::string& title, const std::string& message, DateTime fireTime,
                                   NotificationPriority priority, const std::string& bigIcon,
                                   const std::string& smallIcon) override;
    void CancelScheduledNotification(int id) override;
    platform::NotificationStatus getLocalNotificationStatus(int id) const override;
    // Clears the system's schedule; _notifications keeps its entries for the next loss of focus.
    void CancelAllNotifications() override;
    void CancelNotification(int notificationId, Action callback) override;

    void Describe(Description& description) override;

private:
    // Drives the local side: a loss of focus schedules, a return cancels.
    void OnFocus(bool focused) override;

    // ---- local
    void InitializeLocalNotifications();
    void OnLoseFocusNotifications();
    void ScheduleLocalNotifications();
    /// The requests that lie far enough apart, the more important ones first.
    void FilterNotifications();
    // Ends by running the callback, once the system no longer lists the id as scheduled.
    Routine WaitUntilCancelled(int id, Action callback);
    void CheckIfOpenedWithLocalNotification();
    void OnLocalNotificationOpened(int notificationId);
    // Tells whether the player is far enough through the tutorials to skip the main menu.
    static bool CustomLoadFromLocalNotificationAvailable();

    // ---- push
    void InitializePush(ILoginController& loginController);
    void OnDependenciesChecked(platform::PushDependencyStatus status);
    void ListenForMessages();
    void OnMessage(const platform::PushMessage& message);
    void RegisterForNotifications();
    Routine RegisterOnceLoggedIn();
    void ListenForRemoteNotications();
    void OnRegistered();
    void SwitchOn(Callback<bool> callback);
    void SwitchOff(Callback<bool> callback);
    void StoreSwitch(bool on);
    /// Asks for the permission if it is missing.
    bool CheckPermission();

    Ref<TestAB> testAB;

    // Null until Initialize sets it; the code that runs on a loss of focus relies on
    // _isInitialized to stay clear of it before then.
    IControllerManager* controllerManager = nullptr;
    Ref<IPlayfabDataProvider> playfabDataProvider;
    Ref<IAnalyticsController> m_analyticsController;
    Ref<IPermissionsProvider> permissionsProvider;
    bool _isInitialized = false;

    // Holds one request for each id, with its time already moved from UTC to the clock of
    // ServerTime::GetCurrentTime. Handing requests to the system does not remove them from here.
    std::map<int, NotificationData> _notifications;
    std::vector<NotificationData> _filteredNotifications;  ///< What the last focus loss handed to the system.
    int _minutesDifference = 180;                          ///< The least time between two of them.
    std::string m_DeviceToken;                             ///< A secret: never log it.
    // While false, a loss of focus does not ask the other controllers for their reminders.
    bool isPlayfabLoggedIn = false;
    Routine requestRoutine;
};

}  // namespace strivix
