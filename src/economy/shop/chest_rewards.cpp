#include "economy/shop/chest_rewards.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/ui/overlay_view.h"
#include "app/utilities/rolls.h"
#include "economy/shop/loot_box_unlocked_ui.h"
#include "economy/shop/shop_data.h"
#include "economy/shop/shop_narrative.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

LootBoxType TierOf(const Reward& reward) {
    const auto tier = static_cast<LootBoxType>(reward.collectableID);
    return tier >= LootBoxType::SILVER && tier <= LootBoxType::PLATINUM ? tier : LootBoxType::FREE;
}

}  // namespace

void ChestRewards::OpenChest(Shared<LootBox> lootBox, IControllerManager* controllerManager,
                             Ref<LootBoxUnlockedUI> unlockedUI, const Template& vfx, const std::string& source,
                             bool executeShopFTUE) {
    this->controllerManager = controllerManager;
    const auto roll = [opening = *this, lootBox, source, executeShopFTUE] {
        opening.ShowRewards(lootBox, GeneralUtilities::GetRewards(lootBox->CollectableRewards), source,
                            executeShopFTUE);
    };
    unlockedUI->Show(controllerManager->getAddressableController()->getImageData(lootBox->LootBoxImgKey),
                     Translate(lootBox->LootBoxTitle), {unlockedUI, roll}, Translate("tap.to.open"),
                     lootBox->rewardScreenCustomization, vfx);
}

void ChestRewards::OpenChest(Shared<LootBox> lootBox, IControllerManager* controllerManager, Ref<Object> parent,
                             const std::string& source, bool executeShopFTUE) {
    OpenChest(lootBox, controllerManager, Instantiate<LootBoxUnlockedUI>(OverlayView::GetLootboxUnlockedUI(), parent),
              controllerManager->getAddressableController()->getPrefabsData(lootBox->lootboxVfxKey), source,
              executeShopFTUE);
}

void ChestRewards::ShowRewards(Shared<LootBox> lootBox, const RewardList& rewards, const std::string& source,
                               bool executeShopFTUE) const {
    const Ref<AnalyticsDataController> analytics = controllerManager->getAnalyticsDataController();
    const auto onClosed = [=] {
        if (executeShopFTUE) ShopNarrative::OnShowFTUEStep.Raise(ShopNarrative::ShopFTUE::Reward);
        if (source.empty()) return analytics->LogItemPurchased_LootBox(lootBox, rewards);
        analytics->LogRewardObtained(rewards, source);
    };
    OverlayView::ShowRewardUI(controllerManager, rewards, {analytics, onClosed}, /*doubleRewards=*/false,
                              /*tripleRewards=*/false, /*tokensNeeded=*/0, lootBox->rewardScreenCustomization);
}

Shared<LootBox> ChestRewards::GetShopData(const Reward& reward, IControllerManager* controllerManager) {
    const Shared<ShopData> catalogue = controllerManager->getPlayfabDataProvider()->GetShopData();
    const Shared<LootBox> box = FindBy(catalogue->LootBoxes, &LootBox::LootBoxType, TierOf(reward));
    return box ? New<LootBox>(*box) : nullptr;
}

}  // namespace strivix
