#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"
#include "platform/permissions.h"

namespace strivix {

/// The device's location, for the location reward.
class QVDLocationServices final : public Component, public IControllerBase {
public:
    /// Asks for the permission if need be, and tries once to get a fix.
    void Initialize(IControllerManager* controllerManager) override;

    bool IsLocationReady() const { return isLocationReady; }
    // Degrees; 0 before the first fix.
    double getLatestLatitude() const;
    double getLatestLongitude() const;
    void stopLocationCapturing();
    /// Notes a position in the save.
    void OnLatlongfetched(float latitude, float longitude);

    Event<> onLocationFetchComplete;

private:
    void OnCreate() override;
    void GetUserPermission();
    void OnPermissionAnswer(platform::PermissionAnswer answer);
    void LocateIfSwitchedOn(std::string_view logWhenOff);
    Routine Locate();

    static inline Ref<QVDLocationServices> Instance;
    bool isLocationReady = false;
    IControllerManager* controllerManager = nullptr;
};

}  // namespace strivix
