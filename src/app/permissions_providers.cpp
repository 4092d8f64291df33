/*
 * Passes each permission question on to the platform service and keeps no answer, so a change the
 * user makes in the settings is not hidden by an old result. The named checks and requests differ
 * only in the permission they hand to the two static helpers, except for notifications.
 */
#include "app/permissions_providers.h"

#include "platform/permissions.h"
#include "platform/services.h"

namespace strivix {

bool AndroidNotificationStatus::AreNotificationsEnabled() {
    return platform::Get().permissions.AreNotificationsEnabled();
}

bool AndroidNotificationStatus::AreNotiticationsEnabledDisposable() {
    return platform::Get().permissions.AreNotificationsEnabled();
}

bool AndroidPermissionsProvider::CheckAndroidPermission(std::string_view permissionString) {
    return platform::Get().permissions.IsGranted(permissionString);
}

bool AndroidPermissionsProvider::RequestAndroidPermission(std::string_view permissionString) {
    // Only an outright grant counts; every other answer becomes false.
    return platform::Get().permissions.Request(permissionString) == platform::PermissionAnswer::Granted;
}

bool AndroidPermissionsProvider::CheckCameraPermission() const {
    return CheckAndroidPermission(platform::kCameraPermission);
}

bool AndroidPermissionsProvider::CheckGPSPermission() const {
    // Asks for the fine location, so a grant of the coarse one alone is not what is checked.
    return CheckAndroidPermission(platform::kFineLocationPermission);
}

bool AndroidPermissionsProvider::CheckStoragePermission() const {
    return CheckAndroidPermission(platform::kStoragePermission);
}

bool AndroidPermissionsProvider::RequestCameraPermission() {
    return RequestAndroidPermission(platform::kCameraPermission);
}

bool AndroidPermissionsProvider::RequestGPSPermission() {
    return RequestAndroidPermission(platform::kFineLocationPermission);
}

bool AndroidPermissionsProvider::RequestStoragePermission() {
    return RequestAndroidPermission(platform::kStoragePermission);
}

// Requests the permission by name, whereas the matching check asks whether notifications are
// enabled.
bool AndroidPermissionsProvider::RequestNotificationPermission() {
    return RequestAndroidPermission(platform::kNotificationPermission);
}

void AndroidPermissionsProvider::OpenSettings() {
    platform::Get().permissions.OpenSettings();
}

}  // namespace strivix
