/*
 * Adds rewards to the cached player data and keeps a list there of those still due. OweRewards
 * puts copies in that list, CreditReward strikes one off and adds its amount by kind, and Settle
 * credits what is left when the menu panel is activated. Neither OweRewards nor CreditReward calls
 * SetPlayerData, so the caller must do so after its batch, as Settle does.
 */
#include "match_ui/rewards/crediting.h"

#include "app/i_controller_manager.h"
#include "app/main_application.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_base_panel.h"
#include "app/ui/view_resource.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

RewardList& DueRewards(const IPlayfabDataProvider& provider) {
    return provider.GetPlayerDataFromCache()->gameData->unclaimedRewards;
}

void AddStickers(IPlayfabDataProvider& provider, int itemId, int count) {
    if (!provider.GetAvatarInventoryData(itemId)) {
        return LogWarning("A reward names item {}, which the catalogue lacks: nothing is credited for it", itemId);
    }
    Shared<PlayerAvatarInventoryDetails> owned = provider.GetPlayerAvatarInventory(itemId);
    if (!owned) owned = New<PlayerAvatarInventoryDetails>(itemId);
    owned->collectedCount += count;
    provider.SetPlayerAvatarInventory(owned, /*setRemote=*/false);
}

void AddEventCurrency(IPlayfabDataProvider& provider, int currencyId, int amount) {
    const Shared<DynamicCurrencyDetails> owned = provider.GetPlayerDynamicCurrency(currencyId);
    // The record carries the new total, not the increment: owning 30 and gaining 20 gives 50. A
    // missing record counts as 0.
    provider.AddDynamicCurrency(New<DynamicCurrencyDetails>(currencyId, (owned ? owned->collectedCount : 0) + amount));
}

}  // namespace

void ChooseCollectable(Reward& reward, const IPlayfabDataProvider& provider) {
    // An item once chosen is kept, so a copy settled by OweRewards does not change when the reward
    // screen calls this again. If no active item has the rarity, the ID stays 0.
    if (reward.rewardType != RewardType::Collectables || reward.collectableID != 0) return;
    const auto items = provider.GetAvatarInventoryData(reward.rarity, /*isActiveItem=*/true);
    if (!items.empty()) reward.SetCollectableID(items[Random().Range(0, static_cast<int>(items.size()))]->ID);
}

void CreditReward(IPlayfabDataProvider& provider, Shared<Reward> reward, const std::string& reason, int times) {
    // A reward that was never owed, or one credited a second time to multiply it, is not in the
    // list, and the erase then does nothing.
    std::erase(DueRewards(provider), reward);
    const int amount = reward->GetRewardValue() * times;
    switch (reward->rewardType) {
        case RewardType::Coins: return provider.AddCoins(amount, reason);
        case RewardType::Tokens: return provider.AddTokens(amount, reason);
        case RewardType::Collectables: return AddStickers(provider, reward->collectableID, amount);
        case RewardType::DynamicCurrency: return AddEventCurrency(provider, reward->collectableID, amount);
        case RewardType::Lootbox: return;
    }
}

RewardList OweRewards(IPlayfabDataProvider& provider, const RewardList& rewards) {
    RewardList copies;
    for (const Shared<Reward>& reward : rewards) {
        const auto copy = New<Reward>(*reward);
        // If the value comes out as 70 from bounds of 50 and 100, both bounds become 70, which
        // leaves no range to draw from after a reload.
        copy->rewardMinValue = copy->rewardMaxValue = copy->GetRewardValue();  // Only the bounds are stored.
        ChooseCollectable(*copy, provider);
        copies.push_back(copy);
        DueRewards(provider).push_back(copy);
    }
    return copies;
}

ENGINE_COMPONENT(UnclaimedRewards);

void UnclaimedRewards::OnStart() {
    const Ref<ViewResource> screens = Scenes::Find<ViewResource>();
    if (!screens || !screens->DASHBOARD_UI_PANEL) return;
    if (const auto menu = screens->DASHBOARD_UI_PANEL->Self()->Get<UIBasePanel>()) {
        menu->onPanelActivated.Add(this, &UnclaimedRewards::Settle);
    }
}

void UnclaimedRewards::Settle() {
    const Ref<OverlayView> overlay = OverlayView::GetInstance();
    // That screen credits with pauses between tiles, so settling its list meanwhile would pay the
    // later ones twice. Whatever is skipped stays due until the panel is next activated.
    if (overlay && overlay->SceneParent()->Self()->IsActive()) return;  // The reward screen may be crediting them.

    IPlayfabDataProvider& provider = *MainApplication::Hub()->getPlayfabDataProvider();
    // This is a copy because CreditReward erases from the list itself, which would invalidate a
    // loop over it.
    const RewardList due = DueRewards(provider);
    for (const Shared<Reward>& reward : due) CreditReward(provider, reward, "Reward");
    if (!due.empty()) provider.SetPlayerData();
}

}  // namespace strivix
