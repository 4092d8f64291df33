/*
 * Takes a card from the tap on its button to the opened chest. OnPurchaseClick picks one of two
 * routes: boxes sold for a currency are paid for, or free in the guidance, and then confirmed in a
 * popup, while the others need a finished video. Both routes meet in OpenChest, which makes the
 * rewards due, and afterwards count the open and update the lock. _executeShopFTUE steers the
 * guided sale, and OpenChest clears it, so steps that depend on it must come earlier.
 */
#include <array>

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/currency_counter.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "economy/shop/chest_rewards.h"
#include "economy/shop/loot_box_unlocked_ui.h"
#include "economy/shop/lootbox_item.h"
#include "economy/shop/shop_data.h"
#include "economy/shop/shop_narrative.h"
#include "economy/shop/shortage_popups.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "match_ui/rewards/offers.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

bool IsSoldForCurrency(LootBoxUnlockType type) {
    using enum LootBoxUnlockType;
    return type == COIN || type == TOKEN || type == DYNAMIC_CURRENCY;
}

}  // namespace

void LootboxItem::OnPurchaseClick() {
    // The flag stays set here, since IsFreeOpen and the popup still need it.
    if (_executeShopFTUE) {
        ShopNarrative::OnHideFTUEStep.Raise();
        if (const Ref<ScrollView> row = Self()->GetInParent<ScrollView>()) row->SetHorizontal(true);
    }
    if (!IsSoldForCurrency(lootBoxData->UnlockType)) return WatchVideo();
    // A free open short-circuits TryPay, so nothing is charged.
    if (IsFreeOpen() || TryPay()) return ShowPurchaseSuccessfull();
    ShowShortage();
}

Ref<Object> LootboxItem::TopLayer() const {
    return Self()->Get<Widget>()->RootCanvas()->Self();
}

// ---- For a currency

bool LootboxItem::IsFreeOpen() const {
    // A token box is charged even in the guidance.
    return _executeShopFTUE && lootBoxData->UnlockType != LootBoxUnlockType::TOKEN;
}

/// The player must have the whole price, though its fraction is not charged.
bool LootboxItem::TryPay() {
    // At a price of 89.5, a balance of 89 is refused, while one of 90 passes and pays 89.
    if (lootBoxData->CostToOpen > static_cast<float>(Balance())) return false;
    Charge(static_cast<int>(lootBoxData->CostToOpen));
    controllerManager->GetPopupPanelController()->TrySendPopupPanelInteractionWithBuyAnalytic(
        lootBoxData->lootBoxUniqueID);
    return true;
}

int LootboxItem::Balance() const {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    if (lootBoxData->UnlockType == LootBoxUnlockType::COIN) return provider->GetCoins();
    if (lootBoxData->UnlockType == LootBoxUnlockType::TOKEN) return provider->GetTokens();
    const Shared<DynamicCurrencyDetails> owned = provider->GetPlayerDynamicCurrency(lootBoxData->dynamicCurrencyId);
    // No record of the currency counts as a balance of 0.
    return owned ? owned->collectedCount : 0;
}

void LootboxItem::Charge(int amount) {
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    if (lootBoxData->UnlockType == LootBoxUnlockType::COIN)
        return provider->AddCoins(-amount, lootBoxData->LootBoxTitle);
    if (lootBoxData->UnlockType == LootBoxUnlockType::TOKEN)
        return provider->AddTokens(-amount, lootBoxData->LootBoxTitle);
    // Coins and tokens are passed as a change, but this record carries what remains: a balance of
    // 50 and a price of 20 make 30.
    provider->AddDynamicCurrency(New<DynamicCurrencyDetails>(lootBoxData->dynamicCurrencyId, Balance() - amount));
}

void LootboxItem::ShowShortage() {
    if (lootBoxData->UnlockType == LootBoxUnlockType::COIN) return ShowInsufficientCoinPopup(controllerManager, Self());
    if (lootBoxData->UnlockType == LootBoxUnlockType::TOKEN)
        return ShowInsufficientTokenPopup(controllerManager, Self());
    if (!controllerManager->getPlayfabDataProvider()->GetPlayerDynamicCurrency(lootBoxData->dynamicCurrencyId)) {
        LogError("User don't have this currency");
    }
    // The popup needs the currency's entry in the table, not the player's record of it; without
    // that entry none appears.
    if (const auto currency = EventCurrency())
        ShowInsufficientDynamicCurrencyPopup(controllerManager, Self(), *currency);
}

