/*
 * Turns configured rewards into rewards that are owed to the player and shown on screen. PayClaim
 * handles rewards whose amounts are already settled, while CalendarPrize first rolls a calendar
 * step's amounts and treats chests apart from the rest. Both pass through OweRewards, which
 * records what is due in the player's save data before the reward screen opens. DailyPrizeCost and
 * RequireConnection are small helpers for the screens that make claims.
 */
#include "liveops/claims.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_internet_connection_provider.h"
#include "app/localisation/translate.h"
#include "app/records/game_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/view_resource.h"
#include "avatar/avatar_inventory_data.h"
#include "economy/shop/chest_rewards.h"
#include "economy/shop/loot_box_unlocked_ui.h"
#include "economy/shop/shop_data.h"
#include "engine/ui/canvas_group.h"
#include "match_ui/rewards/crediting.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// In a calendar, stickers of any item of the reward's rarity.
constexpr int kAnyItem = -1;

bool IsChest(const Shared<Reward>& reward) {
    return reward->rewardType == RewardType::Lootbox;
}

// Coins and tokens have fixed images, while chests and collectables take theirs from the shop or
// inventory record. An empty key means no icon, which covers other reward types as well as records
// that are not found.
std::string IconKey(const Shared<Reward>& reward, IControllerManager* hub) {
    if (reward->rewardType == RewardType::Coins) return Constants::IMG_COINPACK;
    if (reward->rewardType == RewardType::Tokens) return Constants::IMG_TOKEN;
    if (IsChest(reward)) {
        const Shared<LootBox> box = ChestRewards::GetShopData(*reward, hub);
        return box ? box->LootBoxImgKey : "";
    }
    if (reward->rewardType != RewardType::Collectables) return "";
    const auto item = hub->getPlayfabDataProvider()->GetAvatarInventoryData(reward->collectableID);
    return item ? item->IconAssetKey : "";
}

}  // namespace

void PayClaim(IControllerManager* hub, const RewardList& rewards, const std::string& source, Action onClosed) {
    const Ref<IPlayfabDataProvider> provider = hub->getPlayfabDataProvider();
    // Owed before SetPlayerData, so that the caller's claim and the rewards due go into the same
    // save.
    const RewardList due = OweRewards(*provider, rewards);
    provider->SetPlayerData();

    const Ref<AnalyticsDataController> analytics = hub->getAnalyticsDataController();
    // Captures by value, because the report runs after PayClaim has returned.
    const auto report = [=] {
        analytics->LogRewardObtained(due, source);
        onClosed();
    };
    OverlayView::ShowRewardUI(hub, due, {analytics, report});
}

Picture CalendarPrize::Icon() const {
    const std::string key = rewards.empty() ? "" : IconKey(rewards.front(), hub);
    return key.empty() ? Picture() : hub->getAddressableController()->getImageData(key);
}

bool CalendarPrize::HasChest() const {
    // Judges by reward type alone, so it is true even for a chest whose shop data cannot be found.
    return std::ranges::any_of(rewards, IsChest);
}

// Each call draws new amounts. A claim must therefore roll once and use that list for both owing
// and showing.
RewardList CalendarPrize::Roll() const {
    RewardList rolled;
    for (const Shared<Reward>& reward : rewards) {
        if (IsChest(reward)) continue;
        // A copy, because SetRewardValue changes the reward and the original is shared with the
        // calendar.
        rolled.push_back(New<Reward>(*reward));
        rolled.back()->SetRewardValue();
        if (reward->collectableID == kAnyItem) rolled.back()->SetCollectableID(0);
    }
    return rolled;
}

RewardList CalendarPrize::Owe() const {
    return OweRewards(*hub->getPlayfabDataProvider(), Roll());
}

void CalendarPrize::OpenChests(const std::string& source) const {
    const Ref<Object> screens = hub->getViewResource()->DASHBOARD_UI_PANEL->Self()->Parent();
    // Rolled once before the loop, then handed on as a whole to a single screen.
    RewardList others = Roll();
    for (const Shared<Reward>& reward : rewards) {
        const Shared<LootBox> box = IsChest(reward) ? ChestRewards::GetShopData(*reward, hub) : nullptr;
        // A chest without shop data is passed over, and the other rewards wait for the next one.
        if (!box) continue;
        const auto chestScreen = Instantiate<LootBoxUnlockedUI>(OverlayView::GetLootboxUnlockedUI(), screens);
        const Template effect = hub->getAddressableController()->getPrefabsData(box->lootboxVfxKey);
        // The exchange empties the list as it hands it over. For coins, chest A and chest B, A
        // opens with the coins and B with nothing extra.
        ChestRewards::OpenChest(box, hub, chestScreen, effect, source, /*executeShopFTUE=*/false,
                                std::exchange(others, {}));
    }
    // Reached with rewards left only if no chest could be opened; they are then owed and shown on
    // the ordinary reward screen instead of being lost.
    if (!others.empty()) OverlayView::ShowRewardUI(hub, OweRewards(*hub->getPlayfabDataProvider(), others));
}

int DailyPrizeCost(const IControllerManager& hub) {
    const auto offer = hub.getPlayfabDataProvider()->GetMonetizationData()->FindGemOffer("dailyPrize");
    // Without a "dailyPrize" offer in the monetization data, the default price applies.
    return offer ? offer->cost : OverlayView::kDefaultTriplePrice;
}

// Meant as a guard at the start of a claim: on false the popup is already up, and the caller only
// has to return.
bool RequireConnection(const IControllerManager& hub) {
    if (hub.getInternetConnectionProvider()->IsOnline()) return true;
    AlertView::ShowPopupWithOneOption(Translate("error"), Translate("internet.not.connected"));
    return false;
}

}  // namespace strivix
