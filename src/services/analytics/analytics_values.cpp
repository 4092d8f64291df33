/*
 * Builds the JSON texts for currencies, owned items and rewards that the event methods place in
 * single parameters. Items combine the player's own record with the catalogue entry of the same
 * id.
 */
#include "services/analytics/analytics_values.h"

#include "app/records/player_records.h"
#include "app/utilities/json_utility_helper.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix::AnalyticsValues {
namespace {

// Everything but a collectable is sent as a currency, named by its reward type in lower case; a
// collectable is looked up and described as an item.
std::string RewardText(const IPlayfabDataProvider& provider, Reward& reward) {
    if (reward.rewardType != RewardType::Collectables)
        return ToJsonText(Amount(ToLower(EnumName(reward.rewardType)), reward.GetRewardValue()));
    const AvatarInventoryData& item = *provider.GetAvatarInventoryData(reward.collectableID);
    return ToJsonText(
        RewardEqupiment{item.ID, EnumName(item.ItemCategory), EnumName(item.subCategory), reward.GetRewardValue()});
}

}  // namespace

Currency Amount(std::string currencyId, int amount) {
    return {std::move(currencyId), static_cast<float>(amount)};
}

std::string CurrencyList(const std::vector<Currency>& amounts) {
    return JsonUtilityHelper::ToJson(amounts);
}

Equipment OwnedItem(const IPlayfabDataProvider& provider, int id) {
    const PlayerAvatarInventoryDetails& owned = *provider.GetPlayerAvatarInventory(id);
    const AvatarInventoryData& item = *provider.GetAvatarInventoryData(id);
    // The current level picks the row of upgrade costs; at() throws for a level without one.
    const AvatarInventoryData::ItemLevel& level = item.Levels.at(owned.currentLevel);
    return {
        .ID = id,
        .lvl = owned.currentLevel,
        .t_cnt = owned.collectedCount,
        .body = EnumName(item.ItemCategory),
        .rarity = EnumName(item.subCategory),
        .amt_up = level.UpgradeAmount,
        .stkr__up = level.UnlockRequirementAmount,
    };
}

std::string OwnedItemText(const IPlayfabDataProvider& provider, int id) {
    // The empty slot is ruled out first, because OwnedItem expects an id that both lookups know.
    return id == PlayerAvatarData::kNoItem ? "" : ToJsonText(OwnedItem(provider, id));
}

AnalyticsParameters WithRewards(AnalyticsParameters parameters, const IPlayfabDataProvider& provider,
                                const RewardList& rewards) {
    // Numbering follows the list's order: three rewards give item0, item1 and item2, and an empty
    // list adds nothing.
    for (size_t i = 0; i < rewards.size(); ++i)
        parameters.push_back({"item" + ToText(i), RewardText(provider, *rewards[i])});
    return parameters;
}

}  // namespace strivix::AnalyticsValues
