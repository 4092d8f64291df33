/*
 * Declares what a platform must offer for asking the user's leave, with permissions named by
 * Android's own strings. A caller checks IsGranted, then requests either by waiting or through a
 * callback.
 */
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace strivix::platform {

constexpr std::string_view kCameraPermission = "android.permission.CAMERA";
constexpr std::string_view kFineLocationPermission = "android.permission.ACCESS_FINE_LOCATION";
constexpr std::string_view kCoarseLocationPermission = "android.permission.ACCESS_COARSE_LOCATION";
constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr std::string_view kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

// After DeniedDontAskAgain Android shows no further prompt, so the way left to the user is the
// settings page.
ENGINE_ENUM(PermissionAnswer, Granted, Denied, DeniedDontAskAgain)

class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool IsGranted(std::string_view permission) const = 0;
    /// Waits for the user's answer.
    virtual PermissionAnswer Request(std::string_view permission) = 0;
    virtual void RequestAsync(std::string_view permission, engine::Callback<PermissionAnswer> onAnswer) = 0;

    // Android lets the user switch off an application's notifications in the settings.
    virtual bool AreNotificationsEnabled() const = 0;
    /// The system's settings page of the application, where there is one.
    virtual void OpenSettings() = 0;
};

}  // namespace strivix::platform
