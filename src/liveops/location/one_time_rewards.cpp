/*
 * Offers a reward for being near a set place and one for pre-registration, and pays each once per
 * account by a flag in the player data. When the position is known and the first is due, it comes
 * first, and closing its claim leads on to the second. When the position is still unknown, the
 * pre-registration goes ahead and a routine on the menu brings the location reward later. Either
 * way an alert comes first, and its button calls the method that sets the flag and pays.
 */
#include "liveops/location/one_time_rewards.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/localisation/translate.h"
#include "app/records/game_data.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/utilities/general_utilities.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_inventory_data.h"
#include "liveops/claims.h"
#include "liveops/location/qvd_location_services.h"
#include "platform/app_store.h"
#include "platform/permissions.h"
#include "platform/services.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// The distance is worked out in kilometres, while the radius of the place is in metres.
constexpr double kMetresPerKilometre = 1000;
// Time for the store to announce a pending reward after it has started, before the routine asks
// whether there is one.
constexpr float kSecondsForStoreToSpeak = 0.5f;

platform::PreRegistrationStore& Store() {
    return platform::Get().preRegistration;
}

void Log(std::string_view line, const auto&... values) {
    XDebug::Log(Format(line, values...), Mask::Location);
}

/// For each item, the stickers of its first upgrade.
RewardList LocationRewards(const IPlayfabDataProvider& provider) {
    RewardList rewards;
    for (const int id : provider.getGameData()->locationData.rewardIds) {
        const Shared<AvatarInventoryData> item = provider.GetAvatarInventoryData(id);
        // Skips an id that has no item and an item without an upgrade: the first upgrade is
        // `Levels[1]`, so two levels are needed.
        if (!item || item->Levels.size() < 2) continue;
        // Used as both minimum and maximum, so the amount is fixed: a requirement of 10 pays
        // exactly 10 stickers of that item.
        const int stickers = item->Levels[1].UnlockRequirementAmount;
        rewards.push_back(New<Reward>(RewardType::Collectables, stickers, stickers, std::vector{id}));
    }
    return rewards;
}

}  // namespace

// ---- The place

void OneTimeRewards::GiveLocationBasedReward(IControllerManager* hub, Ref<Component> menu) {
    this->hub = hub;
    if (!hub->getQVDLocationController()->IsLocationReady()) {
        Log("Since location fetch is not complete, waiting for location fetch complete");
        const platform::Permissions& permissions = platform::Get().permissions;
        Log("Permission status fine location : {0}", permissions.IsGranted(platform::kFineLocationPermission));
        Log("Permission status coarse location : {0}", permissions.IsGranted(platform::kCoarseLocationPermission));
        // The routine belongs to the menu, which must be active to start it. Meanwhile this method
        // goes on to the pre-registration below, without waiting for the position.
        if (menu->Self()->IsActiveInScene()) menu->StartRoutine(checkForPreRegistrationRewardProcessed());
    } else if (IsLocationRewardDue()) {
        // Leaves here because PayLocationReward goes on to the pre-registration once its claim is
        // closed. Going on now would raise a second alert over the first.
        return ProcessLocationReward();
    } else {
        Log("Either location reward was given or location is invalid.. Proceeding for pre-registration check");
    }
    ProcessPreRegistration(hub);
}

// Brings the location reward after a late position, and behind a pending pre-registration reward,
// so that their alerts do not meet.
Routine OneTimeRewards::checkForPreRegistrationRewardProcessed() {
    co_await Until([this] { return hub->getQVDLocationController()->IsLocationReady() && Store().HasStarted(); });
    co_await Seconds(kSecondsForStoreToSpeak);
    Log("Waiting done.. ");
    // A pending reward that was already received will not be paid again, so waiting for it would
    // not end.
    if (Store().IsRewardPending() && !hub->getCurrentPlayerData()->hasReceivedPreRegistrationReward) {
        Log("PR was bound to happen, therefore waiting for PR Reward to be given");
        // Ends when the player closes the pre-registration claim, which is where the flag is set.
        co_await Until([this] { return isPreRegisterRewardGivenAfterProcess; });
        Log("PR was given.. Now giving location reward..");
    } else {
        Log("PR was not supposed to happen to processing location reward");
    }
    // Asked after all the waiting, since the reward may have been paid or the position may have
    // changed in the meantime.
    if (IsLocationRewardDue()) ProcessLocationReward();
}

