/*
 * Rolls the contents of a loot box, books them as owed to the player, and only then lets the
 * player watch them come out. OpenChest settles the reward list before anything is shown, and the
 * tap on the chest passes that same list to ShowRewards, so the screens don't roll again.
 * ShowRewards puts up the reward screen and logs the result when that closes. GetShopData stands
 * apart from this path and finds the catalogue box for a reward.
 */
#include "economy/shop/chest_rewards.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/ui/overlay_view.h"
#include "app/utilities/rolls.h"
#include "economy/shop/loot_box_unlocked_ui.h"
#include "economy/shop/shop_data.h"
#include "economy/shop/shop_narrative.h"
#include "match_ui/rewards/crediting.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

void ChestRewards::OpenChest(Shared<LootBox> lootBox, IControllerManager* controllerManager,
                             Ref<LootBoxUnlockedUI> unlockedUI, const Template& vfx, const std::string& source,
                             bool executeShopFTUE, const RewardList& extras) {
    RewardList rolled = GeneralUtilities::GetRewards(lootBox->CollectableRewards);
    rolled.insert(rolled.end(), extras.begin(), extras.end());
    const RewardList rewards = OweRewards(*controllerManager->getPlayfabDataProvider(), rolled);

    // Captured by value, because the tap comes after OpenChest has returned and its reference
    // parameters may be gone.
    const auto onTap = [=] { ShowRewards(controllerManager, lootBox, rewards, source, executeShopFTUE); };
    unlockedUI->Show(controllerManager->getAddressableController()->getImageData(lootBox->LootBoxImgKey),
                     Translate(lootBox->LootBoxTitle), {unlockedUI, onTap}, Translate("tap.to.open"),
                     lootBox->rewardScreenCustomization, vfx);
}

void ChestRewards::ShowRewards(IControllerManager* hub, Shared<LootBox> lootBox, const RewardList& rewards,
                               const std::string& source, bool executeShopFTUE) {
    const Ref<AnalyticsDataController> analytics = hub->getAnalyticsDataController();
    const auto onClosed = [=] {
        if (executeShopFTUE) ShopNarrative::OnShowFTUEStep.Raise(ShopNarrative::ShopFTUE::Reward);
        source.empty() ? analytics->LogItemPurchased_LootBox(lootBox, rewards)
                       : analytics->LogRewardObtained(rewards, source);
    };
    OverlayView::ShowRewardUI(hub, rewards, {analytics, onClosed}, /*doubleRewards=*/false, /*tripleRewards=*/false,
                              /*tokensNeeded=*/0, lootBox->rewardScreenCustomization);
}

Shared<LootBox> ChestRewards::GetShopData(const Reward& reward, IControllerManager* controllerManager) {
    const auto named = static_cast<LootBoxType>(reward.collectableID);
    // An id outside SILVER to PLATINUM falls back to FREE; the test depends on the enum keeping
    // those tiers in order.
    const LootBoxType tier = named >= LootBoxType::SILVER && named <= LootBoxType::PLATINUM ? named : LootBoxType::FREE;
    const auto box =
        FindBy(controllerManager->getPlayfabDataProvider()->GetShopData()->LootBoxes, &LootBox::LootBoxType, tier);
    // Only the box itself is copied: records it holds through Shared pointers stay common with the
    // catalogue.
    return box ? New<LootBox>(*box) : nullptr;
}

}  // namespace strivix
