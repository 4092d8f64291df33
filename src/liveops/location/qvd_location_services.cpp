/*
 * Gets the device's position: it asks for the permission where needed, starts the platform's
 * location service and waits a limited time for it to run. Initialize begins the work, which
 * reaches Locate directly or by way of the player's answer to the permission request. Success sets
 * `isLocationReady` and raises `onLocationFetchComplete`. A refusal, a switched-off device or a
 * timeout does neither, so code that waits for the position must be ready to wait on.
 */
#include "liveops/location/qvd_location_services.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "platform/location_service.h"
#include "platform/services.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// Counted in steps of one second by Locate.
constexpr int kSecondsToWaitForFix = 20;

platform::LocationService& Service() {
    return platform::Get().location;
}

bool IsGranted(std::string_view permission) {
    return platform::Get().permissions.IsGranted(permission);
}

void Log(std::string_view line, const auto&... values) {
    XDebug::Log("[Location]: " + Format(line, values...), Mask::Location);
}

}  // namespace

ENGINE_COMPONENT(QVDLocationServices);

void QVDLocationServices::OnCreate() {
    // The first component stays the shared one; a later one destroys itself and leaves `Instance`
    // as it is.
    if (Instance) return Self()->Destroy();
    Instance = this;
}

void QVDLocationServices::Initialize(IControllerManager* controllerManager) {
    XDebug::Log("Location Service Initlized", Mask::Location);
    // Stored before the permission is asked for. OnLatlongfetched goes through it to the player
    // data, so Initialize has to come first.
    this->controllerManager = controllerManager;
    GetUserPermission();
}

// Reads the service's last data at each call and keeps no copy, so the value can change between
// calls and means something once a position has been found.
double QVDLocationServices::getLatestLatitude() const {
    return Service().LastData().latitude;
}

double QVDLocationServices::getLatestLongitude() const {
    return Service().LastData().longitude;
}

void QVDLocationServices::stopLocationCapturing() {
    Service().Stop();
}

// Writes both values into the player data before the one save, so that they are stored as a pair.
void QVDLocationServices::OnLatlongfetched(float latitude, float longitude) {
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    save->latitude = latitude;
    save->longitude = longitude;
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
    Log("Location Saved To Profile");
}

// If location is enabled, the search starts without a question. If not, the player is asked,
// provided the fine permission is missing. With the permission granted but location switched off,
// nothing is started and no alert is shown.
void QVDLocationServices::GetUserPermission() {
    Log("Getting user permission");
    if (Service().IsEnabledByUser()) {
        Log("Location enabled");
        StartRoutine(Locate());
    } else if (!IsGranted(platform::kFineLocationPermission)) {
        Log("No permission.. asking for permission..");
        platform::Get().permissions.RequestAsync(platform::kFineLocationPermission,
                                                 {this, &QVDLocationServices::OnPermissionAnswer});
    }
}

void QVDLocationServices::OnPermissionAnswer(platform::PermissionAnswer answer) {
    // After this answer the platform shows no further request, so the method ends without an
    // alert.
    if (answer == platform::PermissionAnswer::DeniedDontAskAgain) return Log("Permission denied and dont as again..");
    if (answer == platform::PermissionAnswer::Granted) {
        Log("Permission {0} && enabled by user {1}", false, Service().IsEnabledByUser());
        return LocateIfSwitchedOn("Device Location is off Opening Setting");
    }
    // Refusing the fine permission can still leave the coarse one granted, as when the player
    // allows just an approximate position. That is enough to go on.
    const bool coarse = IsGranted(platform::kCoarseLocationPermission);
    Log("Permission denied.. {0}", coarse);
    if (coarse) LocateIfSwitchedOn("Coarse location:: Device Location is off Opening Setting");
}

void QVDLocationServices::LocateIfSwitchedOn(std::string_view logWhenOff) {
    // A permission does not mean that the device's location is switched on, so this is asked
    // apart. If it is off, the player gets an alert and no search starts.
    if (Service().IsEnabledByUser()) {
        StartRoutine(Locate());
        return;
    }
    Log(logWhenOff);
    AlertView::ShowPopupWithNoOption(Translate("alert"), Translate("enable.device.location"));
}

Routine QVDLocationServices::Locate() {
    Log("Starting location service... {0}", Service().Status());
    Service().Start();
    int secondsLeft = kSecondsToWaitForFix;
    // Ends as soon as the service leaves its initializing state, whether it runs or has failed, or
    // when the steps are used up. A service that is ready after 3 seconds leaves 17.
    for (; secondsLeft > 0 && Service().Status() == platform::LocationStatus::Initializing; --secondsLeft) {
        co_await RealSeconds(1);
        Log("Location service status 1 {0}", Service().Status());
    }
    Log("Location service status {0}", Service().Status());
    if (secondsLeft == 0) co_return Log("Location Timed out");
    Log("Location service status 3 {0}", Service().Status());
    // Leaving the initializing state may also mean failure, so just a running service goes on to
    // have its data read.
    if (Service().Status() != platform::LocationStatus::Running) {
        co_return Log("Unable to determine device location. Failed with status {0}", Service().Status());
    }

    const platform::LocationFix fix = Service().LastData();
    Log("Location service live. status {0}", Service().Status());
    Log("Location: {0} {1} {2} {3} {4}", fix.latitude, fix.longitude, fix.altitude, fix.horizontalAccuracy,
        fix.timestamp);
    // Set before the event is raised, so a listener that checks it finds the position ready.
    isLocationReady = true;
    onLocationFetchComplete.Raise();
}

}  // namespace strivix
