#pragma once

#include "app/common.h"
#include "app/i_permissions_provider.h"

namespace strivix {

namespace AndroidNotificationStatus {

/// Whether the user lets the game show notifications. The system is asked each time.
bool AreNotificationsEnabled();
/// The same question, asked without anything kept for later.
bool AreNotiticationsEnabledDisposable();

}  // namespace AndroidNotificationStatus

/// The one that the hub uses: it asks the platform.
class AndroidPermissionsProvider final : public Component, public IPermissionsProvider {
public:
    static bool CheckAndroidPermission(std::string_view permissionString);
    static bool RequestAndroidPermission(std::string_view permissionString);

    bool CheckCameraPermission() const override;
    bool CheckGPSPermission() const override;
    bool CheckStoragePermission() const override;
    bool CheckNotificationPermission() const override { return AndroidNotificationStatus::AreNotificationsEnabled(); }
    bool RequestCameraPermission() override;
    bool RequestGPSPermission() override;
    bool RequestStoragePermission() override;
    bool RequestNotificationPermission() override;
    bool HasCamera() const override { return true; }
    void OpenSettings() override;

    bool CheckCamera() const { return CheckCameraPermission(); }
    bool CheckGPS() const { return CheckGPSPermission(); }
    bool CheckStorage() const { return CheckStoragePermission(); }
    bool CheckNotification() const { return CheckNotificationPermission(); }
    bool RequestCamera() { return RequestCameraPermission(); }
    bool RequestGPS() { return RequestGPSPermission(); }
    bool RequestStorage() { return RequestStoragePermission(); }
    bool RequestNotification() { return RequestNotificationPermission(); }
    bool HasCam() const { return HasCamera(); }
};

/// Gives one answer to every question, and has no settings page.
class UniformPermissionsProvider : public IPermissionsProvider {
public:
    bool CheckCameraPermission() const override { return Answer(); }
    bool CheckGPSPermission() const override { return Answer(); }
    bool CheckStoragePermission() const override { return Answer(); }
    bool CheckNotificationPermission() const override { return Answer(); }
    bool RequestCameraPermission() override { return Answer(); }
    bool RequestGPSPermission() override { return Answer(); }
    bool RequestStoragePermission() override { return Answer(); }
    bool RequestNotificationPermission() override { return Answer(); }
    bool HasCamera() const override { return Answer(); }
    void OpenSettings() override {}

private:
    virtual bool Answer() const = 0;
};

/// For tools: everything is granted.
class EditorPermissionsProvider final : public UniformPermissionsProvider {
    bool Answer() const override { return true; }
};

/// The game is not released on iOS: every question throws.
class IOSPermissionsProvider final : public UniformPermissionsProvider {
    bool Answer() const override { throw std::logic_error("Permissions are not implemented on iOS"); }
};

}  // namespace strivix
