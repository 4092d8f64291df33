/*
 * Answers whether a menu button should carry a badge, from the state held by the controllers, the
 * player's save and the ads service. ShopBadge does more than answer: while the free box is still
 * regenerating it sets a timed call, which raises OnCoroutineCompletion once the wait is over. The
 * menu subscribes to that event and can then show the shop badge without asking again and again.
 */
#include "menus/dashboard/notification_badge.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/find_by.h"
#include "app/records/strivix_player_data.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "avatar/avatar_item.h"
#include "economy/shop/shop_data.h"
#include "engine/core/log.h"
#include "liveops/ads/ads.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/calendars/i_watch_and_gain_controller.h"
#include "liveops/missions/i_mission_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// The name of a timed call of the application's, which outlives every scene.
constexpr std::string_view kFreeBoxTimer = "FreeBoxTimer";

}  // namespace

TimeSpan NotificationBadge::TimeUntilRegenerated(const LootBox& box, const LootBoxPlayerDeatils& openings) {
    // A time that cannot be parsed falls back to the earliest date, which makes the result far
    // below zero and the box ready. Opened at 10:00 with 24 hours to regenerate, at 16:00 it gives
    // minus 6 plus 24, so 18 hours.
    const DateTime lastOpened =
        DateTime::ParseExact(openings.lastOpenTime, kYearFirstPattern).value_or(DateTime::MinValue());
    return lastOpened - ServerTime::GetCurrentTime() + TimeSpan::FromHours(box.FreeBoxRegenTimeInHour);
}

bool NotificationBadge::MissionBadge(IControllerManager* controllerManager) {
    const Ref<IMissionController> missions = controllerManager->getMissionController();
    return missions->GetCompletedMission(MissionType::Daily) || missions->GetCompletedMission(MissionType::Weekly);
}

bool NotificationBadge::DailyRewardsCalenderBadge(IControllerManager* controllerManager) {
    return controllerManager->getQVDDailyRewardsController()->isDailyRewardAvailable();
}

bool NotificationBadge::ShopBadge(IControllerManager* controllerManager) {
    const Shared<ShopData> shop = controllerManager->getPlayfabDataProvider()->GetShopData();
    const Shared<LootBox> box = shop ? FindBy(shop->LootBoxes, &LootBox::LootBoxType, LootBoxType::FREE) : nullptr;
    // Without shop data or a free box there is nothing to announce, and no timer is set.
    if (!box) return false;

    const LootBoxPlayerDeatils& openings = *controllerManager->getCurrentPlayerData()->freeLootBoxDeatils;
    const double secondsLeft = TimeUntilRegenerated(*box, openings).TotalSeconds();
    // Either condition is enough. With a limit of 1, a count of 0 shows the badge at once; a count
    // of 1 with 3600 seconds left returns false and leaves a timer for those 3600 seconds.
    if (openings.count < box->FreeBoxOpenLimit || secondsLeft <= 0) return true;
    // A call already pending under this name is left to run, so repeated checks do not set further
    // ones. The callback captures nothing and so does not depend on the controllers passed in
    // here.
    if (!isCoroutineRunning()) {
        MainApplication::GetInstance()->CallAfter(
            static_cast<float>(secondsLeft), [] { OnCoroutineCompletion.Raise(true); }, kFreeBoxTimer);
    }
    return false;
}

bool NotificationBadge::isCoroutineRunning() {
    return MainApplication::GetInstance()->HasPendingCall(kFreeBoxTimer);
}

bool NotificationBadge::FerrovaMarketBadge(IControllerManager*) {
    return Ads::IsRewardedAdAvailable();
}

bool NotificationBadge::AvatarBadge(IControllerManager* controllerManager) {
    // Unlike ShopBadge, this accepts a null controller manager and a save that is not there yet,
    // and answers no.
    const Shared<StrivixPlayerData> save = controllerManager ? controllerManager->getCurrentPlayerData() : nullptr;
    if (!save || !save->avatarftue) return false;

    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    // An item that the save holds no record of, or whose level the catalogue lacks, is skipped: it cannot be unlocked.
    const auto canUnlock = [&](const Shared<AvatarInventoryData>& item) {
        const auto owned = provider->GetPlayerAvatarInventory(item->ID);
        // The level is used as an index into Levels: with three levels, 0 to 2 pass and 3 does
        // not. The cast keeps the comparison between signed numbers.
        if (!owned || owned->currentLevel < 0 || owned->currentLevel >= static_cast<int>(item->Levels.size())) {
            return false;
        }
        return AvatarItem(*provider, item).CanUnlock();
    };
    // The search ends at the first item that can be unlocked, so later items are not examined.
    const bool found = std::ranges::any_of(provider->GetAvatarInventoryData(), canUnlock);
    if (found) LogInfo("unlock button in avatar");
    return found;
}

bool NotificationBadge::WatchAndGainBadge(IControllerManager* controllerManager) {
    return controllerManager->getWatchAndGainController()->MustAlertBeShown();
}

}  // namespace strivix
