/*
 * Runs the push half of the notifications controller, from the dependency check to registration
 * with the backend, handling of messages and the player's switch. Startup requests a token and
 * starts a routine that waits for both the token and a login before it registers the device. The
 * switch is text under NOTIFICATIONS_ENABLED_KEY; turning it on goes through the same routine,
 * while turning it off deletes the token. Most steps finish in callbacks, so the stored token, the
 * login flag and the switch are what tie them together.
 */
#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_permissions_provider.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "liveops/notifications/notifications_controller.h"
#include "liveops/remote/test_ab.h"
#include "platform/backend.h"
#include "platform/reporting.h"
#include "platform/services.h"
#include "protocol/accounts.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "services/login/i_login_controller.h"
#include "services/login/i_playfab_login_controller.h"

namespace strivix {
namespace {

using Constants::NOTIFICATIONS_ENABLED_KEY;
using Token = const std::optional<std::string>&;

/// The backend confirms a registration with this message.
constexpr char kRegistrationConfirmation[] = "Push notifications registered successfully";

platform::PushMessaging& Push() {
    return platform::Get().push;
}

void Log(std::string_view line) {
    XDebug::Log(line, Mask::Notifications);
}

// A refusal is only logged: the stored switch and the token stay as they are, and nothing here
// tries again.
void LogRefusal(const protocol::Error& error) {
    Log("The backend did not register the device: " + error.name);
    Log(error.message);
}

}  // namespace

void NotificationsController::InitializePush(ILoginController& loginController) {
    // The search below is a fallback and may itself find nothing, which is why
    // OnDependenciesChecked tests testAB again.
    if (!testAB) {
        XDebug::LogError("Missing TestAB reference in NotificationsController", Mask::TestAB);
        testAB = Self()->Parent()->GetInChildren<TestAB>();
    }
    // Only a player with no stored choice starts with the switch on; an earlier "off" survives a
    // restart.
    if (!playfabDataProvider->HasKey(NOTIFICATIONS_ENABLED_KEY)) StoreSwitch(true);

    const Ref<IPlayfabLoginController> login = loginController.getPlayfabLoginController();
    // RegisterOnceLoggedIn waits on this flag, so both handlers are added before the dependency
    // check can start a registration.
    login->OnSuccessfulLogin.Add(this, [this] { isPlayfabLoggedIn = true; });
    login->OnSuccessfulLogout.Add(this, [this] { isPlayfabLoggedIn = false; });
    Push().CheckDependencies({this, &NotificationsController::OnDependenciesChecked});
}

void NotificationsController::OnDependenciesChecked(platform::PushDependencyStatus status) {
    Log("[dependencyStatus] " + ToText(status));
    // Any status but Available ends startup here: no token is requested, no message handler is
    // added and no registration begins.
    if (status != platform::PushDependencyStatus::Available) return LogError("Push messaging is {}", ToText(status));

    if (testAB) testAB->OnRemoteConfigReady();
    // Keeps just the piece after the last colon, so an id such as "a:b:c" is logged as "c".
    XDebug::Log("Push environment: " + Split(Push().ApplicationId(), ':').back(), Mask::QA);
    m_analyticsController->IsAnalyticsReady = true;

    Log("Getting Token");
    const auto keep = [this](Token token) {
        Log("received token");
        // A missing token leaves m_DeviceToken alone. If that is still empty, the registration
        // routine goes on waiting.
        if (token) m_DeviceToken = *token;
    };
    Log("Fetching token");
    Push().RequestToken({this, keep});
    ListenForMessages();
    // This need not wait for the token request above, because the routine it starts does the
    // waiting.
    RegisterForNotifications();
}

// ---- Registration

void NotificationsController::RegisterForNotifications() {
    Log("NOTIFICATIONS: Staring Registration");
    // Startup and SwitchOn both come through here. Stopping the earlier routine keeps a single
    // wait alive; two would each register the device once the conditions were met.
    requestRoutine.Stop();
    requestRoutine = StartRoutine(RegisterOnceLoggedIn());
}

Routine NotificationsController::RegisterOnceLoggedIn() {
    // Login and token may arrive in either order. With a token but no login, or a login but no
    // token, the routine stays here.
    co_await Until([this] { return isPlayfabLoggedIn && !m_DeviceToken.empty(); });
    Log("Register: We are logged in, listening for notifications");
    ListenForRemoteNotications();
    // Reached even when the call above stored "off" and sent no registration.
    platform::Get().attribution.UpdateUninstallToken(m_DeviceToken);
}

void NotificationsController::ListenForRemoteNotications() {
    Log("ListenFOrRemoteNotifications");
    // Only the stored text for false counts as off; an empty value passes this test.
    const bool switchedOff = playfabDataProvider->GetString(NOTIFICATIONS_ENABLED_KEY) == ToText(false);
    // The permission is checked but not requested, so no prompt comes from here. Storing false
    // makes areNotificationsEnabled() report the refusal from then on.
    if (switchedOff || !permissionsProvider->CheckNotificationPermission()) return StoreSwitch(false);

    Log("AndroidRegisterNotifications");
    const protocol::RegisterForPush registration{
        .deviceToken = m_DeviceToken, .sendConfirmation = true, .confirmationMessage = kRegistrationConfirmation};
    platform::Get().backend.Call(registration, {this, &NotificationsController::OnRegistered}, {this, LogRefusal});
}

// The token itself stays out of the log.
void NotificationsController::OnRegistered() {
    Log("Push notifications registered successfully");
    Log("[NOTIFICATIONS TOKEN] " + playfabDataProvider->GetString(NOTIFICATIONS_ENABLED_KEY));
}

// ---- Messages

void NotificationsController::ListenForMessages() {
    // Startup and SwitchOn can both subscribe. Removing first leaves one handler, so that a
    // message isn't handled twice.
    Push().onMessage.RemoveAll(this);
    Push().onMessage.Add(this, &NotificationsController::OnMessage);
}

void NotificationsController::OnMessage(const platform::PushMessage& message) {
    Log("Message from " + message.sender);
    const Ref<AnalyticsDataController> analytics = controllerManager->getAnalyticsDataController();
    if (message.notification) {
        Log("Notification received");
        // A notification that was not opened from the tray adds no analytics entry, but the latest
        // notification data is still fetched below.
        if (message.openedFromTray)
            analytics->LogLocalNotification(message.notification->title, message.notification->body);
    } else {
        analytics->LogLocalNotification("Push notification received", "Game awaken with Push Notification");
    }
    playfabDataProvider->GetLatestNotificationData();
}

// ---- The switch

bool NotificationsController::areNotificationsEnabled() {
    // With no stored value, this getter settles the switch from the permission, and may request it
    // from the player on the way.
    if (playfabDataProvider->GetString(NOTIFICATIONS_ENABLED_KEY).empty()) StoreSwitch(CheckPermission());
    return playfabDataProvider->GetString(NOTIFICATIONS_ENABLED_KEY) == ToText(true);
}

// The callback's value depends on the direction: SwitchOn reports whether notifications came on,
// SwitchOff whether the token was deleted.
void NotificationsController::SetNotifications(bool status, Callback<bool> callback) {
    status ? SwitchOn(std::move(callback)) : SwitchOff(std::move(callback));
}

void NotificationsController::SwitchOn(Callback<bool> callback) {
    Log("Asked for enabling notifications.. Checking");
    if (!CheckPermission()) {
        Log("Since permission was not granted, callback false");
        StoreSwitch(false);
        return callback(false);
    }

    ListenForMessages();
    Log("Since permission was granted.. now asking for token");
    const auto onToken = [this, callback](Token token) {
        Log(token ? "Received token.. registering" : "Error retrieving token..");
        // Without a token the stored switch keeps its earlier value.
        if (!token) return callback(false);
        // The switch and the token must be stored before registration starts: the routine waits
        // for the token and then reads the switch, and a leftover "off" would make it refuse.
        StoreSwitch(true);
        m_DeviceToken = *token;
        RegisterForNotifications();
        // Reports that the token arrived and the switch is on; the backend's answer may still be
        // pending.
        callback(true);
    };
    Log("Executing task");
    Push().RequestToken({this, onToken});
}

void NotificationsController::SwitchOff(Callback<bool> callback) {
    Log("Deregistering notifications");
    Push().onMessage.RemoveAll(this);
    const auto onDeleted = [this, callback](bool deleted) {
        // The switch goes off and the token is forgotten whatever the deletion reported. An empty
        // token also holds back a registration routine that is still waiting.
        StoreSwitch(false);
        m_DeviceToken.clear();
        callback(deleted);
    };
    Push().DeleteToken({this, onDeleted});
}

void NotificationsController::StoreSwitch(bool on) {
    playfabDataProvider->SetString(NOTIFICATIONS_ENABLED_KEY, ToText(on));
}

// The request is made only if the permission is not already granted, since || stops at the first
// true.
bool NotificationsController::CheckPermission() {
    return permissionsProvider->CheckNotificationPermission() || permissionsProvider->RequestNotificationPermission();
}

}  // namespace strivix
