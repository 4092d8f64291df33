/*
 * Decides permission requests from the steering, with no dialog.
 */
#include "platform/desktop/desktop_permissions.h"

#include <algorithm>

#include "engine/core/log.h"

namespace strivix::platform {

bool DesktopPermissions::IsGranted(std::string_view permission) const {
    return std::ranges::count(steering_.grantedPermissions, permission) > 0;
}

PermissionAnswer DesktopPermissions::Request(std::string_view permission) {
    if (IsGranted(permission)) return PermissionAnswer::Granted;
    const bool desktopHasIt = permission == kNotificationPermission || permission == kStoragePermission;
    // A steered answer wins over the desktop's own.
    const PermissionAnswer answer =
        steering_.permissionAnswer.value_or(desktopHasIt ? PermissionAnswer::Granted : PermissionAnswer::Denied);
    // Adds no duplicate, since a granted permission has returned above. A denial is not stored, so
    // the next request is decided afresh.
    if (answer == PermissionAnswer::Granted) steering_.grantedPermissions.emplace_back(permission);
    return answer;
}

void DesktopPermissions::RequestAsync(std::string_view permission, engine::Callback<PermissionAnswer> onAnswer) {
    // Request() runs while the capture is made, so the grant is already stored when onAnswer hears
    // of it.
    channel_.Request([answer = Request(permission)] { return answer; }, onAnswer);
}

void DesktopPermissions::OpenSettings() {
    engine::LogInfo("A desktop has no settings page for the game.");
}

}  // namespace strivix::platform