// The saved flag is read first, so once the reward is paid no distance is worked out.
bool OneTimeRewards::IsLocationRewardDue() const {
    return !hub->getCurrentPlayerData()->hasReceivedlocationReward && IsLocationValid();
}

bool OneTimeRewards::IsLocationValid() const {
    const LocationData& place = hub->getPlayfabDataProvider()->getGameData()->locationData;
    const Ref<QVDLocationServices> device = hub->getQVDLocationController();
    const double latitude = device->getLatestLatitude(), longitude = device->getLatestLongitude();
    Log("Latest location {0}, {1}", latitude, longitude);
    Log("Server location {0}, {1}", place.latitude, place.longitude);

    // A distance of 0.25 km becomes 250 metres, which lies within a radius of 300. A point exactly
    // on the radius is outside.
    const double metres = kMetresPerKilometre * GeneralUtilities::DistanceBetweenCoordinates(
                                                    place.latitude, place.longitude, latitude, longitude);
    Log("Distance between points is{0}", metres);
    return metres < place.radius;
}

void OneTimeRewards::ProcessLocationReward() {
    // Away from the menu the offer is dropped and the flag stays unset, so the reward is still due
    // at the next call.
    if (hub->getSceneController()->GetCurrentSceneName() != Constants::SCENE_MENU) return;
    AlertView::ShowPopupWithOneOption(Translate("congratulations"), Translate("location.reward.message"),
                                      {this, &OneTimeRewards::PayLocationReward});
}

void OneTimeRewards::PayLocationReward() {
    // Sets the flag and reads its old value in one step, before the payment. A second press finds
    // it set and pays nothing.
    if (std::exchange(hub->getCurrentPlayerData()->hasReceivedlocationReward, true)) return;
    const auto onClosed = [this] {
        XDebug::Log("LocationBased Given", Mask::Game);
        ProcessPreRegistration(hub);
    };
    PayClaim(hub, LocationRewards(*hub->getPlayfabDataProvider()), "LocationBased", {this, onClosed});
}

// ---- The pre-registration

void OneTimeRewards::ProcessPreRegistration(IControllerManager* hub) {
    // Set here too, because this method can be called from outside without GiveLocationBasedReward
    // before it.
    this->hub = hub;
    if (Store().IsRewardPending()) return OnPreRegistrationReward();
    // Removing before adding keeps a single listener however often the menu is visited.
    Store().onReward.RemoveAll(this);
    Store().onReward.Add(this, &OneTimeRewards::OnPreRegistrationReward);
}

// A second notice only replaces the alert with its like, and an alert that was lost comes again at the next visit.
void OneTimeRewards::OnPreRegistrationReward() {
    // With this reward already received there is nothing to offer, and the location service is
    // stopped. No other method of this class stops it.
    if (hub->getCurrentPlayerData()->hasReceivedPreRegistrationReward) {
        return hub->getQVDLocationController()->stopLocationCapturing();
    }
    AlertView::ShowPopupWithOneOption(Translate("congratulations"), Translate("pre.registration.reward.message"),
                                      {this, &OneTimeRewards::GivePreRegistrationReward});
}

void OneTimeRewards::GivePreRegistrationReward() {
    // Stands before the flag is touched. The other way round, a press outside the menu would mark
    // the reward as received without paying it.
    if (hub->getSceneController()->GetCurrentSceneName() != Constants::SCENE_MENU) return;
    if (std::exchange(hub->getCurrentPlayerData()->hasReceivedPreRegistrationReward, true)) return;
    XDebug::Log("GivePreRegistrationReward", Mask::Game);

    RewardList rewards;
    for (const auto& entry : hub->getPlayfabDataProvider()->getPreRegistrationData()->preRegistrationReward) {
        rewards.push_back(entry.ToReward());
    }
    const auto onClosed = [this] {
        // Set when the claim closes and not when it is paid, so the waiting routine does not put
        // the location alert over an open claim. Unlike the flag in the player data, it lasts as
        // long as this object.
        isPreRegisterRewardGivenAfterProcess = true;
        XDebug::Log("PreRegistrationReward Given", Mask::Game);
    };
    PayClaim(hub, rewards, "PreRegistration", {this, onClosed});
}

}  // namespace strivix
