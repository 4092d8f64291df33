#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/record.h"
#include "platform/device.h"
#include "platform/location_service.h"
#include "platform/permissions.h"
#include "protocol/error.h"

namespace strivix::platform {

ENGINE_ENUM(BundleDamage, None, Cut, Corrupt)
/// Only `Play` shows the placeholder.
ENGINE_ENUM(AdBehaviour, Play, FinishAtOnce, CloseEarly, FailToInitialize, FailToLoad, FailToDisplay)
/// Only `Ask` shows the account chooser.
ENGINE_ENUM(SignInBehaviour, Ask, Accept, Cancel, Fail)

/// How the world outside behaves. The defaults are a plain desktop; tests and the driver change them.
struct Steering {
    Reachability network = Reachability::ReachableViaLocalAreaNetwork;
    /// Requests whose path contains one of these texts ("UpdateUserData", "/bundles/") never arrive.
    std::vector<std::string> failing;
    /// These are carried out, and their answers lost.
    std::vector<std::string> unanswered;
    /// These are answered with the given HTTP status instead.
    std::map<std::string, int> statuses;
    /// These are answered with the given body instead, as a success.
    std::map<std::string, std::string> bodies;
    /// These are refused with the given error instead, as the service refuses.
    std::map<std::string, protocol::ErrorCode> refusals;
    std::vector<std::string> droppedTitleData;
    std::vector<std::string> corruptTitleData;
    BundleDamage bundleDamage = BundleDamage::None;

    /// The answer to every request. Without one, what a desktop has is granted, and camera and location are denied.
    std::optional<PermissionAnswer> permissionAnswer;
    std::vector<std::string> grantedPermissions{std::string(kNotificationPermission)};
    bool locationEnabled = false;
    /// Without a position, locating fails.
    std::optional<LocationFix> position;
    float secondsToLocate = 1;

    bool reviewAvailable = false;
    bool reviewLaunchFails = false;
    bool preRegistrationReward = false;
    bool pushAvailable = true;
    bool pushTokenFails = false;
    AdBehaviour ads = AdBehaviour::Play;
    SignInBehaviour signIn = SignInBehaviour::Ask;
    int signInAccount = 0;  ///< Which of the chooser's accounts `Accept` takes.

    bool IsOnline() const { return network != Reachability::NotReachable; }

    ENGINE_RECORD(network, failing, unanswered, statuses, bodies, refusals, droppedTitleData, corruptTitleData,
                  bundleDamage, permissionAnswer, grantedPermissions, locationEnabled, position, secondsToLocate,
                  reviewAvailable, reviewLaunchFails, preRegistrationReward, pushAvailable, pushTokenFails, ads, signIn,
                  signInAccount)
};

}  // namespace strivix::platform
