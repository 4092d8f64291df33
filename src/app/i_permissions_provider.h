#pragma once

namespace strivix {

/// Each check and request says whether the permission is granted. A request waits for the user's answer.
class IPermissionsProvider {
public:
    virtual ~IPermissionsProvider() = default;

    virtual bool CheckCameraPermission() const = 0;
    virtual bool CheckGPSPermission() const = 0;
    virtual bool CheckStoragePermission() const = 0;
    virtual bool CheckNotificationPermission() const = 0;
    virtual bool RequestCameraPermission() = 0;
    virtual bool RequestGPSPermission() = 0;
    virtual bool RequestStoragePermission() = 0;
    virtual bool RequestNotificationPermission() = 0;
    virtual bool HasCamera() const = 0;
    /// The system's settings page of the game.
    virtual void OpenSettings() = 0;
};

}  // namespace strivix