void LootboxItem::ShowPurchaseSuccessfull() {
    if (_executeShopFTUE) AlertView::UpdateCancelButtonStatus(false);
    const auto popup = Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), TopLayer());
    const auto proceed = [popup, confirm = Action(this, &LootboxItem::OnPurchaseConfirmed)] {
        // The popup goes before OnPurchaseConfirmed puts the chest on the same layer.
        popup->Destroy();
        confirm();
    };
    // The price is settled by now, so there is no cross and no text for a second button: the chest
    // follows from the continue button.
    popup->Show(Translate("purchase.successfull"), "", "", Translate("continue"),
                RemotePicture(lootBoxData->LootBoxImgKey), {}, {popup, proceed}, {}, /*showCross=*/false);
}

void LootboxItem::OnPurchaseConfirmed() {
    // Must precede OpenChest, which clears the flag; after it, the cancel button would stay
    // disabled.
    if (_executeShopFTUE) AlertView::UpdateCancelButtonStatus(true);
    OpenChest();  // First, so that the count's save holds the rewards along with the charge.
    AddLootBoxCount();
    // Reads the new count, so a box with a limit of 1 becomes unavailable right here.
    SetLootBoxStatus();
    CurrencyCounter::RefreshAll();
}

// ---- For a video

void LootboxItem::WatchVideo() {
    LogAd("AdStarted");
    WatchRewardedVideo("AdLootbox", {this, &LootboxItem::OnAdCompleted});
}

void LootboxItem::OnAdCompleted() {
    // Comes first so that the save in AddVideoCount includes the rewards.
    OpenChest();
    AddVideoCount();
    SetLootBoxStatus();
    // Logged after the count: with 4 videos watched before, AdStarted reports a total of 4 and
    // AdFinished 5.
    LogAd("AdFinished");
}

void LootboxItem::LogAd(const std::string& event) const {
    const Shared<StrivixPlayerData> save = controllerManager->getCurrentPlayerData();
    controllerManager->getAnalyticsDataController()->LogAd(event, "Shop", save->freeLootBoxDeatils->count,
                                                           save->totalAdWatched);
}

// ---- The chest

void LootboxItem::OpenChest() {
    OnLootBoxOpen.Raise(lootBoxData->LootBoxType);
    // Read and cleared in one step, so just one open is guided, and the ShowPrice below shows the
    // regular price.
    const bool guided = std::exchange(_executeShopFTUE, false);
    const auto screen = Instantiate<LootBoxUnlockedUI>(OverlayView::GetLootboxUnlockedUI(), TopLayer());
    const Template vfx = controllerManager->getAddressableController()->getPrefabsData(lootBoxData->lootboxVfxKey);
    ChestRewards::OpenChest(guided ? SetFTUELootBoxData() : lootBoxData, controllerManager, screen, vfx, /*source=*/{},
                            guided);
    ShowPrice();
}

/// The box with its first four slots turned into what the avatar wears. It shares none of those with the catalogue.
Shared<LootBox> LootboxItem::SetFTUELootBoxData() const {
    const PlayerAvatarData& worn = *controllerManager->getCurrentPlayerData()->playerAvatarData;
    // Position makes the match: the upper body item goes to slot 0, the shoes to slot 3.
    const std::array items{worn.upperBodyItemId, worn.lowerBodyItemId, worn.headItemId, worn.shoesItemId};
    const auto box = New<LootBox>(*lootBoxData);
    for (size_t slot = 0; slot < std::min(items.size(), box->CollectableRewards.size()); ++slot) {
        std::vector<Shared<MinMaxConfig>>& alternatives = box->CollectableRewards[slot].RewardConfig;
        // A slot without alternatives, or an avatar without that item, keeps the box's own
        // contents: with no head item, slot 2 is unchanged.
        if (alternatives.empty() || items[slot] == PlayerAvatarData::kNoItem) continue;
        // Copying the box copied only the pointers, so the entry gets its own copy before the ids
        // change; writing through the old one would alter the catalogue.
        alternatives.front() = New<MinMaxConfig>(*alternatives.front());
        alternatives.front()->rewardIDs = {items[slot]};
    }
    return box;
}

}  // namespace strivix
