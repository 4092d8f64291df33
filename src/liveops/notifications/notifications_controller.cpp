/*
 * Keeps local notification requests by id and hands a selection of them to the system whenever the
 * game loses focus. Other code adds and withdraws requests at any time; regaining focus clears the
 * system's schedule but not the waiting requests, so the next loss of focus selects anew. The
 * selection favours higher priority and keeps a minimum distance between fire times. At start,
 * Initialize also checks whether a notification launched the game, reports that to analytics and
 * may leave a screen to open for the loading controller.
 */
#include "liveops/notifications/notifications_controller.h"

#include "app/loading_controller.h"
#include "app/main_application.h"
#include "app/utilities/rolls.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/scene/description.h"
#include "liveops/calendars/i_watch_and_gain_controller.h"
#include "liveops/events/i_events_controller.h"
#include "liveops/missions/i_mission_controller.h"
#include "liveops/notifications/notification_routes.h"
#include "liveops/remote/test_ab.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/dashboard/notification_badge.h"
#include "platform/services.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_login_controller.h"

namespace strivix {
namespace {

// Registration and sending must use the same id, because Android ties a notification to its
// channel by it.
constexpr char kChannelId[] = "channel_id";

platform::LocalNotifications& Schedule() {
    return platform::Get().notifications;
}

void Log(std::string_view line, const auto&... values) {
    XDebug::Log(Format(line, values...), Mask::Notifications);
}

// The order of the two times does not matter. Part minutes are cut off, so 179 minutes and 59
// seconds count as 179.
int DifferenceInMinutes(DateTime a, DateTime b) {
    return static_cast<int>((a - b).Abs().TotalMinutes());
}

// The priority is not passed to the system; it serves FilterNotifications alone.
void AndroidScheduleLocalNotification(const NotificationData& request) {
    Log("Scheduling {0}", request.NotificationSimpleValues());
    Schedule().Send({.id = request.ID,
                     .channelId = kChannelId,
                     .title = request.Title,
                     .text = request.Message,
                     .smallIcon = request.SmallIcon,
                     .largeIcon = request.LargeIcon,
                     .fireTime = request.FireTime});
}

void LogDelivery(const platform::LocalNotification& delivered) {
    XDebug::Log(
        Format("Notification received : {0}\n\n Notification received: \n .Title: {1}\n .Body: {2}\n .Channel: {3}",
               delivered.id, delivered.title, delivered.text, delivered.channelId));
}

}  // namespace

ENGINE_COMPONENT(NotificationsController);

void NotificationsController::Describe(Description& description) {
    ENGINE_FIELDS(description, testAB);
}

// The order matters. The hub and analytics are stored first because the launch check uses both,
// and the initialized flag comes last so that losing focus earlier schedules nothing.
void NotificationsController::Initialize(Ref<ILoginController> loginController,
                                         Ref<IAnalyticsController> analyticsController,
                                         Ref<IPermissionsProvider> permissionsProvider,
                                         Ref<IPlayfabDataProvider> playfabDataProvider) {
    XDebug::AddMask(Mask::Notifications);
    Log("Initializing notification controller");
    controllerManager = MainApplication::Hub();
    m_analyticsController = analyticsController;
    this->permissionsProvider = permissionsProvider;
    this->playfabDataProvider = playfabDataProvider;

    InitializePush(*loginController);
    CheckIfOpenedWithLocalNotification();
    CancelAllNotifications();
    InitializeLocalNotifications();
    _isInitialized = true;
}

void NotificationsController::InitializeLocalNotifications() {
    // The result is not used here: the channel is registered whether or not the permission is
    // there.
    CheckPermission();
    Log("Initiaizing local notifications!");
    Schedule().RegisterChannel({.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
    Log("Register local notifications done!");
    Schedule().onDelivered.Add(this, LogDelivery);
}

// ---- Requests

void NotificationsController::ScheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                                        DateTime fireTime, NotificationPriority priority,
                                                        const std::string& bigIcon, const std::string& smallIcon) {
    const DateTime now = ServerTime::GetCurrentTime();
    // Carries the UTC time over to the clock of GetCurrentTime by way of the time remaining. If
    // that clock reads 14:00 while UTC is 12:00, a request for 15:00 UTC is 3 hours away and is
    // stored as 17:00.
    const DateTime localTime = now + (fireTime - ServerTime::GetCurrentTimeUTC());
    const NotificationData request{id, title, message, localTime, priority, bigIcon, smallIcon};
    const std::string values = request.NotificationSimpleValues();

    if (now > localTime) Log("Notification {0} canceled due to firetime being sooner than current time", values);
    if (const auto old = _notifications.find(id); old != _notifications.end()) {
        Log("Notification {0} replaced in dictionary by notification {1}", old->second.NotificationSimpleValues(),
            values);
    } else {
        Log("Notification {0} added to dictionary", values);
    }
    // Nothing reaches the system yet; the request waits for the next loss of focus.
    _notifications[id] = request;
}

// Taking the entry out of the map also tells whether there was one, so an unknown id is ignored
// without a log line. What the system already holds is not touched.
void NotificationsController::CancelScheduledNotification(int id) {
    if (const auto request = _notifications.extract(id))
        Log("Cancelling {0}", request.mapped().NotificationSimpleValues());
}

// ---- The system's schedule

void NotificationsController::OnFocus(bool focused) {
    // With the player back in the game, what was scheduled for their absence is withdrawn. This
    // needs nothing from Initialize, so it comes before the check below.
    if (focused) return CancelAllNotifications();
    if (!_isInitialized) return;
    // Runs before the selection, so that requests made by these last-minute calls are taken into
    // account.
    OnLoseFocusNotifications();
    ScheduleLocalNotifications();
}

void NotificationsController::OnLoseFocusNotifications() {
    // The login flag is tested first, so the data provider is not asked before the login. Without
    // the notification data, the calls below are skipped, but requests already waiting are still
    // scheduled.
    const bool loaded = isPlayfabLoggedIn && !playfabDataProvider->getAllLocalNotificationsData().empty();
    if (!loaded) return;

    Log("On Lose Focus Notifications");
    IControllerManager* hub = controllerManager;
    // Missions and avatar items are asked only while their badge is showing, so the reminder
    // matches what the menu would point out.
    if (NotificationBadge::MissionBadge(hub)) hub->getMissionController()->MissionToCollectNotification();
    if (NotificationBadge::AvatarBadge(hub)) hub->getAvatarCustomizationController()->ItemNotification();
    if (const Ref<IEventsController> events = hub->getEventsController()) events->EventNotifications();
    hub->getWatchAndGainController()->AddAlertNotification();
}

void NotificationsController::ScheduleLocalNotifications() {
    FilterNotifications();
    Log("Scheduling {0} notifications", _filteredNotifications.size());
    for (const NotificationData& request : _filteredNotifications) {
        // A request may have waited here past its time, so it is compared with the present clock
        // and left out if it is late.
        if (request.FireTime < ServerTime::GetCurrentTime()) continue;
        // An older notification with this id must be gone from the system before the new one is
        // sent. The request is copied into the callback because that may run some frames later,
        // when the loop and perhaps the list have moved on.
        CancelNotification(request.ID, {this, [request] { AndroidScheduleLocalNotification(request); }});
    }
}

// Goes through the priorities from high to low and keeps a request only if it is at least
// _minutesDifference from all those kept so far. With 180 minutes, a high one at 10:00 drops a
// medium one at 12:00, while a low one at 13:00 stays, since exactly 180 is far enough.
void NotificationsController::FilterNotifications() {
    using enum NotificationPriority;
    std::vector<NotificationData>& kept = _filteredNotifications;
    kept.clear();
    for (const NotificationPriority priority : {High, Medium, Low}) {
        std::vector<NotificationData> candidates;
        for (const auto& [id, request] : _notifications) {
            if (request.Priority == priority) candidates.push_back(request);
        }
        // Requests of equal priority that lie too close compete for one place. Shuffling varies
        // the winner, which would otherwise follow from the order of ids.
        GeneralUtilities::ShuffleArray(candidates);
        for (const NotificationData& candidate : candidates) {
            const auto isTooClose = [&](const NotificationData& other) {
                return DifferenceInMinutes(candidate.FireTime, other.FireTime) < _minutesDifference;
            };
            if (std::ranges::none_of(kept, isTooClose)) kept.push_back(candidate);
        }
    }
}

platform::NotificationStatus NotificationsController::getLocalNotificationStatus(int id) const {
    return Schedule().Status(id);
}

void NotificationsController::CancelAllNotifications() {
    Schedule().CancelAllScheduled();
}

// The callback runs at once if nothing is scheduled under this id, and otherwise once the system
// reports the cancellation. Callers must therefore be ready for both.
void NotificationsController::CancelNotification(int notificationId, Action callback) {
    if (Schedule().Status(notificationId) != platform::NotificationStatus::Scheduled) return callback();
    Log("Cancel Notification {0}", notificationId);
    Schedule().CancelScheduled(notificationId);
    StartRoutine(WaitUntilCancelled(notificationId, std::move(callback)));
}

// Checks the status again at the end of each frame, so the callback does not run while the old
// notification still counts as scheduled.
Routine NotificationsController::WaitUntilCancelled(int id, Action callback) {
    while (Schedule().Status(id) == platform::NotificationStatus::Scheduled) co_await EndOfFrame();
    callback();
}

// ---- Starting from a notification

void NotificationsController::CheckIfOpenedWithLocalNotification() {
    Log("Check if opened with local notification (ANDROID)");
    if (const std::optional<int> id = Schedule().LaunchNotificationId()) OnLocalNotificationOpened(*id);
}

// The click goes to analytics even for an unregistered id, with the number in the label. Only then
// is it decided whether a screen can be opened.
void NotificationsController::OnLocalNotificationOpened(int notificationId) {
    Log("Opened with local notification {0}", notificationId);
    const std::optional<NotificationRoute> route = FindNotificationRoute(notificationId);
    if (!route) Log("Notification {0} not registered", notificationId);

    if (const Ref<AnalyticsDataController> analytics = controllerManager->getAnalyticsDataController()) {
        const std::string label =
            route ? std::string(route->label) : Format(" {0} Local Notification not registered", notificationId);
        // The device's time, since the server's is not known before the login.
        analytics->LogEvent("LocalNotificationClicked",
                            {{"notification ID", label}, {"Time", DateTime::Now().ToString()}});
    }

    // Each of these leaves the normal start as it is: an unknown id, a route without a screen, or
    // a player who has not finished the required tutorials.
    if (!route || !route->open || !CustomLoadFromLocalNotificationAvailable()) return;
    Log("Custom view from notification enter");
    // The screen is not opened here, during initialization, but left to the loading controller.
    // The function pointer is copied because the route is local to this method.
    LoadingController::CustomLoadingSceneCallback = {this, [this, open = route->open] { open(controllerManager); }};
}

// A player still in one of these three tutorials must not be taken past it to another screen.
// Without a tutorial manager the answer is no.
bool NotificationsController::CustomLoadFromLocalNotificationAvailable() {
    using enum TutorialManager::TutorialIds;
    Log("Checking if custom load is possible");
    const Ref<TutorialManager> tutorials = TutorialManager::instance;
    return tutorials && tutorials->IsTutorialCompleted(NAME_AND_TEAM) &&
           tutorials->IsTutorialCompleted(SHOP_FREE_LOOTBOX) && tutorials->IsTutorialCompleted(AVATAR_EQUIP);
}

}  // namespace strivix
